#include "C_BarraBotoes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace korva {

namespace {

struct Icone {
    const char* tema;               // the freedesktop name, from the desktop's icon theme
    QStyle::StandardPixmap reserva; // Qt's own, where the desktop has no theme
};

// The framework's buttons by name; a button of another name goes without an icon.
const QHash<QString, Icone>& icones() {
    static const QHash<QString, Icone> tabela{
        {QStringLiteral("B_Novo"), {"document-new", QStyle::SP_FileIcon}},
        {QStringLiteral("B_Altera"), {"document-edit", QStyle::SP_FileDialogDetailedView}},
        {QStringLiteral("B_Exclui"), {"edit-delete", QStyle::SP_TrashIcon}},
        {QStringLiteral("B_Localiza"), {"edit-find", QStyle::SP_FileDialogContentsView}},
        {QStringLiteral("B_Pesquisa_Principal"), {"system-search", QStyle::SP_FileDialogContentsView}},
        {QStringLiteral("B_Filtro"), {"view-filter", QStyle::SP_FileDialogListView}},
        {QStringLiteral("B_Print"), {"document-print", QStyle::SP_DialogSaveButton}},
        {QStringLiteral("B_Imprime"), {"document-print", QStyle::SP_DialogSaveButton}},
        {QStringLiteral("B_Grava"), {"document-save", QStyle::SP_DialogSaveButton}},
        {QStringLiteral("B_Sair"), {"application-exit", QStyle::SP_DialogCloseButton}},
        {QStringLiteral("B_OK"), {"dialog-ok", QStyle::SP_DialogOkButton}},
        {QStringLiteral("SpeedButton2"), {"dialog-ok", QStyle::SP_DialogOkButton}},
        {QStringLiteral("B_Cancela"), {"dialog-cancel", QStyle::SP_DialogCancelButton}},
        {QStringLiteral("SpeedButton1"), {"dialog-cancel", QStyle::SP_DialogCancelButton}},
    };
    return tabela;
}

} // namespace

QIcon IconeDoBotao(const QString& nome) {
    const auto it = icones().constFind(nome);
    if (it == icones().cend())
        return {};
    return QIcon::fromTheme(QLatin1String(it->tema), QApplication::style()->standardIcon(it->reserva));
}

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
    b->setIcon(IconeDoBotao(QLatin1String(nome)));
    b->setIconSize(barra->iconSize());
    b->setAutoRaise(true);
    b->setToolButtonStyle(barra->toolButtonStyle());
    linha->layout()->addWidget(b);
    return b;
}

} // namespace korva
