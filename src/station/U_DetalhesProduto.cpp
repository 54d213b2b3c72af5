/*
 * Loads one product's details for the station. A single parameterised statement joins the product
 * with its line, material and export layout, and optionally with an item of a production order and
 * that order's lot, sales order and slaughter destination. abre binds the parameters and copies
 * the first row's columns into a map keyed by upper-case name, converting the three date columns.
 * It then derives DATA_VALIDADE and copies chosen fields into named members of DetalheProduto.
 * Nothing is kept between calls.
 */
#include "U_DetalhesProduto.h"

#include <db/Query.h>

#include <QSqlRecord>

namespace korva {

using platform::Query;

// Returns the statement text that abre binds its five parameters into; it holds no state.
QString TDetalhesProduto::sql() {
    // Because of the LEFT JOINs, the statement yields one row per matching item, or one row with
    // NULL item columns when none matches. With :id_item_tabela_pcp 0, every item of the order
    // matches, and ORDER BY puts the rows in item order. The WHERE compares :origem with the
    // order's origin when an item matched, else with the line's origin. For limite_peso with
    // peso_bruto 20, line origin 'T' gives 2 and the ELSE branch gives 6. exige_etiqueta_interna
    // can be 1 only for operation 'P'.
    return QStringLiteral(
        "SELECT /*PRG# 4902*/ p.sequencial_produto, p.codigo_produto, p.descricao, p.codigo_barra,\n"
        "       p.id_embalagem, p.permite_peso_padrao, p.tipo_peso_padrao, p.especie_volume,\n"
        "       p.tipo_classificacao, p.utiliza_gancheira, p.tara_gancheira, p.tara_carretilha,\n"
        "       p.valida_producao_peso_padrao, p.variacao_peso_padrao_minimo, "
        "p.variacao_peso_padrao_maximo,\n"
        "       COALESCE(p.quantidade_embalagem, 0) AS quantidade_embalagem,\n"
        "       COALESCE(p.embalagem_individual, 0) AS embalagem_individual,\n"
        "       COALESCE(p.embalagem_coletiva, 0) AS embalagem_coletiva,\n"
        "       COALESCE(p.peso_liquido, 0) AS peso_liquido, COALESCE(p.peso_bruto, 0) AS peso_bruto,\n"
        "       p.utiliza_recipiente_industrial, p.tara_vara, p.utiliza_pre_pesagem, "
        "p.calcula_validade_sobre,\n"
        "       m.id_layout_exp, ln.origem,\n"
        "       t.id_tabela_pcp, i.id_item_tabela_pcp, i.data_producao, t.operacao, pl.numero_lote,\n"
        "       pl.operacao AS operacao_lote, i.id_parametro_lote, i.data_etiqueta, i.data_abate,\n"
        "       i.dias_congelamento, i.sexo, i.sequencial_pedido,\n"
        "       COALESCE(t.id_ordem_venda, i.id_ordem_venda) AS id_ordem_venda,\n"
        "       COALESCE(i.qtd_minima_pecas, 0) AS qtd_minima_pecas,\n"
        "       COALESCE(i.qtd_maxima_pecas, 0) AS qtd_maxima_pecas,\n"
        "       COALESCE(i.limite_minimo_peso, 0) AS limite_minimo_peso,\n"
        "       COALESCE(i.limite_maximo_peso, 0) AS limite_maximo_peso,\n"
        "       COALESCE(i.tara_ordem_producao, 0) AS tara_ordem_producao,\n"
        "       i.quantidade_produzir * (1 + COALESCE(i.tolerancia, 0) / 100) AS quantidade_produzir,\n"
        "       COALESCE(i.dias_validade, p.dias_validade) AS dias_validade,\n"
        "       COALESCE(i.tipo_unidade_medida, 'U') AS tipo_unidade_medida,\n"
        "       COALESCE(i.id_idioma, le.id_idioma) AS id_idioma,\n"
        "       COALESCE(i.imprime_validade, 1) AS imprime_validade,\n"
        "       i.tara_embalagem AS tara_embalagem_ordem,\n"
        "       CASE WHEN COALESCE(p.peso_bruto, 0) = 0 THEN 0\n"
        "            WHEN ln.origem = 'T' THEN p.peso_bruto * 0.1\n"
        "            WHEN i.id_item_tabela_pcp IS NOT NULL THEN\n"
        "                 COALESCE(i.limite_minimo_peso,\n"
        "                          p.peso_bruto - p.peso_bruto * COALESCE(i.percentual_variacao_embalagem, "
        "0) / 100)\n"
        "            ELSE p.peso_bruto * 0.3 END AS limite_peso,\n"
        "       le.ativo, COALESCE(i.imprime_etiqueta_pallet, 0) AS imprime_etiqueta_pallet,\n"
        "       COALESCE(t.lote_abate_etiqueta, 0) AS lote_abate_etiqueta,\n"
        "       CASE WHEN t.operacao = 'P' AND (p.exige_etiqueta_interna = 1 OR da.exige_etiqueta_interna = "
        "1)\n"
        "            THEN 1 ELSE 0 END AS exige_etiqueta_interna,\n"
        "       COALESCE((SELECT MAX(r.retorno_mp_etiqueta_por_peca)\n"
        "                   FROM korva_pcp.parametros_produto_retorno r\n"
        "                   JOIN korva_pcp.parametros pr ON pr.id_parametros = r.id_parametros\n"
        "                  WHERE r.sequencial_produto = p.sequencial_produto\n"
        "                    AND pr.codigo_empresa = :codigo_empresa), 0) AS retorno_mp_etiqueta_por_peca\n"
        "  FROM korva_ven.produto p\n"
        "  LEFT JOIN korva_ven.linha ln ON ln.codigo_linha = p.codigo_linha\n"
        "  LEFT JOIN korva_mat.material m ON m.codigo_material = p.codigo_material\n"
        "  LEFT JOIN korva_ven.layout_exp le ON le.id_layout_exp = m.id_layout_exp\n"
        "  LEFT JOIN korva_pcp.item_tabela_pcp i ON i.sequencial_produto = p.sequencial_produto\n"
        "        AND i.id_tabela_pcp = :ordem_producao\n"
        "        AND (i.id_item_tabela_pcp = :id_item_tabela_pcp OR :id_item_tabela_pcp = 0)\n"
        "  LEFT JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp\n"
        "  LEFT JOIN korva_pcp.parametro_lote pl ON pl.id_parametro_lote = i.id_parametro_lote\n"
        "  LEFT JOIN korva_ven.ordem_venda ov ON ov.id_ordem_venda = COALESCE(t.id_ordem_venda, "
        "i.id_ordem_venda)\n"
        "  LEFT JOIN korva_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate\n"
        " WHERE p.codigo_produto = :codigo_produto\n"
        "   AND COALESCE(CASE WHEN i.id_item_tabela_pcp IS NOT NULL THEN t.origem END, ln.origem) = :origem\n"
        " ORDER BY i.id_item_tabela_pcp");
}

// d.carregado is set to true even when the method returns early. The ids are filled from the
// arguments first, so a caller gets them even when there is no row.
DetalheProduto TDetalhesProduto::abre(const QVariant& ordem, const QVariant& item,
                                      const QString& codigoProduto, const QString& origem,
                                      int codigoEmpresa) {
    DetalheProduto d;
    d.carregado = true;
    // An empty or non-numeric QVariant converts to 0 here.
    d.ID_TABELA_PCP = ordem.toLongLong();
    d.ID_ITEM_TABELA_PCP = item.toLongLong();
    bool numero = false;
    // The code is trimmed before parsing, so " 123 " is read as 123. A code like "12a" fails to
    // parse, and d returns without any query and with no fields.
    const qint64 codigo = codigoProduto.trimmed().toLongLong(&numero);
    if (!numero)
        return d;
    Query q;
    q.setSql(sql());
    q.bind(QStringLiteral("ordem_producao"), ordem.toLongLong());
    // A 0 here opens the item join to every item of the order (see the OR in the statement).
    q.bind(QStringLiteral("id_item_tabela_pcp"), item.toLongLong());
    q.bind(QStringLiteral("codigo_produto"), codigo);
    q.bind(QStringLiteral("origem"), origem);
    q.bind(QStringLiteral("codigo_empresa"), codigoEmpresa);
    q.exec();
    // Only the first row is read. When there is no row, d keeps the argument ids and an empty
    // field map.
    if (!q.next())
        return d;
    const QSqlRecord r = q.record();
    static const QStringList datas = {QStringLiteral("DATA_PRODUCAO"), QStringLiteral("DATA_ETIQUETA"),
                                      QStringLiteral("DATA_ABATE")};
    for (int c = 0; c < r.count(); ++c) {
        // Upper-casing makes the keys independent of the case in which the driver reports column
        // names.
        const QString nome = r.fieldName(c).toUpper();
        const QVariant v = q.value(c);
        // A NULL date stays NULL instead of being passed to platform::toDateTime.
        d.campos.insert(nome, datas.contains(nome) && !v.isNull() ? QVariant(platform::toDateTime(v)) : v);
    }
    d.SEQUENCIAL_PRODUTO = d.valor(QStringLiteral("SEQUENCIAL_PRODUTO"));
    // The row's ids replace the argument ids only when the item join matched; otherwise the
    // argument values remain.
    if (!d.valor(QStringLiteral("ID_TABELA_PCP")).isNull())
        d.ID_TABELA_PCP = d.valor(QStringLiteral("ID_TABELA_PCP"));
    if (!d.valor(QStringLiteral("ID_ITEM_TABELA_PCP")).isNull())
        d.ID_ITEM_TABELA_PCP = d.valor(QStringLiteral("ID_ITEM_TABELA_PCP"));

    // Validity from the label date, or from the slaughter date when the product counts from it.
    const QString sobre = d.texto(QStringLiteral("CALCULA_VALIDADE_SOBRE"));
    // When CALCULA_VALIDADE_SOBRE is empty or "E", the base is DATA_ETIQUETA; any other value uses
    // DATA_ABATE. Example: a label date D with DIAS_VALIDADE 30 gives D+30 at the start of that
    // day.
    const QDate base = d.data(sobre.isEmpty() || sobre == QLatin1String("E") ? QStringLiteral("DATA_ETIQUETA")
                                                                             : QStringLiteral("DATA_ABATE"));
    const QVariant dias = d.valor(QStringLiteral("DIAS_VALIDADE"));
    // When the date or the day count is missing, a null QVariant typed as QDateTime is stored, so
    // the field keeps a date type.
    d.campos.insert(QStringLiteral("DATA_VALIDADE"), base.isValid() && !dias.isNull()
                                                         ? QVariant(base.addDays(dias.toInt()).startOfDay())
                                                         : QVariant(QMetaType(QMetaType::QDateTime)));
    // These copies come after the DATA_VALIDADE insert, so d.DATA_VALIDADE receives the derived
    // value, not a column of the row.
    d.CODIGO_PRODUTO = d.valor(QStringLiteral("CODIGO_PRODUTO"));
    d.TIPO_UNIDADE_MEDIDA = d.valor(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    d.ID_ORDEM_VENDA = d.valor(QStringLiteral("ID_ORDEM_VENDA"));
    d.SEQUENCIAL_PEDIDO = d.valor(QStringLiteral("SEQUENCIAL_PEDIDO"));
    d.ID_IDIOMA = d.valor(QStringLiteral("ID_IDIOMA"));
    d.PESO_LIQUIDO = d.valor(QStringLiteral("PESO_LIQUIDO"));
    d.VARIACAO_PESO_PADRAO_MINIMO = d.valor(QStringLiteral("VARIACAO_PESO_PADRAO_MINIMO"));
    d.VARIACAO_PESO_PADRAO_MAXIMO = d.valor(QStringLiteral("VARIACAO_PESO_PADRAO_MAXIMO"));
    d.QTD_MINIMA_PECAS = d.valor(QStringLiteral("QTD_MINIMA_PECAS"));
    d.QTD_MAXIMA_PECAS = d.valor(QStringLiteral("QTD_MAXIMA_PECAS"));
    d.DATA_VALIDADE = d.valor(QStringLiteral("DATA_VALIDADE"));
    d.DIAS_VALIDADE = d.valor(QStringLiteral("DIAS_VALIDADE"));
    d.DATA_ABATE = d.valor(QStringLiteral("DATA_ABATE"));
    d.DIAS_CONGELAMENTO = d.valor(QStringLiteral("DIAS_CONGELAMENTO"));
    d.SEXO = d.valor(QStringLiteral("SEXO"));
    d.RETORNO_MP_ETIQUETA_POR_PECA = d.valor(QStringLiteral("RETORNO_MP_ETIQUETA_POR_PECA"));
    d.EXIGE_ETIQUETA_INTERNA = d.valor(QStringLiteral("EXIGE_ETIQUETA_INTERNA"));
    d.IMPRIME_ETIQUETA_PALLET = d.valor(QStringLiteral("IMPRIME_ETIQUETA_PALLET"));
    return d;
}

} // namespace korva
