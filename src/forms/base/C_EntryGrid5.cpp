#include "C_EntryGrid5.h"

#include "C_BarraBotoes.h"
#include "C_ClausulaSQL.h"
#include "C_Direitos.h"
#include "C_FiltroGlobal2.h"
#include "C_Localiza5.h"
#include "C_TeclaEnter.h"
#include "U_Listagem5.h"

#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <db/UpdateSql.h>
#include <widgets/DBGrid.h>
#include <widgets/EventGuard.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

namespace korva {

using platform::CachedDataSet;
using platform::DBGrid;
using platform::guarded;

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    CriaDados();
    CriaControles();
    ConectaSinais();
    new TRegraEnter(this, false);
}

void TF_EntryGrid5::CriaDados() {
    MainTable = new CachedDataSet(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    UPD_MainTable = new platform::UpdateSql(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    MainTable->setUpdateObject(UPD_MainTable);
    DS_MainTable = new platform::DataSource(MainTable, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    Q_Criterio_Filtro2 = new CachedDataSet(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    TF_FiltroGlobal2::DefineCampos(*Q_Criterio_Filtro2, false);
}

void TF_EntryGrid5::CriaControles() {
    B_Novo = botao("B_Novo", tr("&Novo"), tr("Cria um novo registro"));
    B_Altera = botao("B_Altera", tr("&Altera"), tr("Altera o registro corrente"));
    B_Exclui = botao("B_Exclui", tr("&Exclui"), tr("Exclui o registro corrente"));
    B_Localiza = botao("B_Localiza", tr("&Localiza"), tr("Localiza um registro"));
    B_Pesquisa_Principal = botao("B_Pesquisa_Principal", tr("&Pesquisa"), {});
    B_Pesquisa_Principal->setVisible(false);
    B_Filtro = botao("B_Filtro", tr("&Filtro"), tr("Filtra os dados"));
    B_Print = botao("B_Print", tr("&Imprime"), tr("Imprime relatório de conferência"));
    B_Sair = botao("B_Sair", tr("&Sair"), tr("Fechar a janela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = item(B_Novo, "Novo1", tr("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = item(B_Altera, "Altera1", tr("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = item(B_Exclui, "Exclui1", tr("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Filtro1 = item(B_Filtro, "Filtro1", tr("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = item(B_Print, "Imprime1", tr("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Sair1 = item(B_Sair, "Sair1", tr("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void TF_EntryGrid5::ConectaSinais() {
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    connect(B_Novo, &QToolButton::clicked, this, guarded([this](bool) { B_NovoClick(); }));
    connect(B_Altera, &QToolButton::clicked, this, guarded([this](bool) { B_AlteraClick(); }));
    connect(B_Exclui, &QToolButton::clicked, this, guarded([this](bool) { B_ExcluiClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, guarded([this](bool) { B_LocalizaClick(); }));
    connect(B_Filtro, &QToolButton::clicked, this, guarded([this](bool) { B_FiltroClick(); }));
    connect(B_Print, &QToolButton::clicked, this, guarded([this](bool) { B_PrintClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, guarded([this](bool) { B_SairClick(); }));

    // The buttons follow the rows: after opening, after every post and after every delete.
    const auto atualiza = guarded([this](auto&&...) { Ativa_Desativa_Botoes(); });
    connect(MainTable, &CachedDataSet::opened, this, atualiza);
    connect(MainTable, &CachedDataSet::posted, this, atualiza);
    connect(MainTable, &CachedDataSet::deleted, this, atualiza);
    connect(MainTable, &CachedDataSet::rowsReset, this, atualiza);
    connect(MainTable, &CachedDataSet::currentChanged, this, atualiza);
}

TF_EntryGrid5::~TF_EntryGrid5() {
    MainTable->close();
}

QToolButton* TF_EntryGrid5::botao(const char* nome, const QString& texto, const QString& dica) {
    return AdicionaBotao(ToolBar1, nome, texto, dica);
}

QAction* TF_EntryGrid5::item(QToolButton* botao, const char* nome, const QString& texto,
                             const QKeySequence& atalho) {
    QAction* a = PopupMenu1->addAction(texto);
    a->setObjectName(QLatin1String(nome));
    a->setShortcut(atalho);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, [botao](bool) {
        if (botao->isEnabled())
            botao->click();
    });
    return a;
}

void TF_EntryGrid5::LeDireitos() {
    const TDireitos d = korva::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    if (!B_Novo->isHidden())
        B_Novo->setEnabled(!NO_Insert);
    const bool temLinha = MainTable->isActive() && MainTable->currentRow() >= 0;
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(temLinha);
    if (!B_Print->isHidden())
        B_Print->setEnabled(temLinha);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(temLinha && !NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::FormShow() {
    Q_Criterio_Filtro2->open();
    QApplication::processEvents();
    LeDireitos();
    MainTable->open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    // One showing shows the list once (a test seam may announce the showing before the window appears).
    if (event->spontaneous() || m_exibido)
        return;
    m_exibido = true;
    bool ok = false;
    platform::EventGuard::run([&] {
        FormShow();
        ok = true;
    });
    if (!ok) // a list that cannot read its rights or its rows does not stay open
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TF_EntryGrid5::hideEvent(QHideEvent* event) {
    TF_Global_Form5::hideEvent(event);
    if (!event->spontaneous())
        m_exibido = false;
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event) {
    Q_Criterio_Filtro2->close();
    TF_Global_Form5::closeEvent(event);
}

void TF_EntryGrid5::CliqueTitulo(DBGrid* grid, int coluna) {
    CachedDataSet* ds = grid ? grid->dataSet() : nullptr;
    if (!ds || coluna < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString campo = grid->fieldAt(coluna);
    ds->close();
    ds->setSql(OrdenaListaSQL(ds->sql(), campo));
    ds->open();
}

void TF_EntryGrid5::CliqueTituloCxGrid(DBGrid* view, int coluna) {
    CachedDataSet* ds = view ? view->dataSet() : nullptr;
    if (!ds || coluna < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const bool crescente = view->sortColumn() == coluna && view->sortOrder() == Qt::AscendingOrder;
    ds->close();
    ds->setSql(OrdenaListaSQL(ds->sql(), view->fieldAt(coluna),
                              crescente ? QStringLiteral("DESC") : QStringLiteral("ASC")));
    ds->open();
    view->setSortMark(coluna, crescente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TF_EntryGrid5::B_LocalizaClick() {
    DBGrid* grid = Grid ? Grid : cxGridTV ? cxGridTV : cxGridBandTV;
    if (!grid)
        return;
    auto* localiza = new TF_Localiza5(grid, this);
    localiza->setAttribute(Qt::WA_DeleteOnClose);
    localiza->show();
}

void TF_EntryGrid5::B_FiltroClick() {
    auto* dialogo = new TF_FiltroGlobal2(this);
    F_FiltroGlobal2 = dialogo;
    const auto libera = qScopeGuard([&] {
        F_FiltroGlobal2 = nullptr;
        delete dialogo;
    });
    dialogo->CarregaCriterios(*Q_Criterio_Filtro2);
    if (dialogo->Filtro(MainTable))
        dialogo->DescarregaCriterios(*Q_Criterio_Filtro2);
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::B_PrintClick() {
    DBGrid* grid = Grid ? Grid : cxGridTV ? cxGridTV : cxGridBandTV;
    if (!grid)
        return;
    TF_Listagem5 relatorio;
    relatorio.CriaRelatorio(grid);
    relatorio.Titulo = tr("Listagem ") + windowTitle();
    relatorio.Visualiza();
}

} // namespace korva
