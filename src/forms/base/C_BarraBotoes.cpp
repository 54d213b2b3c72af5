#include "C_BarraBotoes.h"

#include <QHBoxLayout>
#include <QToolBar>
#include <QToolButton>

namespace korva {

QToolButton* AdicionaBotao(QToolBar* barra, const char* nome, const QString& texto, const QString& dica) {
    auto* linha = barra->findChild<QWidget*>(QStringLiteral("Panel_Botoes"), Qt::FindDirectChildrenOnly);
    if (!linha) {
        linha = new QWidget(barra);
        linha->setObjectName(QStringLiteral("Panel_Botoes"));
        auto* layout = new QHBoxLayout(linha);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        barra->addWidget(linha);
    }
    auto* b = new QToolButton(linha);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setToolButtonStyle(barra->toolButtonStyle());
    linha->layout()->addWidget(b);
    return b;
}

} // namespace korva
