// Box confirmation, box number and the label request handed to the generator: from a weight accepted by
// a scale reader, the standard weight or the operator, through the checks of the box, to the request that
// creates and prints it. The request itself is built by RequisicaoCaixa, the box number by
// NumeroCaixaEstacao; the database reads are in ConsultasCaixa.
#include "U_ImpressaoEtiquetas.h"

#include "ConsultasCaixa.h"
#include "Lampada.h"
#include "NumeroCaixaEstacao.h"
#include "RastreabilidadePecas.h"
#include "RequisicaoCaixa.h"
#include "ResumoCaixas.h"
#include "U_ImpressaoEtiquetaQuantidade.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "core/U_KORVA.h"
#include "core/U_MensagemPadrao.h"
#include "labels/FormatoNumero.h"
#include "labels/Pesos.h"
#include "labels/U_GeraEtiquetaProducao.h"

#include "devices/U_BalancaEstacao.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <serial/SerialConnection.h>
#include <widgets/EventGuard.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace korva {

using platform::UiSeam;

namespace {

// The stop control counts this message as operator activity.
constexpr int kMensagemAtividade = QEvent::User + 1025;

// The mask groups thousands and keeps three decimals. It is used to show the bounds in the
// weight-range message.
QString formataKg(double valor) {
    return formatarNumero(QStringLiteral("###,###,###,##0.000"), valor);
}

// Null and whitespace-only values both count as empty. A numeric 0 does not, because its string is
// "0".
bool vazio(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace

// ---- Automatic confirmation and the produced quantity ----

void TF_ImpressaoEtiquetas::ConfirmacaoAutomatica() {
    // In automatic mode b_Liga is off during the quantity check and the confirmation. It is
    // switched back on only for a parametrised station.
    const bool automatica = CheckBox2->isChecked();
    if (automatica)
        b_Liga->setChecked(false);
    // The produced-quantity check is skipped for origin "T" and for generic orders, those with
    // generica not 0.
    if (estado.Origem != QLatin1String("T") && estado.generica == 0)
        VerificaQuantidadeProduzida();
    if (automatica) {
        BitBtn3Click();
        if (estado.parametrizado)
            b_Liga->setChecked(true);
    } else if (estado.contador_botao == 1) {
        BitBtn3Click();
    }
}

void TF_ImpressaoEtiquetas::VerificaQuantidadeProduzida() {
    // With no product code there is nothing to check or conclude.
    if (Edit2->text().trimmed().isEmpty())
        return;
    // The new item id wins. When it is empty, the product detail's item is used.
    const QVariant item = vazio(estado.id_item_tabela_pcp_new) ? detalheProduto.ID_ITEM_TABELA_PCP
                                                               : QVariant(estado.id_item_tabela_pcp_new);
    if (!vazio(item)) {
        // Quantities are counted in units when the unit type is "U", otherwise by weight.
        const bool emUnidades = detalheProduto.TIPO_UNIDADE_MEDIDA.toString() == QLatin1String("U");
        const double produzida = arredondarPeso(ConsultasCaixa::quantidadeProduzida(item, emUnidades));
        const double produzir = arredondarPeso(ConsultasCaixa::quantidadeProduzir(item));
        // Both sides pass through arredondarPeso before the comparison. Once the target is reached
        // or exceeded, the item is concluded.
        if (produzir <= produzida)
            ConsultasCaixa::concluiItem(item, detalheProduto.SEQUENCIAL_PRODUTO);
    }
    // This runs on every call with a positive order id, whether or not an item was concluded
    // above.
    if (estado.vIdTabelaPcP > 0)
        ConsultasCaixa::encerraOrdemProducao(estado.vIdTabelaPcP);
}

// ---- The confirmation ----

void TF_ImpressaoEtiquetas::ConfirmaImpressaoEtiqueta() {
    // Passes no sender, so this call is never treated as the scale's answer.
    BitBtn31Click(nullptr);
}

void TF_ImpressaoEtiquetas::BitBtn31Click(QObject* Sender) {
    // A stopped workstation makes no box, whatever the scale says.
    if (ParadaEmAndamento())
        return;
    // The standard weight re-runs the automatic confirmation from inside a confirmation: that press is
    // the one already under way.
    if (m_confirmando)
        return;
    // The rollback clears m_confirmando on every return and on any exception, so a failed
    // confirmation does not block the next press.
    QScopedValueRollback<bool> emCurso(m_confirmando, true);
    // A weight the scale no longer vouches for (the scale is lost) is never recorded.
    if (balanca && balanca->balancaPerdida() && pesoDaBalanca()) {
        mostrarConfirmacao(false);
        return;
    }
    // protocoloBalancaPrix set to 1 marks a polled scale, which gives a weight only when asked.
    const bool polling = balanca && balanca->parametroPeriferico.protocoloBalancaPrix == 1;
    // A call whose sender is the scale's serial port is the scale answering an earlier request.
    const bool pelaBalanca = Sender && balanca && Sender == balanca->ComPortBalanca();
    // With CheckBox5 checked, no weight is requested, and the press goes on with the weight
    // already shown.
    if (polling && !pelaBalanca && !CheckBox5->isChecked()) {
        // The first press asks the scale for its weight; its answer confirms again.
        estado.Nova_Pesagem = true;
        balanca->solicitarLeituraBalanca();
        FinalizaConfirmacao();
        return;
    }
    // While the stop panel is visible, the press is posted as operator activity.
    if (!pnlParar->isHidden())
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kMensagemAtividade)));
    estado.vPesoPadraoReal = 0;
    // A visible, enabled lot-confirm button disables BitBtn3. The product path below is then
    // skipped, and the press only finalises.
    if (!b_confirmaLote->isHidden() && b_confirmaLote->isEnabled() && b_confirmaLote->isVisible())
        BitBtn3->setEnabled(false);
    if (BitBtn3->isEnabled() && !Edit2->text().trimmed().isEmpty()) {
        // A refused box re-arms the scale and reopens weighing. It skips FinalizaConfirmacao, so
        // the product code is kept for another try.
        if (ConfirmacaoRecusada()) {
            LimpaBufferBalanca();
            RearmaBalancaPolling();
            estado.pesagemAtiva = true;
            estado.vContinuar = true;
            return;
        }
    }
    LimpaBufferBalanca();
    RearmaBalancaPolling();
    FinalizaConfirmacao();
}

void TF_ImpressaoEtiquetas::FinalizaConfirmacao() {
    estado.pesagemAtiva = true;
    estado.vContinuar = true;
    if (parametros.confirmar_produto_saida_prod == 1)
        Edit2->clear();
    if (estado.vAumomatizarLeituraPreEtiquetaSaidaProducao)
        LerProximaPreEtiqueta();
}

// Steps of a confirmation with a product; true when the box was refused (its message shown).
bool TF_ImpressaoEtiquetas::ConfirmacaoRecusada() {
    // Orders and product detail are reopened first, so every check below reads current data.
    AbreOrdensProducao();
    ReabreDetalhesProduto();

    // A product that requires internal labels is refused until at least one has been read.
    if (estado.vProdutoExigeLeituraEtiqueta && EtiquetasInternasLidas() == 0) {
        ExibeMensagemPadrao(tr("É necessário informar as etiquetas Internas <F3> "), 18, true);
        estado.validou = false;
        Edit2->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (LotesAbateExigidos() && !pnlLoteAbate->isHidden()) {
        const QList<TLoteAbate> lotes = LotesAbateInformados();
        if (lotes.isEmpty()) {
            ExibeMensagemPadrao(tr("É necessário confirmar os Lotes <F3> "), 18, true);
            return true;
        }
        // The lots give the box its pieces.
        int pecas = 0;
        // The pieces of the box are the sum over the informed lots. For example, lots of 3 and 5
        // pieces give 8.
        for (const TLoteAbate& l : lotes)
            pecas += l.quantidadePeca.toInt();
        VemticSpinEdit1->setValue(pecas);
    }
    if (estado.id_item_tabela_pcp_new.trimmed().isEmpty() ||
        estado.id_item_tabela_pcp_old.trimmed().isEmpty()) {
        // When either item id is empty, the old item's situation is read, and "C" refuses the box
        // as concluded.
        if (ConsultasCaixa::situacaoItem(estado.id_item_tabela_pcp_old) == QLatin1String("C")) {
            ExibeMensagemPadrao(tr("Item já concluído!"), 18, true);
            return true;
        }
    }
    if (estado.vIdTabelaPcP <= 0) {
        ExibeMensagemPadrao(tr("Ordem de Produção inválida!\nVerifique se a OP existe e foi iniciada pelo "
                               "controle de Produção"),
                            18, true);
        return true;
    }

    // validou starts true here, and later checks can only lower it. BitBtn3 is disabled so that a
    // second press cannot start another box.
    estado.validou = true;
    BitBtn3->setEnabled(false);
    VerificaPrateleira();
    // With no day limit configured, DataImpressaoPermitida throws Abort, and the rest of the
    // confirmation is skipped.
    if (!DataImpressaoPermitida())
        estado.validou = false;

    estado.p_data = VemticDateTimeEdit1->date();
    estado.p_quantidade = VemticSpinEdit1->value();
    // The net weight comes from the label text on screen, not from the scale object.
    estado.Peso_Gravar = LePeso(lblPesoLiq->text());
    if (estado.Peso_Gravar < 0) {
        ExibeMensagemPadrao(tr("Peso Líquido inválido!\nVerifique o peso para não ser negativo"), 18, true);
        return true;
    }
    // A box with nothing in it is never labelled, whatever the lot validates (on a carcass rail the empty
    // trolley and hook weigh exactly the tare).
    if (arredondarPeso(estado.Peso_Gravar) == 0) {
        ExibeMensagemPadrao(tr("Peso inválido!\nPeso 0(zerado)!"), 18, true);
        return true;
    }
    // Pre-weighing requires a pre-label id from an earlier read. An id of 0 or less refuses the
    // box.
    if (estado.vUtilizaPrePesagem && estado.vPreEtiquetasID <= 0) {
        ExibeMensagemPadrao(tr("É Necessário ler a Pré-Etiqueta!"), 18, true);
        return true;
    }
    estado.p_tara = LePeso(lblTara->text());
    // The result is not used. The call lowers validou itself and, when accepted, swaps Peso_Gravar
    // for the standard weight.
    if (cbPesoPadraoVariavel->isChecked())
        PesoPadraoVariavelPermitido();

    if (estado.validou && !VerificaPecas())
        estado.validou = false;
    if (estado.validou) {
        if (estado.parametrizado) {
            // A parametrised station clears its three partial weights so that the next box starts
            // a new weighing.
            estado.nPeso1 = estado.nPeso2 = estado.nPeso3 = 0;
            estado.Nova_Pesagem = false;
        }
        // Several labels go through the quantity dialog. The return is false, as nothing was
        // refused, and the single-label steps below are skipped.
        if (CheckBox1->isChecked()) {
            ImprimeMultiplasEtiquetas();
            return false;
        }
        if (detalheProduto.IMPRIME_ETIQUETA_PALLET.toInt() == 1 && PalletSemSaldo())
            FechaPallet();
        const int pecas = int(estado.p_quantidade);
        // With per-piece return set and more than one piece, one label is printed per piece, so 4
        // pieces give 4 labels. Otherwise one label is printed.
        ImprimeEtiqueta(detalheProduto.RETORNO_MP_ETIQUETA_POR_PECA.toInt() == 1 && pecas > 1 ? pecas : 1);
        // Switching b_Liga off and on again re-arms the scale for the next weighing.
        if (!CheckBox2->isChecked() && !CheckBox5->isChecked()) {
            // Re-armed for the next weighing.
            b_Liga->setChecked(false);
            b_Liga->setChecked(true);
        }
        const TBalancaEstacao::LinhaBalanca* atual = balanca ? balanca->balancaSelecionada() : nullptr;
        if (atual && atual->NOME_MODELO_BALANCA.trimmed().toUpper() == QLatin1String("LIDER") &&
            arquivoBalanca().isEmpty() && !CheckBox5->isChecked()) {
            if (!CheckBox2->isChecked())
                LimpaBufferBalanca();
            mostrarConfirmacao(false);
        }
        // With CheckBox5 on a parametrised station, the next box is confirmed at once with the
        // standard weight. m_confirmando is still true, so the re-entry it causes is ignored.
        if (CheckBox5->isChecked() && estado.parametrizado) {
            b_Liga->setChecked(true);
            ConfirmacaoAutomatica();
            BitBtn3->setEnabled(true);
            AtualizaPesoPadrao();
        } else if (Edit2->isEnabled()) {
            Edit2->setFocus(Qt::OtherFocusReason);
        }
    }
    // BuscaLote runs even when validation failed.
    BuscaLote();
    // Portioned-label reading resets the product, quantity, weights and dates so that each box
    // starts from a blank product.
    if (estado.leituraEtiquetaPorcionado) {
        Edit2->clear();
        VemticSpinEdit1->setValue(0);
        estado.codigo_produto_new.clear();
        estado.codigo_produto_old.clear();
        estado.id_item_tabela_pcp_new.clear();
        estado.id_item_tabela_pcp_old.clear();
        VemticSpinEdit1->setReadOnly(false);
        Checkbox_Data->setEnabled(true);
        Checkbox_Data->setChecked(false);
        lblPesoBruto->setText(QStringLiteral("0.000"));
        lblTara->setText(QStringLiteral("0.000"));
        AtualizaResumo();
        cbDataFixa->setChecked(false);
    }
    return false;
}

// The print date must lie within the company's production-day limit of today.
bool TF_ImpressaoEtiquetas::DataImpressaoPermitida() {
    const int dias = ConsultasCaixa::diasLimiteProducao(empresaLinha());
    // A limit of 0 means none is configured. The operator is warned, and the confirmation is
    // aborted with BitBtn3 enabled again.
    if (dias == 0) {
        UiSeam::message(QMessageBox::Warning, windowTitle(),
                        tr("É necessário parametrizar \"Dias Limite de Produção\" no cadastro de "
                           "parâmetro de produção, aba Pesagem Desossa"),
                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        VemticDateTimeEdit1->setFocus(Qt::OtherFocusReason);
        estado.validou = false;
        // Nothing was written yet; the next weighing confirms again.
        BitBtn3->setEnabled(true);
        throw platform::Abort();
    }
    const QDate hoje = DataHoraServidor().date();
    const QDate data = VemticDateTimeEdit1->date();
    // The window is inclusive on both ends, around the server's date. For example, a limit of 3
    // days on the 10th accepts the 7th to the 13th.
    if (data >= hoje.addDays(-dias) && data <= hoje.addDays(dias))
        return true;
    const QString formato = QStringLiteral("dd/MM/yyyy");
    UiSeam::message(QMessageBox::Warning, windowTitle(),
                    tr("Data de Impressão não permitida! \nSão válidas apenas datas entre %1 e %2 conforme "
                       "limite de %3 dias configurado nos parametros de produção, aba Pesagem Desossa!")
                        .arg(hoje.addDays(-dias).toString(formato), hoje.addDays(dias).toString(formato))
                        .arg(dias),
                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    VemticDateTimeEdit1->setFocus(Qt::OtherFocusReason);
    return false;
}

// A variable standard weight: the weighed net must lie in the product's range; the box then carries the
// product's standard net weight and keeps the weighed one beside it.
bool TF_ImpressaoEtiquetas::PesoPadraoVariavelPermitido() {
    // For example, a standard of 10 kg with variations of 0.2 and 0.3 accepts 9.800 to 10.300. A
    // net of 10.1 is then recorded as 10, with 10.1 kept in vPesoPadraoReal.
    const double padrao = detalheProduto.PESO_LIQUIDO.toDouble();
    const double minimo = arredondarPeso(padrao - detalheProduto.VARIACAO_PESO_PADRAO_MINIMO.toDouble());
    const double maximo = arredondarPeso(padrao + detalheProduto.VARIACAO_PESO_PADRAO_MAXIMO.toDouble());
    const double liquido = arredondarPeso(estado.Peso_Gravar);
    if (liquido < minimo || liquido > maximo) {
        ExibeMensagemPadrao(tr("Peso Líquido Inválido\nDeve estar entre %1 Kg e %2 Kg !")
                                .arg(formataKg(minimo), formataKg(maximo)),
                            20, true);
        estado.validou = false;
        if (CheckBox5->isEnabled() && CheckBox5->isVisible() && CheckBox5->isChecked())
            ndtPesoPadrao->setFocus(Qt::OtherFocusReason);
        return false;
    }
    estado.vPesoPadraoReal = liquido;
    estado.Peso_Gravar = padrao;
    return true;
}

// Several labels of one weighing: the quantity dialog requests them.
void TF_ImpressaoEtiquetas::ImprimeMultiplasEtiquetas() {
    // Weighing is paused, and the screen weights are copied into the _repl fields for the quantity
    // dialog. Both are restored after the dialog closes.
    b_Liga->setEnabled(false);
    LedConfirma->setLigada(false);
    Timer2->stop();
    const bool pesagem = estado.pesagemAtiva;
    estado.pesagemAtiva = false;
    estado.peso_bruto_repl = LePeso(lblPesoBruto->text());
    estado.peso_liq_repl = LePeso(lblPesoLiq->text());
    estado.tara_repl = LePeso(lblTara->text());
    // Any exception from the dialog is swallowed and turns off multiple labels, so the restoring
    // steps below always run.
    try {
        UiSeam::execModal(*F_Quantidade);
    } catch (...) {
        estado.multiplas_etiquetas = false;
    }
    mostrarConfirmacao(false);
    estado.clausula_in.clear();
    CheckBox1->setChecked(false);
    estado.peso_bruto_repl = estado.peso_liq_repl = estado.tara_repl = 0;
    estado.pesagemAtiva = pesagem;
    b_Liga->setEnabled(true);
    // With a scale file in use and no automatic mode, b_Liga is toggled to re-arm reading.
    if (!CheckBox2->isChecked() && !arquivoBalanca().isEmpty()) {
        b_Liga->setChecked(false);
        b_Liga->setChecked(true);
    }
    if (CheckBox5->isChecked() && estado.parametrizado) {
        b_Liga->setChecked(true);
        AtualizaPesoPadrao();
    }
}

// A polled scale waits for the next press: after the confirmation panel's time the confirm button is
// offered again.
void TF_ImpressaoEtiquetas::RearmaBalancaPolling() {
    // Only a polled scale without the standard weight, and with a product entered, gets the
    // confirm panel offered again.
    if (!balanca || balanca->parametroPeriferico.protocoloBalancaPrix != 1 || CheckBox5->isChecked() ||
        Edit2->text().trimmed().isEmpty())
        return;
    // The delay is TimerEtiquetaLida's interval. The lost-scale check is repeated when the timer
    // fires, not when it is set.
    QTimer::singleShot(TimerEtiquetaLida->interval(), this, [this] {
        if (balanca->balancaPerdida())
            return;
        mostrarConfirmacao(true);
        lblPesoBruto->setText(tr("Aguardando pesagem..."));
        lblPesoLiq->setText(QStringLiteral("0.000"));
        estado.pesagemAtiva = true;
    });
}

// ---- Shelf ----

void TF_ImpressaoEtiquetas::VerificaPrateleira() {
    estado.controla_prateleira = false;
    const QString tipo = linha(QStringLiteral("TIPO_PROCESSO")).toString();
    // Shelf control applies to process types D and E with production storage, or type M with offal
    // storage.
    const bool producao = (tipo == QLatin1String("D") || tipo == QLatin1String("E")) &&
                          parametros.utiliza_estocagem_producao == 1;
    const bool miudos = tipo == QLatin1String("M") && parametros.utiliza_estocagem_miudos == 1;
    if (!producao && !miudos)
        return;
    const ConsultasCaixa::PrateleirasProduto p =
        ConsultasCaixa::prateleirasProduto(detalheProduto.SEQUENCIAL_PRODUTO.toDouble());
    if (!p.possui)
        return;
    estado.controla_prateleira = true;
    // "P" when the product's shelves have a free position, otherwise "A".
    estado.tipo_prateleira = p.posicaoLivre ? QStringLiteral("P") : QStringLiteral("A");
}

// ---- The label request ----

DadosRequisicao TF_ImpressaoEtiquetas::MontaDadosRequisicao(int qtdEtq) {
    DadosRequisicao d;
    const QString tipoLinha = linha(QStringLiteral("TIPO_PROCESSO")).toString();
    d.Origem = estado.Origem;
    d.tipoProcessoLinha = tipoLinha;
    d.Operacao = estado.Operacao;
    d.idLinhaProducao = linha(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble();
    d.nomeTerminal = estado.nomeTerminal;
    // The printer port is whatever is selected in the login form's combo box at this moment.
    d.portaImpressora = m_login.ComboBox1->currentText();
    if (m_login.UsandoLocalProducao)
        d.idLocalProducao = m_login.ID_Local_Producao;
    d.reclassifica = estado.reclassifica;

    d.sequencialProduto = detalheProduto.SEQUENCIAL_PRODUTO.toDouble();
    // The detail's product code wins. An empty one falls back to the code entered on screen.
    d.codigoProduto = vazio(detalheProduto.CODIGO_PRODUTO) ? estado.codigo_produto_new.trimmed()
                                                           : detalheProduto.CODIGO_PRODUTO.toString();
    d.unidadeMedidaProduto = detalheProduto.TIPO_UNIDADE_MEDIDA.toString();
    d.idTabelaPcp = detalheProduto.ID_TABELA_PCP;
    d.idItemTabelaPcp = detalheProduto.ID_ITEM_TABELA_PCP;
    d.idOrdemVenda = detalheProduto.ID_ORDEM_VENDA;
    d.sequencialPedido = detalheProduto.SEQUENCIAL_PEDIDO;
    d.idIdioma = estado.idioma_padrao;
    d.ordemProgramada = estado.generica == 0;

    // The company's numbering may have changed since the station opened.
    if (!AbreParametroNumeroEtiqueta(empresaLinha()))
        throw platform::Abort();
    d.codigoSif = numeroEtiqueta.sif;
    d.imprimeEmpresa = numeroEtiqueta.imprime_empresa == 1;
    d.codigoFabrica = estado.vEmpresaEtiqueta;
    // The next box number depends on the company's number format, on whether the company is
    // printed, and on the label company.
    d.numeroCaixa = NumeroCaixaEstacao::proximo(numeroEtiqueta.formato_numero_caixa, d.imprimeEmpresa,
                                                estado.vEmpresaEtiqueta);

    bool loteNumero = false;
    // The lot comes from Label22, which the lot dialog fills. A non-numeric text gives 0.
    d.numeroLote = Label22->text().trimmed().toDouble(&loteNumero);
    if (!loteNumero)
        d.numeroLote = 0;
    const ConsultasCaixa::ParametroLote lote = ConsultasCaixa::parametroLote(empresaLinha(), d.numeroLote);
    // The lot id chosen in the lot dialog wins. Otherwise the id is looked up by company and lot
    // number.
    d.idParametroLote = estado.parametro_lote > 0 ? estado.parametro_lote : lote.id;
    d.operacaoLote = lote.operacao;
    d.validaQtdePeca = lote.validaQtdePeca;
    d.qtdPcMinima = detalheProduto.QTD_MINIMA_PECAS.toInt();
    d.qtdPcMaxima = detalheProduto.QTD_MAXIMA_PECAS.toInt();
    d.validaPeso = lote.validaPeso;
    d.pesoMinimo = estado.peso_minimo;
    d.pesoMaximo = estado.peso_maximo;

    d.tipo_movimento = estado.tipo_movimento;
    d.REPROCESSAMENTO = parametros.REPROCESSAMENTO;
    d.RECLASSIFICACAO = parametros.RECLASSIFICACAO;
    d.v_especieMovimento = estado.v_especieMovimento;
    d.v_especieReprocessamento = estado.v_especieReprocessamento;
    d.v_especieReclassificacao = estado.v_especieReclassificacao;

    PesosCaixa::Entrada& p = d.pesos;
    p.Peso_Gravar = estado.Peso_Gravar;
    p.p_tara = estado.p_tara;
    p.p_pesoCarretilha = estado.p_pesoCarretilha;
    p.p_pesoGancheira = estado.p_pesoGancheira;
    p.peso_embalagem_agregado = estado.peso_embalagem_agregado;
    p.taraAgregada = estado.taraAgregada;
    p.tara_embalagem = estado.tara_embalagem;
    p.peso_embalagem_externa = estado.peso_embalagem_externa;
    p.p_quantidade = estado.p_quantidade;
    // Per-piece return needs both the product's flag and the lot's raw-material return.
    p.retornoPorPeca = detalheProduto.RETORNO_MP_ETIQUETA_POR_PECA.toInt() == 1 && lote.retornoMateriaPrima;
    d.vPesoPadraoReal = estado.vPesoPadraoReal;
    d.qtdEtiquetas = qtdEtq;

    // CalculaDatas must run before the dates are copied, because it fills data_producao.
    CalculaDatas();
    d.data_producao = estado.data_producao;
    d.p_data = estado.p_data;
    d.dataValidadeDetalhe = detalheProduto.DATA_VALIDADE;
    d.diasValidadeDetalhe = detalheProduto.DIAS_VALIDADE;
    // The product's shelf life is read only outside origin "T", and only when the detail has
    // neither a date nor positive days.
    if (estado.Origem != QLatin1String("T") && vazio(detalheProduto.DATA_VALIDADE) &&
        detalheProduto.DIAS_VALIDADE.toInt() <= 0)
        d.diasValidadeProduto =
            BuscaCampo(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("DIAS_VALIDADE"),
                       QStringLiteral("SEQUENCIAL_PRODUTO"), d.sequencialProduto);
    d.dataAbateDetalhe = detalheProduto.DATA_ABATE;
    d.diasCongelamento = detalheProduto.DIAS_CONGELAMENTO;
    d.sexoDetalhe = detalheProduto.SEXO;

    const bool etapas = linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() == 1;
    const double processo = etapas ? processoAtual() : 0;
    const ConsultasCaixa::ProcessoLinha processoLinha =
        etapas ? ConsultasCaixa::processoLinha(d.idLinhaProducao, processo) : ConsultasCaixa::ProcessoLinha();
    // The label is printed when the product prints one, and either the line has no stages, the
    // process has no row, or that row prints.
    d.imprimeTesteira = ConsultasCaixa::produtoImprimeEtiqueta(d.sequencialProduto) &&
                        (!etapas || !processoLinha.existe || processoLinha.imprimirEtiqueta == 1);
    const QVariant rendimento = estado.utiliza_rendimento;
    d.utilizaRendimento = rendimento.toInt() == 1;

    if (estado.vPreEtiquetasID > 0) {
        d.vPreEtiquetasID = estado.vPreEtiquetasID;
        d.preEtiquetaLeitura = LeituraPreEtiqueta();
        d.preEtiquetaQtdePecas = QtdePecasPreEtiqueta();
    }

    // Main layout: the order item's when the product is an item of the order, else its material's.
    const QVariant layoutItem = ConsultasCaixa::layoutOrdem(d.codigoProduto, d.idTabelaPcp);
    // An inactive material layout only shows a warning. Its id still goes into the request.
    if (layoutItem.isNull()) {
        const ConsultasCaixa::LayoutMaterial material = ConsultasCaixa::layoutMaterial(d.codigoProduto);
        if (!material.ativo)
            TF_ImpressaoEtiquetasMensagem::mostra(tr("Layout (%1) encontra-se Inativo! Alterar o layout no "
                                                     "Produto Origem para prosseguir com a "
                                                     "copia!")
                                                      .arg(qint64(material.id)),
                                                  Qt::red);
        d.idLayoutImpressao = material.id;
    } else {
        d.idLayoutImpressao = layoutItem.toDouble();
    }
    d.idLayoutImpressaoSecundaria = ConsultasCaixa::layoutSecundario(d.codigoProduto, d.idTabelaPcp);

    const bool estocagem = ((tipoLinha == QLatin1String("D") || tipoLinha == QLatin1String("E")) &&
                            parametros.utiliza_estocagem_producao == 1) ||
                           (tipoLinha == QLatin1String("M") && parametros.utiliza_estocagem_miudos == 1);
    d.atualizaPrateleira = estocagem && estado.controla_prateleira;
    d.tipoPrateleira = estado.tipo_prateleira;

    if (detalheProduto.IMPRIME_ETIQUETA_PALLET.toInt() == 1)
        d.idPallet = PalletAtual();
    if (LotesAbateExigidos() && !pnlLoteAbate->isHidden())
        d.lotesAbate = LotesAbateInformados();
    if (etapas && processoLinha.existe) {
        // Process production is used only when the process group holds more than one process.
        d.utilizaProcessoProducao = processoLinha.processosNoGrupo > 1;
        d.idProcesso = processoLinha.idProcesso;
        d.agruparProcesso = processoLinha.agrupar;
    }
    if (!gbTaras->isHidden() && !cmbRecipiente->isHidden() && cmbRecipiente->currentIndex() >= 0) {
        d.idRecipienteIndustrial = cmbRecipiente->currentData().toDouble();
        // The container weight is its total tare minus the rods' tare. For example, 5.0 minus 1.2
        // gives 3.8.
        d.pesoRecipiente = arredondarPeso(estado.vTaraTotalRecipiente - estado.vTaraTotalVara);
    }
    d.qtdeVara = edtVaras->value();
    d.taraTotalVara = estado.vTaraTotalVara;
    if (linha(QStringLiteral("OBRIGA_ORDEM_RECEBIMENTO_OP")).toInt() == 1) {
        const ConsultasCaixa::OrigemRecepcao origem = ConsultasCaixa::origemRecepcao(d.idTabelaPcp);
        d.idRecepcaoOrigem = origem.idRecepcao;
        d.idRastreioOrigem = origem.idRastreio;
    }
    return d;
}

void TF_ImpressaoEtiquetas::ImprimeEtiqueta(int qtdEtq) {
    if (Edit2->text().trimmed().isEmpty())
        return;
    // The setting is read once per station. A missing value is stored as 0 so that it is not read
    // again.
    if (estado.utiliza_rendimento.isNull()) {
        const QVariant rendimento = LeConfiguracaoGeral(QStringLiteral("utiliza_rendimento"));
        estado.utiliza_rendimento = rendimento.isNull() ? QVariant(0) : rendimento;
    }
    const DadosRequisicao dados = MontaDadosRequisicao(qtdEtq);
    TEtiqueta e = RequisicaoCaixa::montar(dados);
    e.Q_Resumo = Q_Resumo();
    // The lists the generator refreshes after each box: piece traceability and products per process.
    if (estado.utilizaControlePC)
        e.Q_Rastreabilidade = rastreabilidade->Q_Rastreabilidade();
    if (linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() == 1 && Q_SaldoProducao->isActive())
        e.Q_SaldoProducao = Q_SaldoProducao;
    e.pnlConfirmaPesagem = pnlEtiquetaExpedida;
    e.TimerConfirmaPesagem = TimerEtiquetaLida;
    if (estado.multiplas_etiquetas && F_Quantidade) {
        e.BarraProgressao = F_Quantidade->Gauge1;
        e.BarraStatus = F_Quantidade->BarEtiquetas;
    }
    // After slaughter lots are sent, the piece count is reset, because the lots set it on the next
    // box.
    if (dados.lotesAbate)
        VemticSpinEdit1->setValue(0);
    if (linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() == 1)
        edtEtiqueta->clear();
    if (estado.vPreEtiquetasID > 0)
        Edit2->setReadOnly(false);

    // The generator runs on after this call. The box number is kept, and VigiaGerador polls until
    // the generator ends.
    v_gera_etiqueta = TGeraEtiquetaTesteira::CriarEtq(e, false);
    m_ultimoNumeroCaixa = e.numeroCaixa;
    VigiaGerador();

    estado.vProdutoExigeLeituraEtiqueta = detalheProduto.EXIGE_ETIQUETA_INTERNA.toInt() == 1;
    if (estado.vProdutoExigeLeituraEtiqueta)
        DescartaEtiquetasInternas();
    // A summary failure lowers validou, but the box was already requested.
    try {
        AtualizaResumo();
        resumoCaixas()->adicionaNoTopo(e.numeroCaixa, e.pesoLiquido);
    } catch (const std::exception&) {
        estado.validou = false;
    }
    estado.segunda_via = false;
    estado.numero_caixa = false;
    estado.habilita_botao = false;
    LedConfirma->setLigada(false);
    if (estado.multiplas_etiquetas) {
        if (!estado.clausula_in.isEmpty())
            estado.clausula_in += QStringLiteral(" , ");
        // Multiple labels collect quoted box numbers separated by " , ", for example '0001' ,
        // '0002'.
        estado.clausula_in += QLatin1Char('\'') + e.numeroCaixa + QLatin1Char('\'');
    }
    if (isVisible() && Edit2->isEnabled())
        Edit2->setFocus(Qt::OtherFocusReason);
    AplicaPermissoesDatas();
    // The pre-label id is used for one box only, so the next box needs a new read.
    estado.vPreEtiquetasID = 0;
}

// ---- The generator of the last request ----

void TF_ImpressaoEtiquetas::VigiaGerador() {
    // The box number shown at once stays only when the box was recorded: once the request has ended the
    // list is read again, whatever became of the label.
    if (!m_vigiaGerador) {
        // A single timer is created on first use and restarted for each box. It checks the
        // generator every 100 ms.
        m_vigiaGerador = new QTimer(this);
        m_vigiaGerador->setInterval(100);
        connect(m_vigiaGerador, &QTimer::timeout, this, [this] {
            if (GeradorEmAndamento())
                return;
            m_vigiaGerador->stop();
            // The summary is reread once the generator stops running, inside EventGuard.
            platform::EventGuard::run([this] { AtualizaResumo(); });
        });
    }
    m_vigiaGerador->start();
}

bool TF_ImpressaoEtiquetas::GeradorEmAndamento() const {
    // No generator at all counts as not running.
    return v_gera_etiqueta && !v_gera_etiqueta->processoTerminado();
}

void TF_ImpressaoEtiquetas::TerminaGerador(bool aguardar) {
    if (!v_gera_etiqueta)
        return;
    v_gera_etiqueta->Terminate();
    // When aguardar is false, the generator is only asked to terminate, and the call returns at
    // once.
    if (aguardar)
        v_gera_etiqueta->aguardarTermino();
}

// ---- Recent boxes ----

ResumoCaixas* TF_ImpressaoEtiquetas::resumoCaixas() {
    if (!m_resumo) {
        // The summary and its grid hookup are built on first use, so the connection is made only
        // once.
        m_resumo = new ResumoCaixas(*grdResumo, this);
        // Moving in the list shows the slaughter lots of the selected box, when their summary is shown.
        connect(grdResumo, &QTableWidget::currentCellChanged, this, [this](int linha) {
            const QVariant id = m_resumo->idLoteEntrada(linha);
            // The lot summary is refreshed only while its panel is visible and the row has an
            // entry lot id.
            if (pnlResumoLote && !pnlResumoLote->isHidden() && !id.isNull())
                platform::EventGuard::run([this, id] { AtualizaResumoLote(id.toDouble()); });
        });
    }
    return m_resumo;
}

platform::CachedDataSet* TF_ImpressaoEtiquetas::Q_Resumo() {
    return resumoCaixas()->Q_Resumo();
}

void TF_ImpressaoEtiquetas::AtualizaResumo() {
    const bool etapas = linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() == 1;
    const double processo = etapas ? processoAtual() : 0;
    // Without an order, a null value goes to the summary in place of an order id.
    const QVariant ordem = estado.vIdTabelaPcP > 0 ? QVariant(qint64(estado.vIdTabelaPcP)) : QVariant();
    resumoCaixas()->abre(ordem, estado.nomeTerminal, processo);
}

// ---- Steps of the other parts of the weighing cycle, until they are in place ----

QList<TLoteAbate> TF_ImpressaoEtiquetas::LotesAbateInformados() {
    QList<TLoteAbate> lista;
    for (const LoteAbateCaixa& l : LotesAbateCaixa())
        if (l.quantidade_peca > 0)
            lista.append({l.id_lote_abate, l.quantidade_peca});
    return lista;
}
bool TF_ImpressaoEtiquetas::LotesAbateExigidos() {
    // Whether slaughter lots are required depends only on the product.
    return ProdutoExigeLoteAbate();
}
QVariant TF_ImpressaoEtiquetas::PalletAtual() const {
    return {};
}
bool TF_ImpressaoEtiquetas::PalletSemSaldo() const {
    return false;
}
void TF_ImpressaoEtiquetas::LerProximaPreEtiqueta() {}
QString TF_ImpressaoEtiquetas::LeituraPreEtiqueta() const {
    return {};
}
double TF_ImpressaoEtiquetas::QtdePecasPreEtiqueta() const {
    return 0;
}

} // namespace korva
