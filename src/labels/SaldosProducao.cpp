#include "SaldosProducao.h"

#include "Pesos.h"

#include <db/Query.h>

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

using korva::platform::Query;

namespace {

// Oracle's ROUND(x, casas): half away from zero.
double arredondar(double x, int casas) {
    const double escala = std::pow(10.0, casas);
    return std::round(x * escala + (x >= 0 ? 1e-9 : -1e-9)) / escala;
}

double porFator(double pecas, double fator) {
    return fator == 0 ? pecas : pecas / fator;
}

// Carcasses of the order item's slaughter lots (offal lines) slaughtered on the order's day for its
// company, per slaughter-record classification.
QHash<QString, double> carcacasPorClassificacao(const QSqlDatabase& db, const QVariant& idItem,
                                                const QVariant& data, const QVariant& empresa) {
    Query q(db);
    q.setSql(QStringLiteral(
        "/*PRG# 8214*/ SELECT ra.classificacao, COUNT(*) AS carcacas "
        "FROM korva_pec.carcaca_pesagem c "
        "JOIN korva_pec.lote_abate la ON la.id_lote_abate = c.id_lote_abate "
        "JOIN korva_pec.ordem_compra_gado ocg ON ocg.id_ordem_compra_gado = la.id_ordem_compra_gado "
        "JOIN korva_pec.registro_abate ra ON ra.id_carcaca_pesagem = c.id_carcaca_pesagem "
        "WHERE ocg.data_abate = :data_programacao AND ocg.codigo_empresa = :codigo_empresa "
        "AND la.id_lote_abate IN (SELECT opl.id_lote_abate FROM korva_pcp.ordem_producao op "
        "JOIN korva_pcp.ordem_producao_lote opl ON opl.id_ordem_producao = op.id_ordem_producao "
        "JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = op.id_linha_producao "
        "WHERE op.id_item_tabela_pcp = :id_item_tabela_pcp AND lp.tipo_processo = 'M') "
        "GROUP BY ra.classificacao"));
    q.bind(QStringLiteral("data_programacao"), data);
    q.bind(QStringLiteral("codigo_empresa"), empresa);
    q.bind(QStringLiteral("id_item_tabela_pcp"), idItem);
    q.exec();
    QHash<QString, double> porClasse;
    while (q.next())
        porClasse[q.value(0).toString().trimmed().toUpper()] += q.value(1).toDouble();
    return porClasse;
}

// The carcasses a destination's traceability model accepts.
double carcacasDoModelo(const QHash<QString, double>& porClasse, const QString& modelo) {
    const QString m = modelo.trimmed().toUpper();
    if (m == QLatin1String("N"))
        return porClasse.value(QStringLiteral("EX")) + porClasse.value(QStringLiteral("NR"));
    if (m == QLatin1String("S") || m == QLatin1String("B"))
        return porClasse.value(QStringLiteral("EX"));
    return 0;
}

} // namespace

double quantidadePcRestante(const QSqlDatabase& db, const QVariant& idItemTabelaPcp,
                            const QString& codigoProduto) {
    Query item(db);
    item.setSql(QStringLiteral(
        "/*PRG# 8214*/ SELECT i.id_tabela_pcp, i.sequencial_produto, i.fator_rastreabilidade_desossa, "
        "i.id_ordem_venda, p.id_grupo_pcp, t.data_programacao, t.codigo_empresa, da.modelo_rastreabilidade "
        "FROM korva_pcp.item_tabela_pcp i "
        "JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
        "JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp "
        "LEFT JOIN korva_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda "
        "LEFT JOIN korva_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate "
        "WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp AND p.codigo_produto = :codigo_produto"));
    item.bind(QStringLiteral("id_item_tabela_pcp"), idItemTabelaPcp);
    item.bind(QStringLiteral("codigo_produto"), codigoProduto.trimmed());
    item.exec();
    if (!item.next())
        return 0;
    const QVariant ordem = item.value(QStringLiteral("id_tabela_pcp"));
    const qint64 produto = item.value(QStringLiteral("sequencial_produto")).toLongLong();
    const QVariant fatorItem = item.value(QStringLiteral("fator_rastreabilidade_desossa"));
    const double fator = fatorItem.isNull() ? 1 : fatorItem.toDouble();
    const QVariant grupo = item.value(QStringLiteral("id_grupo_pcp"));
    const bool semPedido = item.value(QStringLiteral("id_ordem_venda")).isNull();
    const QString modelo = item.value(QStringLiteral("modelo_rastreabilidade")).toString();
    const QVariant dataProgramacao = item.value(QStringLiteral("data_programacao"));
    const QVariant empresa = item.value(QStringLiteral("codigo_empresa"));

    // Pieces of the order's boxes per product.
    QHash<qint64, double> pecas;
    Query caixas(db);
    caixas.setSql(QStringLiteral("/*PRG# 8214*/ SELECT l.sequencial_produto, SUM(l.quantidade) AS pecas "
                                 "FROM korva_pcp.lote_entrada l WHERE l.id_tabela_pcp = :id_tabela_pcp "
                                 "GROUP BY l.sequencial_produto"));
    caixas.bind(QStringLiteral("id_tabela_pcp"), ordem);
    caixas.exec();
    while (caixas.next())
        pecas.insert(caixas.value(0).toLongLong(), caixas.value(1).toDouble());

    const double sp = std::round(porFator(pecas.value(produto), fator) + 0.49999);

    // Other products of the group, each through its own item's factor.
    Query grupoQ(db);
    grupoQ.setSql(
        QStringLiteral("/*PRG# 8214*/ SELECT COALESCE(SUM(l.quantidade * 1.0 / CASE WHEN "
                       "COALESCE(i2.fator_rastreabilidade_desossa, 0) = 0 "
                       "THEN 1 ELSE i2.fator_rastreabilidade_desossa END), 0) "
                       "FROM korva_pcp.lote_entrada l "
                       "JOIN korva_ven.produto p2 ON p2.sequencial_produto = l.sequencial_produto "
                       "JOIN korva_pcp.item_tabela_pcp i2 ON i2.id_item_tabela_pcp = l.id_item_tabela_pcp "
                       "AND i2.sequencial_produto = l.sequencial_produto "
                       "WHERE l.id_tabela_pcp = :id_tabela_pcp AND p2.id_grupo_pcp = :id_grupo AND "
                       "l.sequencial_produto <> :produto"));
    grupoQ.bind(QStringLiteral("id_tabela_pcp"), ordem);
    grupoQ.bind(QStringLiteral("id_grupo"), grupo);
    grupoQ.bind(QStringLiteral("produto"), produto);
    grupoQ.exec();
    const double sg = arredondar(grupoQ.next() ? grupoQ.value(0).toDouble() : 0, 2);

    // Composition: the largest product of the groups listed for this product, plus the products listed
    // under this product's group.
    Query composicao(db);
    composicao.setSql(QStringLiteral(
        "/*PRG# 8214*/ SELECT p.sequencial_produto, 1 AS do_produto FROM "
        "korva_pcp.familia_composicao_produto f "
        "JOIN korva_ven.produto p ON p.id_grupo_pcp = f.id_grupo WHERE f.sequencial_produto = :produto "
        "UNION ALL SELECT f.sequencial_produto, 0 FROM korva_pcp.familia_composicao_produto f "
        "WHERE f.id_grupo = :id_grupo"));
    composicao.bind(QStringLiteral("produto"), produto);
    composicao.bind(QStringLiteral("id_grupo"), grupo);
    composicao.exec();
    double maior = 0;
    double listados = 0;
    QSet<qint64> vistos;
    while (composicao.next()) {
        const qint64 p = composicao.value(0).toLongLong();
        if (composicao.value(1).toInt() == 1)
            maior = std::max(maior, pecas.value(p));
        else if (!vistos.contains(p)) {
            vistos.insert(p);
            listados += pecas.value(p);
        }
    }
    const double sc = std::round(porFator(maior + listados, fator) + 0.49999);

    // Heads that entered: deboning weighings, then carcasses of the offal side.
    double entrada =
        Query::scalar(
            db,
            QStringLiteral("/*PRG# 8214*/ SELECT COUNT(*) FROM korva_pec.pesagem_desossa pd "
                           "JOIN korva_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao "
                           "JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = op.id_linha_producao "
                           "WHERE op.id_tabela_pcp = :id_tabela_pcp AND lp.tipo_processo = 'D'"),
            {{QStringLiteral("id_tabela_pcp"), ordem}})
            .toDouble();
    if (!dataProgramacao.isNull()) {
        const QHash<QString, double> porClasse =
            carcacasPorClassificacao(db, idItemTabelaPcp, dataProgramacao, empresa);
        if (!porClasse.isEmpty()) {
            entrada += carcacasDoModelo(porClasse, modelo);
            if (semPedido) {
                Query destinos(db);
                destinos.setSql(
                    QStringLiteral("/*PRG# 8214*/ SELECT modelo_rastreabilidade FROM korva_pec.destino_abate "
                                   "WHERE mercado_interno = 1 AND tipo_destino = 'D'"));
                destinos.exec();
                while (destinos.next())
                    entrada += carcacasDoModelo(porClasse, destinos.value(0).toString());
            }
        }
    }
    return arredondar(entrada - (sp + sg + sc), 2);
}

std::optional<double> saldoRetorno(const QSqlDatabase& db, const QVariant& idTabelaPcp,
                                   double sequencialProduto) {
    Query q(db);
    q.setSql(QStringLiteral(
        "/*PRG# 8214*/ SELECT op.id_ordem_producao, "
        "COALESCE((SELECT SUM(pd.peso) FROM korva_pec.pesagem_desossa pd "
        "JOIN korva_ven.produto pp ON pp.sequencial_produto = pd.sequencial_produto "
        "WHERE pd.id_ordem_producao = op.id_ordem_producao AND pp.id_tipo_peca IN "
        "(SELECT r.id_tipo_peca FROM korva_pcp.parametros_produto_retorno r "
        "JOIN korva_pcp.parametros pa ON pa.id_parametros = r.id_parametros "
        "WHERE pa.codigo_empresa = t.codigo_empresa AND r.sequencial_produto = :sequencial_produto)), 0) AS "
        "peso_entrada, "
        "COALESCE((SELECT SUM(er.peso_retorno) FROM korva_pec.entrada_desossa_retorno er "
        "WHERE er.id_ordem_producao = op.id_ordem_producao), 0) AS peso_retorno "
        "FROM korva_pcp.ordem_producao op JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp "
        "WHERE op.id_tabela_pcp = :id_tabela_pcp"));
    q.bind(QStringLiteral("sequencial_produto"), sequencialProduto);
    q.bind(QStringLiteral("id_tabela_pcp"), idTabelaPcp);
    q.exec();
    std::optional<double> maior;
    while (q.next()) {
        const double saldo =
            arredondarPeso(arredondarPeso(q.value(QStringLiteral("peso_entrada")).toDouble()) -
                           arredondarPeso(q.value(QStringLiteral("peso_retorno")).toDouble()));
        if (!maior || saldo > *maior)
            maior = saldo;
    }
    return maior;
}

SaldoRecepcao consultarSaldoRecepcao(const QSqlDatabase& db, const QVariant& idRastreioOrigem) {
    Query q(db);
    q.setSql(QStringLiteral(
        "/*PRG# 8214*/ SELECT r.id_recepcao_produto, rp.data_recepcao, r.id_recepcao_item_rastreado, "
        "p.codigo_unidade_medida, "
        "COALESCE(SUM(CASE WHEN l.id_item_recepcao_produto IS NOT NULL THEN l.peso ELSE 0 END), 0) AS "
        "recepcionado, "
        "COALESCE(SUM(CASE WHEN l.id_item_recepcao_produto IS NULL AND l.id_tabela_pcp IS NOT NULL "
        "AND l.id_item_lote_devolucao IS NULL THEN l.peso ELSE 0 END), 0) AS produzido "
        "FROM korva_pcp.recepcao_item_rastreado r "
        "JOIN korva_ven.recepcao_produto rp ON rp.id_recepcao_produto = r.id_recepcao_produto "
        "LEFT JOIN korva_ven.produto p ON p.sequencial_produto = r.sequencial_produto "
        "LEFT JOIN korva_pcp.lote_entrada l ON l.id_rastreio_origem = r.id_recepcao_item_rastreado "
        "WHERE r.id_recepcao_item_rastreado = :id_rastreio_origem AND COALESCE(r.ignorar_recepcao, 0) = 0 "
        "GROUP BY r.id_recepcao_produto, rp.data_recepcao, r.id_recepcao_item_rastreado, "
        "p.codigo_unidade_medida"));
    q.bind(QStringLiteral("id_rastreio_origem"), idRastreioOrigem);
    q.exec();
    SaldoRecepcao saldo;
    if (!q.next())
        return saldo;
    saldo.idRecepcao = q.value(0);
    saldo.dataRecepcao = q.value(1);
    saldo.idRastreio = q.value(2);
    saldo.unidade = q.value(3).toString();
    saldo.recepcionado = arredondarPeso(q.value(4).toDouble());
    saldo.produzido = arredondarPeso(q.value(5).toDouble());
    saldo.saldo = arredondarPeso(saldo.recepcionado - saldo.produzido);
    return saldo;
}
