#include "ResumoParadasHost.h"

#include "station/U_ResumoParadas.h"

#include <db/Connections.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace korva::host {

int abreResumoParadas(const char* conexao, bool modal, int quitAfterMs) {
    using namespace korva::platform;
    Connections::setAlias(QStringLiteral("Data_Base"), QString::fromLatin1(conexao));
    EventGuard::setHandler(
        [](const QString& mensagem) { UiSeam::critical(QStringLiteral("Erro"), mensagem); });
    int rc = 0;
    {
        TF_ResumoParadas resumo;
        if (modal) {
            UiSeam::execModal(resumo);
        } else {
            resumo.show();
            if (quitAfterMs >= 0)
                QTimer::singleShot(quitAfterMs, qApp, [&resumo] {
                    printf("open: %s \"%s\"\n", qPrintable(resumo.objectName()),
                           qPrintable(resumo.windowTitle()));
                    fflush(stdout);
                    QApplication::closeAllWindows();
                    QApplication::quit();
                });
            rc = QApplication::exec();
        }
    }
    EventGuard::setHandler({});
    Connections::removeAlias(QStringLiteral("Data_Base"));
    return rc;
}

} // namespace korva::host
