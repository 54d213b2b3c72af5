/*
 * Dialog for choosing GRF packages to send to the printer. On its first show it fills a package
 * grid and a layout grid from GRFSQL queries, ticks the packages whose query column says selected,
 * and then ticks those that Q_ExpGRF names. "&Arquivos" puts the ticked package ids into clause
 * list 1, runs Q_GrfItem, and hands the rows, with the port read through TF_PortaImpressao, to the
 * sending dialog. "&Porta" opens the port chooser. "&Sair" resets list 99 before closing.
 */
#include "U_ImpressaoEtiquetaInternaGRF.h"

#include "GRFSQL.h"
#include "GradeSelecao.h"
#include "U_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "U_PortaImpressao.h"
#include "core/U_KORVA.h"

#include <db/Query.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

using platform::Query;
using platform::UiSeam;

TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    setWindowTitle(tr("Selecionar Pacotes GRF"));
    // Each button is inserted before the toolbar's current last action, so Arquivos and Porta
    // come, in that order, ahead of it. With no actions, value() gives nullptr and insertWidget
    // appends the button.
    auto botao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setToolTip(dica);
        ToolBar1->insertWidget(ToolBar1->actions().value(ToolBar1->actions().size() - 1), b);
        return b;
    };
    btnArquivos = botao("btnArquivos", tr("&Arquivos"), tr("Envia .GRF para a Impressora"));
    btnPorta = botao("btnPorta", tr("&Porta"), tr("Porta Impressora"));

    pgcPacotes = new QTabWidget(body());
    pgcPacotes->setObjectName(QStringLiteral("pgcPacotes"));
    auto* pacotes = new QWidget;
    pacotes->setObjectName(QStringLiteral("tsPacotes"));
    auto* v = new QVBoxLayout(pacotes);
    grdPacotes = new GradeSelecao({tr("ID"), tr("Descrição")}, pacotes);
    grdPacotes->setObjectName(QStringLiteral("grdPacotes"));
    v->addWidget(grdPacotes, 1);
    auto* h = new QHBoxLayout;
    // Captures the row layout h, which is added under the grid only after all three buttons are in
    // it.
    auto acao = [pacotes, h](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, pacotes);
        b->setObjectName(QLatin1String(nome));
        h->addWidget(b);
        return b;
    };
    btnSelecionarTodos = acao("btnSelecionarTodos", tr("Selecionar Todos"));
    btnDesmarcarTodos = acao("btnDesmarcarTodos", tr("Desmarcar Todos"));
    btnInverterSelecao = acao("btnInverterSelecao", tr("Inverter Seleção"));
    h->addStretch(1);
    v->addLayout(h);
    pgcPacotes->addTab(pacotes, tr("Pacotes"));

    auto* layouts = new QWidget;
    layouts->setObjectName(QStringLiteral("tsLayouts"));
    auto* vl = new QVBoxLayout(layouts);
    grdLayouts = new GradeSelecao({tr("ID"), tr("Descrição")}, layouts);
    grdLayouts->setObjectName(QStringLiteral("grdLayouts"));
    // The ID column is only hidden; it still holds the layout id.
    grdLayouts->hideColumn(0);
    vl->addWidget(grdLayouts);
    pgcPacotes->addTab(layouts, tr("Layouts Utilizados"));
    bodyLayout()->addWidget(pgcPacotes, 1);
    resize(640, 440);

    // Each slot is wrapped in platform::guarded, as are the other handlers here.
    connect(btnArquivos, &QToolButton::clicked, this,
            platform::guarded([this](bool) { btnArquivosClick(); }));
    connect(btnPorta, &QToolButton::clicked, this, platform::guarded([this](bool) { btnPortaClick(); }));
    connect(btnSelecionarTodos, &QPushButton::clicked, this,
            platform::guarded([this](bool) { grdPacotes->marcaTodas(); }));
    connect(btnDesmarcarTodos, &QPushButton::clicked, this,
            platform::guarded([this](bool) { grdPacotes->desmarcaTodas(); }));
    connect(btnInverterSelecao, &QPushButton::clicked, this,
            platform::guarded([this](bool) { grdPacotes->inverteMarcacao(); }));
    // "&Sair" also forgets the order's layouts.
    disconnect(B_Sair, &QToolButton::clicked, nullptr, nullptr);
    connect(B_Sair, &QToolButton::clicked, this, platform::guarded([this](bool) { B_SairClick(); }));
}

// m_aberto makes the loading run only on the first show, so hiding and showing the dialog again
// keeps the operator's ticks. marcaNecessarios must run after abrePacotes because it ticks rows
// that already exist.
void TF_ImpressaoEtiquetaInternaGRF::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    if (m_aberto)
        return;
    m_aberto = true;
    platform::EventGuard::run([this] {
        abrePacotes();
        marcaNecessarios();
        // The current cell is set only when there is at least one row, since (0, 0) does not exist
        // in an empty grid.
        if (grdPacotes->rowCount() > 0)
            grdPacotes->setCurrentCell(0, 0);
        pgcPacotes->setCurrentIndex(0);
    });
}

void TF_ImpressaoEtiquetaInternaGRF::abrePacotes() {
    Query q;
    q.setSql(GRFSQL::Q_Grf());
    q.exec();
    grdPacotes->limpa();
    // A row starts ticked only when the query's "selecionado" column is exactly 1.
    while (q.next())
        grdPacotes->adicionaLinha(q.value(QStringLiteral("selecionado")).toInt() == 1,
                                  {q.value(QStringLiteral("id_pacote_grf")).toString(),
                                   q.value(QStringLiteral("descricao")).toString()});
    grdPacotes->resizeColumnsToContents();
    // With no packages there is nothing to send, so Arquivos stays disabled until the next load.
    btnArquivos->setEnabled(grdPacotes->rowCount() > 0);

    Query l;
    l.setSql(GRFSQL::Q_Layout());
    l.exec();
    grdLayouts->limpa();
    // Layout rows are listed for display only and are never ticked.
    while (l.next())
        grdLayouts->adicionaLinha(false, {l.value(QStringLiteral("id_layout_exp")).toString(),
                                          l.value(QStringLiteral("descricao")).toString()});
    grdLayouts->resizeColumnsToContents();
}

// A package is ticked when a layout of the order needs it, however often it is needed.
void TF_ImpressaoEtiquetaInternaGRF::marcaNecessarios() {
    // Ids go into a set, so a package named many times is counted once. The marking only adds
    // ticks; it never clears the ticks set by "selecionado". A row whose ID text does not parse
    // compares as 0.
    Query q;
    q.setSql(GRFSQL::Q_ExpGRF());
    q.exec();
    QSet<qint64> necessarios;
    while (q.next())
        necessarios.insert(q.value(QStringLiteral("id_pacote_grf")).toLongLong());
    for (int linha = 0; linha < grdPacotes->rowCount(); ++linha)
        if (necessarios.contains(grdPacotes->texto(linha, 0).toLongLong()))
            grdPacotes->marca(linha, true);
}

// Runs in this order: reset list 1, check the port file, read the port, fill list 1 from the
// ticked rows, read the files, then open the sending dialog. List 1 is reset even when a later
// check stops the click.
void TF_ImpressaoEtiquetaInternaGRF::btnArquivosClick() {
    LimpaClausulaIn(1);
    if (!QFile::exists(TF_PortaImpressao::arquivoPorta())) {
        UiSeam::critical(windowTitle(), tr("A porta de impressão não foi selecionada!"));
        return;
    }
    const QString porta = TF_PortaImpressao::lePorta();
    for (int linha : grdPacotes->linhasMarcadas())
        InsereClausulaIn(1, grdPacotes->texto(linha, 0).toInt());
    Query q;
    q.setSql(GRFSQL::Q_GrfItem());
    q.exec();
    QList<QVariantMap> arquivos;
    // The record is taken before next() only to get the column names. They are lower-cased because
    // the sending dialog reads the keys nome_arquivo, id_arquivos_grf and descricao_pacote.
    const QSqlRecord colunas = q.record();
    while (q.next()) {
        QVariantMap r;
        for (int i = 0; i < colunas.count(); ++i)
            r.insert(colunas.fieldName(i).toLower(), q.value(i));
        arquivos << r;
    }
    // The list is empty both when nothing is ticked and when the ticked packages have no files.
    if (arquivos.isEmpty()) {
        UiSeam::warning(windowTitle(), tr("É Necessário selecionar ao menos um pacote com arquivo!"));
        return;
    }
    // The dialog is a stack object run modally. sPorta must be set before execModal because the
    // dialog's sending reads it.
    TF_ImpressaoEtiquetaInternaGRF_Enviar envio(arquivos, this);
    envio.sPorta = porta;
    UiSeam::execModal(envio);
}

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick() {
    TF_PortaImpressao porta(this);
    UiSeam::execModal(porta);
}

// Resets list 99, then closes.
void TF_ImpressaoEtiquetaInternaGRF::B_SairClick() {
    LimpaClausulaIn(99);
    close();
}

} // namespace korva
