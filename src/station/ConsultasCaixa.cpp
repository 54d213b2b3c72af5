/*
 * Reads the production-order data that a box confirmation needs, with one SQL statement per
 * function, and writes the item status. Single values go through the local escalar helper.
 * Functions that need several columns build a Query, bind each parameter, execute it, and copy the
 * first row into a small struct; the struct's defaults stand when no row comes back. Identifiers
 * that arrive as QVariant or double are converted to 64-bit integers before binding. concluiItem
 * runs an UPDATE and encerraOrdemProducao hands off to a host routine; every other function only
 * runs a SELECT.
 */
#include "ConsultasCaixa.h"

#include <db/Query.h>
#include <db/Transaction.h>
#include <hostdb/ProductionRoutines.h>

namespace korva::ConsultasCaixa {

using platform::Query;

namespace {

// Takes the connection from a freshly constructed Query, so every statement here runs on the same
// connection that Query reports.
QSqlDatabase banco() {
    return Query().database();
}

QVariant escalar(const QString& sql, const QVariantMap& params) {
    return Query::scalar(banco(), sql, params);
}

} // namespace

// COALESCE turns a null column into 0. If no parameters row comes back as a value, toInt on the
// null QVariant also gives 0.
int diasLimiteProducao(int codigoEmpresa) {
    return escalar(QStringLiteral("SELECT /*PRG# 4902*/ COALESCE(p.dias_limite_producao, 0) "
                                  "FROM korva_pcp.parametros p WHERE p.codigo_empresa = :codigo_empresa"),
                   {{QStringLiteral("codigo_empresa"), codigoEmpresa}})
        .toInt();
}

QString situacaoItem(const QVariant& idItemTabelaPcp) {
    // A null or blank id returns an empty string without querying, rather than letting toLongLong
    // turn it into item 0.
    if (idItemTabelaPcp.toString().trimmed().isEmpty())
        return {};
    // The inner join with produto means an item whose product row is missing yields no situation,
    // just like a missing item.
    return escalar(QStringLiteral("SELECT /*PRG# 4902*/ i.situacao FROM korva_pcp.item_tabela_pcp i "
                                  "JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
                                  "WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp"),
                   {{QStringLiteral("id_item_tabela_pcp"), idItemTabelaPcp.toLongLong()}})
        .toString();
}

// Selects the aggregate by mode: for boxes weighing 10.5, 12 and 9.5 it returns 32.0 by weight, or
// 3 when counting units. Only lote_entrada rows with producao = 1 are counted.
double quantidadeProduzida(const QVariant& idItemTabelaPcp, bool emUnidades) {
    const QString soma =
        emUnidades ? QStringLiteral("COUNT(*)") : QStringLiteral("COALESCE(SUM(le.peso), 0)");
    return escalar(
               QStringLiteral("SELECT /*PRG# 4902*/ ") + soma +
                   QStringLiteral(" FROM korva_pcp.lote_entrada le "
                                  "WHERE le.id_item_tabela_pcp = :id_item_tabela_pcp AND le.producao = 1"),
               {{QStringLiteral("id_item_tabela_pcp"), idItemTabelaPcp.toLongLong()}})
        .toDouble();
}

double quantidadeProduzir(const QVariant& idItemTabelaPcp) {
    return escalar(QStringLiteral("SELECT /*PRG# 4902*/ COALESCE(i.quantidade_produzir, 0) "
                                  "FROM korva_pcp.item_tabela_pcp i WHERE i.id_item_tabela_pcp = :id"),
                   {{QStringLiteral("id"), idItemTabelaPcp.toLongLong()}})
        .toDouble();
}

// Both the item id and the product must match. When the product differs, the UPDATE changes no row
// and reports nothing.
void concluiItem(const QVariant& idItemTabelaPcp, const QVariant& sequencialProduto) {
    Query::execute(
        banco(),
        QStringLiteral("UPDATE /*PRG# 4902*/ korva_pcp.item_tabela_pcp SET situacao = 'C' "
                       "WHERE id_item_tabela_pcp = :id AND sequencial_produto = :sequencial_produto"),
        {{QStringLiteral("id"), idItemTabelaPcp.toLongLong()},
         {QStringLiteral("sequencial_produto"), sequencialProduto.toLongLong()}});
}

void encerraOrdemProducao(double idTabelaPcp) {
    platform::hostdb::encerraOrdemProducao(banco(), idTabelaPcp);
}

QVariant layoutOrdem(const QString& codigoProduto, const QVariant& idTabelaPcp) {
    Query q;
    // With layout_reprocesso bound to 'N' below, the CASE always picks i.id_layout_exp, and
    // COALESCE maps a null to 0.
    q.setSql(QStringLiteral(
        "SELECT /*PRG# 4902*/ COALESCE(CASE WHEN :layout_reprocesso = 'S' THEN i.id_layout_exp_reprocesso "
        "ELSE i.id_layout_exp END, 0) AS id_layout_exp "
        "FROM korva_pcp.item_tabela_pcp i "
        "JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
        "WHERE i.id_tabela_pcp = :id_tabela_pcp AND p.codigo_produto = :codigo_produto"));
    q.bind(QStringLiteral("layout_reprocesso"), QStringLiteral("N"));
    q.bind(QStringLiteral("id_tabela_pcp"), idTabelaPcp.toLongLong());
    q.bind(QStringLiteral("codigo_produto"), codigoProduto.toLongLong());
    q.exec();
    // No row, meaning the product is not an item of this order, gives an invalid QVariant. A row
    // gives a double, 0 when the item names no layout.
    return q.next() ? QVariant(q.value(0).toDouble()) : QVariant();
}

LayoutMaterial layoutMaterial(const QString& codigoProduto) {
    Query q;
    // Follows product to material to layout with inner joins; any missing link leaves no row. A
    // null ativo counts as active (1).
    q.setSql(QStringLiteral("SELECT /*PRG# 4902*/ l.id_layout_exp, COALESCE(l.ativo, 1) AS ativo "
                            "FROM korva_ven.produto p "
                            "JOIN korva_mat.material m ON m.codigo_material = p.codigo_material "
                            "JOIN korva_ven.layout_exp l ON l.id_layout_exp = m.id_layout_exp "
                            "WHERE p.codigo_produto = :codigo_produto"));
    q.bind(QStringLiteral("codigo_produto"), codigoProduto.toLongLong());
    q.exec();
    // Defaults (id 0, ativo true) are returned as they are when the query finds no row.
    LayoutMaterial l;
    if (q.next()) {
        l.id = q.value(0).toDouble();
        l.ativo = q.value(1).toInt() != 0;
    }
    return l;
}

double layoutSecundario(const QString& codigoProduto, const QVariant& idTabelaPcp) {
    return escalar(
               QStringLiteral("SELECT /*PRG# 4902*/ i.id_layout_exp_secundario "
                              "FROM korva_pcp.item_tabela_pcp i "
                              "JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
                              "JOIN korva_ven.layout_exp l ON l.id_layout_exp = i.id_layout_exp_secundario "
                              "WHERE i.id_tabela_pcp = :id_tabela_pcp AND p.codigo_produto = :codigo_produto "
                              "AND l.ativo = 1"),
               {{QStringLiteral("id_tabela_pcp"), idTabelaPcp.toLongLong()},
                {QStringLiteral("codigo_produto"), codigoProduto.toLongLong()}})
        .toDouble();
}

ParametroLote parametroLote(int codigoEmpresa, double numeroLote) {
    Query q;
    q.setSql(
        QStringLiteral("SELECT /*PRG# 4902*/ id_parametro_lote, operacao, valida_peso, valida_qtde_peca, "
                       "retorno_materia_prima FROM korva_pcp.parametro_lote "
                       "WHERE codigo_empresa = :codigo_empresa AND numero_lote = :numero_lote"));
    q.bind(QStringLiteral("codigo_empresa"), codigoEmpresa);
    // The lot number is truncated to an integer: 12.0 binds as 12, and any fraction is dropped.
    q.bind(QStringLiteral("numero_lote"), qint64(numeroLote));
    q.exec();
    ParametroLote l;
    if (q.next()) {
        l.existe = true;
        l.id = q.value(0).toDouble();
        l.operacao = q.value(1).toString().trimmed();
        // Each flag is true only when its column equals 1. A null or any other value reads as
        // false.
        l.validaPeso = q.value(2).toInt() == 1;
        l.validaQtdePeca = q.value(3).toInt() == 1;
        l.retornoMateriaPrima = q.value(4).toInt() == 1;
    }
    return l;
}

ProcessoLinha processoLinha(double idLinhaProducao, double idProcesso) {
    Query q;
    // The subquery counts rows of the same line sharing this row's agrupar value, including the
    // row itself, so 1 means the process is alone in its group. A null agrupar never compares
    // equal in SQL, so its count is 0.
    q.setSql(QStringLiteral(
        "SELECT /*PRG# 4902*/ lpp.id_processo, lpp.agrupar, lpp.imprimir_etiqueta, "
        "(SELECT COUNT(*) FROM korva_pcp.linha_producao_processo irmao "
        "  WHERE irmao.id_linha_producao = lpp.id_linha_producao AND irmao.agrupar = lpp.agrupar) "
        "AS possui_processo_irmao "
        "FROM korva_pcp.linha_producao_processo lpp "
        "WHERE lpp.id_linha_producao = :id_linha_producao AND lpp.id_processo = :id_processo"));
    q.bind(QStringLiteral("id_linha_producao"), qint64(idLinhaProducao));
    q.bind(QStringLiteral("id_processo"), qint64(idProcesso));
    q.exec();
    ProcessoLinha p;
    if (q.next()) {
        p.existe = true;
        p.idProcesso = q.value(0).toDouble();
        p.agrupar = q.value(1).toString();
        p.imprimirEtiqueta = q.value(2).toInt();
        p.processosNoGrupo = q.value(3).toInt();
    }
    return p;
}

bool produtoImprimeEtiqueta(double sequencialProduto) {
    // True only when the column is 1; a missing product or a null column gives false.
    return escalar(QStringLiteral("SELECT /*PRG# 4902*/ COALESCE(imprimir_etiqueta_producao, 0) "
                                  "FROM korva_ven.produto WHERE sequencial_produto = :sequencial_produto"),
                   {{QStringLiteral("sequencial_produto"), qint64(sequencialProduto)}})
               .toInt() == 1;
}

OrigemRecepcao origemRecepcao(const QVariant& idTabelaPcp) {
    Query q;
    q.setSql(QStringLiteral("SELECT /*PRG# 4902*/ id_recepcao_produto, id_recepcao_item_rastreado "
                            "FROM korva_pcp.ordem_producao "
                            "WHERE id_tabela_pcp = :id_tabela_pcp AND id_recepcao_produto IS NOT NULL "
                            "ORDER BY id_ordem_producao LIMIT 1"));
    q.bind(QStringLiteral("id_tabela_pcp"), idTabelaPcp.toLongLong());
    q.exec();
    OrigemRecepcao o;
    if (q.next()) {
        o.idRecepcao = q.value(0);
        // A traced-item id of 0 or null leaves idRastreio as an invalid QVariant, so callers can
        // test validity instead of comparing with 0.
        if (q.value(1).toLongLong() != 0)
            o.idRastreio = q.value(1);
    }
    return o;
}

PrateleirasProduto prateleirasProduto(double sequencialProduto) {
    Query q;
    // An aggregate without GROUP BY always returns exactly one row. The inner join counts
    // positions, so a shelf with no positions adds nothing. Example: 4 positions with one lacking
    // a lot gives possui and posicaoLivre both true.
    q.setSql(
        QStringLiteral("SELECT /*PRG# 4902*/ COUNT(*) AS posicoes, "
                       "COALESCE(SUM(CASE WHEN i.id_lote_entrada IS NULL THEN 1 ELSE 0 END), 0) AS livres "
                       "FROM korva_pcp.prateleira p "
                       "JOIN korva_pcp.item_prateleira i ON i.id_prateleira = p.id_prateleira "
                       "WHERE p.sequencial_produto = :sequencial_produto"));
    q.bind(QStringLiteral("sequencial_produto"), qint64(sequencialProduto));
    q.exec();
    PrateleirasProduto p;
    if (q.next()) {
        p.possui = q.value(0).toInt() > 0;
        p.posicaoLivre = q.value(1).toInt() > 0;
    }
    return p;
}

} // namespace korva::ConsultasCaixa
