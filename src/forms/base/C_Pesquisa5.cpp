#include "C_Pesquisa5.h"

#include <widgets/EventGuard.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

namespace korva {

using platform::guarded;

TF_Pesquisa5::TF_Pesquisa5(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Sair1 = PopupMenu1->addAction(tr("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Localizar1 = PopupMenu1->addAction(tr("&Localizar"));
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_F9));
    for (QAction* a : {Sair1, Localizar1}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    connect(Sair1, &QAction::triggered, this, guarded([this](bool) { Sair1Click(); }));
    connect(Localizar1, &QAction::triggered, this, guarded([this](bool) { Localizar1Click(); }));
}

} // namespace korva
