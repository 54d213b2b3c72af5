// The inputs of a weighing between the product entry and the confirmation: the tare subtracted from the
// scale's gross weight, the standard weight that replaces the scale, the pieces of the box and the
// production and print dates.
#include "U_ImpressaoEtiquetas.h"

#include "Lampada.h"
#include "RastreabilidadePecas.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "core/U_KORVA.h"
#include "core/U_MensagemPadrao.h"

#include "devices/U_BalancaEstacao.h"

#include <common/Abort.h>
#include <db/Query.h>
#include <serial/SerialConnection.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

namespace korva {

using platform::Query;
using platform::UiSeam;

namespace {

// Rounds to three decimals: 1.23456 becomes 1.235.
double arredonda(double peso) {
    return std::round(peso * 1000.0) / 1000.0;
}

// One row per product sequence with this code. A nonzero order tare replaces the package weight,
// and a sequence of 0 matches every sequence.
const QString kTara = QStringLiteral(
    "SELECT /*PRG# 4902*/ COALESCE(e.utiliza_embalagem_plastica, 0) AS utiliza_embalagem_plastica,\n"
    "       COALESCE(e.peso_embalagem_plastica, 0) AS peso_embalagem_plastica,\n"
    "       COALESCE(CASE WHEN COALESCE(i.tara_ordem_producao, 0) <> 0 THEN i.tara_ordem_producao\n"
    "                     ELSE e.peso END, 0) AS peso_embalagem,\n"
    "       COALESCE(p.quantidade_embalagem, 0) AS quantidade_embalagem,\n"
    "       COALESCE(p.embalagem_individual, 0) AS embalagem_individual,\n"
    "       COALESCE(p.embalagem_coletiva, 0) AS embalagem_coletiva,\n"
    "       COALESCE(i.tara_embalagem, 0) + COALESCE(i.tara_ordem_producao, 0) AS tara_embalagem_prg,\n"
    "       COALESCE(i.tara_embalagem,\n"
    "                peso_bruto_produto(p.sequencial_produto, 0, :p_qtd_pc, 1, i.tara_ordem_producao)\n"
    "                - COALESCE(CASE WHEN COALESCE(i.tara_ordem_producao, 0) <> 0 THEN "
    "i.tara_ordem_producao\n"
    "                                ELSE e.peso END, 0)) AS tara_embalagem,\n"
    "       peso_bruto_produto(p.sequencial_produto, 0, :p_qtd_pc, 1, 0) AS tara_total\n"
    "  FROM korva_ven.produto p\n"
    "  LEFT JOIN korva_ven.embalagem e ON e.id_embalagem = p.id_embalagem\n"
    "  LEFT JOIN korva_pcp.item_tabela_pcp i ON i.sequencial_produto = p.sequencial_produto\n"
    "        AND i.id_item_tabela_pcp = :id_item_tabela_pcp\n"
    " WHERE p.codigo_produto = :codigo_produto\n"
    "   AND (p.sequencial_produto = :sequencial_produto OR :sequencial_produto = 0)\n"
    " ORDER BY p.sequencial_produto");

// Reads one column from the employee row of the session user, with the username compared
// case-insensitively. Callers pass literal column names.
QVariant colunaFuncionario(const QString& coluna) {
    return Query::scalar(Query().database(),
                         QStringLiteral("SELECT /*PRG# 4902*/ %1 FROM korva_rh.funcionario "
                                        "WHERE UPPER(username) = UPPER(usuario_sessao())")
                             .arg(coluna));
}

} // namespace

// ---- Tare ----

void TF_ImpressaoEtiquetas::Atualiza_Tara() {
    // Every part of the tare starts at zero, so a product without details keeps only the recipient
    // tare.
    estado.p_tara = estado.p_pesoCarretilha = estado.p_pesoGancheira = 0;
    estado.peso_embalagem_externa = estado.tara_embalagem = estado.taraAgregada = 0;
    estado.peso_embalagem_agregado = 0;
    double desconto = 0;
    // Without loaded details, only the recipient and rods give the tare.
    if (detalheProduto.carregado) {
        // The pieces count while the operator may type them or the slaughter lots give them; otherwise
        // the last binding stays.
        if (VemticSpinEdit1->isEnabled() || !pnlLoteAbate->isHidden())
            estado.pecasTara = VemticSpinEdit1->value();
        // Text that is not a number binds -1 for the code.
        bool numero = false;
        const qint64 codigo = estado.codigo_produto_new.trimmed().toLongLong(&numero);
        Query q;
        q.setSql(kTara);
        // pecasTara keeps the last count while the pieces field is locked, so the product's
        // gross-weight function gets a stable count.
        q.bind(QStringLiteral("p_qtd_pc"), estado.pecasTara);
        q.bind(QStringLiteral("codigo_produto"), numero ? codigo : -1);
        // A sequence of 0 matches any sequence of the code, and the first row by sequence is used.
        q.bind(QStringLiteral("sequencial_produto"), detalheProduto.SEQUENCIAL_PRODUTO.toLongLong());
        q.bind(QStringLiteral("id_item_tabela_pcp"), detalheProduto.ID_ITEM_TABELA_PCP.toLongLong());
        q.exec();
        // Only the first row is read.
        if (q.next()) {
            estado.vUtilizaEmbalagemPlastica = q.value("utiliza_embalagem_plastica").toInt();
            estado.peso_embalagem_externa = q.value("peso_embalagem").toDouble();
            estado.tara_embalagem = q.value("tara_embalagem").toDouble();
            // With plastic packaging, the difference between the outer and the plastic weights is
            // taken off the tare. For example, 0.5 and 0.05 take off 0.45.
            if (estado.vUtilizaEmbalagemPlastica == 1) {
                estado.peso_embalagem_agregado = q.value("peso_embalagem_plastica").toDouble();
                estado.taraAgregada = estado.peso_embalagem_externa;
                // For example, outer 0.5 and plastic 0.05 give a discount of 0.45.
                desconto = estado.peso_embalagem_externa - estado.peso_embalagem_agregado;
            }
            // A positive programmed tare from the order item wins over the product's total tare.
            const double programada = q.value("tara_embalagem_prg").toDouble();
            // For example, with no programmed tare, a total tare of 1.2 and a discount of 0.45
            // give 0.75.
            estado.p_tara = (programada > 0 ? programada : q.value("tara_total").toDouble()) - desconto;
            edtTaraEmbalagem->setValue(estado.peso_embalagem_externa);
            edtTaraPlastica->setValue(q.value("peso_embalagem_plastica").toDouble());
            edtTaraIndividual->setValue(q.value("embalagem_individual").toDouble());
            edtTaraColetiva->setValue(q.value("embalagem_coletiva").toDouble());
        }
        // Bone-in pieces hang on a trolley, and on hooks when the product uses them.
        if (detalheProduto.texto(QStringLiteral("TIPO_CLASSIFICACAO")) == QLatin1String("CCO")) {
            // The product's own trolley tare wins when it is positive; otherwise the station
            // parameter is used.
            const double carretilha = detalheProduto.numero(QStringLiteral("TARA_CARRETILHA"));
            estado.p_pesoCarretilha = carretilha > 0 ? carretilha : parametros.tara_carretilha;
            // Hooks add their tare only when the product uses them and its classification is CCO.
            if (detalheProduto.inteiro(QStringLiteral("UTILIZA_GANCHEIRA")) == 1) {
                const double gancheira = detalheProduto.numero(QStringLiteral("TARA_GANCHEIRA"));
                estado.p_pesoGancheira = gancheira > 0 ? gancheira : parametros.tara_gancheira;
            }
        }
    }
    // Adds the trolley, hooks and recipient. For example, 0.75 + 0.3 + 0 + 0 gives 1.05.
    estado.p_tara = arredonda(estado.p_tara + estado.p_pesoCarretilha + estado.p_pesoGancheira +
                              estado.vTaraTotalRecipiente);
    // tara and p_tara hold the same value from here on.
    estado.tara = estado.p_tara;
    edtTaraCarretilha->setValue(estado.p_pesoCarretilha);
    edtTaraGancheira->setValue(estado.p_pesoGancheira);
    lblTara->setText(FormataPeso(estado.p_tara));
    // The labels and fields show the negative tare before the warning.
    if (estado.p_tara < 0) {
        UiSeam::warning(windowTitle(),
                        tr("O valor da tara não pode ser menor que zero! Verifique no cadastro do "
                           "produto os pesos das embalagens e taras cadastradas!"));
        // The Abort ends whatever entry or click called this, such as a product entry, a pieces
        // exit or a recipient change.
        throw platform::Abort();
    }
}

// ---- Recipients and rods ----

void TF_ImpressaoEtiquetas::SelecionaRecipiente() {
    // The focus moves only when the recipient list can be used.
    if (cmbRecipiente->isEnabled())
        cmbRecipiente->setFocus(Qt::OtherFocusReason);
}

// Sets up the recipient panel for the product in the field, then recomputes the tare.
void TF_ImpressaoEtiquetas::AtualizaPainelTaraRecipiente() {
    const QString produto = Edit2->text().trimmed();
    bool numero = false;
    const qint64 codigo = produto.toLongLong(&numero);
    Query p;
    p.setSql(QStringLiteral("SELECT /*PRG# 4902*/ utiliza_recipiente_industrial, tara_vara\n"
                            "  FROM korva_ven.produto WHERE codigo_produto = :codigo_produto\n"
                            " ORDER BY sequencial_produto"));
    p.bind(QStringLiteral("codigo_produto"), numero ? codigo : -1);
    p.exec();
    // Only the first row of the code decides whether recipients are used.
    const bool usa = p.next() && p.value("utiliza_recipiente_industrial").toInt() == 1;
    painelRecipienteVisivel = usa;
    cmbRecipiente->setEnabled(usa);
    edtVaras->setEnabled(usa);
    B_Tara->setEnabled(usa);
    // Rods weigh nothing when recipients are not used.
    estado.vtaraVara = usa ? p.value("tara_vara").toDouble() : 0;
    if (usa) {
        // The list is refilled each time but keeps the recipient chosen before. When that
        // recipient is gone, the first one is used.
        const QVariant atual = cmbRecipiente->currentData();
        cmbRecipiente->clear();
        Query r;
        r.setSql(QStringLiteral("SELECT /*PRG# 4902*/ codigo, descricao, peso, id_recipiente_industrial\n"
                                "  FROM korva_pcp.recipiente_industrial ORDER BY codigo"));
        r.exec();
        while (r.next()) {
            cmbRecipiente->addItem(r.value("descricao").toString(), r.value("codigo"));
            const int i = cmbRecipiente->count() - 1;
            cmbRecipiente->setItemData(i, r.value("peso"), Qt::UserRole + 1);
            cmbRecipiente->setItemData(i, r.value("id_recipiente_industrial"), Qt::UserRole + 2);
        }
        // findData returns -1 when nothing matches, and qMax turns that into the first item.
        cmbRecipiente->setCurrentIndex(qMax(0, cmbRecipiente->findData(atual)));
        // The last box of the day of this line and product gives the rods and the recipient.
        const QDate hoje = DataHoraServidor().date();
        // The newest box of today for this line and product sets the rods and the recipient.
        // Without one, the choice above stays.
        Query u;
        u.setSql(QStringLiteral(
            "SELECT /*PRG# 4902*/ l.qtde_vara, l.id_recipiente_industrial\n"
            "  FROM korva_pcp.lote_entrada l\n"
            "  JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto\n"
            " WHERE l.id_linha_producao = :id_linha_producao AND p.codigo_produto = :codigo_produto\n"
            "   AND l.data_producao >= :hoje AND l.data_producao < :amanha\n"
            " ORDER BY l.id_lote_entrada DESC LIMIT 1"));
        u.bind(QStringLiteral("id_linha_producao"), linha(QStringLiteral("ID_LINHA_PRODUCAO")).toInt());
        u.bind(QStringLiteral("codigo_produto"), codigo);
        // Today is the server's day, from its midnight to the next midnight.
        u.bind(QStringLiteral("hoje"), hoje.startOfDay());
        u.bind(QStringLiteral("amanha"), hoje.addDays(1).startOfDay());
        u.exec();
        if (u.next()) {
            edtVaras->setValue(u.value("qtde_vara").toInt());
            // The recipient is looked up by its id, stored in role +2. Role +1 holds its weight.
            const int i = cmbRecipiente->findData(u.value("id_recipiente_industrial"), Qt::UserRole + 2);
            if (i >= 0)
                cmbRecipiente->setCurrentIndex(i);
        }
    }
    AtualizaTaraRecipiente();
}

// With the panel shown, the rods tare plus the recipient weight becomes the extra tare.
void TF_ImpressaoEtiquetas::AtualizaTaraRecipiente() {
    if (painelRecipienteVisivel) {
        // For example, 4 rods at 0.25 give 1.0.
        const double varas = edtVaras->value() * estado.vtaraVara;
        const double recipiente = cmbRecipiente->currentData(Qt::UserRole + 1).toDouble();
        estado.vTaraTotalVara = arredonda(varas);
        // With a recipient of 2.5, the total is 3.5.
        estado.vTaraTotalRecipiente = arredonda(varas + recipiente);
        cmbRecipiente->setToolTip(FormataPeso(recipiente));
        edtVaras->setToolTip(FormataPeso(varas));
    } else {
        // A hidden panel adds nothing and sets the rods count back to 0.
        estado.vTaraTotalRecipiente = estado.vTaraTotalVara = 0;
        edtVaras->setValue(0);
    }
    Atualiza_Tara();
}

// ---- Standard weight ----

bool TF_ImpressaoEtiquetas::PesagemAutomaticaPadrao(bool entradaProduto) const {
    // Tells whether CheckBox2 should start ticked, going by the login area and the station's
    // automatic-printing settings.
    const QString area = m_login.v_origem;
    if (area == QLatin1String("D") || area == QLatin1String("E"))
        return parametros.impressao_automatica_producao == 1;
    if (area == QLatin1String("M") || (area == QLatin1String("I") && entradaProduto))
        return parametros.impressao_automatica_miudos == 1;
    if (area == QLatin1String("T"))
        return parametros.impressao_automatica_tendal == 1;
    return false;
}

// Sets the standard-weight options from the product's type: A (automatic), V (variable), or
// anything else.
void TF_ImpressaoEtiquetas::AjustaOpcoesPesoPadrao(bool entradaProduto) {
    const bool consultada = balanca->parametroPeriferico.protocoloBalancaPrix == 1;
    const bool permite = detalheProduto.inteiro(QStringLiteral("PERMITE_PESO_PADRAO")) == 1;
    const QString tipo = detalheProduto.texto(QStringLiteral("TIPO_PESO_PADRAO"));
    const bool automatico = permite && tipo == QLatin1String("A");
    // The employee's own permission is read again on each call. A product marked with leftover lot
    // 1 cannot use the automatic type.
    const bool aplica = colunaFuncionario(QStringLiteral("utiliza_peso_padrao")).toInt() == 1 &&
                        detalheProduto.carregado && !(automatico && estado.loteSobra == 1);
    // Type A ticks the standard weight and runs the click's steps.
    if (aplica && automatico) {
        CheckBox5->setVisible(true);
        // Only ticked here when it was not ticked before, so CheckBox5Click is not run twice.
        if (!CheckBox5->isChecked()) {
            CheckBox5->setChecked(true);
            CheckBox5Click();
        }
        // A portioned label keeps the standard weight ticked. Printing stays possible unless the
        // scale is a queried one.
        if (estado.leituraEtiquetaPorcionado) {
            CheckBox5->setEnabled(false);
            CheckBox2->setEnabled(!consultada);
        } else {
            CheckBox5->setEnabled(true);
            CheckBox2->setEnabled(false);
            CheckBox2->setChecked(false);
        }
        CheckBox1->setEnabled(true);
        cbPesoPadraoVariavel->setChecked(false);
        cbPesoPadraoVariavel->setVisible(false);
        return;
    }
    // Type V drops the fixed standard weight and shows the variable option ticked and locked.
    if (aplica && tipo == QLatin1String("V")) {
        DesmarcaPesoPadrao();
        CheckBox5->setEnabled(false);
        CheckBox5->setVisible(false);
        CheckBox2->setEnabled(!consultada);
        // Auto print follows the area rules, except with a queried scale.
        CheckBox2->setChecked(!consultada && PesagemAutomaticaPadrao(entradaProduto));
        CheckBox1->setEnabled(false);
        cbPesoPadraoVariavel->setChecked(true);
        cbPesoPadraoVariavel->setVisible(true);
        cbPesoPadraoVariavel->setEnabled(false);
        return;
    }
    // Any other type, or no permission, removes the standard weight.
    DesmarcaPesoPadrao();
    CheckBox5->setEnabled(false);
    CheckBox2->setEnabled(!consultada);
    // A queried scale never auto prints.
    if (consultada) {
        CheckBox2->setChecked(false);
    } else if (Edit2->isEnabled() && (estado.codigo_produto_new != estado.codigo_produto_old ||
                                      estado.id_item_tabela_pcp_new != estado.id_item_tabela_pcp_old)) {
        // The auto print option is reset only when the product or the order item changed, so the
        // operator's choice stays for the same product.
        CheckBox2->setChecked(PesagemAutomaticaPadrao(true));
    }
    CheckBox1->setEnabled(false);
    CheckBox1->setChecked(false);
    cbPesoPadraoVariavel->setChecked(false);
    cbPesoPadraoVariavel->setVisible(false);
}

// Unticks the standard weight and runs the same steps as the operator's click. Nothing happens
// when it is already unticked.
void TF_ImpressaoEtiquetas::DesmarcaPesoPadrao() {
    // Unticked by the options, the standard weight goes as the operator's click takes it away: its edit,
    // its figures and the scale switch; the next product is never labelled with this one's weight.
    if (!CheckBox5->isChecked())
        return;
    CheckBox5->setChecked(false);
    CheckBox5Click();
}

// The same steps run for the operator's click and for the option code. The tare is refreshed
// first, because the gross weight depends on it.
void TF_ImpressaoEtiquetas::CheckBox5Click() {
    // May throw Abort for a negative tare before any option changes.
    Atualiza_Tara();
    const bool consultada = balanca->parametroPeriferico.protocoloBalancaPrix == 1;
    const bool arquivo = !arquivoBalanca().isEmpty();
    // Ticked: the scale switch and auto print go off, and the weight comes from the standard
    // weight.
    if (CheckBox5->isChecked()) {
        ndtPesoPadrao->setVisible(true);
        mostrarConfirmacao(false);
        // The scale switch goes off and cannot be used while the standard weight is on.
        b_Liga->setChecked(false);
        b_Liga->setEnabled(false);
        CheckBox2->setEnabled(false);
        CheckBox2->setChecked(false);
        AtualizaPesoPadrao();
        // Without a scale file, reading stops while the standard weight is used.
        if (!arquivo)
            estado.pesagemAtiva = false;
        if (ndtPesoPadrao->isVisible())
            ndtPesoPadrao->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Unticked: the weight edit and the labels go to zero, and the scale takes over again.
    ndtPesoPadrao->setVisible(false);
    ndtPesoPadrao->setValue(0);
    lblPesoBruto->setText(FormataPeso(0));
    lblPesoLiq->setText(FormataPeso(0));
    // The scale switch comes back on.
    b_Liga->setChecked(true);
    b_Liga->setEnabled(true);
    CheckBox2->setEnabled(!consultada);
    mostrarConfirmacao(false);
    // Without a scale file, the scale reading resumes with an empty buffer, so nothing from before
    // is taken.
    if (!arquivo) {
        estado.pesagemAtiva = true;
        LimpaBufferBalanca();
    }
    // Auto print is set again by the area rules, as for a product entry.
    CheckBox2->setChecked(!consultada && PesagemAutomaticaPadrao(true));
}

// Only works when the standard weight is ticked and the product details are loaded.
void TF_ImpressaoEtiquetas::AtualizaPesoPadrao() {
    if (!CheckBox5->isChecked() || !detalheProduto.carregado)
        return;
    // For a portioned label, the label's net weight plus this station's tare gives the gross. The
    // edit is hidden, because the label fixes the weight.
    if (estado.leituraEtiquetaPorcionado) {
        // The label brings its net weight; the gross weight adds this station's tare.
        estado.etiquetaPorcionado.pesoBruto =
            arredonda(estado.etiquetaPorcionado.pesoLiquido + estado.p_tara);
        // For example, net 10 and tare 1.05 give 11.05.
        ndtPesoPadrao->setValue(estado.etiquetaPorcionado.pesoBruto);
        ndtPesoPadrao->setVisible(false);
        // The recorded weight is the label's net weight, not the gross.
        estado.Peso_Gravar = estado.etiquetaPorcionado.pesoLiquido;
        return;
    }
    ndtPesoPadrao->setVisible(true);
    const double liquido = detalheProduto.PESO_LIQUIDO.toDouble();
    // For example, a net weight of 10 and a tare of 1.05 give 11.05.
    const double bruto = arredonda(liquido + estado.p_tara);
    ndtPesoPadrao->setValue(bruto);
    estado.Peso_Gravar = liquido;
    lblPesoBruto->setText(FormataPeso(bruto));
    lblPesoLiq->setText(FormataPeso(liquido));
}

// Hides the confirmation while the operator edits the weight.
void TF_ImpressaoEtiquetas::ndtPesoPadraoEnter() {
    mostrarConfirmacao(false);
}

// Turns the gross weight typed by the operator into the weight to record.
void TF_ImpressaoEtiquetas::ndtPesoPadraoExit() {
    const double valor = ndtPesoPadrao->value();
    // Any value other than 0 shows the confirmation, even when the standard weight is off.
    mostrarConfirmacao(valor != 0);
    // Zero, negative values, or no standard weight leave the recorded weight unchanged.
    if (!CheckBox5->isChecked() || valor <= 0)
        return;
    // For example, a gross of 12 and a tare of 1.05 record 10.95.
    estado.Peso_Gravar = arredonda(valor - estado.p_tara);
    // With plastic packaging, the gross shown swaps the plastic weight for the full outer weight.
    // For example, 12 - 0.05 + 0.5 gives 12.45.
    const double bruto = estado.vUtilizaEmbalagemPlastica == 1
                             ? arredonda(valor - estado.peso_embalagem_agregado + estado.taraAgregada)
                             : valor;
    lblPesoBruto->setText(FormataPeso(bruto));
    lblPesoLiq->setText(FormataPeso(estado.Peso_Gravar));
}

// ---- Pieces ----

void TF_ImpressaoEtiquetas::PecasPadrao() {
    // Sets the default pieces for the product and decides whether the operator may type them.
    int pecas = 1;
    bool gravavel = false;
    // Only counts when the slaughter-lot panel is shown.
    const bool lotesAbate =
        detalheProduto.inteiro(QStringLiteral("LOTE_ABATE_ETIQUETA")) == 1 && !pnlLoteAbate->isHidden();
    // The order of checks decides: internal labels give 1, then a portioned label's pieces, then 0
    // for slaughter lots, then the line's typed count, and 1 otherwise.
    if (detalheProduto.inteiro(QStringLiteral("EXIGE_ETIQUETA_INTERNA")) == 1) {
        pecas = 1;
    } else if (estado.leituraEtiquetaPorcionado) {
        pecas = estado.etiquetaPorcionado.quantidadePeca;
    } else if (lotesAbate) {
        pecas = 0; // the slaughter lots give the pieces
    } else if (linha(QStringLiteral("INFORMAR_QTDE_PECAS")).toInt() != 0) {
        // The limits are read as decimals and rounded.
        const int minimo = qRound(detalheProduto.QTD_MINIMA_PECAS.toDouble());
        const int maximo = qRound(detalheProduto.QTD_MAXIMA_PECAS.toDouble());
        // Equal positive limits fix the count; for example, 6 and 6 give 6. Any other pair, such
        // as 4 and 6, uses the package quantity.
        pecas = minimo <= 0 || maximo <= 0 || minimo != maximo
                    ? detalheProduto.inteiro(QStringLiteral("QUANTIDADE_EMBALAGEM"))
                    : maximo;
        gravavel = true;
    }
    // Blocked so that setting the default does not stop the weighing.
    const QSignalBlocker bloqueio(VemticSpinEdit1);
    VemticSpinEdit1->setValue(pecas);
    VemticSpinEdit1->setReadOnly(!gravavel);
    pintaCampo(VemticSpinEdit1, gravavel);
    // Records the product whose default is set, so EntradaProdutoNovo does not set it again for
    // the same product.
    estado.codigoProdutoPecasPadrao = estado.codigo_produto_new;
}

// The pieces field refuses the focus while no product is given, and sends the operator back to the
// product.
void TF_ImpressaoEtiquetas::VemticSpinEdit1Enter() {
    if (!Edit2->text().trimmed().isEmpty())
        return;
    ExibeMensagemPadrao(tr("Operação não permitida!\nInforme o produto que será produzido."), 15, false);
    if (Edit2->isEnabled())
        Edit2->setFocus(Qt::OtherFocusReason);
}

// Any change of pieces stops the weighing and turns off confirmation until the weighing resumes.
void TF_ImpressaoEtiquetas::VemticSpinEdit1Change() {
    estado.pesagemAtiva = false;
    BitBtn3->setEnabled(false);
    LimpaBufferBalanca();
    // The details are loaded for a product still missing them.
    if (!detalheProduto.carregado && !Edit2->text().trimmed().isEmpty())
        AbreDetalhesProduto();
}

// For example, with limits 4 and 6, 3 is outside. 0 is always accepted.
bool TF_ImpressaoEtiquetas::PecasNoIntervalo() const {
    const int pecas = VemticSpinEdit1->value();
    // Both limits are rounded to whole pieces before comparing.
    return (qRound(detalheProduto.QTD_MINIMA_PECAS.toDouble()) <= pecas &&
            pecas <= qRound(detalheProduto.QTD_MAXIMA_PECAS.toDouble())) ||
           pecas == 0;
}

bool TF_ImpressaoEtiquetas::VerificaPecas() {
    // Out of the item's range is refused only when the production lot validates pieces.
    if (PecasNoIntervalo() || estado.valida_qtde_peca != 1)
        return true;
    // The message shows the item's range, rounded.
    TF_ImpressaoEtiquetasMensagem::mostra(
        tr("A quantidade de peças informada está fora do intervalo configurado em Programação "
           "de Produção - Detalhes Programação de Produção - Aba - Produtos a Produzir (%1 a %2) !")
            .arg(qRound(detalheProduto.QTD_MINIMA_PECAS.toDouble()))
            .arg(qRound(detalheProduto.QTD_MAXIMA_PECAS.toDouble())),
        QColor(Qt::red), false, 13);
    return false;
}

// Leaving the pieces field refreshes the tare, which can depend on the pieces, then checks the
// range.
void TF_ImpressaoEtiquetas::VemticSpinEdit1Exit() {
    if (Edit2->text().trimmed().isEmpty())
        return;
    // May throw Abort for a negative tare.
    Atualiza_Tara();
    // When the range check fails, the weighing stays off.
    if (!VerificaPecas()) {
        // For slaughter-lot labels the count goes back to 0; otherwise the focus stays in the
        // pieces field.
        if (detalheProduto.inteiro(QStringLiteral("LOTE_ABATE_ETIQUETA")) == 1)
            VemticSpinEdit1->setValue(0);
        else
            VemticSpinEdit1->setFocus(Qt::OtherFocusReason);
        estado.pesagemAtiva = false;
        return;
    }
    // A count inside the range refreshes the standard-weight labels.
    if (PecasNoIntervalo()) {
        if (CheckBox5->isChecked()) {
            if (estado.leituraEtiquetaPorcionado) {
                lblPesoBruto->setText(FormataPeso(estado.etiquetaPorcionado.pesoBruto));
                lblPesoLiq->setText(FormataPeso(estado.etiquetaPorcionado.pesoLiquido));
            } else {
                lblPesoBruto->setText(FormataPeso(ndtPesoPadrao->value()));
                lblPesoLiq->setText(FormataPeso(arredonda(ndtPesoPadrao->value() - estado.p_tara)));
            }
        }
        // The scale switch turns on for auto printing on a station without parameters.
        if (CheckBox2->isChecked() && !estado.parametrizado)
            b_Liga->setChecked(true);
    }
    RetomaPesagem();
}

// ---- Dates ----

bool TF_ImpressaoEtiquetas::DataImpressaoBloqueada() const {
    // Area T may always change the print date. Other areas may only when the line allows changing
    // the print date.
    return m_login.v_origem != QLatin1String("T") &&
           linha(QStringLiteral("PERMITE_ALT_DT_IMPRES_SD_PRD")).toInt() == 0;
}

// Works out the production date and, unless the date is fixed, the print date.
void TF_ImpressaoEtiquetas::CalculaDatas() {
    const bool tendal = m_login.v_origem == QLatin1String("T");
    // When changing is not allowed, both date options are unticked, locked and hidden.
    if (DataImpressaoBloqueada()) {
        for (QCheckBox* c : {Checkbox_Data, cbDataFixa}) {
            c->setChecked(false);
            c->setEnabled(false);
            c->setVisible(false);
        }
    } else {
        Checkbox_Data->setVisible(true);
        cbDataFixa->setVisible(true);
        // The fixed-date option follows the print-date option's enabled state.
        cbDataFixa->setEnabled(Checkbox_Data->isEnabled());
    }
    // The production day is the default for both dates.
    QDate producao = DiaProducao();
    const QDate producaoItem = detalheProduto.data(QStringLiteral("DATA_PRODUCAO"));
    // Outside area T, the item's production date replaces the default when it is valid.
    if (!tendal && producaoItem.isValid())
        producao = producaoItem;
    estado.data_producao = producao;
    // A fixed date keeps the date already in the edit.
    if (!cbDataFixa->isChecked()) {
        QDate impressao = producao;
        const QDate etiqueta = detalheProduto.data(QStringLiteral("DATA_ETIQUETA"));
        const QDate abate = detalheProduto.DATA_ABATE.toDate();
        // Outside area T, the print date comes from the first valid source: the label date, then
        // the item's production date, then the slaughter date when that flag is on.
        if (!tendal) {
            if (etiqueta.isValid())
                impressao = etiqueta;
            else if (producaoItem.isValid())
                impressao = producaoItem;
            else if (estado.DataProducaoDataAbate && abate.isValid())
                impressao = abate;
        }
        // Blocked, so that setting the date does not clear the scale buffer.
        const QSignalBlocker bloqueio(VemticDateTimeEdit1);
        VemticDateTimeEdit1->setDate(impressao);
    }
    // p_data always follows what the edit shows, even when the date is fixed.
    estado.p_data = VemticDateTimeEdit1->date();
}

// Gives outside callers the date permission steps.
void TF_ImpressaoEtiquetas::AplicaPermissoesDatas() {
    PermissoesData();
}

// Sets the traceability box and the print-date rights for the current product.
void TF_ImpressaoEtiquetas::PermissoesData() {
    gbRastreabilidade->setVisible(estado.utilizaControlePC);
    if (detalheProduto.carregado) {
        try {
            rastreabilidade->abre(detalheProduto.ID_ITEM_TABELA_PCP, estado.codigo_produto_new);
        } catch (const std::exception&) {
            // The figures are information; the weighing goes on without them.
        }
    }
    // The employee's right is read again on each call.
    estado.permite_alterar_data_impressa =
        colunaFuncionario(QStringLiteral("permite_alterar_data_impressa")).toInt() == 1;
    // The date is open only with no label date from the order, with the employee's right, without
    // the slaughter-date flag and without a portioned label.
    if (DataImpressaoBloqueada())
        Checkbox_Data->setEnabled(false);
    else
        Checkbox_Data->setEnabled(estado.data_etiqueta_informada_op.isNull() &&
                                  estado.permite_alterar_data_impressa && !estado.DataProducaoDataAbate &&
                                  !estado.leituraEtiquetaPorcionado);
    // The option is ticked exactly when it can be used.
    Checkbox_Data->setChecked(Checkbox_Data->isEnabled());
    // Called directly because toggled does not fire when the ticked state stays the same. This way
    // the edit and the fixed date always follow it.
    Checkbox_DataClick();
    // Blocked, so that the dates set below do not clear the scale buffer.
    const QSignalBlocker bloqueio(VemticDateTimeEdit1);
    // A portioned label fixes the date to its own production date.
    if (estado.leituraEtiquetaPorcionado) {
        VemticDateTimeEdit1->setDate(estado.etiquetaPorcionado.dataProducao);
        VemticDateTimeEdit1->setEnabled(false);
        cbDataFixa->setChecked(true);
    } else if (estado.DataProducaoDataAbate) {
        // When the slaughter date is invalid, the server's today is used.
        const QDate abate = detalheProduto.DATA_ABATE.toDate();
        VemticDateTimeEdit1->setDate(abate.isValid() ? abate : DataHoraServidor().date());
    }
    estado.p_data = VemticDateTimeEdit1->date();
}

// The print-date edit and the fixed-date option open and close together.
void TF_ImpressaoEtiquetas::Checkbox_DataClick() {
    const bool marcado = Checkbox_Data->isChecked();
    VemticDateTimeEdit1->setEnabled(marcado);
    cbDataFixa->setEnabled(marcado);
}

// Leaving the date edit resumes weighing, then checks that the date is not in the future.
void TF_ImpressaoEtiquetas::VemticDateTimeEdit1Exit() {
    RetomaPesagem();
    // Without a scale file, readings taken before the change are dropped.
    if (arquivoBalanca().isEmpty())
        LimpaBufferBalanca();
    const QDate hoje = DataHoraServidor().date();
    // The check uses the server's date, so the station's own clock does not matter.
    if (VemticDateTimeEdit1->date() > hoje) {
        UiSeam::critical(windowTitle(), tr(" Data Não Pode Ser Maior Que A Atual !"));
        VemticDateTimeEdit1->setDate(hoje);
        estado.p_data = hoje;
        throw platform::Abort();
    }
    estado.p_data = VemticDateTimeEdit1->date();
}

// The expiry date of the box starts from the print date.
QDate TF_ImpressaoEtiquetas::DataValidadeCaixa() const {
    const QDate impressao = estado.p_data;
    const int dias = qRound(detalheProduto.DIAS_VALIDADE.toDouble());
    // Area T always counts the validity days, even when they are zero.
    if (m_login.v_origem == QLatin1String("T"))
        return impressao.addDays(dias);
    // Otherwise the first source that applies gives the date: the item's expiry date, then its
    // positive days, then the product's days.
    const QDate validade = detalheProduto.DATA_VALIDADE.toDate();
    if (validade.isValid())
        return validade;
    if (dias > 0)
        return impressao.addDays(dias);
    // The product's days are read from the product row. A null value converts to 0, which gives
    // the print date.
    const QVariant doProduto =
        BuscaCampo(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("DIAS_VALIDADE"),
                   QStringLiteral("SEQUENCIAL_PRODUTO"), detalheProduto.SEQUENCIAL_PRODUTO);
    return impressao.addDays(doProduto.toInt());
}

// Returns an invalid date when there is no freezing date.
QDate TF_ImpressaoEtiquetas::DataCongelamentoCaixa() const {
    const int dias = qRound(detalheProduto.DIAS_CONGELAMENTO.toDouble());
    // Area T and zero or negative days give no freezing date.
    if (m_login.v_origem == QLatin1String("T") || dias <= 0)
        return {};
    return estado.p_data.addDays(dias);
}

// ---- Weighing ----

void TF_ImpressaoEtiquetas::RetomaPesagem() {
    // With a scale file, this leaves the weighing state unchanged.
    if (arquivoBalanca().isEmpty())
        estado.pesagemAtiva = true;
}

} // namespace korva
