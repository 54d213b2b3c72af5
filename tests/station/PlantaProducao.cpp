/*
 * Seeds the station's test database with a small production plant, one parameterized statement at
 * a time through AmbienteEstacao::exec. The constructor pins the session clock, adds two product
 * lines and four products, and updates the existing order 100 rather than inserting it. It then
 * adds that order's two items, two production lots and three slaughter lots, in an order where
 * products exist before the items that name them. The builders are public so tests can add rows
 * for their own case. The m_proximoId counter is shared by loteAbateDaOrdem and caixa, so the ids
 * they generate never repeat within one PlantaProducao.
 */
#include "PlantaProducao.h"

#include <db/Connections.h>

namespace korva::test {

PlantaProducao::PlantaProducao(AmbienteEstacao& amb) : m_amb(amb) {
    // The session value is set on this connection before any insert below, so it is already in
    // place for all of them.
    relogio(QString::fromLatin1(kRelogio));
    m_amb.exec("INSERT INTO korva_ven.linha (codigo_linha, descricao, origem) VALUES (1, 'BOVINOS DESOSSA', "
               "'P'), (2, 'CARNE COM OSSO', 'T')");
    // Each product's sequencial is also its material code and its EAN row id. Code 1001 gets GTIN
    // "7894900010010".
    produto(1, 1001, QStringLiteral("PICANHA"), 20);
    produto(2, 1002, QStringLiteral("FRALDINHA"), 18);
    produto(3, 1003, QStringLiteral("MAMINHA"), 10);
    produto(31, 3001, QStringLiteral("TRASEIRO"), 90, QStringLiteral("T"));

    // Order 100 exists in the plant (line 10, started): it is programmed for today here.
    m_amb.exec("UPDATE korva_pcp.tabela_pcp SET data_programacao = :hoje, prioridade = 5, situacao = 'A', "
               "descricao = 'OP DESOSSA', origem = 'P', operacao = 'P' WHERE id_tabela_pcp = 100",
               {{QStringLiteral("hoje"), hoje()}});
    // With the defaults, each item is started ('A'), has no process, a quantity of 0 and unit "U".
    // Item 1000 is for product sequencial 1 (code 1001).
    item(1000, 100, 1, 1);
    item(1001, 100, 2, 2);

    // doOperador defaults to true, so both lots are linked to the operator's user as well.
    loteProducao(1, 101, QStringLiteral("DESOSSA"), QStringLiteral("P"), QStringLiteral("PR"));
    loteProducao(3, 103, QStringLiteral("RECLASSIFICACAO"), QStringLiteral("P"), QStringLiteral("RC"));

    // The lots are all dated hoje(). 501 and 503 share daily sequence 1 but have different lot
    // numbers.
    loteAbate(501, 1, 348);
    loteAbate(502, 2, 349);
    loteAbate(503, 1, 350);
}

void PlantaProducao::relogio(const QString& quando) {
    // Writes the session value "relogio" on the connection behind m_amb.db(); the format is the
    // one given in kRelogio.
    platform::Connections::setSessionValue(m_amb.db().db(), QStringLiteral("relogio"), quando);
}

QString PlantaProducao::gtin(int codigo) {
    // The code is zero-padded to five digits and a trailing '0' is added. For example, 1001 gives
    // "7894900" + "01001" + "0" = "7894900010010", 13 characters.
    return QStringLiteral("7894900%1").arg(codigo, 5, 10, QLatin1Char('0')) + QLatin1Char('0');
}

int PlantaProducao::produto(int sequencial, int codigo, const QString& descricao, double pesoBruto,
                            const QString& origem) {
    m_amb.exec("INSERT INTO korva_mat.material (codigo_material, descricao) VALUES (:seq, :descricao)",
               {{QStringLiteral("seq"), sequencial}, {QStringLiteral("descricao"), descricao}});
    m_amb.exec(
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
        "codigo_linha, peso_bruto, peso_liquido, codigo_unidade_medida) "
        "VALUES (:seq, :codigo, :descricao, :seq, :linha, :bruto, :bruto, 'KG')",
        {{QStringLiteral("seq"), sequencial},
         {QStringLiteral("codigo"), codigo},
         {QStringLiteral("descricao"), descricao},
         {QStringLiteral("linha"), origem == QLatin1String("T") ? 2 : 1},
         {QStringLiteral("bruto"), pesoBruto}});
    m_amb.exec("INSERT INTO korva_ven.produto_ean (id_produto_ean, sequencial_produto, codigo_empresa, "
               "codigo_ean, padrao) VALUES (:seq, :seq, 1, :ean, '13')",
               {{QStringLiteral("seq"), sequencial}, {QStringLiteral("ean"), gtin(codigo)}});
    return sequencial;
}

// Company 1, origin and operation 'P', description "OP <id>". Date and priority are bound as
// given, so a null QVariant is stored as NULL.
void PlantaProducao::ordem(int id, int idLinha, const QVariant& programacao, const QVariant& prioridade,
                           const QString& situacao, const QString& historico) {
    m_amb.exec(
        "INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, "
        "situacao, origem, operacao, prioridade, data_programacao) "
        "VALUES (:id, 1, :linha, :descricao, :situacao, 'P', 'P', :prioridade, :programacao)",
        {{QStringLiteral("id"), id},
         {QStringLiteral("linha"), idLinha},
         {QStringLiteral("descricao"), QStringLiteral("OP %1").arg(id)},
         {QStringLiteral("situacao"), situacao},
         {QStringLiteral("prioridade"), prioridade},
         {QStringLiteral("programacao"), programacao}});
    // An empty historico skips the history row. Otherwise its id is 1000 + the order id, so order
    // 102 gets history row 1102.
    if (!historico.isEmpty())
        m_amb.exec("INSERT INTO korva_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, "
                   "id_tabela_pcp, situacao) VALUES (:h, :id, :situacao)",
                   {{QStringLiteral("h"), 1000 + id},
                    {QStringLiteral("id"), id},
                    {QStringLiteral("situacao"), historico}});
}

// The values are bound exactly as passed; nothing is derived or checked here.
void PlantaProducao::item(int id, int idOrdem, int sequencialProduto, const QVariant& prioridade,
                          const QString& situacao, const QVariant& idProcesso, double quantidade,
                          const QString& tipoUnidade) {
    m_amb.exec(
        "INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
        "situacao, prioridade_producao, id_processo, quantidade_produzir, tipo_unidade_medida) "
        "VALUES (:id, :ordem, :seq, :situacao, :prioridade, :processo, :quantidade, :unidade)",
        {{QStringLiteral("id"), id},
         {QStringLiteral("ordem"), idOrdem},
         {QStringLiteral("seq"), sequencialProduto},
         {QStringLiteral("situacao"), situacao},
         {QStringLiteral("prioridade"), prioridade},
         {QStringLiteral("processo"), idProcesso},
         {QStringLiteral("quantidade"), quantidade},
         {QStringLiteral("unidade"), tipoUnidade}});
}

// Creates a lot of company 1. With doOperador false, the lot has no parametro_lote_usuario row for
// m_amb.operador().
void PlantaProducao::loteProducao(int id, int numero, const QString& descricao, const QString& origem,
                                  const QString& operacao, bool doOperador) {
    m_amb.exec(
        "INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, "
        "origem, operacao) VALUES (:id, 1, :numero, :descricao, :origem, :operacao)",
        {{QStringLiteral("id"), id},
         {QStringLiteral("numero"), numero},
         {QStringLiteral("descricao"), descricao},
         {QStringLiteral("origem"), origem},
         {QStringLiteral("operacao"), operacao}});
    if (doOperador)
        m_amb.exec(
            "INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (:id, :op)",
            {{QStringLiteral("id"), id}, {QStringLiteral("op"), m_amb.operador()}});
}

void PlantaProducao::loteAbate(int id, int sequencia, int numero) {
    // The date is always hoje(), not the pinned clock string.
    m_amb.exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, data, sequencia, numero_lote) "
               "VALUES (:id, :data, :sequencia, :numero)",
               {{QStringLiteral("id"), id},
                {QStringLiteral("data"), hoje()},
                {QStringLiteral("sequencia"), sequencia},
                {QStringLiteral("numero"), numero}});
}

// A single counter value is used as both the production order's id and its lot link's id. On a
// fresh plant the first call uses 1 for both.
void PlantaProducao::loteAbateDaOrdem(int idOrdem, int idLoteAbate) {
    const int op = m_proximoId++;
    m_amb.exec("INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp) "
               "VALUES (:op, 1, :ordem)",
               {{QStringLiteral("op"), op}, {QStringLiteral("ordem"), idOrdem}});
    m_amb.exec("INSERT INTO korva_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, "
               "id_lote_abate) VALUES (:op, :op, :lote)",
               {{QStringLiteral("op"), op}, {QStringLiteral("lote"), idLoteAbate}});
}

void PlantaProducao::caixa(qint64 id, int idOrdem, int idItem, int sequencialProduto, double peso,
                           const QList<std::pair<int, int>>& lotesAbate) {
    m_amb.exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
               "quantidade, data_producao, producao, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, "
               "nome_terminal) VALUES (:id, :id, :seq, :peso, 1, :hoje, 1, :ordem, :item, 10, :terminal)",
               {{QStringLiteral("id"), id},
                {QStringLiteral("seq"), sequencialProduto},
                {QStringLiteral("peso"), peso},
                {QStringLiteral("hoje"), hoje()},
                {QStringLiteral("ordem"), idOrdem},
                {QStringLiteral("item"), idItem},
                {QStringLiteral("terminal"), QString::fromLatin1(AmbienteEstacao::kEstacao)}});
    // Each (lot, pieces) pair becomes a link row whose id comes from m_proximoId. For example, on
    // a fresh plant, {{501, 3}, {502, 2}} gives link ids 1 and 2, and a later loteAbateDaOrdem
    // then takes 3.
    for (const auto& [lote, pecas] : lotesAbate)
        m_amb.exec(
            "INSERT INTO korva_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, id_lote_entrada, "
            "id_lote_abate, quantidade_peca) VALUES (:id, :caixa, :lote, :pecas)",
            {{QStringLiteral("id"), qint64(m_proximoId++)},
             {QStringLiteral("caixa"), id},
             {QStringLiteral("lote"), lote},
             {QStringLiteral("pecas"), pecas}});
}

void PlantaProducao::linha(const QString& coluna, const QVariant& valor) {
    // The column name comes from the tests themselves, never from data.
    m_amb.exec(QStringLiteral("UPDATE korva_pcp.linha_producao SET %1 = :valor WHERE id_linha_producao = 10")
                   .arg(coluna),
               {{QStringLiteral("valor"), valor}});
}

} // namespace korva::test
