/*
 * Shows a non-modal grid with the production balance of the order and product the station is
 * working on. The constructor builds the six-column grid and a 2 s timer. showEvent fills the grid
 * at once and starts the timer, and hideEvent stops it, so queries run only while the window is
 * shown. Each refresh re-runs the balance query with the station's current order and product,
 * rebuilds every row and puts the operator's selection back. Function keys go back to the station
 * window.
 */
#include "U_ImpressaoEtiquetaSaldoProducao.h"

#include "U_ImpressaoEtiquetas.h"

#include <db/Query.h>
#include <widgets/EventGuard.h>

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace korva {

using platform::Query;

namespace {

// "###,###,###,##0.000" with "," thousands and "." decimals, as the station shows weights.
QString formataQuantidade(double valor) {
    // The C locale omits group separators by default, so resetting the options turns them on:
    // 1234567.5 gives "1,234,567.500".
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(valor, 'f', 3);
}

} // namespace

// Both named parameters appear twice, in the produced-lots subquery and in the outer filter, and
// are bound once each. Rows group by order, contract and customer, so items of one order are
// summed per contract and customer pair.
QString TF_ImpressaoEtiquetaSaldoProducao::Q_SaldoProducaoSQL() {
    // The balance (to produce minus produced) is computed here, rounded to grams.
    // Produced: boxes for items counted in units, their weight for items in kilograms.
    return QStringLiteral(
        "SELECT /*PRG# 4902*/ i.id_tabela_pcp AS ID_TABELA_PCP,\n"
        "       CAST(c.id_contrato AS VARCHAR(20)) || ' - ' || c.descricao AS CONTRATO,\n"
        "       CAST(cl.codigo_cliente AS VARCHAR(20)) || ' - ' || cl.nome AS CLIENTE,\n"
        "       SUM(COALESCE(i.quantidade_produzir, 0)) AS QUANTIDADE_PRODUZIR,\n"
        "       SUM(COALESCE(CASE WHEN i.tipo_unidade_medida = 'U' THEN q.caixas ELSE q.peso END, 0))\n"
        "           AS QUANTIDADE_PRODUZIDA\n"
        "  FROM korva_pcp.item_tabela_pcp i\n"
        "  LEFT JOIN korva_pcp.contrato c ON c.id_contrato = i.id_contrato\n"
        "  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = i.codigo_cliente\n"
        "  LEFT JOIN (SELECT le.id_item_tabela_pcp,\n"
        "                    COUNT(*) AS caixas, SUM(COALESCE(le.peso, 0)) AS peso\n"
        "               FROM korva_pcp.lote_entrada le\n"
        "              WHERE le.producao = 1 AND le.id_tabela_pcp = :id_tabela_pcp\n"
        "                AND le.sequencial_produto = :sequencial_produto\n"
        "              GROUP BY le.id_item_tabela_pcp) q ON q.id_item_tabela_pcp = i.id_item_tabela_pcp\n"
        " WHERE i.id_tabela_pcp = :id_tabela_pcp\n"
        "   AND i.sequencial_produto = :sequencial_produto\n"
        " GROUP BY i.id_tabela_pcp, c.id_contrato, c.descricao, cl.codigo_cliente, cl.nome\n"
        " ORDER BY i.id_tabela_pcp, c.id_contrato NULLS LAST, cl.codigo_cliente NULLS LAST");
}

// The station is the parent, so the window closes with it and stays above it.
TF_ImpressaoEtiquetaSaldoProducao::TF_ImpressaoEtiquetaSaldoProducao(TF_ImpressaoEtiquetas& estacao)
    : TF_Pesquisa5(&estacao), m_estacao(estacao) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaSaldoProducao"));
    setWindowTitle(tr("Saldo Produção"));
    setModal(false);
    grdSaldo = new QTableWidget(0, 6, this);
    grdSaldo->setObjectName(QStringLiteral("grdSaldo"));
    grdSaldo->setHorizontalHeaderLabels(
        {tr("O.P."), tr("Contrato"), tr("Cliente"), tr("A Produzir"), tr("Produzido"), tr("Falta Produzir")});
    grdSaldo->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdSaldo->horizontalHeader()->setStretchLastSection(true);
    grdSaldo->verticalHeader()->setVisible(false);
    grdSaldo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grdSaldo);
    resize(760, 200);
    // Opened beside the weighing, it leaves the keyboard with the station; its function keys are the
    // station's (the window has no search of its own).
    setAttribute(Qt::WA_ShowWithoutActivating);
    // With Localizar1's shortcut cleared, its key reaches keyPressEvent and is forwarded with the
    // other function keys.
    Localizar1->setShortcut(QKeySequence());
    TimerSaldo = new QTimer(this);
    TimerSaldo->setObjectName(QStringLiteral("TimerSaldo"));
    TimerSaldo->setInterval(2000);
    connect(TimerSaldo, &QTimer::timeout, this,
            [this] { platform::EventGuard::run([this] { TimerSaldoTimer(); }); });
}

// The first fill runs before the timer starts, so the grid is not empty for the first 2 s.
void TF_ImpressaoEtiquetaSaldoProducao::showEvent(QShowEvent* event) {
    TF_Pesquisa5::showEvent(event);
    // Filled at once, then every 2 s.
    platform::EventGuard::run([this] { TimerSaldoTimer(); });
    TimerSaldo->start();
}

void TF_ImpressaoEtiquetaSaldoProducao::keyPressEvent(QKeyEvent* event) {
    // F1 to F12 are sent synchronously to the station as the same event, after the station is made
    // the active window; no other handler here sees them.
    if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12) {
        m_estacao.activateWindow();
        QCoreApplication::sendEvent(&m_estacao, event);
        return;
    }
    TF_Pesquisa5::keyPressEvent(event);
}

void TF_ImpressaoEtiquetaSaldoProducao::hideEvent(QHideEvent* event) {
    TimerSaldo->stop();
    TF_Pesquisa5::hideEvent(event);
}

// The selection is keyed by the text of the first three columns, because row indexes change
// whenever rows are added or removed.
void TF_ImpressaoEtiquetaSaldoProducao::TimerSaldoTimer() {
    // The row the operator selected stays selected across refreshes (by its order, contract and customer).
    const int selecionada = grdSaldo->currentRow();
    QStringList chave;
    if (selecionada >= 0)
        for (int c : {0, 1, 2})
            chave << (grdSaldo->item(selecionada, c) ? grdSaldo->item(selecionada, c)->text() : QString());
    // The guard runs on every exit, including the early return for "RE", which leaves the grid
    // empty so nothing gets selected.
    const auto restaura = qScopeGuard([this, chave, selecionada] {
        if (chave.isEmpty())
            return;
        for (int r = 0; r < grdSaldo->rowCount(); ++r) {
            QStringList linha;
            for (int c : {0, 1, 2})
                linha << grdSaldo->item(r, c)->text();
            // The current column is kept, or column 0 when there is none.
            if (linha == chave) {
                grdSaldo->setCurrentCell(r, qMax(0, grdSaldo->currentColumn()));
                return;
            }
        }
        // When the key row is gone, the same index is selected if it still exists. Example: row 2
        // was selected, the new grid has 4 rows, so row 2 is chosen.
        if (selecionada < grdSaldo->rowCount())
            grdSaldo->setCurrentCell(selecionada, 0);
    });
    // In operation "RE" the grid stays empty.
    grdSaldo->setRowCount(0);
    if (m_estacao.estado.Operacao == QLatin1String("RE"))
        return;
    Query q;
    q.setSql(Q_SaldoProducaoSQL());
    q.bind(QStringLiteral("id_tabela_pcp"), m_estacao.detalheProduto.ID_TABELA_PCP);
    q.bind(QStringLiteral("sequencial_produto"), m_estacao.detalheProduto.SEQUENCIAL_PRODUTO);
    q.exec();
    while (q.next()) {
        const int r = grdSaldo->rowCount();
        grdSaldo->insertRow(r);
        // The balance is rounded to thousandths before formatting. Example: (10.5 - 3.2) * 1000 =
        // 7300.000000000001, which rounds to 7300 and shows as "7.300".
        const QStringList textos = {
            q.value("ID_TABELA_PCP").toString(),
            q.value("CONTRATO").toString(),
            q.value("CLIENTE").toString(),
            formataQuantidade(q.value("QUANTIDADE_PRODUZIR").toDouble()),
            formataQuantidade(q.value("QUANTIDADE_PRODUZIDA").toDouble()),
            formataQuantidade(std::round((q.value("QUANTIDADE_PRODUZIR").toDouble() -
                                          q.value("QUANTIDADE_PRODUZIDA").toDouble()) *
                                         1000.0) /
                              1000.0)};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            // Only the three quantity columns are right-aligned.
            if (c >= 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdSaldo->setItem(r, c, item);
        }
    }
}

} // namespace korva
