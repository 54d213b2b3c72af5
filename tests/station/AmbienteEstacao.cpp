#include "AmbienteEstacao.h"

#include <db/Connections.h>

#include <QUuid>

namespace korva::test {

AmbienteEstacao::AmbienteEstacao() {
    qputenv("ClientName", kEstacao);
    m_db = std::make_unique<TestDatabase>();
    m_operador = QStringLiteral("OPER_") + QUuid::createUuid().toString(QUuid::Id128).left(10).toUpper();
    m_db->createUser(m_operador, QString::fromLatin1(kSenha));
    platform::Connections::setSessionValue(m_db->db(), QStringLiteral("usuario"), m_operador);
    const QVariantMap op{{QStringLiteral("op"), m_operador}};

    exec("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (:op, 1)", op);
    exec("INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, imprimir_etiqueta_desossa, "
         "imprimir_etiqueta_tendal) VALUES (1, 'Operador', :op, 1, 1)",
         op);
    exec("INSERT INTO korva_mat.tipo_movimentacao (codigo_tipo_movimentacao, codigo_especie) VALUES (1, "
         "'PRD')");
    exec("INSERT INTO korva_pcp.parametros (id_parametros, codigo_empresa, producao) VALUES (1, 1, 1)");
    exec("INSERT INTO korva_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa) VALUES (1, 1)");
    exec("INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, "
         "ativa, "
         "codigo_fabrica) VALUES (10, 1, 'Desossa A', 'D', 1, '001'), (11, 1, 'Tendal B', 'T', 1, '002')");
    exec("INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, "
         "usuario) "
         "VALUES (1, 10, :op), (2, 11, :op)",
         op);
    exec("INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao) VALUES (100, "
         "1, 10)");
    exec("INSERT INTO korva_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, "
         "situacao) "
         "VALUES (1, 100, 'A')");
    exec("INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, "
         "terminal_sem_porta_serial, porta_impressora_1) VALUES (1, 1, :estacao, 0, 'GENERIC')",
         {{QStringLiteral("estacao"), QString::fromLatin1(kEstacao)}});
    exec("INSERT INTO korva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) VALUES (1, 'GENERICA', "
         "'G')");
    exec("INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
         "id_balanca, "
         "descricao_balanca, padrao, comunicacao, ip, ip_porta) VALUES (1, 1, 1, 'Balança 1', 1, 'I', "
         "'127.0.0.1', 1)");
}

AmbienteEstacao::~AmbienteEstacao() = default;

platform::UiSeam::Shown AmbienteEstacao::ultimaMensagem(const platform::UiSeam::Script& script) {
    for (auto it = script.shown.crbegin(); it != script.shown.crend(); ++it)
        if (it->kind != QLatin1String("sound") && it->kind != QLatin1String("beep"))
            return *it;
    return {};
}

void AmbienteEstacao::balancaEmPorta(int idItem, quint16 porta) {
    exec(
        "UPDATE korva_pcp.parametro_balanca_item SET ip_porta = :porta WHERE id_parametro_balanca_item = :id",
        {{QStringLiteral("porta"), int(porta)}, {QStringLiteral("id"), idItem}});
}

} // namespace korva::test
