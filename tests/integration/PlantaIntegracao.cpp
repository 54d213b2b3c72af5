#include "PlantaIntegracao.h"

#include <QJsonDocument>

namespace korva::test {

namespace {

const char* kDados[] = {
    "UPDATE korva_fis.empresa SET cgc = '12.345.678/0001-90' WHERE codigo_empresa = 1",
    "INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, codigo_fabrica, "
    "utiliza_integ_api_brivanta, modo_operacao_integracao) VALUES (501, 1, 'Abate Integrado', '05', 1, 0)",
    "INSERT INTO korva_pec.pesagem_gado (id_pesagem_gado, codigo_empresa, placa_caminhao, data_entrada, "
    "peso_entrada, data_saida, peso_saida, peso_liquido, usuario) VALUES (30, 1, 'ABC1D23', "
    "'2024-03-14 06:10:00', 28450.5, '2024-03-14 07:02:30', 12300, 16150.5, 'BALANCEIRO')",
    "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, "
    "id_ordem_compra_integracao, id_entidade_fornecedor, data_emissao, data_abate, quantidade_cabecas, "
    "situacao) "
    "VALUES (10, 1, 501, 5010, 77, '2024-03-10 00:00:00', NULL, 2, 'A')",
    "INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao, "
    "conferente, "
    "id_propriedade_rural, id_entidade_proprietario, observacao, id_pesagem_gado, meio_transporte, "
    "pecuarista_principal, km_recebimento, km_negociado, data_embarque, data_chegada, placa_caminhao, "
    "valor_frete, "
    "km_negociado_terra, tempo_viagem, cabecas_negociada, uf_placa, usuario_fechamento, data_fechamento) "
    "VALUES "
    "(20, 10, '2024-03-14 07:05:00', 'Conferente Ana', 9001, 77, NULL, 30, 'R', 'Pecuarista José', 120, "
    "118.5, "
    "'2024-03-13 22:00:00', '2024-03-14 06:00:00', 'ABC1D23', 1500.75, 12, 3.5, 2, 'MS', NULL, NULL)",
    "INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, "
    "id_especie_gado, "
    "quantidade, id_raca) VALUES (40, 20, 1, 2, 3)",
    "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, "
    "integral, "
    "situacao_lote, rastreado, habilitado_ue, qtde_graxa_boi, qtde_graxa_vaca, data_fechamento, "
    "usuario_fechamento, "
    "data_encerramento, usuario_encerramento) VALUES (60, 10, '2024-03-15 00:00:00', 1, 348, 1, 'F', 1, 0, "
    "12.5, "
    "NULL, '2024-03-15 18:30:00', 'SUPERVISOR', '2024-03-15 19:00:00', 'BALANCEIRO')",
    "INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, "
    "numero_curral, quantidade, quantidade_morto, quantidade_rejeitado, quantidade_emergencia, rastreado, "
    "situacao, "
    "observacao) VALUES (50, 60, 40, 7, 2, 0, 0, 0, 1, 'A', 'Curral sete')",
    "INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota, "
    "serie, "
    "data_emissao, id_entidade_produtor, chave_acesso, quantidade_cabecas, valor_total) VALUES (70, 10, "
    "123456, "
    "'1', '2024-03-13 00:00:00', 77, '50240312345678000190550010001234561000000010', 2, 9800.4)",
    "INSERT INTO korva_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, "
    "id_especie_gado, quantidade, peso, valor_unitario, valor_total) VALUES (71, 70, 1, 2, 1020.25, 4.8, "
    "4897.2)",
    "INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_classificacao_pesagem, "
    "carcaca1, "
    "carcaca2, peso1, peso2, tara, id_qualidade_carcaca, id_tipificacao_gado, id_especie_gado, "
    "id_tipificacao_carcaca, id_endereco_almoxarifado, id_ocorrencia_abate, origem, modificado, "
    "nome_terminal, "
    "data_pesagem) VALUES (80, 60, 2, 1, 2, 133.1, 131, 0, 1, 4, 1, 3, NULL, NULL, 'B', 0, 'ABATE-01', "
    "'2024-03-15 08:01:00')",
    "INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_classificacao_pesagem, "
    "carcaca1, "
    "carcaca2, peso1, peso2, tara, id_qualidade_carcaca, id_tipificacao_gado, id_especie_gado, "
    "id_tipificacao_carcaca, id_endereco_almoxarifado, id_ocorrencia_abate, origem, modificado, "
    "nome_terminal, "
    "data_pesagem) VALUES (81, 60, 2, 3, 4, 141.3, 138.7, 0.5, 1, 4, 1, 3, NULL, NULL, 'B', 1, 'ABATE-01', "
    "'2024-03-15 08:03:00')",
};

QJsonObject json(const char* texto) {
    QJsonParseError erro{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray(texto), &erro);
    if (erro.error != QJsonParseError::NoError)
        qFatal("expected JSON of the fixture: %s", qPrintable(erro.errorString()));
    return d.object();
}

} // namespace

PlantaIntegracao::PlantaIntegracao(TestDatabase& db) : m_db(db) {
    for (const char* sql : kDados)
        m_db.exec(QString::fromUtf8(sql));
}

void PlantaIntegracao::api(const QString& url, const QString& usuario, const QString& senha) {
    m_db.exec(
        QStringLiteral("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                       "VALUES (1, 'BRIVANTAAPI', :url, :usuario, :senha)"),
        {{QStringLiteral("url"), url},
         {QStringLiteral("usuario"), usuario},
         {QStringLiteral("senha"), senha}});
    m_db.exec(QStringLiteral(
        "INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
        "stored_procedure) VALUES (1, 1, 'Recebimento', '/api/recebimento'), "
        "(2, 1, 'EscalaAbate', '/api/escala-abate'), (3, 1, 'PesagemAbate', '/api/pesagem-abate')"));
}

QVariant PlantaIntegracao::contingencia(bool abrePeriodo) {
    m_db.exec(QStringLiteral("UPDATE korva_pcp.linha_producao SET modo_operacao_integracao = 1 "
                             "WHERE id_linha_producao = 501"));
    if (!abrePeriodo)
        return {};
    m_db.exec(QStringLiteral(
        "INSERT INTO korva_pcp.brivantaapi_contingencia (id_brivantaapi_contingencia, id_linha_producao, "
        "data_inicio, motivo, usuario_contingencia) VALUES "
        "(nextval('korva_pcp.sq_brivantaapi_contingencia'), "
        "501, sysdate(), 'Serviço fora do ar', 'TESTE')"));
    return m_db.scalar(
        QStringLiteral("SELECT MAX(id_brivantaapi_contingencia) FROM korva_pcp.brivantaapi_contingencia"));
}

QStringList PlantaIntegracao::log(const QString& condicao) {
    QStringList linhas;
    QSqlQuery q(m_db.db());
    q.exec(QStringLiteral("SELECT situacao, identificador, COALESCE(chave_caracter, CAST(chave AS TEXT)), "
                          "id_brivantaapi_contingencia FROM korva_mat.integracao_log ") +
           (condicao.isEmpty() ? QString() : QStringLiteral("WHERE ") + condicao) +
           QStringLiteral(" ORDER BY id_integracao_log"));
    while (q.next())
        linhas << QStringLiteral("%1|%2|%3|%4")
                      .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString());
    return linhas;
}

int PlantaIntegracao::conta(const QString& tabela, const QString& condicao) {
    return m_db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela +
                (condicao.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicao))
        .toInt();
}

QVariant PlantaIntegracao::valor(const QString& sql, const QVariantMap& params) {
    return m_db.scalar(sql, params);
}

QJsonObject PlantaIntegracao::jsonRecebimento() {
    return json(R"({
        "cnpj": [{"cnpj": "12345678000190"}],
        "recebimento": [{"id_recebimento_gado": 20, "data_emissao": "2024-03-14 07:05:00",
            "conferente": "Conferente Ana", "id_propriedade_rural": 9001, "id_ordem_compra_gado": 10,
            "id_entidade_proprietario": 77, "id_pesagem_gado": 30, "meio_transporte": "R",
            "pecuarista_principal": "Pecuarista José", "km_recebimento": 120, "km_negociado": 118.5,
            "data_embarque": "2024-03-13 22:00:00", "data_chegada": "2024-03-14 06:00:00",
            "placa_caminhao": "ABC1D23", "valor_frete": 1500.75, "km_negociado_terra": 12, "tempo_viagem": 3.5,
            "cabecas_negociada": 2, "uf_placa": "MS", "id_ordem_compra_integracao": 5010}],
        "recebimento_item": [{"id_item_recebimento_gado": 40, "id_especie_gado": 1, "id_recebimento_gado": 20,
            "quantidade": 2, "id_raca": 3}],
        "recebimento_curral": [{"id_lote_abate_curral": 50, "id_lote_abate": 60, "quantidade": 2,
            "numero_curral": 7, "observacao": "Curral sete", "id_item_recebimento_gado": 40, "situacao": "A",
            "quantidade_morto": 0, "quantidade_rejeitado": 0, "rastreado": 1, "quantidade_emergencia": 0}],
        "recebimento_pesagens": [{"id_pesagem_gado": 30, "codigo_empresa": 1, "placa_caminhao": "ABC1D23",
            "data_entrada": "2024-03-14 06:10:00", "peso_entrada": 28450.5, "data_saida": "2024-03-14 07:02:30",
            "peso_saida": 12300, "peso_liquido": 16150.5, "usuario": "BALANCEIRO"}],
        "recebimento_npr": [{"id_nota_fiscal_produtor": 70, "id_ordem_compra_gado": 10, "numero_nota": 123456,
            "serie": "1", "data_emissao": "2024-03-13 00:00:00", "id_entidade_produtor": 77,
            "chave_acesso": "50240312345678000190550010001234561000000010", "quantidade_cabecas": 2,
            "valor_total": 9800.4}],
        "recebimento_npr_item": [{"id_item_nota_fiscal_produtor": 71, "id_nota_fiscal_produtor": 70,
            "id_especie_gado": 1, "quantidade": 2, "peso": 1020.25, "valor_unitario": 4.8, "valor_total": 4897.2}]
    })");
}

QJsonObject PlantaIntegracao::jsonEscala() {
    return json(R"({
        "lote_abate": [{"id_ordem_compra_integracao": 5010, "id_lote_abate": 60, "data": "2024-03-15 00:00:00",
            "sequencia": 1, "numero_lote": 348, "id_ordem_compra_gado": 10, "integral": 1, "situacao_lote": "F",
            "rastreado": 1, "habilitado_ue": 0, "qtde_graxa_boi": 12.5, "data_fechamento": "2024-03-15 18:30:00",
            "usuario_fechamento": "SUPERVISOR"}],
        "lote_abate_curral": [{"id_lote_abate_curral": 50, "id_lote_abate": 60, "id_item_recebimento_gado": 40,
            "numero_curral": 7, "quantidade": 2, "quantidade_morto": 0, "quantidade_rejeitado": 0,
            "quantidade_emergencia": 0, "situacao": "A"}]
    })");
}

QJsonObject PlantaIntegracao::jsonPesagens() {
    return json(R"({
        "cnpj": [{"cnpj": "12345678000190"}],
        "lote_abate": [{"id_ordem_compra_integracao": 5010, "id_lote_abate": 60,
            "data_encerramento": "2024-03-15 19:00:00", "usuario_encerramento": "BALANCEIRO"}],
        "carcaca_pesagem": [
            {"id_carcaca_pesagem": 80, "id_classificacao_pesagem": 2, "carcaca1": 1, "carcaca2": 2, "peso1": 133.1,
             "peso2": 131, "id_qualidade_carcaca": 1, "id_tipificacao_gado": 4, "id_lote_abate": 60,
             "id_especie_gado": 1, "id_tipificacao_carcaca": 3, "origem": "B", "modificado": 0, "tara": 0,
             "nome_terminal": "ABATE-01"},
            {"id_carcaca_pesagem": 81, "id_classificacao_pesagem": 2, "carcaca1": 3, "carcaca2": 4, "peso1": 141.3,
             "peso2": 138.7, "id_qualidade_carcaca": 1, "id_tipificacao_gado": 4, "id_lote_abate": 60,
             "id_especie_gado": 1, "id_tipificacao_carcaca": 3, "origem": "B", "modificado": 1, "tara": 0.5,
             "nome_terminal": "ABATE-01"}]
    })");
}

} // namespace korva::test
