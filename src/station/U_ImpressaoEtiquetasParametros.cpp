// The station's parameters: the company's production parameters, the configuration values, the
// workstation's scales, the user's standard-weight right and the box numbering of the company.
#include "U_ImpressaoEtiquetas.h"

#include "U_ImpressaoEtiquetasLogin.h"
#include "core/U_KORVA.h"

#include "devices/U_BalancaEstacao.h"
#include "devices/U_LeitorCodigoEstacao.h"

#include <db/Query.h>
#include <widgets/UiSeam.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>

namespace korva {

using platform::Query;
using platform::UiSeam;

namespace {

QString especieDoTipo(const QVariant& tipo) {
    if (tipo.isNull() || tipo.toString().isEmpty())
        return {};
    return Query::scalar(
               Query().database(),
               QStringLiteral("SELECT /*PRG# 4902*/ codigo_especie FROM korva_mat.tipo_movimentacao "
                              "WHERE codigo_tipo_movimentacao = :tipo"),
               {{QStringLiteral("tipo"), tipo.toInt()}})
        .toString();
}

} // namespace

// Utiliza_rendimento is stored as 0 when the configuration has no value, so later reads always get
// a number. The abate-date permission is on only when its value is exactly 1.
void TF_ImpressaoEtiquetas::LeConfiguracoes() {
    const QVariant rendimento = LeConfiguracaoGeral(QStringLiteral("utiliza_rendimento"));
    estado.utiliza_rendimento = rendimento.isNull() ? QVariant(0) : rendimento;
    estado.v_permite_data_abate_impres_etq =
        LeConfiguracaoGeral(QStringLiteral("permite_data_abate_impres_etq")).toInt() == 1;
}

// Loads the company's production parameters into `parametros` and derives the species of movement
// kept in `estado`. It returns false, after telling the operator, when no production movement type
// is set.
bool TF_ImpressaoEtiquetas::AbreParametros(int codigoEmpresa) {
    Query q;
    q.setSql(QStringLiteral(
        "SELECT /*PRG# 4902*/ p.producao, p.reprocessamento, p.reclassificacao,\n"
        "       to_char(p.hora_inicio_dia, 'HH24:MI') AS hora_inicio_dia, to_char(sysdate(), 'HH24:MI') AS "
        "hora_transacao,\n"
        "       p.impressao_automatica_producao, p.impressao_automatica_miudos, "
        "p.impressao_automatica_tendal,\n"
        "       p.utiliza_estocagem_producao, p.utiliza_estocagem_miudos, p.tara_carretilha, "
        "p.tara_gancheira,\n"
        "       pec.habilitado_ue, p.utiliza_controle_paradas, p.confirmar_produto_saida_prod,\n"
        "       p.atualiza_tara_embalagem, p.desmontar_pallet_ler_etq_exp, p.id_motivo_estorno,\n"
        "       COALESCE(p.limite_tempo_estorno_etiqueta, 5) AS limite_tempo_estorno_etiqueta,\n"
        "       p.quantidade_segunda_via, p.utiliza_coleta_amostra_lote, p.miudos, p.desossa,\n"
        "       p.tipo_mov_industrializado, p.imprime_lote_abate_testeira\n"
        "  FROM korva_pcp.parametros p\n"
        "  LEFT JOIN korva_pec.parametros pec ON pec.codigo_empresa = p.codigo_empresa\n"
        " WHERE p.codigo_empresa = :codigo_empresa"));
    q.bind(QStringLiteral("codigo_empresa"), codigoEmpresa);
    q.exec();
    // Resetting first means nothing from a company read earlier survives a missing row, and
    // `aberto` stays false in that case.
    parametros = ParametrosProducao();
    if (q.next()) {
        parametros.aberto = true;
        parametros.PRODUCAO = q.value("producao");
        parametros.REPROCESSAMENTO = q.value("reprocessamento");
        parametros.RECLASSIFICACAO = q.value("reclassificacao");
        parametros.hora_inicio_dia = q.value("hora_inicio_dia").toString();
        parametros.hora_transacao = q.value("hora_transacao").toString();
        parametros.impressao_automatica_producao = q.value("impressao_automatica_producao").toInt();
        parametros.impressao_automatica_miudos = q.value("impressao_automatica_miudos").toInt();
        parametros.impressao_automatica_tendal = q.value("impressao_automatica_tendal").toInt();
        parametros.utiliza_estocagem_producao = q.value("utiliza_estocagem_producao").toInt();
        parametros.utiliza_estocagem_miudos = q.value("utiliza_estocagem_miudos").toInt();
        parametros.tara_carretilha = q.value("tara_carretilha").toDouble();
        parametros.tara_gancheira = q.value("tara_gancheira").toDouble();
        parametros.habilitado_ue = q.value("habilitado_ue").toInt();
        parametros.utiliza_controle_paradas = q.value("utiliza_controle_paradas").toInt();
        parametros.confirmar_produto_saida_prod = q.value("confirmar_produto_saida_prod").toInt();
        parametros.atualiza_tara_embalagem = q.value("atualiza_tara_embalagem").toInt();
        parametros.desmontar_pallet_ler_etq_exp = q.value("desmontar_pallet_ler_etq_exp").toInt();
        parametros.id_motivo_estorno = q.value("id_motivo_estorno");
        parametros.limite_tempo_estorno_etiqueta = q.value("limite_tempo_estorno_etiqueta").toInt();
        parametros.quantidade_segunda_via = q.value("quantidade_segunda_via").toInt();
        parametros.utiliza_coleta_amostra_lote = q.value("utiliza_coleta_amostra_lote").toInt();
        parametros.miudos = q.value("miudos");
        parametros.desossa = q.value("desossa");
        parametros.tipo_mov_industrializado = q.value("tipo_mov_industrializado");
        parametros.imprime_lote_abate_testeira = q.value("imprime_lote_abate_testeira").toInt();
    }
    // A company with no parameters row leaves PRODUCAO null, so it fails here just like a row
    // whose production type is blank.
    if (parametros.PRODUCAO.isNull() || parametros.PRODUCAO.toString().isEmpty()) {
        UiSeam::critical(windowTitle(), tr("É necessário configurar a especie de movimentação da "
                                           "produção nos Parâmetros de Produção!"));
        return false;
    }
    estado.tipo_movimento = parametros.PRODUCAO.toDouble();
    // Reprocessing and reclassification types are optional: when blank, their species are empty
    // strings and no query runs.
    estado.v_especieMovimento = especieDoTipo(parametros.PRODUCAO);
    estado.v_especieReprocessamento = especieDoTipo(parametros.REPROCESSAMENTO);
    estado.v_especieReclassificacao = especieDoTipo(parametros.RECLASSIFICACAO);
    // Habilitado_ue comes from a LEFT JOIN. A company with no row there reads as null, toInt gives
    // 0, and UE stays disabled.
    estado.vHabilitado_UE = parametros.habilitado_ue == 1;
    return true;
}

// Opens the workstation's scales for the company and returns whether any scale is parameterized.
// The company is recorded even when none is, and the production button is enabled only when at
// least one scale exists.
bool TF_ImpressaoEtiquetas::AbreBalancas(int codigoEmpresa) {
    const bool temBalanca = balanca->abrirBalancas(codigoEmpresa);
    m_empresaBalancas = codigoEmpresa;
    if (!temBalanca) {
        UiSeam::warning(windowTitle(),
                        tr("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
        B_Producao->setEnabled(false);
    } else {
        B_Producao->setEnabled(true);
    }
    estado.parametrizado = balanca->parametrizado;
    // A terminal without a serial port stops here: no code reader is opened and no scale is
    // prepared, though the result still reports whether scales exist.
    if (balanca->parametroPeriferico.TerminalSemPortaSerial != 0)
        return temBalanca;
    // The reader is opened only for reader type "S", and it gets the same peripheral parameters as
    // the scale.
    if (balanca->parametroPeriferico.TipoLeitor == QLatin1String("S"))
        leitor->abrirLeitor(balanca->parametroPeriferico);
    // The chosen scale is called at once, so that its lamp tells the operator before production starts
    // whether the scale answers.
    if (temBalanca)
        balanca->prepararBalancaProducao();
    return temBalanca;
}

// The standard-weight checkbox is shown only to a user whose employee record has
// utiliza_peso_padrao = 1, matched by username without regard to case. It always starts disabled,
// and the standard-weight field starts hidden.
void TF_ImpressaoEtiquetas::AplicaPesoPadraoUsuario() {
    const QVariant usa =
        Query::scalar(Query().database(),
                      QStringLiteral("SELECT /*PRG# 4902*/ utiliza_peso_padrao FROM korva_rh.funcionario "
                                     "WHERE UPPER(username) = UPPER(usuario_sessao())"));
    CheckBox5->setVisible(usa.toInt() == 1);
    CheckBox5->setEnabled(false);
    ndtPesoPadrao->setVisible(false);
}

// Loads the box-number format, the print-company flag and the company's SIF. The inner JOIN to the
// company table means a company missing there reads as no row, which leaves imprime_empresa at its
// default.
bool TF_ImpressaoEtiquetas::AbreParametroNumeroEtiqueta(int codigoEmpresa) {
    Query q;
    q.setSql(QStringLiteral("SELECT /*PRG# 4902*/ n.formato_numero_caixa, n.imprime_empresa, e.sif\n"
                            "  FROM korva_pcp.parametro_numero_etiqueta n\n"
                            "  JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa\n"
                            " WHERE n.codigo_empresa = :codigo_empresa"));
    q.bind(QStringLiteral("codigo_empresa"), codigoEmpresa);
    q.exec();
    numeroEtiqueta = ParametroNumeroEtiqueta();
    if (q.next()) {
        numeroEtiqueta.formato_numero_caixa = q.value("formato_numero_caixa").toString();
        numeroEtiqueta.imprime_empresa = q.value("imprime_empresa").toInt();
        numeroEtiqueta.sif = q.value("sif").toString();
    }
    // Fails only when the company must be printed on the label and the line's factory code is
    // blank; a code of only spaces counts as blank.
    if (estado.vEmpresaEtiqueta.trimmed().isEmpty() && numeroEtiqueta.imprime_empresa == 1) {
        UiSeam::critical(windowTitle(),
                         tr("É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!"));
        return false;
    }
    return true;
}

QString TF_ImpressaoEtiquetas::ItensAProduzirPadrao() const {
    const QVariant n = Query::scalar(
        Query().database(),
        QStringLiteral(
            "SELECT /*PRG# 4902*/ COUNT(*) FROM korva_pcp.linha_proc_terminal_produto tp\n"
            "  JOIN korva_pcp.linha_producao_proc_terminal t\n"
            "    ON t.id_linha_producao_proc_term = tp.id_linha_producao_proc_term\n"
            "  JOIN korva_pcp.parametro_balanca pb ON pb.id_parametro_balanca = t.id_parametro_balanca\n"
            " WHERE t.tipo = 'S' AND pb.estacao = :estacao"),
        {{QStringLiteral("estacao"), NomeMaquinaCliente()}});
    return n.toInt() > 0 ? tr("Minha Estação") : tr("Todos");
}

void TF_ImpressaoEtiquetas::AjustaPesagemAutomatica() {
    // Scales on the Prix protocol leave the checkbox as it is.
    if (balanca->parametroPeriferico.protocoloBalancaPrix == 1)
        return;
    const QString o = m_login.v_origem;
    int valor = 0;
    if (o == QLatin1String("D") || o == QLatin1String("E"))
        valor = parametros.impressao_automatica_producao;
    else if (o == QLatin1String("M") || o == QLatin1String("I"))
        valor = parametros.impressao_automatica_miudos;
    else if (o == QLatin1String("T"))
        valor = parametros.impressao_automatica_tendal;
    CheckBox2->setChecked(valor == 1);
}

} // namespace korva
