/*
 * Fills a four-column table with the newest non-reversed boxes a terminal labelled for an order
 * table, optionally limited to one process. abre picks the matching SQL, binds the parameters and
 * reopens the cached query, and each opening rebuilds the grid. adicionaNoTopo lets the station
 * show a new box at once, before the next reopen.
 */
#include "ResumoCaixas.h"

#include "labels/FormatoNumero.h"

#include <db/CachedDataSet.h>

#include <QTableWidget>

namespace korva {

using platform::CachedDataSet;

namespace {

// A weight of the list, right-aligned as figures are.
QTableWidgetItem* itemPeso(double peso) {
    // Weights use the pattern's three decimals and are right-aligned.
    auto* item = new QTableWidgetItem(formatarNumero(QStringLiteral("###,###,###,##0.000"), peso));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

ResumoCaixas::ResumoCaixas(QTableWidget& grade, QObject* parent)
    : QObject(parent), m_grade(grade), m_dados(new CachedDataSet(this)) {
    m_dados->setObjectName(QStringLiteral("Q_Resumo"));
    m_dados->setSql(sql(false));
    connect(m_dados, &CachedDataSet::opened, this, &ResumoCaixas::preencheGrade);
}

// Newest label first, with the entry id breaking ties between boxes labelled at the same moment;
// the row cap comes from limite.
QString ResumoCaixas::sql(bool porProcesso) {
    return QStringLiteral("SELECT /*PRG# 4902*/ le.id_lote_entrada, p.codigo_produto, "
                          "to_char(le.data_etiqueta, 'HH24:MI') AS hora, le.numero_caixa, le.peso "
                          "FROM korva_pcp.lote_entrada le "
                          "JOIN korva_ven.produto p ON p.sequencial_produto = le.sequencial_produto "
                          "WHERE le.id_tabela_pcp = :id_tabela_pcp AND le.nome_terminal = :nome_terminal "
                          "AND COALESCE(le.estorno, 0) = 0 ") +
           (porProcesso ? QStringLiteral("AND le.id_processo = :id_processo ") : QString()) +
           QStringLiteral("ORDER BY le.data_etiqueta DESC, le.id_lote_entrada DESC LIMIT ") +
           QString::number(limite);
}

void ResumoCaixas::abre(const QVariant& idTabelaPcp, const QString& nomeTerminal, double idProcesso) {
    const bool porProcesso = idProcesso > 0;
    m_dados->close();
    // The SQL is replaced only when the process filter turns on or off, or when none is set yet.
    // The dataset is closed first, so the new SQL and parameters take effect on open.
    if (porProcesso != m_porProcesso || m_dados->sql().isEmpty()) {
        m_porProcesso = porProcesso;
        m_dados->setSql(sql(porProcesso));
    }
    // A null order table binds -1 instead of null.
    m_dados->setParam(QStringLiteral("id_tabela_pcp"), idTabelaPcp.isNull() ? QVariant(-1) : idTabelaPcp);
    m_dados->setParam(QStringLiteral("nome_terminal"), nomeTerminal);
    if (porProcesso)
        m_dados->setParam(QStringLiteral("id_processo"), qint64(idProcesso));
    m_dados->open();
}

void ResumoCaixas::adicionaNoTopo(const QString& numeroCaixa, double pesoLiquido) {
    // Hour and product are left blank and column 0 carries no id, so idLoteEntrada gives an
    // invalid QVariant for this row until the next reopen refills the grid.
    m_grade.insertRow(0);
    m_grade.setItem(0, 0, new QTableWidgetItem(QString()));
    m_grade.setItem(0, 1, new QTableWidgetItem(numeroCaixa));
    m_grade.setItem(0, 2, new QTableWidgetItem(QString()));
    m_grade.setItem(0, 3, itemPeso(pesoLiquido));
}

QVariant ResumoCaixas::idLoteEntrada(int linha) const {
    const QTableWidgetItem* item = m_grade.item(linha, 0);
    return item ? item->data(Qt::UserRole) : QVariant();
}

void ResumoCaixas::preencheGrade() {
    // Clearing to zero rows first discards the previous items before the new count is set.
    m_grade.setRowCount(0);
    const int n = m_dados->recordCount();
    m_grade.setRowCount(n);
    const int id = m_dados->fieldIndex(QStringLiteral("id_lote_entrada"));
    const int hora = m_dados->fieldIndex(QStringLiteral("hora"));
    const int caixa = m_dados->fieldIndex(QStringLiteral("numero_caixa"));
    const int produto = m_dados->fieldIndex(QStringLiteral("codigo_produto"));
    const int peso = m_dados->fieldIndex(QStringLiteral("peso"));
    for (int i = 0; i < n; ++i) {
        auto* itemHora = new QTableWidgetItem(m_dados->valueAt(i, hora).toString());
        itemHora->setData(Qt::UserRole, m_dados->valueAt(i, id));
        m_grade.setItem(i, 0, itemHora);
        m_grade.setItem(i, 1, new QTableWidgetItem(m_dados->valueAt(i, caixa).toString()));
        m_grade.setItem(i, 2, new QTableWidgetItem(m_dados->valueAt(i, produto).toString()));
        m_grade.setItem(i, 3, itemPeso(m_dados->valueAt(i, peso).toDouble()));
    }
}

} // namespace korva
