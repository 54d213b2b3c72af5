// The station's controls and their layout: a screen read from a distance all day, by keyboard only.
#include "FiguraPeso.h"
#include "Lampada.h"
#include "RastreabilidadePecas.h"
#include "U_ImpressaoEtiquetas.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "integration/IndicadorContingencia.h"

#include <db/CachedDataSet.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/EventGuard.h>
#include <widgets/LineEdit.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

using platform::guarded;

namespace {

// Names the widget and hands back the same pointer with its own type, so a widget can be created,
// named and stored in one expression. Dispoe and resizeEvent later find "pnlCentro", "gbProduto",
// "pnlPesos" and "pnlOpcoes" by these names.
template <typename W> W* nomeia(W* w, const char* nome) {
    w->setObjectName(QLatin1String(nome));
    return w;
}

QLabel* rotulo(const QString& texto, QWidget* pai, const char* nome = nullptr) {
    auto* l = new QLabel(texto, pai);
    // A null name leaves the label unnamed. Rotulos that are never looked up, such as the caption
    // labels, pass none.
    if (nome)
        l->setObjectName(QLatin1String(nome));
    return l;
}

QFrame* painel(QWidget* pai, const char* nome) {
    auto* f = nomeia(new QFrame(pai), nome);
    // A frameless QFrame that serves only as a named container for a row of controls.
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

// Builds a weight entry field: three decimals from 0 to 9999.999, with no step arrows and
// right-aligned digits. The C locale makes the decimal separator a point whatever the system
// locale is. It is also used for ndtPesoPadrao.
QDoubleSpinBox* campoTara(QWidget* pai, const char* nome) {
    auto* s = nomeia(new QDoubleSpinBox(pai), nome);
    s->setDecimals(3);
    s->setRange(0, 9999.999);
    s->setLocale(QLocale::c());
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    s->setAlignment(Qt::AlignRight);
    return s;
}

// One weight figure: a caption over a large number on a dark panel.
QFrame* quadroPeso(QWidget* pai, const QString& titulo, QLabel*& figura, const char* nome) {
    auto* quadro = new QFrame(pai);
    // The "papel" property is what the style sheet in AplicaEstilo selects on; changing its value
    // changes the look.
    quadro->setProperty("papel", QStringLiteral("quadroPeso"));
    // The three panels share the row equally, whatever their captions and figures ask for.
    quadro->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* v = new QVBoxLayout(quadro);
    v->setContentsMargins(10, 4, 10, 4);
    v->setSpacing(0);
    auto* t = rotulo(titulo, quadro);
    t->setProperty("papel", QStringLiteral("tituloPeso"));
    // The caller's pointer, for example lblPesoBruto, is set through the reference to the new
    // FiguraPeso. The figure starts out showing FormataPeso(0).
    figura = nomeia(new FiguraPeso(FormataPeso(0), quadro), nome);
    figura->setProperty("papel", QStringLiteral("figuraPeso"));
    v->addWidget(t);
    // Stretch 1 gives the figure all the height the caption leaves.
    v->addWidget(figura, 1);
    return quadro;
}

QPushButton* botaoFuncao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = nomeia(new QPushButton(texto, pai), nome);
    b->setProperty("papel", QStringLiteral("funcao"));
    b->setFocusPolicy(Qt::NoFocus); // the keys drive them; the focus stays on the entry
    // Expanding horizontally, so the function buttons share the bar's width.
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

} // namespace

// Builds the widgets in a fixed order. The selection and information bands are added to the body
// layout right away. The centre widget and the function bar are only parented here; Dispoe lays
// them out, and it must run after this method.
void TF_ImpressaoEtiquetas::CriaControles() {
    CriaBarraSuperior();
    auto* centro = new QWidget(body());
    centro->setObjectName(QStringLiteral("pnlCentro"));
    CriaSelecao(body());
    CriaProduto(centro);
    CriaPesagem(centro);
    CriaTaras(centro);
    CriaListas(centro);
    CriaBarraFuncoes();

    TimerEtiquetaLida = nomeia(new QTimer(this), "TimerEtiquetaLida");
    // The 4000 ms timer is created but not started here. LigaSinais connects its timeout.
    TimerEtiquetaLida->setInterval(4000);
}

void TF_ImpressaoEtiquetas::CriaBarraSuperior() {
    // In front of "&Sair", in reading order.
    QAction* sair = ToolBar1->actions().value(0);
    auto botao = [this, sair](const char* nome, const QString& texto) {
        auto* b = nomeia(new QToolButton(ToolBar1), nome);
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Each button is inserted in front of the same action, so the four keep the order in which
        // they are created, all ahead of it.
        ToolBar1->insertWidget(sair, b);
        return b;
    };
    B_SaldoProducao = botao("B_SaldoProducao", tr("Saldo &Produção"));
    btnEtqPallet = botao("btnEtqPallet", tr("Etiqueta Palle&t"));
    btnCarregarGRF = botao("btnCarregarGRF", tr("&Carregar GRF"));
    // The "<F9>" in the caption only advertises the key. TrataTecla calls btnLerPreEtiquetaClick
    // on plain F9 regardless of this button.
    btnLerPreEtiqueta = botao("btnLerPreEtiqueta", tr("<F9> &Ler Pré-Etiqueta"));
    B_SaldoProducao->setToolTip(tr("Saldo da ordem de produção do produto"));
    // Shown once the order's layouts are known.
    MostraBotaoBarra(btnCarregarGRF, false);
}

// The tool bar shows its widgets by their actions at every layout; the widget follows at once.
void TF_ImpressaoEtiquetas::MostraBotaoBarra(QToolButton* botao, bool visivel) {
    // QToolBar shows and hides an inserted widget through its action when it lays out again.
    // Hiding only the widget would therefore be undone, so the matching action is hidden too. The
    // widget itself is set as well, so the change takes effect at once.
    const QList<QAction*> acoes = ToolBar1->actions();
    for (QAction* a : acoes)
        if (ToolBar1->widgetForAction(a) == botao)
            a->setVisible(visivel);
    botao->setVisible(visivel);
}

void TF_ImpressaoEtiquetas::CriaSelecao(QWidget* pai) {
    auto* faixa = painel(pai, "pnlSelecao");
    auto* h = new QHBoxLayout(faixa);
    h->setContentsMargins(0, 0, 0, 0);

    lblLinha = rotulo(tr("Linha"), faixa, "lblLinha");
    DBLookupComboBox2 = nomeia(new platform::DBLookupComboBox(faixa), "DBLookupComboBox2");
    // The line list is fed from m_login.Q_Linha, with the ID and description columns named here.
    DBLookupComboBox2->setListSource(m_login.Q_Linha, QStringLiteral("ID_LINHA_PRODUCAO"),
                                     QStringLiteral("DESCRICAO"));
    DBLookupComboBox2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The buddy lets the label pass focus to the combo. Where a caption carries a mnemonic, such
    // as "O&rdem", Alt+R focuses its field, because TrataTecla lets Alt+letter keys through to the
    // base form.
    lblLinha->setBuddy(DBLookupComboBox2);

    pnlProcesso = painel(faixa, "pnlProcesso");
    auto* hp = new QHBoxLayout(pnlProcesso);
    hp->setContentsMargins(0, 0, 0, 0);
    auto* lblProc = rotulo(tr("Processo"), pnlProcesso, "lblProcessoDetalhe");
    cmbProcessoDetalhe = nomeia(new platform::DBLookupComboBox(pnlProcesso), "cmbProcessoDetalhe");
    cmbProcessoDetalhe->setListSource(m_login.Q_Processo, QStringLiteral("ID_PROCESSO"),
                                      QStringLiteral("DESCRICAO_PROCESSO"));
    lblProc->setBuddy(cmbProcessoDetalhe);
    hp->addWidget(lblProc);
    hp->addWidget(cmbProcessoDetalhe, 1);

    lblBalanca = rotulo(tr("Balança"), faixa, "lblBalanca");
    comboBalanca = nomeia(new QComboBox(faixa), "cmbBalanca");
    lblBalanca->setBuddy(comboBalanca);
    // The scale lamp is created with a green colour and sized in resizeEvent.
    StatusBalanca = nomeia(new Lampada(QColor(0, 200, 60), faixa), "StatusBalanca");
    StatusBalanca->setToolTip(tr("Balança conectada"));

    auto* lblPrioridade = rotulo(tr("O&rdem"), faixa, "lblPrioridadeOP");
    cmbPrioridadeOP = nomeia(new QComboBox(faixa), "cmbPrioridadeOP");
    // The order combo starts disabled and reserves room for 14 characters.
    cmbPrioridadeOP->setEnabled(false);
    cmbPrioridadeOP->setMinimumContentsLength(14);
    lblPrioridade->setBuddy(cmbPrioridadeOP);

    pnlEtiqueta = painel(faixa, "pnlEtiqueta");
    auto* he = new QHBoxLayout(pnlEtiqueta);
    he->setContentsMargins(0, 0, 0, 0);
    edtEtiqueta = nomeia(new platform::LineEdit(pnlEtiqueta), "edtEtiqueta");
    // The "(F7)" in the caption matches TrataTecla, which focuses edtEtiqueta on F7 only while
    // pnlEtiqueta is visible and the field is enabled.
    auto* lblEtq = rotulo(tr("Etiqueta O.P(F7)"), pnlEtiqueta, "lblEtiquetaOP");
    lblEtq->setBuddy(edtEtiqueta);
    he->addWidget(lblEtq);
    he->addWidget(edtEtiqueta);

    h->addWidget(lblLinha);
    // The spare width is split among the stretched items by factor: 3 + 2 + 2 + 2 + 2 = 11, so the
    // line combo gets 3/11 of it and each of the others 2/11. The labels and the lamp keep their
    // natural size.
    h->addWidget(DBLookupComboBox2, 3);
    h->addWidget(pnlProcesso, 2);
    h->addWidget(lblBalanca);
    h->addWidget(comboBalanca, 2);
    h->addWidget(StatusBalanca);
    h->addWidget(lblPrioridade);
    h->addWidget(cmbPrioridadeOP, 2);
    h->addWidget(pnlEtiqueta, 2);
    bodyLayout()->addWidget(faixa);

    // Lot, user and producing area.
    auto* info = painel(pai, "pnlInformacoes");
    info->setProperty("papel", QStringLiteral("faixaInfo"));
    auto* hi = new QHBoxLayout(info);
    hi->setContentsMargins(8, 2, 8, 2);
    // The four information labels start empty. Label16 alone stretches, which pushes the user and
    // area texts to the right.
    Label22 = rotulo(QString(), info, "Label22");
    Label16 = rotulo(QString(), info, "Label16");
    Label14 = rotulo(QString(), info, "Label14");
    Label15 = rotulo(QString(), info, "Label15");
    Label15->setProperty("papel", QStringLiteral("area"));
    hi->addWidget(rotulo(tr("Lote:"), info));
    hi->addWidget(Label22);
    hi->addWidget(Label16, 1);
    hi->addWidget(rotulo(tr("Usuário:"), info));
    hi->addWidget(Label14);
    hi->addSpacing(20);
    hi->addWidget(Label15);
    // The contingency indicator gets the same Q_Linha data set as the line combo, and the band
    // owns it.
    hi->addWidget(new IndicadorContingencia(m_login.Q_Linha, info));
    bodyLayout()->addWidget(info);
}

void TF_ImpressaoEtiquetas::CriaProduto(QWidget* pai) {
    // The "(F2)" in the title matches TrataTecla, which moves the focus to Edit2 only if it is
    // enabled, visible and not already focused.
    auto* quadro = nomeia(new QGroupBox(tr("Produto (F2)"), pai), "gbProduto");
    auto* g = new QGridLayout(quadro);
    Edit2 = nomeia(new platform::LineEdit(quadro), "Edit2");
    Edit2->setProperty("papel", QStringLiteral("produto"));
    // The product code entry takes at most 20 characters.
    Edit2->setMaxLength(20);
    SpeedButton1 = nomeia(new QToolButton(quadro), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(tr("Pesquisa de produtos (F3)"));
    Label5 = rotulo(QString(), quadro, "Label5");
    Label5->setProperty("papel", QStringLiteral("descricaoProduto"));
    Label5->setWordWrap(true);
    Label5->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // The pieces count runs from 0 to 99999 with no arrows. F3 focuses it when the lot panel is
    // hidden.
    VemticSpinEdit1 = nomeia(new QSpinBox(quadro), "VemticSpinEdit1");
    VemticSpinEdit1->setRange(0, 99999);
    VemticSpinEdit1->setButtonSymbols(QAbstractSpinBox::NoButtons);
    auto* lblPecas = rotulo(tr("Peças (F3)"), quadro, "lblPecas");
    lblPecas->setBuddy(VemticSpinEdit1);
    VemticDateTimeEdit1 = nomeia(new QDateEdit(quadro), "VemticDateTimeEdit1");
    VemticDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    VemticDateTimeEdit1->setCalendarPopup(true);
    Checkbox_Data = nomeia(new QCheckBox(tr("&Data Impressão"), quadro), "Checkbox_Data");
    cbDataFixa = nomeia(new QCheckBox(tr("&Fixar"), quadro), "cbDataFixa");

    gbRastreabilidade = nomeia(new QGroupBox(tr("Rastreabilidade Peças"), quadro), "gbRastreabilidade");
    // The traceability helper works inside this group box, which starts hidden.
    rastreabilidade = new RastreabilidadePecas(*gbRastreabilidade);
    gbRastreabilidade->setVisible(false);

    // Row 0 holds the code, the search button and the description spanning columns 2–5. Row 1
    // holds pieces, the date and "Fixar". Row 2 holds traceability across all six columns. Column
    // 5 is empty on row 1, so its stretch keeps the row-1 controls packed to the left.
    g->addWidget(Edit2, 0, 0);
    g->addWidget(SpeedButton1, 0, 1);
    g->addWidget(Label5, 0, 2, 1, 4);
    g->addWidget(lblPecas, 1, 0);
    g->addWidget(VemticSpinEdit1, 1, 1);
    g->addWidget(Checkbox_Data, 1, 2);
    g->addWidget(VemticDateTimeEdit1, 1, 3);
    g->addWidget(cbDataFixa, 1, 4);
    g->addWidget(gbRastreabilidade, 2, 0, 1, 6);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(5, 1);
}

void TF_ImpressaoEtiquetas::CriaTaras(QWidget* pai) {
    gbTaras = nomeia(new QGroupBox(tr("Taras"), pai), "gbTaras");
    auto* g = new QGridLayout(gbTaras);
    g->setVerticalSpacing(2);
    edtTaraEmbalagem = campoTara(gbTaras, "edtTaraEmbalagem");
    edtTaraPlastica = campoTara(gbTaras, "edtTaraPlastica");
    cmbRecipiente = nomeia(new QComboBox(gbTaras), "cmbRecipiente");
    edtVaras = nomeia(new QSpinBox(gbTaras), "edtVaras");
    edtVaras->setRange(0, 999);
    edtVaras->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edtTaraIndividual = campoTara(gbTaras, "edtTaraIndividual");
    edtTaraColetiva = campoTara(gbTaras, "edtTaraColetiva");
    edtTaraCarretilha = campoTara(gbTaras, "edtTaraCarretilha");
    edtTaraGancheira = campoTara(gbTaras, "edtTaraGancheira");
    const QList<std::pair<QString, QWidget*>> campos = {
        {tr("Embalagem"), edtTaraEmbalagem},   {tr("Plástico"), edtTaraPlastica},
        {tr("Recipiente"), cmbRecipiente},     {tr("Varas"), edtVaras},
        {tr("Individual"), edtTaraIndividual}, {tr("Coletiva"), edtTaraColetiva},
        {tr("Carretilha"), edtTaraCarretilha}, {tr("Gancheira"), edtTaraGancheira}};
    // Two fields per grid row: the row is i / 2, the label sits in column (i % 2) * 2 and the
    // field one column to its right. For i = 5 ("Coletiva") that gives row 2, label in column 2
    // and field in column 3. Every field starts disabled.
    for (int i = 0; i < campos.size(); ++i) {
        auto* l = rotulo(campos[i].first, gbTaras);
        l->setBuddy(campos[i].second);
        g->addWidget(l, i / 2, (i % 2) * 2);
        g->addWidget(campos[i].second, i / 2, (i % 2) * 2 + 1);
        campos[i].second->setEnabled(false);
    }
}

void TF_ImpressaoEtiquetas::CriaPesagem(QWidget* pai) {
    // Gross and tare side by side; the net weight, the one the box carries, the full width below them.
    auto* quadro = nomeia(new QFrame(pai), "pnlPesos");
    // Gross and tare sit in row 0 and net spans both columns of row 1. The 1:1 column stretch
    // splits the width evenly because quadroPeso sets the panels to Ignored. The 2:3 row stretch
    // gives the net weight 3/5 of the spare height.
    auto* pesos = new QGridLayout(quadro);
    pesos->setContentsMargins(0, 0, 0, 0);
    pesos->addWidget(quadroPeso(quadro, tr("Peso Bruto"), lblPesoBruto, "lblPesoBruto"), 0, 0);
    pesos->addWidget(quadroPeso(quadro, tr("Tara"), lblTara, "lblTara"), 0, 1);
    pesos->addWidget(quadroPeso(quadro, tr("Peso Líquido"), lblPesoLiq, "lblPesoLiq"), 1, 0, 1, 2);
    pesos->setColumnStretch(0, 1);
    pesos->setColumnStretch(1, 1);
    pesos->setRowStretch(0, 2);
    pesos->setRowStretch(1, 3);
    // This replaces the "figuraPeso" role set in quadroPeso, so the style sheet gives the net
    // figure its own colour.
    lblPesoLiq->setProperty("papel", QStringLiteral("figuraPesoLiquido"));

    // The shipped-label panel is a child of pnlPesos but is not in its layout. resizeEvent places
    // it over the weights, and it starts hidden.
    pnlEtiquetaExpedida = nomeia(new QFrame(quadro), "pnlEtiquetaExpedida");
    pnlEtiquetaExpedida->setProperty("papel", QStringLiteral("expedida"));
    auto* ve = new QVBoxLayout(pnlEtiquetaExpedida);
    lblEtiquetaExpedida = rotulo(QString(), pnlEtiquetaExpedida, "lblEtiquetaExpedida");
    lblEtiquetaExpedida->setAlignment(Qt::AlignCenter);
    ve->addWidget(lblEtiquetaExpedida);
    pnlEtiquetaExpedida->setVisible(false);

    auto* opcoes = nomeia(new QFrame(pai), "pnlOpcoes");
    auto* h = new QHBoxLayout(opcoes);
    h->setContentsMargins(0, 0, 0, 0);
    CheckBox5 = nomeia(new QCheckBox(tr("Peso Padrão"), opcoes), "CheckBox5");
    ndtPesoPadrao = campoTara(opcoes, "ndtPesoPadrao");
    // The standard weight field reuses the tare field format and starts hidden.
    ndtPesoPadrao->setVisible(false);
    cbPesoPadraoVariavel = nomeia(new QCheckBox(tr("&Peso Padrão Variável"), opcoes), "cbPesoPadraoVariavel");
    CheckBox2 = nomeia(new QCheckBox(tr("&Pesagem Automática"), opcoes), "CheckBox2");
    CheckBox1 = nomeia(new QCheckBox(tr("&Múltiplas Etiquetas"), opcoes), "CheckBox1");
    b_Liga = nomeia(new QToolButton(opcoes), "b_Liga");
    b_Liga->setText(tr("Balança"));
    b_Liga->setCheckable(true);
    b_Liga->setToolTip(tr("Liga e desliga a leitura da balança"));
    LedConfirma = nomeia(new Lampada(QColor(0, 220, 70), opcoes), "LedConfirma");
    LedConfirma->setMinimumSize(56, 56);
    LedConfirma->setToolTip(tr("Pesagem pronta para confirmar"));
    BitBtn3 = nomeia(new QPushButton(tr("<F5> Confirma Impressão da Etiqueta"), opcoes), "BitBtn3");
    BitBtn3->setProperty("papel", QStringLiteral("confirma"));
    // Like the function buttons, the confirm button never takes the focus, and F5 reaches it
    // through TrataTecla. Stretch 1 below gives it the width the options leave.
    BitBtn3->setFocusPolicy(Qt::NoFocus);
    BitBtn3->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* marcas = new QGridLayout;
    marcas->addWidget(CheckBox5, 0, 0);
    marcas->addWidget(ndtPesoPadrao, 0, 1);
    marcas->addWidget(cbPesoPadraoVariavel, 1, 0, 1, 2);
    marcas->addWidget(CheckBox2, 0, 2);
    marcas->addWidget(CheckBox1, 1, 2);
    h->addLayout(marcas);
    h->addWidget(b_Liga);
    h->addWidget(LedConfirma);
    h->addWidget(BitBtn3, 1);
}

void TF_ImpressaoEtiquetas::CriaListas(QWidget* pai) {
    // Whether this panel is visible decides what F3 does. The visibility and enabled state of
    // b_confirmaLote decide which action F5 takes.
    pnlLoteAbate = nomeia(new QGroupBox(tr("Lote Abate (F3)"), pai), "pnlLoteAbate");
    auto* vl = new QVBoxLayout(pnlLoteAbate);
    b_confirmaLote = nomeia(new QPushButton(tr("Confirma (F5)"), pnlLoteAbate), "b_confirmaLote");
    vl->addWidget(b_confirmaLote);
    pnlLoteAbate->setVisible(false);

    grdResumo = nomeia(new QTableWidget(0, 4, pai), "grdResumo");
    grdResumo->setHorizontalHeaderLabels({tr("Hora"), tr("Caixa"), tr("Produto"), tr("Peso")});
    // The box number and the weight take the room; the time and the product code what they need.
    grdResumo->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdResumo->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grdResumo->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    grdResumo->verticalHeader()->setVisible(false);
    grdResumo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdResumo->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The summary is read-only and selects whole rows. It never takes the focus, so typing stays
    // on the entry fields.
    grdResumo->setFocusPolicy(Qt::NoFocus);
    grdResumo->setAlternatingRowColors(true);

    PnlPallet = nomeia(new QGroupBox(tr("Pallet"), pai), "PnlPallet");
    auto* hp = new QHBoxLayout(PnlPallet);
    btnFecharPallet = nomeia(new QPushButton(tr("<F4> Fechar Pallet"), PnlPallet), "btnFecharPallet");
    btnReabrirPallet = nomeia(new QPushButton(tr("<F6> Reabrir Pallet"), PnlPallet), "btnReabrirPallet");
    hp->addWidget(btnFecharPallet);
    hp->addWidget(btnReabrirPallet);
    // The pallet panel starts hidden, and F4 and F6 act on it only while it is visible.
    PnlPallet->setVisible(false);

    pnlProdutosProcessos = nomeia(new QGroupBox(tr("Produtos do Processo"), pai), "pnlProdutosProcessos");
    auto* vp = new QVBoxLayout(pnlProdutosProcessos);
    auto* hi = new QHBoxLayout;
    cmbItens = nomeia(new QComboBox(pnlProdutosProcessos), "cmbItens");
    // The item filter has exactly two fixed entries, index 0 and index 1.
    cmbItens->addItems({tr("Todos"), tr("Minha Estação")});
    auto* lblItens = rotulo(tr("Itens a Produzir"), pnlProdutosProcessos);
    lblItens->setBuddy(cmbItens);
    hi->addWidget(lblItens);
    hi->addWidget(cmbItens, 1);
    grdProdutosProcessos = nomeia(new QTableWidget(0, 3, pnlProdutosProcessos), "grdProdutosProcessos");
    grdProdutosProcessos->setHorizontalHeaderLabels({tr("Produto"), tr("Descrição"), tr("Saldo")});
    // Only the description column stretches. Product and balance keep the default width.
    grdProdutosProcessos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdProdutosProcessos->verticalHeader()->setVisible(false);
    grdProdutosProcessos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vp->addLayout(hi);
    vp->addWidget(grdProdutosProcessos);
    pnlProdutosProcessos->setVisible(false);
}

void TF_ImpressaoEtiquetas::CriaBarraFuncoes() {
    // ToolBar2 is a plain frame built by painel, not a QToolBar. Dispoe adds it to the body layout
    // last.
    ToolBar2 = painel(body(), "ToolBar2");
    auto* h = new QHBoxLayout(ToolBar2);
    h->setContentsMargins(0, 4, 0, 0);
    B_Producao = botaoFuncao(ToolBar2, "B_Producao", tr("<F1> Pr&odução"));
    btnProduto = botaoFuncao(ToolBar2, "btnProduto", tr("<F2> Produto"));
    B_UltimaEtiqueta = botaoFuncao(ToolBar2, "B_UltimaEtiqueta", tr("<F8> Última Etq"));
    B_SegundaVia = botaoFuncao(ToolBar2, "B_SegundaVia", tr("<F10>2ª &Via"));
    B_Estorno = botaoFuncao(ToolBar2, "B_Estorno", tr("<F11>&Estorno"));
    b_EstornaUltimaEtiqueta = botaoFuncao(ToolBar2, "b_EstornaUltimaEtiqueta", tr("<Alt+F11>&Est. Última"));
    B_Tara = botaoFuncao(ToolBar2, "B_Tara", tr("<Alt+F6>Tara"));
    B_Lote = botaoFuncao(ToolBar2, "B_Lote", tr("<Alt+F9>&Lote"));
    pnlParar = painel(ToolBar2, "pnlParar");
    auto* hp = new QHBoxLayout(pnlParar);
    hp->setContentsMargins(0, 0, 0, 0);
    b_parar = botaoFuncao(pnlParar, "b_parar", tr("<F12> Parar"));
    b_parar->setProperty("papel", QStringLiteral("parar"));
    hp->addWidget(b_parar);
    // The stop panel starts hidden, and F12 acts only while it is visible.
    pnlParar->setVisible(false);
    // The order of this list sets the buttons' order from left to right, with the stop panel added
    // after them at the right end.
    for (QPushButton* b : {B_Producao, btnProduto, B_UltimaEtiqueta, B_SegundaVia, B_Estorno,
                           b_EstornaUltimaEtiqueta, B_Tara, B_Lote})
        h->addWidget(b);
    h->addWidget(pnlParar);
}

void TF_ImpressaoEtiquetas::Dispoe() {
    // This relies on CriaControles having created and named the centre and the panels. The centre
    // has no layout until this QGridLayout is installed on it.
    QWidget* centro = body()->findChild<QWidget*>(QStringLiteral("pnlCentro"));
    auto* g = new QGridLayout(centro);
    g->setContentsMargins(0, 0, 0, 0);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(findChild<QGroupBox*>(QStringLiteral("gbProduto")));
    auto* pesos = findChild<QFrame*>(QStringLiteral("pnlPesos"));
    // On the left, the weights take all the spare height. On the right, the summary and the
    // per-process grid share it equally.
    esquerda->addWidget(pesos, 1);
    esquerda->addWidget(findChild<QFrame*>(QStringLiteral("pnlOpcoes")));
    esquerda->addWidget(pnlLoteAbate);
    auto* direita = new QVBoxLayout;
    direita->addWidget(gbTaras);
    auto* tituloResumo = rotulo(tr("Últimas Caixas"), centro, "lblUltimasCaixas");
    tituloResumo->setProperty("papel", QStringLiteral("tituloLista"));
    direita->addWidget(tituloResumo);
    direita->addWidget(grdResumo, 1);
    direita->addWidget(PnlPallet);
    direita->addWidget(pnlProdutosProcessos, 1);
    g->addLayout(esquerda, 0, 0);
    g->addLayout(direita, 0, 1);
    // The 2:1 column stretch gives the left column two thirds of the spare width.
    g->setColumnStretch(0, 2);
    g->setColumnStretch(1, 1);
    // The centre and the function bar are appended after the selection and information bands that
    // CriaSelecao already added, so the body reads top to bottom in that order.
    bodyLayout()->addWidget(centro, 1);
    bodyLayout()->addWidget(ToolBar2);
}

void TF_ImpressaoEtiquetas::AplicaEstilo() {
    // The rules select on the "papel" values set while building, and they reach every descendant
    // of this form.
    setStyleSheet(QStringLiteral(R"(
QFrame[papel="quadroPeso"] { background: #101820; border-radius: 6px; }
QLabel[papel="tituloPeso"] { color: #b8c4d0; font-weight: bold; }
QLabel[papel="figuraPeso"] { color: #f4f4f4; font-family: "DejaVu Sans Mono", monospace; font-weight: bold; }
QLabel[papel="figuraPesoLiquido"] { color: #5cff7a; font-family: "DejaVu Sans Mono", monospace; font-weight: bold; }
QFrame[papel="faixaInfo"] { background: #e8eef5; border: 1px solid #c0ccd8; }
QLabel[papel="area"] { font-weight: bold; color: #0b4a8b; }
QLabel[papel="descricaoProduto"] { font-weight: bold; color: #0b2d55; }
QLabel[papel="tituloLista"] { font-weight: bold; }
QPushButton[papel="funcao"] { padding: 6px 4px; font-weight: bold; }
QPushButton[papel="confirma"] { background: #1f7a35; color: white; font-weight: bold; border-radius: 6px; padding: 8px; }
QPushButton[papel="confirma"]:disabled { background: #9aa5a0; color: #e6e6e6; }
QPushButton[papel="parar"] { background: #b22222; color: white; }
QFrame[papel="expedida"] { background: #1f7a35; border-radius: 10px; }
QFrame[papel="expedida"] QLabel { color: white; font-weight: bold; }
)"));
}

void TF_ImpressaoEtiquetas::resizeEvent(QResizeEvent* event) {
    // Every size below derives from the form's height. At 768 px: gross and tare up to 96, net up
    // to 153, product text 29, base text 14, shipped label 54, lamp 54 and scale lamp 36. At 1080
    // px: 135, 216, 41, 20, 77, 77 and 51.
    TF_Single_Form5::resizeEvent(event);
    // Figures scale with the window: readable from two metres at 1366x768 and larger at full HD.
    const int h = height();
    // The weights take what their panels allow, never cut: gross and tare up to an eighth of the height,
    // the net weight up to a fifth.
    for (QLabel* l : {lblPesoBruto, lblTara})
        static_cast<FiguraPeso*>(l)->setTamanhoMaximo(qBound(28, h / 8, 180));
    static_cast<FiguraPeso*>(lblPesoLiq)->setTamanhoMaximo(qBound(40, h / 5, 260));
    QFont produto = Edit2->font();
    produto.setPixelSize(qBound(16, h / 26, 48));
    Edit2->setFont(produto);
    Label5->setFont(produto);
    // Every other text of the screen grows with the window too (the dialogs keep their own).
    const int basePx = qBound(12, h / 52, 22);
    const QList<QWidget*> proprios = {lblPesoBruto, lblTara, lblPesoLiq, Edit2, Label5, lblEtiquetaExpedida};
    // Widgets that belong to another window are skipped, as are the ones in proprios, which get
    // their own sizes in this method.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->window() != this || proprios.contains(w))
            continue;
        QFont f = w->font();
        f.setPixelSize(basePx);
        w->setFont(f);
    }
    // The form's font serves only as the starting point for the shipped-label font, whose pixel
    // size is then replaced. The form itself is not given basePx here.
    QFont base = font();
    base.setPixelSize(basePx);
    QFont expedida = base;
    expedida.setPixelSize(qBound(24, h / 14, 110));
    lblEtiquetaExpedida->setFont(expedida);
    auto* pesos = findChild<QFrame*>(QStringLiteral("pnlPesos"));
    // The overlay covers pnlPesos inset by 20 px left and right and by 10 px top and bottom. It is
    // recomputed on every resize because no layout manages it.
    pnlEtiquetaExpedida->setGeometry(pesos->rect().adjusted(20, 10, -20, -10));
    const int lado = qBound(36, h / 14, 90);
    LedConfirma->setFixedSize(lado, lado);
    StatusBalanca->setFixedSize(lado * 2 / 3, lado * 2 / 3);
    // The products-per-process grid shows (height div 50) - 1 rows.
    const int linhas = qMax(1, grdProdutosProcessos->height() / 50 - 1);
    grdProdutosProcessos->verticalHeader()->setDefaultSectionSize(qMax(
        18, (grdProdutosProcessos->height() - grdProdutosProcessos->horizontalHeader()->height()) / linhas));
}

void TF_ImpressaoEtiquetas::LigaSinais() {
    // Every button click runs its member handler through platform::guarded, with the clicked flag
    // dropped.
    auto liga = [this](QAbstractButton* b, void (TF_ImpressaoEtiquetas::*acao)()) {
        connect(b, &QAbstractButton::clicked, this, guarded([this, acao](bool) { (this->*acao)(); }));
    };
    liga(B_Producao, &TF_ImpressaoEtiquetas::B_ProducaoClick);
    liga(btnProduto, &TF_ImpressaoEtiquetas::btnProdutoClick);
    liga(B_UltimaEtiqueta, &TF_ImpressaoEtiquetas::B_UltimaEtiquetaClick);
    liga(B_SegundaVia, &TF_ImpressaoEtiquetas::B_SegundaViaClick);
    liga(B_Estorno, &TF_ImpressaoEtiquetas::B_EstornoClick);
    liga(b_EstornaUltimaEtiqueta, &TF_ImpressaoEtiquetas::b_EstornaUltimaEtiquetaClick);
    liga(B_Tara, &TF_ImpressaoEtiquetas::B_TaraClick);
    liga(B_Lote, &TF_ImpressaoEtiquetas::B_LoteClick);
    liga(b_parar, &TF_ImpressaoEtiquetas::b_pararClick);
    liga(B_SaldoProducao, &TF_ImpressaoEtiquetas::B_SaldoProducaoClick);
    liga(btnEtqPallet, &TF_ImpressaoEtiquetas::btnEtqPalletClick);
    liga(btnCarregarGRF, &TF_ImpressaoEtiquetas::btnCarregarGRFClick);
    liga(btnLerPreEtiqueta, &TF_ImpressaoEtiquetas::btnLerPreEtiquetaClick);
    liga(BitBtn3, &TF_ImpressaoEtiquetas::BitBtn3Click);
    liga(btnFecharPallet, &TF_ImpressaoEtiquetas::FechaPallet);
    liga(btnReabrirPallet, &TF_ImpressaoEtiquetas::ReabrePallet);
    liga(b_confirmaLote, &TF_ImpressaoEtiquetas::ConfirmaLotesAbate);
    connect(TimerEtiquetaLida, &QTimer::timeout, this,
            [this] { platform::EventGuard::run([this] { TimerEtiquetaLidaTimer(); }); });
    connect(DBLookupComboBox2, qOverload<int>(&QComboBox::activated), this,
            guarded([this](int) { DBLookupComboBox2CloseUp(); }));
    // Ticking the print-date box enables the date field, and like the three connections below it
    // clears estado.pesagemAtiva. textEdited fires only on edits by the user, but valueChanged and
    // dateChanged also fire on changes made in code.
    connect(Checkbox_Data, &QCheckBox::toggled, this, [this](bool marcado) {
        VemticDateTimeEdit1->setEnabled(marcado);
        estado.pesagemAtiva = false;
    });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { estado.pesagemAtiva = false; });
    connect(VemticSpinEdit1, qOverload<int>(&QSpinBox::valueChanged), this,
            [this] { estado.pesagemAtiva = false; });
    connect(VemticDateTimeEdit1, &QDateEdit::dateChanged, this, [this] { estado.pesagemAtiva = false; });
    // These further connections are made only after the ones above.
    CriaControlesOrdem();
    LigaSinaisProduto();
}

} // namespace korva
