#include "InterfaceSincronizada.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcInterface, "korva.etiquetas.interface")

bool executarNaInterface(const std::function<void()>& funcao) {
    bool ok = true;
    auto protegida = [&funcao, &ok] {
        try {
            funcao();
        } catch (const std::exception& e) {
            qCWarning(lcInterface).noquote() << "display update failed:" << e.what();
            ok = false;
        } catch (...) {
            ok = false;
        }
    };
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        protegida();
    else
        QMetaObject::invokeMethod(app, protegida, Qt::BlockingQueuedConnection);
    return ok;
}
