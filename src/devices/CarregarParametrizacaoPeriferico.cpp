/*
 * Loads one workstation's peripheral settings for one company into a TParametrizacaoPeriferico.
 * parametrizacaoPerifericoSQL builds a single query: the station row P, LEFT JOINed to an optional
 * item row PBI and to its model row B, with PBI values taking precedence through COALESCE.
 * carregarParametrizacaoPeriferico binds the station, company and item, reads only the first row,
 * and converts each column with small typed readers. paridadePeriferico and
 * controleFluxoPeriferico turn stored text into the serial enums. When no row is found, the result
 * keeps its defaults.
 */
#include "CarregarParametrizacaoPeriferico.h"

#include <db/Query.h>

#include <cmath>

using korva::platform::Query;

// The text is upper-cased first, so "par" matches. "ímpar" becomes "ÍMPAR" and matches, but the
// unaccented "impar" does not. Any unrecognised or empty text falls through to ppEspaco.
TParidadePeriferico paridadePeriferico(const QString& texto) {
    const QString t = texto.toUpper();
    if (t == QLatin1String("NENHUM"))
        return TParidadePeriferico::ppNenhum;
    if (t == QLatin1String("PAR"))
        return TParidadePeriferico::ppPar;
    if (t == QStringLiteral("ÍMPAR"))
        return TParidadePeriferico::ppImpar;
    if (t == QLatin1String("MARCA"))
        return TParidadePeriferico::ppMarca;
    return TParidadePeriferico::ppEspaco;
}

// Only "HARDWARE" and "SOFTWARE", in any case, select a flow control. Anything else, including
// empty text, gives cfNenhum.
TControleFluxo controleFluxoPeriferico(const QString& texto) {
    const QString t = texto.toUpper();
    if (t == QLatin1String("HARDWARE"))
        return TControleFluxo::cfHardware;
    if (t == QLatin1String("SOFTWARE"))
        return TControleFluxo::cfSoftware;
    return TControleFluxo::cfNenhum;
}

namespace Rotinas {

// For example, " com3 " becomes "COM3", while "/dev/ttyUSB0" is kept exactly as written after
// trimming.
QString nomePortaPeriferico(const QString& texto) {
    const QString nome = texto.trimmed();
    // A device path names a file, whose case matters on this platform.
    return nome.startsWith(u'/') ? nome : nome.toUpper();
}

// Most values prefer the item row PBI over the station row P; the weighing-sequence values prefer
// PBI over the model row B. ROTINA defaults to 'G' and TAMANHO_BUFFER to 0. Because of the LEFT
// JOINs, a station with no items still returns its row, with every PBI column null.
QString parametrizacaoPerifericoSQL(bool itemInformado) {
    QStringList sql{
        "SELECT /*ROTINASBALANCA*/",
        "       COALESCE(PBI.ARMAZENA_BUFFER, P.ARMAZENA_BUFFER) AS ARMAZENA_BUFFER,",
        "       COALESCE(B.NOME_MODELO_BALANCA, P.BALANCA) AS BALANCA,",
        "       COALESCE(B.ROTINA, 'G') AS ROTINA,",
        "       COALESCE(PBI.PORTA, P.PORTA) AS PORTA,",
        "       COALESCE(PBI.SLEEP, P.SLEEP) AS SLEEP,",
        "       COALESCE(PBI.CARACTER_ESTAB, P.CARACTER_ESTAB) AS CARACTER_ESTAB,",
        "       COALESCE(PBI.CARACTER_ZERADA, P.CARACTER_ZERADA) AS CARACTER_ZERADA,",
        "       COALESCE(PBI.MASCARA_STRING_PESO, P.MASCARA_STRING_PESO) AS MASCARA_STRING_PESO,",
        "       COALESCE(PBI.UTILIZA_ESTABILIZACAO_BALANCA, P.UTILIZA_ESTABILIZACAO_BALANCA)"
        " AS UTILIZA_ESTABILIZACAO_BALANCA,",
        "       P.UTILIZA_ESTABILIZACAO_BALANCAO,",
        "       COALESCE(PBI.TAMANHO_BUFFER, 0) AS TAMANHO_BUFFER,",
        "       COALESCE(PBI.TAMANHO_STRING, P.TAMANHO_STRING) AS TAMANHO_STRING,",
        "       COALESCE(PBI.NUMERO_DECIMAIS, P.NUMERO_DECIMAIS) AS NUMERO_DECIMAIS,",
        "       COALESCE(PBI.INICIO_STRING, P.INICIO_STRING) AS INICIO_STRING,",
        "       COALESCE(PBI.FIM_STRING, P.FIM_STRING) AS FIM_STRING,",
        "       COALESCE(PBI.POSICOES_PESO, P.POSICOES_PESO) AS POSICOES_PESO,",
        "       COALESCE(PBI.POSICOES_ESTAB, P.POSICOES_ESTAB) AS POSICOES_ESTAB,",
        "       COALESCE(PBI.QUANTIDADE_VERIFICACAO_PESO, P.QUANTIDADE_VERIFICACAO_PESO)"
        " AS QUANTIDADE_VERIFICACAO_PESO,",
        "       COALESCE(PBI.VARIACAO_VERIFICACAO_PESO, P.VARIACAO_VERIFICACAO_PESO) AS "
        "VARIACAO_VERIFICACAO_PESO,",
        "       COALESCE(PBI.BITS_SEGUNDOS, P.BITS_SEGUNDOS) AS BITS_SEGUNDOS,",
        "       COALESCE(PBI.BITS_DADOS, P.BITS_DADOS) AS BITS_DADOS,",
        "       COALESCE(PBI.BITS_PARADA, P.BITS_PARADA) AS BITS_PARADA,",
        "       COALESCE(PBI.PARIDADE, P.PARIDADE) AS PARIDADE,",
        "       COALESCE(PBI.CONTROLE_FLUXO, P.CONTROLE_FLUXO) AS CONTROLE_FLUXO,",
        "       COALESCE(PBI.INTERVALO_PESO, P.INTERVALO_PESO) AS INTERVALO_PESO,",
        "       P.PORTA_LEITOR, P.TIPO_LEITOR, P.STRING_INICIO_LEITOR, P.STRING_FIM_LEITOR,",
        "       P.BITS_SEGUNDOS_LEITOR, P.BITS_DADOS_LEITOR, P.BITS_PARADA_LEITOR, P.PARIDADE_LEITOR,",
        "       P.CONTROLE_FLUXO_LEITOR, P.ENVIAR_FEEDBACK_LEITOR_SERIAL,",
        "       COALESCE(PBI.FORMA_ENVIO_PESO, B.FORMA_ENVIO_PESO) AS FORMA_ENVIO_PESO,",
        "       COALESCE(PBI.POSICAO_INICIO_SEQ_PESAGEM, B.POSICAO_INICIO_SEQ_PESAGEM) AS "
        "POSICAO_INICIO_SEQ_PESAGEM,",
        "       COALESCE(PBI.TAMANHO_SEQ_PESAGEM, B.TAMANHO_SEQ_PESAGEM) AS TAMANHO_SEQ_PESAGEM,",
        "       P.ATIVA_LEITOR_2, P.PORTA_LEITOR_2, P.TIPO_LEITOR_2, P.STRING_INICIO_LEITOR_2,",
        "       P.STRING_FIM_LEITOR_2, P.BITS_SEGUNDOS_LEITOR_2, P.BITS_DADOS_LEITOR_2, "
        "P.BITS_PARADA_LEITOR_2,",
        "       P.PARIDADE_LEITOR_2, P.CONTROLE_FLUXO_LEITOR_2, P.ENV_FEEDBACK_LEITOR_SERIAL_2,",
        "       P.PORTA_LEITOR_PH, P.TIPO_LEITOR_PH, P.BITS_SEGUNDOS_LEITOR_PH, P.BITS_DADOS_LEITOR_PH,",
        "       P.BITS_PARADA_LEITOR_PH, P.PARIDADE_LEITOR_PH, P.CONTROLE_FLUXO_LEITOR_PH, "
        "P.UTILIZA_LEITOR_PH,",
        "       P.STRING_INICIO_LEITOR_PH, P.STRING_FIM_LEITOR_PH, P.TAMANHO_MEDICAO_PH,",
        "       P.POSICAO_INICIO_MEDICAO_PH, P.NUMERO_DECIMAIS_MEDICAO_PH,",
        "       P.USA_SPOOL_IMPRESSAO_ETIQUETA, P.TERMINAL_SEM_PORTA_SERIAL, P.UTILIZA_RFID,",
        "       P.EQUIP_CLAS_CONFIRMACAO_AUTO, P.EQUIP_CLAS_CARC_INI_STR, P.EQUIP_CLAS_CARC_FIM_STR,",
        "       P.EQUIP_CLAS_PORTA, P.EQUIP_CLAS_BITS_SEGUNDOS, P.EQUIP_CLAS_BITS_DADOS, "
        "P.EQUIP_CLAS_BITS_PARADA,",
        "       P.EQUIP_CLAS_PARIDADE, P.EQUIP_CLAS_CONTROLE_FLUXO, P.EQUIP_CLAS_INICIO_TOUCINHO,",
        "       P.EQUIP_CLAS_TAMANHO_TOUCINHO, P.EQUIP_CLAS_INICIO_LOMBO, P.EQUIP_CLAS_TAMANHO_LOMBO,",
        "       P.EQUIP_CLAS_INICIO_PCM, P.EQUIP_CLAS_TAMANHO_PCM,",
        "       PBI.COMANDO_LEITURA_BALANCA, PBI.PROTOCOLO_CAPTURA_PESO, P.TROCAR_PROD_BALANCA_ZERADA,",
        "       P.PORTA_IMPRESSORA_1, P.PORTA_IMPRESSORA_2, PBI.COMUNICACAO, PBI.IP, PBI.IP_PORTA,",
        "       P.TERMINAL_DIF, PBI.DETECTAR_PORTA_SERIAL, PBI.ID_PARAMETRO_BALANCA_ITEM, "
        "P.ID_PARAMETRO_BALANCA",
        "  FROM korva_pcp.parametro_balanca P",
        "  LEFT JOIN korva_pcp.parametro_balanca_item PBI ON PBI.ID_PARAMETRO_BALANCA = "
        "P.ID_PARAMETRO_BALANCA",
        "  LEFT JOIN korva_pcp.balanca B ON B.ID_BALANCA = PBI.ID_BALANCA",
        " WHERE P.ESTACAO = :NOME_ESTACAO",
        "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    };
    // With an item given, only that item's row qualifies. Without one, rows for items marked as
    // the default qualify, and so does a station with no items, where PBI.PADRAO is null.
    // ":ITEM_BALANCA = 0" keeps the parameter in the text, so both forms take the same three
    // binds.
    if (itemInformado)
        sql << "   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA";
    else
        sql << "   AND COALESCE(PBI.PADRAO, 1) = 1 AND :ITEM_BALANCA = 0";
    // Several items marked as the default: the first one counts, always the same.
    sql << " ORDER BY PBI.ID_PARAMETRO_BALANCA_ITEM";
    return sql.join(u'\n');
}

namespace {

// The typed readers look each column up by name and convert it with QVariant's defaults, so a null
// reads as empty text, 0 or 0.0.
QString texto(const Query& q, const char* coluna) {
    return q.value(QLatin1String(coluna)).toString();
}
qint32 inteiro(const Query& q, const char* coluna) {
    return q.value(QLatin1String(coluna)).toInt();
}
// Narrowed to 16 bits by a plain cast, so values outside -32768..32767 wrap.
qint16 curto(const Query& q, const char* coluna) {
    return qint16(q.value(QLatin1String(coluna)).toInt());
}
double real(const Query& q, const char* coluna) {
    return q.value(QLatin1String(coluna)).toDouble();
}
// A decimal column read as a whole number, as the original read these.
double arredondado(const Query& q, const char* coluna) {
    return double(std::lround(real(q, coluna)));
}
QString porta(const Query& q, const char* coluna) {
    return nomePortaPeriferico(texto(q, coluna));
}
// Only exactly 1 counts as on. Null, 0, 2 and non-numeric text all read as false.
bool ligado(const Query& q, const char* coluna) {
    return inteiro(q, coluna) == 1;
}

} // namespace

// When no row matches, the result is returned as default-constructed, with Parametrizado left
// unset. Otherwise only the first row, in item-id order, is read.
TParametrizacaoPeriferico carregarParametrizacaoPeriferico(int codigoEmpresa, const QString& nomeEstacao,
                                                           double idItem) {
    TParametrizacaoPeriferico r;
    // Built on Query's default connection, not on a named one.
    Query q;
    // An idItem of 0 means no item was given. Any other id selects the item form and is bound as
    // an integer, so 12.0 binds as 12.
    q.setSql(parametrizacaoPerifericoSQL(idItem != 0));
    q.bind("NOME_ESTACAO", nomeEstacao);
    q.bind("CODIGO_EMPRESA", codigoEmpresa);
    q.bind("ITEM_BALANCA", qlonglong(idItem));
    q.exec();
    if (!q.next())
        return r;

    r.Parametrizado = true;
    r.ArmazenaBuffer = ligado(q, "ARMAZENA_BUFFER");
    r.Balanca = texto(q, "BALANCA").toUpper();
    r.TipoRotinaBalanca = texto(q, "ROTINA").toUpper();
    // Scale, reader and classification ports go through nomePortaPeriferico; the printer ports
    // further down are taken as stored.
    r.PortaComunicacao = porta(q, "PORTA");
    r.TempoEspera = inteiro(q, "SLEEP");
    // Only the first character of each marker column is kept, and an empty column gives an empty
    // string.
    r.CaracterEstab = texto(q, "CARACTER_ESTAB").left(1);
    r.CaracterOsc = texto(q, "CARACTER_ZERADA").left(1);
    r.MascaraStringPeso = texto(q, "MASCARA_STRING_PESO");
    r.UtilizaEstabilizacaoBalanca = inteiro(q, "UTILIZA_ESTABILIZACAO_BALANCA");
    r.UtilizaEstabilizacaoBalancao = inteiro(q, "UTILIZA_ESTABILIZACAO_BALANCAO");
    r.TamanhoBuffer = inteiro(q, "TAMANHO_BUFFER");
    r.TamanhoString = inteiro(q, "TAMANHO_STRING");
    r.NumeroDecimais = inteiro(q, "NUMERO_DECIMAIS");
    r.CaracterInicio = inteiro(q, "INICIO_STRING");
    r.CaracterFim = inteiro(q, "FIM_STRING");
    r.PosicoesInicioPeso = inteiro(q, "POSICOES_PESO");
    r.PosicoesInicioEstab = inteiro(q, "POSICOES_ESTAB");
    r.QuantidadeVerificacaoPeso = inteiro(q, "QUANTIDADE_VERIFICACAO_PESO");
    // The variation is rounded to a whole number, so 0.6 loads as 1.0.
    r.VariacaoVerificacaoPeso = arredondado(q, "VARIACAO_VERIFICACAO_PESO");
    r.BitsSegundos = inteiro(q, "BITS_SEGUNDOS");
    r.BitsDados = inteiro(q, "BITS_DADOS");
    // Stop bits keep their fraction here, so 1.5 stays 1.5. The classification equipment's stop
    // bits are rounded instead.
    r.BitsParada = real(q, "BITS_PARADA");
    r.Paridade = paridadePeriferico(texto(q, "PARIDADE"));
    r.ControleFluxo = controleFluxoPeriferico(texto(q, "CONTROLE_FLUXO"));
    r.IntervaloPeso = inteiro(q, "INTERVALO_PESO");

    r.PortaComunicacaoLeitor = porta(q, "PORTA_LEITOR");
    r.TipoLeitor = texto(q, "TIPO_LEITOR");
    r.StringInicioLeitor = texto(q, "STRING_INICIO_LEITOR");
    r.StringFimLeitor = texto(q, "STRING_FIM_LEITOR");
    r.BitsSegundosLeitor = inteiro(q, "BITS_SEGUNDOS_LEITOR");
    r.BitsDadosLeitor = inteiro(q, "BITS_DADOS_LEITOR");
    r.BitsParadaLeitor = real(q, "BITS_PARADA_LEITOR");
    r.ParidadeLeitor = paridadePeriferico(texto(q, "PARIDADE_LEITOR"));
    r.ControleFluxoLeitor = controleFluxoPeriferico(texto(q, "CONTROLE_FLUXO_LEITOR"));
    r.EnviarFeedBackLeitorSerial = inteiro(q, "ENVIAR_FEEDBACK_LEITOR_SERIAL");

    r.FormaEnvioPeso = inteiro(q, "FORMA_ENVIO_PESO");
    r.PosicaoInicioIndicadorPesagem = inteiro(q, "POSICAO_INICIO_SEQ_PESAGEM");
    r.TamanhoIndicadorPesagem = inteiro(q, "TAMANHO_SEQ_PESAGEM");

    r.AtivaLeitor2 = inteiro(q, "ATIVA_LEITOR_2");
    r.PortaComunicacaoLeitor2 = porta(q, "PORTA_LEITOR_2");
    r.TipoLeitor2 = texto(q, "TIPO_LEITOR_2");
    r.StringInicioLeitor2 = texto(q, "STRING_INICIO_LEITOR_2");
    r.StringFimLeitor2 = texto(q, "STRING_FIM_LEITOR_2");
    r.BitsSegundosLeitor2 = inteiro(q, "BITS_SEGUNDOS_LEITOR_2");
    r.BitsDadosLeitor2 = inteiro(q, "BITS_DADOS_LEITOR_2");
    r.BitsParadaLeitor2 = real(q, "BITS_PARADA_LEITOR_2");
    r.ParidadeLeitor2 = paridadePeriferico(texto(q, "PARIDADE_LEITOR_2"));
    r.ControleFluxoLeitor2 = controleFluxoPeriferico(texto(q, "CONTROLE_FLUXO_LEITOR_2"));
    r.EnviarFeedBackLeitorSerial2 = inteiro(q, "ENV_FEEDBACK_LEITOR_SERIAL_2");

    r.PortaComunicacaoLeitorPH = porta(q, "PORTA_LEITOR_PH");
    r.TipoLeitorPH = texto(q, "TIPO_LEITOR_PH");
    r.BitsSegundosLeitorPH = inteiro(q, "BITS_SEGUNDOS_LEITOR_PH");
    r.BitsDadosLeitorPH = inteiro(q, "BITS_DADOS_LEITOR_PH");
    r.BitsParadaLeitorPH = real(q, "BITS_PARADA_LEITOR_PH");
    r.ParidadeLeitorPH = paridadePeriferico(texto(q, "PARIDADE_LEITOR_PH"));
    r.ControleFluxoLeitorPH = controleFluxoPeriferico(texto(q, "CONTROLE_FLUXO_LEITOR_PH"));
    r.TerminalPossuiLeitorPH = inteiro(q, "UTILIZA_LEITOR_PH");
    r.StringInicioLeitorPH = texto(q, "STRING_INICIO_LEITOR_PH");
    r.StringFimLeitorPH = texto(q, "STRING_FIM_LEITOR_PH");
    r.TamanhoMedicaoPH = inteiro(q, "TAMANHO_MEDICAO_PH");
    r.PosicaoInicioMedicaoPH = inteiro(q, "POSICAO_INICIO_MEDICAO_PH");
    r.NumeroDecimaisMedicaoPH = inteiro(q, "NUMERO_DECIMAIS_MEDICAO_PH");

    r.UsaSpoolImpressaoEtiqueta = ligado(q, "USA_SPOOL_IMPRESSAO_ETIQUETA");
    r.TerminalSemPortaSerial = inteiro(q, "TERMINAL_SEM_PORTA_SERIAL");
    r.utilizaRFID = inteiro(q, "UTILIZA_RFID");

    r.EquipClasConfirmacaoAuto = ligado(q, "EQUIP_CLAS_CONFIRMACAO_AUTO");
    r.EquipClasCarcIniStr = texto(q, "EQUIP_CLAS_CARC_INI_STR");
    r.EquipClasCarcFimStr = texto(q, "EQUIP_CLAS_CARC_FIM_STR");
    r.EquipClasPortaComunicacao = porta(q, "EQUIP_CLAS_PORTA");
    r.EquipClasBitsSegundos = inteiro(q, "EQUIP_CLAS_BITS_SEGUNDOS");
    r.EquipClasBitsDados = inteiro(q, "EQUIP_CLAS_BITS_DADOS");
    // Rounded: a stored 1.5 loads as 2.0.
    r.EquipClasBitsParada = arredondado(q, "EQUIP_CLAS_BITS_PARADA");
    r.EquipClasParidade = paridadePeriferico(texto(q, "EQUIP_CLAS_PARIDADE"));
    r.EquipClasControleFluxo = controleFluxoPeriferico(texto(q, "EQUIP_CLAS_CONTROLE_FLUXO"));
    r.PosicaoInicialToucinho = curto(q, "EQUIP_CLAS_INICIO_TOUCINHO");
    r.TamanhoToucinho = curto(q, "EQUIP_CLAS_TAMANHO_TOUCINHO");
    r.PosicaoInicialLombo = curto(q, "EQUIP_CLAS_INICIO_LOMBO");
    r.TamanhoLombo = curto(q, "EQUIP_CLAS_TAMANHO_LOMBO");
    r.PosicaoCarneMagra = curto(q, "EQUIP_CLAS_INICIO_PCM");
    r.TamanhoCarneMagra = curto(q, "EQUIP_CLAS_TAMANHO_PCM");

    r.ComandoLeituraPrix = curto(q, "COMANDO_LEITURA_BALANCA");
    // protocoloBalancaPrix and protocoloCapturaPeso both read PROTOCOLO_CAPTURA_PESO, so the two
    // always hold the same value.
    r.protocoloBalancaPrix = curto(q, "PROTOCOLO_CAPTURA_PESO");
    r.trocarProdBalancaZerada = curto(q, "TROCAR_PROD_BALANCA_ZERADA");
    r.protocoloCapturaPeso = curto(q, "PROTOCOLO_CAPTURA_PESO");
    r.portaImpressora1 = texto(q, "PORTA_IMPRESSORA_1");
    r.portaImpressora2 = texto(q, "PORTA_IMPRESSORA_2");
    r.balancaComunicacao = texto(q, "COMUNICACAO");
    r.balancaIP = texto(q, "IP");
    // The port is read as unsigned and cast to 16 bits, so 70000 wraps to 4464 and a null gives 0.
    r.balancaIpPorta = quint16(q.value(QStringLiteral("IP_PORTA")).toUInt());
    r.terminalDIF = curto(q, "TERMINAL_DIF");
    r.detectar_porta_serial = curto(q, "DETECTAR_PORTA_SERIAL");
    // Ids are kept as doubles. A station without an item row has a null ID_PARAMETRO_BALANCA_ITEM,
    // which reads as 0.
    r.id_parametro_balanca_item = real(q, "ID_PARAMETRO_BALANCA_ITEM");
    r.id_parametro_balanca = real(q, "ID_PARAMETRO_BALANCA");
    return r;
}

} // namespace Rotinas
