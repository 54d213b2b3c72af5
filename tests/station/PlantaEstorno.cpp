#include "PlantaEstorno.h"

#include "FormsTestSupport.h"

#include <common/Abort.h>
#include <db/Query.h>

#include <QSqlRecord>

namespace korva::test {

bool EstacaoEstorno::ImprimeEtiquetaPallet(double idPallet) {
    if (pallet == Pallet::Estacao)
        return TF_ImpressaoEtiquetas::ImprimeEtiquetaPallet(idPallet);
    if (pallet == Pallet::Recusa)
        throw platform::Abort();
    const int caixas = platform::Query::scalar(platform::Query().database(),
                                               QStringLiteral("SELECT COUNT(*) FROM korva_pcp.lote_entrada "
                                                              "WHERE id_pallet = :id"),
                                               {{QStringLiteral("id"), qint64(idPallet)}})
                           .toInt();
    palletsEtiquetados.append({qint64(idPallet), caixas});
    return true;
}

PlantaEstorno::PlantaEstorno()
    : m_amb(std::make_unique<AmbienteEstacao>()), m_planta(std::make_unique<PlantaProducao>(*m_amb)) {
    m_balanca.listen(QHostAddress::LocalHost);
    m_amb->balancaEmPorta(1, m_balanca.serverPort());
    exec("INSERT INTO korva_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES "
         "(1, 'ESTORNO DA ULTIMA ETIQUETA'), (2, 'PESO INCORRETO')");
    exec("UPDATE korva_pcp.parametros SET id_motivo_estorno = 1");
    exec("UPDATE korva_pcp.parametro_numero_etiqueta SET imprime_empresa = 1, formato_numero_caixa = NULL");
    direitos(QStringLiteral("T"), QStringLiteral("M"));
    exec("INSERT INTO korva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave) "
         "VALUES (1, 'CAIXA', 12), (2, 'CAIXA GS1', 20)");
    exec("INSERT INTO korva_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, "
         "id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos) VALUES "
         "(1, 1, 'NUMERO_CAIXA', 1, 9), (2, 1, 'CODIGO_FABRICA', 10, 3), "
         "(3, 2, 'PRODUTO', 1, 4), (4, 2, 'NUMERO_CAIXA', 5, 9), (5, 2, 'CODIGO_FABRICA', 14, 3)");
}

PlantaEstorno::~PlantaEstorno() {
    m_planta.reset();
    m_amb.reset();
}

QString PlantaEstorno::numero(qint64 sequencia) {
    return QStringLiteral("%1").arg(sequencia, 9, 10, QLatin1Char('0')) + QStringLiteral("001");
}

void PlantaEstorno::direitos(const QString& tipo, const QVariant& formaLeitura) {
    exec("DELETE FROM korva_pcp.parametro_usuario_estorno");
    exec("INSERT INTO korva_pcp.parametro_usuario_estorno (codigo_empresa, usuario, tipo_permissao_estorno, "
         "forma_leitura) VALUES (1, :op, :tipo, :forma)",
         {{"op", m_amb->operador()}, {"tipo", tipo}, {"forma", formaLeitura}});
}

void PlantaEstorno::caixa(qint64 id, const QString& numero, int segundos, int ordem, int item) {
    const QDateTime feita = QDateTime::fromString(QString::fromLatin1(PlantaProducao::kRelogio),
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                .addSecs(-segundos);
    exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
         "tara_total, "
         "quantidade, data_producao, data_etiqueta, producao, id_parametro_lote, id_tabela_pcp, "
         "id_item_tabela_pcp, "
         "id_linha_producao, nome_terminal, usuario_criacao) "
         "VALUES (:id, :numero, 1, 20.125, 0.5, 12, :hoje, :feita, 1, 1, :ordem, :item, 10, :terminal, "
         "'OPERADOR')",
         {{"id", id},
          {"numero", numero},
          {"hoje", PlantaProducao::hoje()},
          {"feita", feita},
          {"ordem", ordem},
          {"item", item},
          {"terminal", QString::fromLatin1(AmbienteEstacao::kEstacao)}});
}

void PlantaEstorno::caixaCompleta(qint64 id) {
    caixa(id, numero(id));
    exec("INSERT INTO korva_pcp.prateleira (id_prateleira, codigo_empresa, numero_prateleira) VALUES (1, 1, "
         "1)");
    exec("INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) "
         "VALUES (1, 1, 1, :id), (2, 1, 2, NULL)",
         {{"id", id}});
    exec("INSERT INTO korva_pcp.saida_producao_processos (id_saida_producao_processos, id_processo, "
         "id_lote_entrada) VALUES (1, 5, :id)",
         {{"id", id}});
    exec("INSERT INTO korva_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra, id_lote_entrada) "
         "VALUES (1, '0000100000100100000001', :id)",
         {{"id", id}});
    exec("INSERT INTO korva_pcp.producao_automatica (id_producao_automatica, id_linha_producao, "
         "id_pre_etiqueta, "
         "id_lote_entrada, id_tabela_pcp) VALUES (1, 10, 777, :id, 100)",
         {{"id", id}});
}

QStringList PlantaEstorno::retrato() {
    const QStringList consultas{
        "SELECT id_lote_entrada, numero_caixa, estorno, producao, id_pallet, id_motivo_estorno, expedido "
        "FROM korva_pcp.lote_entrada ORDER BY id_lote_entrada",
        "SELECT id_item_prateleira, id_lote_entrada FROM korva_pcp.item_prateleira ORDER BY 1",
        "SELECT id_saida_producao_processos, id_lote_entrada FROM korva_pcp.saida_producao_processos ORDER "
        "BY 1",
        "SELECT id_etiqueta_interna, id_lote_entrada FROM korva_pcp.etiqueta_interna ORDER BY 1",
        "SELECT id_producao_automatica, id_lote_entrada, mensagem_erro FROM korva_pcp.producao_automatica "
        "ORDER BY 1",
        "SELECT id_lote_entrada, id_motivo_estorno, motivo FROM korva_pcp.lote_entrada_estornado ORDER BY 1",
        "SELECT id_lote_entrada, situacao FROM korva_pcp.lote_entrada_estorno_pendente ORDER BY 1",
        "SELECT id_pallet, situacao FROM korva_pcp.pallet ORDER BY 1"};
    QStringList linhas;
    for (const QString& sql : consultas) {
        platform::Query q(m_amb->db().db());
        q.setSql(sql);
        q.exec();
        while (q.next()) {
            QStringList valores;
            for (int i = 0; i < q.record().count(); ++i)
                valores << (q.value(i).isNull() ? QString() : q.value(i).toString());
            linhas << valores.join(QLatin1Char('|'));
        }
        linhas << QStringLiteral("--");
    }
    return linhas;
}

std::unique_ptr<PlantaEstorno::Estacao> PlantaEstorno::abreEstacao() {
    auto e = std::make_unique<Estacao>();
    e->login.FormShow();
    e->login.conectou = 1;
    e->login.AbreDireitosEstorno();
    e->form = std::make_unique<EstacaoEstorno>(e->login, &e->login);
    e->login.F_ImpressaoEtiquetas = e->form.get();
    if (!mostra(e->form.get()))
        qWarning("the station did not become active");
    return e;
}

} // namespace korva::test
