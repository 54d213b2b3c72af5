/*
 * Turns the gathered station data into a box's label request without using the screen or the
 * database. montar copies the fields, takes the weights from PesosCaixa, the movement from
 * movimento and the dates from datas, and sets the fixed flags of a new production box.
 */
#include "RequisicaoCaixa.h"

namespace korva {

namespace {

// Reduces a value to its day at midnight, trying a date-time first and a plain date second. Null
// or unreadable values give an invalid QDateTime, which callers treat as absent.
QDateTime diaDe(const QVariant& v) {
    if (v.isNull())
        return {};
    const QDateTime dt = v.toDateTime();
    if (dt.isValid())
        return QDateTime(dt.date(), QTime(0, 0));
    const QDate d = v.toDate();
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

QDateTime diaDe(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// A null value or one that is blank after trimming counts as not set, so a company type of "  "
// leaves the default movement type.
bool definido(const QVariant& v) {
    return !v.isNull() && !v.toString().trimmed().isEmpty();
}

} // namespace

RequisicaoCaixa::Movimento RequisicaoCaixa::movimento(const DadosRequisicao& d) {
    Movimento m{d.tipo_movimento, d.v_especieMovimento};
    // Empty species fall back to "REP" and "RCL".
    const QString reprocessamento =
        d.v_especieReprocessamento.isEmpty() ? QStringLiteral("REP") : d.v_especieReprocessamento;
    const QString reclassificacao =
        d.v_especieReclassificacao.isEmpty() ? QStringLiteral("RCL") : d.v_especieReclassificacao;
    // A reprocessing lot wins over the reclassify flag. The type stays tipo_movimento unless the
    // company's matching type is set, and a plain production lot keeps both type and species
    // unchanged.
    if (d.operacaoLote == QLatin1String("RP")) {
        m.especie = reprocessamento;
        if (definido(d.REPROCESSAMENTO))
            m.tipo = d.REPROCESSAMENTO.toDouble();
    } else if (d.reclassifica || d.operacaoLote == QLatin1String("RC")) {
        m.especie = reclassificacao;
        if (definido(d.RECLASSIFICACAO))
            m.tipo = d.RECLASSIFICACAO.toDouble();
    }
    return m;
}

RequisicaoCaixa::Datas RequisicaoCaixa::datas(const DadosRequisicao& d) {
    Datas s;
    const bool tendal = d.Origem == QLatin1String("T");
    const QDateTime impressa = diaDe(d.p_data);
    // Off the carcass rail, the expiry is the details' own date, else the print day plus the
    // details' days when positive, else the print day plus the product's days. With 30 product
    // days and no details, expiry is the print day plus 30, and no days at all leave it on the
    // print day. On the rail, only the details' days count, even when zero.
    if (!tendal) {
        if (!d.dataValidadeDetalhe.isNull() && diaDe(d.dataValidadeDetalhe).isValid())
            s.dataValidade = diaDe(d.dataValidadeDetalhe);
        else if (d.diasValidadeDetalhe.toInt() > 0)
            s.dataValidade = impressa.addDays(d.diasValidadeDetalhe.toInt());
        else
            s.dataValidade = impressa.addDays(d.diasValidadeProduto.toInt());
    } else {
        s.dataValidade = impressa.addDays(d.diasValidadeDetalhe.toInt());
    }
    // The slaughter date applies to every origin; the freezing date and sex are left null on the
    // carcass rail.
    if (!d.dataAbateDetalhe.isNull() && diaDe(d.dataAbateDetalhe).isValid())
        s.dataAbate = diaDe(d.dataAbateDetalhe);
    if (!tendal && d.diasCongelamento.toInt() > 0)
        s.dataCongelamento = impressa.addDays(d.diasCongelamento.toInt());
    if (!tendal)
        s.sexo = d.sexoDetalhe;
    return s;
}

TEtiqueta RequisicaoCaixa::montar(const DadosRequisicao& d) {
    TEtiqueta e;
    e.geraLoteEntrada = true;
    // Pre-label data is carried only when an id above zero was read, and automatic production is
    // turned on with it.
    if (d.vPreEtiquetasID > 0) {
        e.geraProducaoAutomatica = true;
        e.PreEtiquetaID = d.vPreEtiquetasID;
        e.PreEtiquetasLeitura = d.preEtiquetaLeitura;
        e.PreEtiquetaQtdePecas = d.preEtiquetaQtdePecas;
    }
    e.validaTesteira = true;
    e.imprimeTesteira = d.imprimeTesteira;
    e.utilizaRendimento = d.utilizaRendimento;
    e.OrdemProducaoGenerica = d.ordemProgramada;
    e.pesoPadraoReal = d.vPesoPadraoReal;
    e.qtdEtiquetas = d.qtdEtiquetas;

    const PesosCaixa::Resultado pesos = PesosCaixa::calcular(d.pesos);
    e.pesoLiquido = pesos.pesoLiquido;
    e.pesoBruto = pesos.pesoBruto;
    e.tara = pesos.tara;
    e.taraEmbalagem = pesos.taraEmbalagem;
    e.taraCaixa = pesos.taraCaixa;
    e.qtdPC = pesos.qtdPC;
    // Per-piece return labels take the requested label count as their number.
    if (pesos.etiquetaRetornoMateriaPrima) {
        e.etiquetaRetornoMateriaPrima = true;
        e.pesoRetornoMateriaPrima = pesos.pesoRetornoMateriaPrima;
        e.qtdeEtiquetaRetorno = d.qtdEtiquetas;
    }

    e.numeroCaixa = d.numeroCaixa;
    e.dataProducao = diaDe(d.data_producao);
    e.dataImpressa = diaDe(d.p_data);
    e.atualizaPrateleira = d.atualizaPrateleira;
    e.tipoPrateleira = d.tipoPrateleira;

    // One flag enables both piece limits.
    e.validaQtdMinima = d.validaQtdePeca;
    e.validaQtdMaxima = d.validaQtdePeca;
    e.qtdPcMinima = d.qtdPcMinima;
    e.qtdPcMaxima = d.qtdPcMaxima;
    e.validaPesoMinimoMaximo = d.validaPeso;
    e.pesoMinimo = d.pesoMinimo;
    e.pesoMaximo = d.pesoMaximo;
    e.origemProcessoLinha = d.tipoProcessoLinha;
    e.operacaoProcessoTela = d.Operacao;
    e.sequencialProduto = d.sequencialProduto;
    e.codigoProduto = d.codigoProduto;
    e.unidadeMedidaProduto = d.unidadeMedidaProduto;
    e.portaImpressora = d.portaImpressora.trimmed();
    e.validaTara = true;
    e.validaPeso = true;
    e.producao = 1;
    e.reimpressao = 0;
    e.reprocessamento = 0;
    e.reclassificacao = d.reclassifica ? 1 : 0;
    const Movimento m = movimento(d);
    e.tipoMovimento = m.tipo;
    e.especieMovimento = m.especie;
    e.codigoSif = d.codigoSif;
    e.numeroLote = d.numeroLote;
    e.idParametroLote = d.idParametroLote;
    e.idLocalProducao = d.idLocalProducao;
    e.tipoEmbalagem = 1;
    e.idOrdemVenda = d.idOrdemVenda;
    e.sequencialPedido = d.sequencialPedido;
    e.idTabelaPcp = d.idTabelaPcp;
    e.idItemTabelaPcp = d.idItemTabelaPcp;
    e.idLinhaProducao = d.idLinhaProducao;
    e.nomeTerminal = d.nomeTerminal;
    e.idIdioma = d.idIdioma;
    e.idLayoutImpressao = d.idLayoutImpressao;
    e.idLayoutImpressaoSecundaria = d.idLayoutImpressaoSecundaria;
    e.imprimeCodigoFabricaCodBar = d.imprimeEmpresa;
    e.codigoFabricaCodBar = d.codigoFabrica;
    e.idPallet = d.idPallet;

    const Datas datas = RequisicaoCaixa::datas(d);
    e.dataValidade = datas.dataValidade;
    e.dataAbate = datas.dataAbate;
    e.dataCongelamento = datas.dataCongelamento;
    e.sexo = datas.sexo;

    // Slaughter lots are sent whenever the optional is set, even as an empty list, and only then
    // is their update requested.
    if (d.lotesAbate) {
        e.listaLoteAbate = d.lotesAbate;
        e.atualizaLoteAbate = 1;
    }
    e.utilizaProcessoProducao = d.utilizaProcessoProducao;
    e.idProcesso = d.idProcesso;
    e.agruparProcesso = d.agruparProcesso;
    e.qtdeVara = d.qtdeVara;
    e.idRecipienteIndustrial = d.idRecipienteIndustrial;
    e.taraTotalVara = d.taraTotalVara;
    e.pesoRecipiente = d.pesoRecipiente;
    e.idRecepcaoOrigem = d.idRecepcaoOrigem;
    e.idRastreioOrigem = d.idRastreioOrigem;
    return e;
}

} // namespace korva
