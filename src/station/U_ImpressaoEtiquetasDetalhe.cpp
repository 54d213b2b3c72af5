/*
 * Shows a dialog that finds one produced box, checks it and returns it to the station, together
 * with an estorno or segunda-via reason code. The box can be found by label number, pre-label
 * code, or the last box of a product code, and its code can come from a serial reader, a keyboard
 * reader or typed entry. The constructor builds the widgets, lays them out and connects the
 * signals. The first show then loads the peripheral settings, opens the port and picks the entry
 * mode. Every lookup path ends in aceita or recusa: these are the only places that set or clear
 * m_etiqueta, and they enable or disable OK to match. The lookup key is remembered in
 * m_textoConsultado, so leaving a field or pressing OK repeats the lookup only when the text or
 * the kind has changed. OK then requires a valid reason for the mode held in origemChamada and
 * closes the dialog.
 */
#include "U_ImpressaoEtiquetasDetalhe.h"

#include "Lampada.h"
#include "LeituraCodigoBarras.h"
#include "U_ImpressaoEtiquetas.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "core/ConfiguracaoInstalacao.h"
#include "core/U_KORVA.h"
#include "devices/CarregarParametrizacaoPeriferico.h"
#include "devices/PortasPeriferico.h"
#include "forms/base/C_PesquisaGlobal5.h"

#include <common/Abort.h>
#include <db/Query.h>
#include <widgets/EventGuard.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>

namespace korva {

using platform::EventGuard;
using platform::guarded;
using platform::LineEdit;
using platform::UiSeam;

namespace {

// When origemChamada equals this value, the dialog is in estorno mode. It shows the estorno reason
// panel, refuses boxes with a pending estorno or a production order not in situation "A", and
// makes OK ask for an estorno reason.
const QString kEstorno = QStringLiteral("ESTORNO_PRODUCAO");
// When v_OrigemEstorno equals this value, aceita also refuses a box whose label is older than
// limiteTempoEstornoEtiqueta seconds.
const QString kUltimaEtiqueta = QStringLiteral("ULTIMA_ETIQUETA");

// The confirmation sound of a label read: the installation's "sons/ok", else sons/Ok.wav beside the
// program (a beep when it is missing).
QString arquivoSomConfirmacao() {
    // A non-empty configured path takes priority; the file next to the program is used only when
    // the setting is empty or missing.
    const QString configurado = configuracaoInstalacao()->value(QStringLiteral("sons/ok")).toString();
    if (!configurado.isEmpty())
        return configurado;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sons/Ok.wav"));
}

// Marks the caption with papel=legenda so the dialog's style sheet rule for captions gives it its
// colour.
QLabel* legenda(const QString& texto, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setProperty("papel", QStringLiteral("legenda"));
    return l;
}

// A value display: plain text so database text is never read as rich text, and mouse-selectable so
// the operator can copy it.
QLabel* valor(const char* nome, QWidget* pai) {
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setProperty("papel", QStringLiteral("valor"));
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The "..." lookup button takes no focus, so it stays out of the Enter/Tab chain; F3 in
// keyPressEvent reaches the same lookups from the field.
QToolButton* pesquisa(const char* nome, const QString& dica, QWidget* pai) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(44, 40);
    return b;
}

// Input fields default to 60 characters; the two reason fields lower this to 9 in CriaControles.
LineEdit* campo(const char* nome, QWidget* pai) {
    auto* e = new LineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(60);
    return e;
}

} // namespace

// CriaControles must run before Dispoe and LigaSinais, because both of them use the widget
// pointers it sets.
TF_ImpressaoEtiquetasDetalhe::TF_ImpressaoEtiquetasDetalhe(TF_ImpressaoEtiquetas* estacao, QWidget* parent)
    : TFilter5(parent), m_estacao(estacao) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasDetalhe"));
    setWindowTitle(tr("Informe o Número da Etiqueta...."));
    m_porta.setObjectName(QStringLiteral("ComPortLeitor"));
    // The company is read once here; aceita refuses any box whose codigo_empresa differs, and
    // lookups by product are limited to it.
    empresaLinha = EmpresaAtual();
    CriaControles();
    Dispoe();
    LigaSinais();
}

// Releases the reader port even when the dialog is destroyed without going through OK, Cancel or
// closeEvent.
TF_ImpressaoEtiquetasDetalhe::~TF_ImpressaoEtiquetasDetalhe() {
    fechaLeitor();
}

// ---- Controls ----

void TF_ImpressaoEtiquetasDetalhe::CriaControles() {
    // SpeedButton2 is OK and SpeedButton1 is Cancel; keyPressEvent maps F5 and F4 to them only
    // while they are enabled.
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancela"));
    QWidget* b = body();
    // Read at arm's length on the shop floor. The station's own style sheet reaches this dialog, so the
    // sizes are style sheet rules too (a font set on a widget would lose against it).
    setStyleSheet(QStringLiteral(R"(
#F_ImpressaoEtiquetasDetalhe QLabel, #F_ImpressaoEtiquetasDetalhe QCheckBox,
#F_ImpressaoEtiquetasDetalhe QRadioButton, #F_ImpressaoEtiquetasDetalhe QGroupBox,
#F_ImpressaoEtiquetasDetalhe QToolButton { font-size: 14pt; }
#F_ImpressaoEtiquetasDetalhe QRadioButton[focado="true"] { color: red; }
#F_ImpressaoEtiquetasDetalhe QLabel[papel="legenda"] { color: #3c4650; }
#F_ImpressaoEtiquetasDetalhe QLabel[papel="valor"] { font-size: 17pt; font-weight: bold; }
#F_ImpressaoEtiquetasDetalhe QLineEdit { font-size: 18pt; }
#F_ImpressaoEtiquetasDetalhe QLineEdit#Edit1 { font-size: 26pt; }
)"));

    // Leitor means codes come from the reader and the fields are read-only; Manual lets the
    // operator type into the field of the ticked kind.
    VemticRadioButton1 = new QRadioButton(tr("Leitor"), b);
    VemticRadioButton1->setObjectName(QStringLiteral("VemticRadioButton1"));
    VemticRadioButton2 = new QRadioButton(tr("Manual"), b);
    VemticRadioButton2->setObjectName(QStringLiteral("VemticRadioButton2"));
    ComLed3 = new Lampada(QColor(0, 170, 0), b);
    ComLed3->setObjectName(QStringLiteral("ComLed3"));
    ComLed3->setToolTip(tr("Leitor conectado"));
    B_ConfigScanner = new QToolButton(b);
    B_ConfigScanner->setObjectName(QStringLiteral("B_ConfigScanner"));
    B_ConfigScanner->setText(tr("<F8> Configurar"));
    B_ConfigScanner->setFocusPolicy(Qt::NoFocus);

    CheckBox1 = new QCheckBox(tr("Etiqueta"), b);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Edit1 holds the label number, Edit4 the pre-label code and Edit2 the product code;
    // CheckBox1, CheckBox3 and CheckBox2 choose which one is used.
    Edit1 = campo("Edit1", b);
    // The pre-label check box and field share a frame, so FormShow can hide the whole row at once.
    pnlPreEtiqueta = new QFrame(b);
    pnlPreEtiqueta->setObjectName(QStringLiteral("pnlPreEtiqueta"));
    CheckBox3 = new QCheckBox(tr("Pré-Etiqueta"), pnlPreEtiqueta);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    Edit4 = campo("Edit4", pnlPreEtiqueta);
    CheckBox2 = new QCheckBox(tr("Produto"), b);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Edit2 = campo("Edit2", b);
    SpeedButton5 = pesquisa("SpeedButton5", tr("Pesquisa Produto (F3)"), b);
    Label1 = new QLabel(b);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);

    gbDetalhes = new QGroupBox(tr("Detalhes da Etiqueta"), b);
    gbDetalhes->setObjectName(QStringLiteral("gbDetalhes"));
    lblProduto = valor("lblProduto", gbDetalhes);
    lblProduto->setWordWrap(true);
    lblLote = valor("lblLote", gbDetalhes);
    lblDataProducao = valor("lblDataProducao", gbDetalhes);
    lblQuantidade = valor("lblQuantidade", gbDetalhes);
    lblNumeroSerie = valor("lblNumeroSerie", gbDetalhes);
    lblPesoBruto = valor("lblPesoBruto", gbDetalhes);
    lblTara = valor("lblTara", gbDetalhes);
    lblPesoLiquido = valor("lblPesoLiquido", gbDetalhes);
    lblUsuario = valor("lblUsuario", gbDetalhes);
    lblSituacao = valor("lblSituacao", gbDetalhes);
    lblSituacao->setWordWrap(true);
    lblSegundasVias = valor("lblSegundasVias", gbDetalhes);
    // Shown only when the pre-label kind is ticked and the found box has a non-null
    // id_pre_etiqueta (see mostraDetalhes).
    pnlIDPreEtiqueta = new QFrame(gbDetalhes);
    pnlIDPreEtiqueta->setObjectName(QStringLiteral("pnlIDPreEtiqueta"));
    lblIDPreEtiqueta = valor("lblIDPreEtiqueta", pnlIDPreEtiqueta);

    // FormShow makes only one of the two reason panels visible, based on origemChamada, and
    // motivo() reads the field of that same panel.
    pnlMotivoEstorno = new QGroupBox(tr("Motivo Estorno"), b);
    pnlMotivoEstorno->setObjectName(QStringLiteral("pnlMotivoEstorno"));
    edtMotivoEstorno = campo("edtMotivoEstorno", pnlMotivoEstorno);
    edtMotivoEstorno->setMaxLength(9);
    btnMotivoEstorno = pesquisa("btnMotivoEstorno", tr("Pesquisa Motivo (F3)"), pnlMotivoEstorno);
    lblMotivoEstorno = valor("lblMotivoEstorno", pnlMotivoEstorno);
    pnlMotivoSegundaVia = new QGroupBox(tr("Motivo"), b);
    pnlMotivoSegundaVia->setObjectName(QStringLiteral("pnlMotivoSegundaVia"));
    Edit3 = campo("Edit3", pnlMotivoSegundaVia);
    Edit3->setMaxLength(9);
    btnMotivoSegundaVia = pesquisa("btnMotivoSegundaVia", tr("Pesquisa Motivo (F3)"), pnlMotivoSegundaVia);
    Label21 = valor("Label21", pnlMotivoSegundaVia);
}

void TF_ImpressaoEtiquetasDetalhe::Dispoe() {
    QWidget* b = body();
    auto* entrada = new QGroupBox(tr("Entrada"), b);
    auto* he = new QHBoxLayout(entrada);
    he->addWidget(VemticRadioButton1);
    he->addWidget(VemticRadioButton2);
    he->addStretch();
    he->addWidget(ComLed3);
    he->addWidget(B_ConfigScanner);

    auto* g = new QGridLayout;
    g->setColumnStretch(1, 1);
    g->addWidget(CheckBox1, 0, 0);
    g->addWidget(Edit1, 0, 1, 1, 2);
    auto* hp = new QHBoxLayout(pnlPreEtiqueta);
    hp->setContentsMargins(0, 0, 0, 0);
    // The pre-label row is its own layout spanning all three grid columns, so it does not share
    // column 0's width. Its check box is instead sized from the product check box's hint plus 40
    // pixels.
    CheckBox3->setMinimumWidth(CheckBox2->sizeHint().width() + 40);
    hp->addWidget(CheckBox3);
    hp->addWidget(Edit4, 1);
    g->addWidget(pnlPreEtiqueta, 1, 0, 1, 3);
    g->addWidget(CheckBox2, 2, 0);
    auto* hprod = new QHBoxLayout;
    hprod->addWidget(Edit2, 1);
    hprod->addWidget(SpeedButton5);
    g->addLayout(hprod, 2, 1, 1, 2);
    g->addWidget(Label1, 3, 1, 1, 2);

    // Six columns of caption/value pairs; only the value columns 1, 3 and 5 stretch.
    auto* d = new QGridLayout(gbDetalhes);
    d->setHorizontalSpacing(18);
    d->setColumnStretch(1, 1);
    d->setColumnStretch(3, 1);
    d->setColumnStretch(5, 1);
    d->addWidget(legenda(tr("Produto"), gbDetalhes), 0, 0);
    d->addWidget(lblProduto, 0, 1, 1, 5);
    d->addWidget(legenda(tr("Número de Série"), gbDetalhes), 1, 0);
    d->addWidget(lblNumeroSerie, 1, 1, 1, 3);
    d->addWidget(legenda(tr("Situação"), gbDetalhes), 1, 4);
    d->addWidget(lblSituacao, 1, 5);
    d->addWidget(legenda(tr("Lote"), gbDetalhes), 2, 0);
    d->addWidget(lblLote, 2, 1);
    d->addWidget(legenda(tr("Data de Produção"), gbDetalhes), 2, 2);
    d->addWidget(lblDataProducao, 2, 3);
    d->addWidget(legenda(tr("Quantidade"), gbDetalhes), 2, 4);
    d->addWidget(lblQuantidade, 2, 5);
    d->addWidget(legenda(tr("Peso Bruto"), gbDetalhes), 3, 0);
    d->addWidget(lblPesoBruto, 3, 1);
    d->addWidget(legenda(tr("Tara"), gbDetalhes), 3, 2);
    d->addWidget(lblTara, 3, 3);
    d->addWidget(legenda(tr("Peso Líquido"), gbDetalhes), 3, 4);
    d->addWidget(lblPesoLiquido, 3, 5);
    d->addWidget(legenda(tr("Usuário"), gbDetalhes), 4, 0);
    d->addWidget(lblUsuario, 4, 1);
    d->addWidget(legenda(tr("Segundas Vias"), gbDetalhes), 4, 2);
    d->addWidget(lblSegundasVias, 4, 3);
    auto* hid = new QHBoxLayout(pnlIDPreEtiqueta);
    hid->setContentsMargins(0, 0, 0, 0);
    hid->addWidget(legenda(tr("ID Pré-Etiqueta"), pnlIDPreEtiqueta));
    hid->addWidget(lblIDPreEtiqueta, 1);
    d->addWidget(pnlIDPreEtiqueta, 4, 4, 1, 2);

    auto* hm = new QHBoxLayout(pnlMotivoEstorno);
    edtMotivoEstorno->setFixedWidth(150);
    hm->addWidget(edtMotivoEstorno);
    hm->addWidget(btnMotivoEstorno);
    hm->addWidget(lblMotivoEstorno, 1);
    auto* hs = new QHBoxLayout(pnlMotivoSegundaVia);
    Edit3->setFixedWidth(150);
    hs->addWidget(Edit3);
    hs->addWidget(btnMotivoSegundaVia);
    hs->addWidget(Label21, 1);

    QVBoxLayout* v = bodyLayout();
    v->setSpacing(10);
    v->addWidget(entrada);
    v->addLayout(g);
    v->addWidget(gbDetalhes);
    v->addWidget(pnlMotivoEstorno);
    v->addWidget(pnlMotivoSegundaVia);
    setMinimumWidth(1024);

    // Enter goes from the number straight to the reason: the kinds and radios come after them.
    setTabOrder(Edit1, Edit4);
    setTabOrder(Edit4, Edit2);
    setTabOrder(Edit2, edtMotivoEstorno);
    setTabOrder(edtMotivoEstorno, Edit3);
    setTabOrder(Edit3, VemticRadioButton1);
    setTabOrder(VemticRadioButton1, VemticRadioButton2);
    setTabOrder(VemticRadioButton2, CheckBox1);
    setTabOrder(CheckBox1, CheckBox3);
    setTabOrder(CheckBox3, CheckBox2);
}

// Each connected handler is wrapped in guarded, and key actions use EventGuard::run, so both go
// through the same wrappers.
void TF_ImpressaoEtiquetasDetalhe::LigaSinais() {
    connect(VemticRadioButton1, &QRadioButton::clicked, this,
            guarded([this](bool) { VemticRadioButton1Click(); }));
    connect(VemticRadioButton2, &QRadioButton::clicked, this,
            guarded([this](bool) { VemticRadioButton2Click(); }));
    // At most one kind is ticked; ticking one unticks the others and runs its action.
    connect(CheckBox1, &QCheckBox::clicked, this, guarded([this](bool) { TipoEtiqueta(); }));
    connect(CheckBox3, &QCheckBox::clicked, this, guarded([this](bool) { TipoPreEtiqueta(); }));
    connect(CheckBox2, &QCheckBox::clicked, this, guarded([this](bool) { TipoProduto(); }));
    // Skips the lookup after Cancel, or when the same kind and text were already looked up. For
    // example, leaving Edit1 with "123" stores "N:123"; coming back and leaving again with "123"
    // unchanged makes no second query.
    const auto consultaAoSair = [this](QWidget*) {
        if (cancelou || (m_consultou && textoConsulta() == m_textoConsultado))
            return;
        // An empty field may always be left. Only a non-empty number that LocalizaEtiqueta refuses
        // raises Abort to keep the focus there.
        const bool vazio = (CheckBox3->isChecked() ? Edit4 : Edit1)->text().trimmed().isEmpty();
        // A refused number keeps the focus, ready for the next one.
        if (!LocalizaEtiqueta() && !vazio)
            throw platform::Abort();
    };
    Edit1->setOnExit(consultaAoSair);
    Edit4->setOnExit(consultaAoSair);
    // "0" counts as no product. The description is refreshed before the repeat check, so Label1
    // follows the typed code even when no new lookup runs.
    Edit2->setOnExit([this](QWidget*) {
        const QString codigo = Edit2->text().trimmed();
        if (Edit2->isReadOnly() || codigo.isEmpty() || codigo == QLatin1String("0"))
            return;
        Label1->setText(ConsultaEtiqueta::descricaoProduto(codigo).toString());
        if (cancelou || (m_consultou && textoConsulta() == m_textoConsultado))
            return;
        if (!LocalizaProduto())
            throw platform::Abort();
    });
    // Leaving a reason field only shows its description; checking the reason is left to OK.
    edtMotivoEstorno->setOnExit([this](QWidget*) { MostraMotivo(edtMotivoEstorno, lblMotivoEstorno, true); });
    Edit3->setOnExit([this](QWidget*) { MostraMotivo(Edit3, Label21, false); });
    connect(SpeedButton5, &QToolButton::clicked, this, guarded([this](bool) { PesquisaProduto(); }));
    connect(btnMotivoEstorno, &QToolButton::clicked, this,
            guarded([this](bool) { PesquisaMotivo(edtMotivoEstorno, lblMotivoEstorno, true); }));
    connect(btnMotivoSegundaVia, &QToolButton::clicked, this,
            guarded([this](bool) { PesquisaMotivo(Edit3, Label21, false); }));
    connect(B_ConfigScanner, &QToolButton::clicked, this, guarded([this](bool) { ConfiguraLeitor(); }));
    // Each packet from the serial port is read as Latin-1 and goes through the same path as a
    // keyboard-read code.
    connect(&m_porta, &platform::SerialConnection::packetReceived, this,
            guarded([this](const QByteArray& codigo) { LeituraLeitor(QString::fromLatin1(codigo)); }));
    // The focused radio's caption is red.
    VemticRadioButton1->installEventFilter(this);
    VemticRadioButton2->installEventFilter(this);
}

// The focado property is only used by a style sheet selector. Unpolish and polish make the style
// read it again, otherwise the red caption would not follow the focus. The event is always passed
// on, never consumed.
bool TF_ImpressaoEtiquetasDetalhe::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == VemticRadioButton1 || watched == VemticRadioButton2) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        auto* radio = static_cast<QRadioButton*>(watched);
        radio->setProperty("focado", event->type() == QEvent::FocusIn);
        radio->style()->unpolish(radio);
        radio->style()->polish(radio);
    }
    return TFilter5::eventFilter(watched, event);
}

// ---- Opening and closing ----

void TF_ImpressaoEtiquetasDetalhe::showEvent(QShowEvent* event) {
    TFilter5::showEvent(event);
    // m_aberto is set here and never cleared in this file, so FormShow runs only on the first
    // show.
    if (m_aberto)
        return;
    m_aberto = true;
    EventGuard::run([this] { FormShow(); });
}

void TF_ImpressaoEtiquetasDetalhe::FormShow() {
    cancelou = false;
    m_confirmado = false;
    // The peripheral settings and box numbering are loaded for empresaLinha and this client
    // machine. origemChamada must already be set at this point, since the panels below depend on
    // it.
    parametroPeriferico = Rotinas::carregarParametrizacaoPeriferico(empresaLinha, NomeMaquinaCliente(), 0);
    m_numeracao = NumeracaoCaixa::daEmpresa(empresaLinha);
    pnlMotivoEstorno->setVisible(origemChamada == kEstorno);
    pnlMotivoSegundaVia->setVisible(origemChamada == QLatin1String("NORMAL"));
    // The pre-label row needs a station, plus either pre-weighing or UTILIZA_ESTEIRA_AUTOMATIZADA
    // equal to 1.
    const bool preEtiqueta =
        m_estacao && (m_estacao->estado.vUtilizaPrePesagem ||
                      m_estacao->login().linha(QStringLiteral("UTILIZA_ESTEIRA_AUTOMATIZADA")).toInt() == 1);
    pnlPreEtiqueta->setVisible(preEtiqueta);
    const bool serial = parametroPeriferico.TipoLeitor == QLatin1String("S");
    // The lamp and the button belong to a serial reader; without one they would only puzzle.
    B_ConfigScanner->setVisible(parametroPeriferico.TerminalSemPortaSerial == 0 && serial);
    ComLed3->setVisible(serial);
    // The port is opened only for a serial reader on a terminal that has a serial port
    // (TerminalSemPortaSerial 0). The lamp then shows whether opening succeeded.
    if (parametroPeriferico.TerminalSemPortaSerial == 0 && serial)
        Rotinas::abrirPortaLeitor(&m_porta, parametroPeriferico, 1);
    ComLed3->setLigada(m_porta.isOpen());

    LimpaDetalhes();
    pnlIDPreEtiqueta->setVisible(false);
    // The radios' enabled states are read before the branch below, which disables the reader radio
    // when there is no serial reader.
    const bool leitorHabilitado = VemticRadioButton1->isEnabled();
    const bool manualHabilitado = VemticRadioButton2->isEnabled();
    // Starts from the reader state: label kind ticked, all three fields cleared and read-only,
    // details cleared and no lookup recorded.
    VemticRadioButton1Click();
    if (!serial) {
        // Only a serial reader delivers codes to the dialog: a keyboard reader types like the operator.
        VemticRadioButton1->setEnabled(false);
        VemticRadioButton2->setEnabled(true);
        VemticRadioButton2->setChecked(true);
        TipoEtiqueta();
        Edit1->setFocus(Qt::OtherFocusReason);
    } else if (leitorHabilitado) {
        VemticRadioButton1->setChecked(true);
        VemticRadioButton1->setFocus(Qt::OtherFocusReason);
    } else if (manualHabilitado) {
        VemticRadioButton2->setChecked(true);
        TipoEtiqueta();
        Edit1->setFocus(Qt::OtherFocusReason);
    }
    // OK stays disabled until aceita accepts a box.
    SpeedButton2->setEnabled(false);
}

void TF_ImpressaoEtiquetasDetalhe::closeEvent(QCloseEvent* event) {
    fechaLeitor();
    TFilter5::closeEvent(event);
}

void TF_ImpressaoEtiquetasDetalhe::fechaLeitor() {
    Rotinas::fecharPortaPeriferico(&m_porta);
    // Turns the lamp off together with the port, so it never shows a connection after the reader
    // has been released.
    if (ComLed3)
        ComLed3->setLigada(false);
}

void TF_ImpressaoEtiquetasDetalhe::ConfiguraLeitor() {
    // F8 goes through this check as well, so it does nothing without a serial reader or when the
    // configure button is hidden or disabled.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S") || !B_ConfigScanner->isEnabled() ||
        !B_ConfigScanner->isVisible())
        return;
    // The port's settings are the workstation's; closing stores them, and the reader is called again.
    fechaLeitor();
    Rotinas::abrirPortaLeitor(&m_porta, parametroPeriferico, 1);
    // Clears the buffers of the reopened port so leftover bytes are not taken as a label code.
    m_porta.clearBuffers();
    ComLed3->setLigada(m_porta.isOpen());
}

void TF_ImpressaoEtiquetasDetalhe::keyPressEvent(QKeyEvent* event) {
    // Any modifier other than keypad sends the key to the base class, so for example Shift+F5 does
    // not act as OK.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        TFilter5::keyPressEvent(event);
        return;
    }
    // The focused widget is captured before the action runs, so F3 chooses its lookup from the
    // field the operator was in.
    QWidget* focado = focusWidget();
    switch (event->key()) {
    case Qt::Key_F5:
        if (SpeedButton2->isEnabled())
            EventGuard::run([this] { SpeedButton2Click(); });
        return;
    case Qt::Key_F4:
        if (SpeedButton1->isEnabled())
            EventGuard::run([this] { SpeedButton1Click(); });
        return;
    case Qt::Key_F9:
        // F9 forces a lookup for the current kind, even when the text was already looked up.
        EventGuard::run([this] { CheckBox2->isChecked() ? LocalizaProduto() : LocalizaEtiqueta(); });
        return;
    case Qt::Key_F8:
        EventGuard::run([this] { ConfiguraLeitor(); });
        return;
    case Qt::Key_F3:
        EventGuard::run([this, focado] {
            if (focado == Edit2 && SpeedButton5->isEnabled())
                PesquisaProduto();
            else if (focado == edtMotivoEstorno)
                PesquisaMotivo(edtMotivoEstorno, lblMotivoEstorno, true);
            else if (focado == Edit3)
                PesquisaMotivo(Edit3, Label21, false);
        });
        return;
    default:
        TFilter5::keyPressEvent(event);
    }
}

// ---- Radios and input kinds ----

bool TF_ImpressaoEtiquetasDetalhe::entradaManual() const {
    return VemticRadioButton2->isChecked();
}

// A read-only field also loses focus and gets the button-colour background, so Enter and Tab skip
// it and it looks disabled.
void TF_ImpressaoEtiquetasDetalhe::editavel(LineEdit* c, bool sim) {
    c->setReadOnly(!sim);
    // A field the operator cannot type in is grey and skipped.
    c->setFocusPolicy(sim ? Qt::StrongFocus : Qt::NoFocus);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, sim ? QColor(Qt::white) : palette().color(QPalette::Button));
    c->setPalette(p);
}

void TF_ImpressaoEtiquetasDetalhe::VemticRadioButton1Click() {
    // Reader entry: the label arrives from the reader; nothing is typed.
    CheckBox1->setChecked(true);
    CheckBox3->setChecked(false);
    CheckBox2->setChecked(false);
    for (LineEdit* c : {Edit1, Edit4, Edit2}) {
        c->clear();
        editavel(c, false);
    }
    Label1->clear();
    SpeedButton5->setEnabled(false);
    // Clearing m_consultou makes the next field exit or OK run a fresh lookup.
    m_consultou = false;
    LimpaDetalhes();
}

void TF_ImpressaoEtiquetasDetalhe::VemticRadioButton2Click() {
    TipoEtiqueta();
    LimpaDetalhes();
    if (isActiveWindow())
        Edit1->setFocus(Qt::OtherFocusReason);
}

// The label field is editable only in Manual mode. The pre-label field is cleared, while the
// product field keeps its text but becomes read-only.
void TF_ImpressaoEtiquetasDetalhe::TipoEtiqueta() {
    CheckBox1->setChecked(true);
    CheckBox3->setChecked(false);
    CheckBox2->setChecked(false);
    const bool manual = entradaManual();
    editavel(Edit1, manual);
    Edit4->clear();
    editavel(Edit4, false);
    editavel(Edit2, false);
    SpeedButton5->setEnabled(false);
    if (manual && isActiveWindow())
        Edit1->setFocus(Qt::OtherFocusReason);
}

void TF_ImpressaoEtiquetasDetalhe::TipoPreEtiqueta() {
    CheckBox3->setChecked(true);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    const bool manual = entradaManual();
    editavel(Edit4, manual);
    Edit1->clear();
    editavel(Edit1, false);
    editavel(Edit2, false);
    SpeedButton5->setEnabled(false);
    if (manual && isActiveWindow())
        Edit4->setFocus(Qt::OtherFocusReason);
}

// The product kind makes Edit2 editable even in Leitor mode, and enables the product search.
void TF_ImpressaoEtiquetasDetalhe::TipoProduto() {
    CheckBox2->setChecked(true);
    CheckBox1->setChecked(false);
    CheckBox3->setChecked(false);
    editavel(Edit2, true);
    editavel(Edit1, false);
    editavel(Edit4, false);
    SpeedButton5->setEnabled(true);
    if (isActiveWindow())
        Edit2->setFocus(Qt::OtherFocusReason);
}

// Weights reset to "0.0" rather than empty. Clearing m_etiqueta and disabling OK means nothing
// stays confirmed once the details are cleared.
void TF_ImpressaoEtiquetasDetalhe::LimpaDetalhes() {
    for (QLabel* l : {lblProduto, lblLote, lblDataProducao, lblQuantidade, lblNumeroSerie, lblUsuario,
                      lblSituacao, lblSegundasVias, lblIDPreEtiqueta})
        l->clear();
    for (QLabel* l : {lblPesoBruto, lblTara, lblPesoLiquido})
        l->setText(QStringLiteral("0.0"));
    lblSituacao->setStyleSheet(QString());
    m_etiqueta = {};
    SpeedButton2->setEnabled(false);
}

// ---- Lookups ----

QString TF_ImpressaoEtiquetasDetalhe::textoConsulta() const {
    if (CheckBox2->isChecked())
        return QStringLiteral("P:") + Edit2->text().trimmed();
    if (CheckBox3->isChecked())
        return QStringLiteral("E:") + Edit4->text().trimmed();
    return QStringLiteral("N:") + Edit1->text().trimmed();
}

bool TF_ImpressaoEtiquetasDetalhe::LocalizaEtiqueta() {
    if (cancelou)
        return false;
    // In Leitor mode, or with the product kind ticked, the lookup goes by product; LocalizaProduto
    // returns false when Edit2 is empty.
    if (!entradaManual() || CheckBox2->isChecked())
        return LocalizaProduto();
    const bool pre = CheckBox3->isChecked();
    const QString texto = (pre ? Edit4 : Edit1)->text().trimmed();
    LimpaDetalhes();
    // The text is recorded even when it is empty, so an empty field is not looked up again until
    // it changes.
    m_consultou = true;
    m_textoConsultado = textoConsulta();
    if (texto.isEmpty())
        return false;
    // A keyboard reader types the whole label code: a code a barcode layout reads is a scanned label.
    if (!pre && parametroPeriferico.TipoLeitor == QLatin1String("L") &&
        LeituraCodigoBarras::numeroCaixa(texto, m_numeracao.imprimeEmpresa).resultado ==
            LeituraCodigoBarras::Resultado::Numero) {
        // LeituraLeitor clears the fields and writes back the decoded number. m_etiqueta is set
        // only by aceita, so the return value means the box passed every check.
        LeituraLeitor(texto);
        return m_etiqueta.encontrada();
    }
    const EtiquetaConsultada e =
        pre ? ConsultaEtiqueta::porPreEtiqueta(texto) : ConsultaEtiqueta::porNumero(texto, m_numeracao);
    if (!e.encontrada())
        return recusa(pre ? tr("Pré-etiqueta não possui produção relacionada.!")
                          : tr("Número de Etiqueta inexistente ou já expedida!") + QLatin1Char('\r') +
                                tr("Caso a etiqueta for expedida, utilize a reimpressão."));
    return aceita(e);
}

// Switches to Manual label entry, looks the box up by id, and puts its number in Edit1. It records
// the result as already looked up, so OK does not repeat the lookup unless Edit1 is edited.
bool TF_ImpressaoEtiquetasDetalhe::LocalizaUltimaEtiqueta(qint64 idLoteEntrada) {
    VemticRadioButton2->setChecked(true);
    TipoEtiqueta();
    LimpaDetalhes();
    const EtiquetaConsultada e = ConsultaEtiqueta::porId(idLoteEntrada);
    Edit1->setText(e.numeroCaixa());
    m_consultou = true;
    m_textoConsultado = textoConsulta();
    if (!e.encontrada())
        return recusa(tr("Número de Etiqueta inexistente ou já expedida!") + QLatin1Char('\r') +
                      tr("Caso a etiqueta for expedida, utilize a reimpressão."));
    return aceita(e);
}

void TF_ImpressaoEtiquetasDetalhe::LeituraLeitor(const QString& codigo) {
    if (cancelou)
        return;
    // The kind is read before the fields are cleared, so the code goes to the pre-label lookup
    // only when that kind is ticked.
    const bool pre = CheckBox3->isChecked();
    Edit1->clear();
    Edit4->clear();
    LimpaDetalhes();
    DadosEntrada = codigo.trimmed();
    const bool serial = parametroPeriferico.TipoLeitor == QLatin1String("S");
    // Null bytes are discarded while a code is handled. The scope guard restores this and clears
    // the port buffers and DadosEntrada on every exit, including the early return and exceptions.
    if (serial)
        m_porta.setDiscardNull(true);
    const auto fim = qScopeGuard([this, serial] {
        if (serial) {
            m_porta.clearBuffers();
            m_porta.setDiscardNull(false);
        }
        DadosEntrada.clear();
    });
    // Decoding depends on whether the company's numbering prints the company into the code.
    const LeituraCodigoBarras::Leitura leitura =
        LeituraCodigoBarras::numeroCaixa(DadosEntrada, m_numeracao.imprimeEmpresa);
    if (leitura.resultado != LeituraCodigoBarras::Resultado::Numero)
        return; // not a label code of this plant
    const EtiquetaConsultada e = pre ? ConsultaEtiqueta::porPreEtiqueta(leitura.numero)
                                     : ConsultaEtiqueta::porNumero(leitura.numero, m_numeracao);
    (pre ? Edit4 : Edit1)->setText(leitura.numero);
    m_consultou = true;
    m_textoConsultado = textoConsulta();
    if (!e.encontrada()) {
        recusa(tr("Número de Etiqueta inexistente !"));
        return;
    }
    // The confirmation sound plays only for a box that passes every check in aceita.
    if (aceita(e))
        UiSeam::playSound(arquivoSomConfirmacao());
}

bool TF_ImpressaoEtiquetasDetalhe::LocalizaProduto() {
    if (cancelou)
        return false;
    const QString codigo = Edit2->text().trimmed();
    if (codigo.isEmpty())
        return false;
    LimpaDetalhes();
    m_consultou = true;
    m_textoConsultado = textoConsulta();
    Label1->setText(ConsultaEtiqueta::descricaoProduto(codigo).toString());
    // Looks up the last box of this product for empresaLinha, not any company's box.
    const EtiquetaConsultada e = ConsultaEtiqueta::ultimaDoProduto(codigo, empresaLinha);
    if (!e.encontrada())
        return recusa(tr("Produto inválido ou com caixas já expedidas!") + QLatin1Char('\r') +
                      tr("Caso as caixas forem expedidas, utilize a reimpressão."));
    return aceita(e);
}

// Always returns false, so callers can return its result directly; it clears the box and disables
// OK before showing the red message.
bool TF_ImpressaoEtiquetasDetalhe::recusa(const QString& mensagem) {
    m_etiqueta = {};
    SpeedButton2->setEnabled(false);
    TF_ImpressaoEtiquetasMensagem::mostra(mensagem, QColor(Qt::red));
    return false;
}

// The checks every box found goes through, typed, scanned, by product or the workstation's last one.
bool TF_ImpressaoEtiquetasDetalhe::aceita(const EtiquetaConsultada& e) {
    // The details are shown before the checks, so a refused box still shows what was found. The
    // checks run in this order: company, already estornado, pending estorno, time limit,
    // production order.
    mostraDetalhes(e);
    const QString numero = e.numeroCaixa();
    if (e.inteiro(QStringLiteral("codigo_empresa")) != empresaLinha)
        return recusa(tr("A Etiqueta %1 pertence a outra empresa!").arg(numero));
    if (e.estornada())
        return recusa(tr("A Etiqueta %1 já passou pelo Estorno!").arg(numero));
    const bool estorno = origemChamada == kEstorno;
    if (estorno && e.estornoPendente())
        return recusa(tr("O Estorno da Etiqueta %1 já aguarda aprovação!").arg(numero));
    if (v_OrigemEstorno == kUltimaEtiqueta) {
        const QDateTime data = e.dataEtiqueta();
        // Uses the server's clock. For example, with a 300-second limit, a label dated 10:00:00
        // and server time 10:06:00 gives 360 > 300 and is refused; a missing or invalid date is
        // refused too.
        if (!data.isValid() || data.secsTo(DataHoraServidor()) > limiteTempoEstornoEtiqueta) {
            m_etiqueta = {};
            SpeedButton2->setEnabled(false);
            // Clears the box and disables OK just as recusa does, but shows a warning box instead
            // of the red message.
            UiSeam::warning(
                tr("Atenção"),
                tr("ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.") + QLatin1Char('\n') +
                    tr("A mesma ultrapassou o limite de %1 segundos parametrizados. Data Produção "
                       "Etiqueta: %2!")
                        .arg(limiteTempoEstornoEtiqueta)
                        .arg(data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))));
            return false;
        }
    }
    // In estorno mode, the production order in id_tabela_pcp must still be in situation "A".
    if (estorno &&
        ConsultaEtiqueta::situacaoOrdem(e.valor(QStringLiteral("id_tabela_pcp"))) != QLatin1String("A"))
        return recusa(
            tr("A Ordem de Produção %1 já foi encerrada.").arg(e.texto(QStringLiteral("id_tabela_pcp"))));
    // The box's label language becomes the station's, as every label read does.
    if (m_estacao)
        m_estacao->estado.idioma_padrao = e.valor(QStringLiteral("id_idioma"));
    // Reached only after every check passes; this and the language change above are the only
    // effects of an accepted box.
    m_etiqueta = e;
    SpeedButton2->setEnabled(true);
    return true;
}

void TF_ImpressaoEtiquetasDetalhe::mostraDetalhes(const EtiquetaConsultada& e) {
    lblProduto->setText(e.codigoProduto() + QStringLiteral(" - ") + e.texto(QStringLiteral("descricao")));
    lblLote->setText(e.texto(QStringLiteral("numero_lote")));
    lblDataProducao->setText(platform::toDateTime(e.valor(QStringLiteral("data_producao")))
                                 .toString(QStringLiteral("dd/MM/yyyy")));
    lblQuantidade->setText(e.texto(QStringLiteral("quantidade")));
    lblNumeroSerie->setText(e.numeroCaixa());
    lblPesoBruto->setText(FormataPeso(e.pesoBruto()));
    lblTara->setText(FormataPeso(e.valor(QStringLiteral("tara_total")).toDouble()));
    lblPesoLiquido->setText(FormataPeso(e.valor(QStringLiteral("peso_liquido")).toDouble()));
    lblUsuario->setText(e.texto(QStringLiteral("usuario_criacao")));
    // Situation priority: estornada, then estorno pending, then cancelado = 1; only when none of
    // these applies does the box show as active, in green.
    QString situacao = tr("Ativa");
    QString cor = QStringLiteral("color: #1b6e20;");
    if (e.estornada()) {
        situacao = tr("Estornada");
        cor = QStringLiteral("color: #c62828;");
    } else if (e.estornoPendente()) {
        situacao = tr("Estorno aguardando aprovação");
        cor = QStringLiteral("color: #b35c00;");
    } else if (e.inteiro(QStringLiteral("cancelado")) == 1) {
        situacao = tr("Cancelada");
        cor = QStringLiteral("color: #c62828;");
    }
    lblSituacao->setText(situacao);
    lblSituacao->setStyleSheet(cor);
    lblSegundasVias->setText(e.texto(QStringLiteral("segundas_vias")));
    // The pre-label id panel is updated only while the pre-label kind is ticked.
    if (CheckBox3->isChecked()) {
        const QVariant id = e.valor(QStringLiteral("id_pre_etiqueta"));
        pnlIDPreEtiqueta->setVisible(!id.isNull());
        lblIDPreEtiqueta->setText(id.toString());
    }
}

// ---- Reasons and searches ----

QString TF_ImpressaoEtiquetasDetalhe::motivo() const {
    // Reads the reason field of the panel FormShow made visible, so the mode decides which code OK
    // checks.
    return (origemChamada == kEstorno ? edtMotivoEstorno : Edit3)->text().trimmed();
}

void TF_ImpressaoEtiquetasDetalhe::MostraMotivo(LineEdit* c, QLabel* descricao, bool estorno) {
    const QString t = c->text().trimmed();
    // "0" counts as no reason, just as "0" counts as no product for Edit2.
    if (t.isEmpty() || t == QLatin1String("0")) {
        descricao->clear();
        return;
    }
    descricao->setText((estorno ? ConsultaEtiqueta::descricaoMotivoEstorno(t)
                                : ConsultaEtiqueta::descricaoMotivoSegundaVia(t))
                           .toString());
}

void TF_ImpressaoEtiquetasDetalhe::PesquisaMotivo(LineEdit* c, QLabel* descricao, bool estorno) {
    // The shared lookup dialog is created on first use.
    if (!F_PesquisaGlobal5)
        createSharedLookupDialogs();
    const QString sql =
        estorno
            ? QStringLiteral(
                  "SELECT id_motivo_estorno AS %1, descricao AS %2 FROM korva_pcp.motivo_estorno_producao")
            : QStringLiteral(
                  "SELECT id_motivo_segunda_via AS %1, descricao AS %2 FROM korva_pcp.motivo_segunda_via");
    const QVariant escolhido =
        F_PesquisaGlobal5->Open(sql.arg(NomeColuna(tr("Código")), NomeColuna(tr("Descrição"))), 1);
    // A null result leaves the field and its description unchanged.
    if (escolhido.isNull())
        return;
    c->setText(escolhido.toString());
    MostraMotivo(c, descricao, estorno);
}

void TF_ImpressaoEtiquetasDetalhe::PesquisaProduto() {
    // F3 calls this directly, so it checks the button itself and does nothing unless the product
    // kind is ticked.
    if (!SpeedButton5->isEnabled())
        return;
    if (!F_PesquisaGlobal5)
        createSharedLookupDialogs();
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT codigo_produto AS %1, descricao AS %2 FROM korva_ven.produto")
            .arg(NomeColuna(tr("Código")), NomeColuna(tr("Descrição"))),
        1);
    if (escolhido.isNull())
        return;
    Edit2->setText(escolhido.toString());
    Label1->setText(ConsultaEtiqueta::descricaoProduto(Edit2->text()).toString());
    // Choosing a product looks up its last box at once, without waiting for the field to lose
    // focus.
    LocalizaProduto();
}

// ---- OK and Cancel ----

void TF_ImpressaoEtiquetasDetalhe::SpeedButton2Click() {
    if (!SpeedButton2->isEnabled())
        return;
    TiraFoco();
    // OK acts on what the screen shows: a text changed since its lookup is looked up again.
    if (!m_consultou || textoConsulta() != m_textoConsultado) {
        // Repeats the lookup when the field changed after its last lookup. It goes by product when
        // that kind is ticked or in Leitor mode, and stops if the box is refused.
        if (!(CheckBox2->isChecked() || !entradaManual() ? LocalizaProduto() : LocalizaEtiqueta()))
            return;
    }
    if (!m_etiqueta.encontrada())
        return;
    const QString texto = motivo();
    if (origemChamada == kEstorno) {
        // A cancelled box is refused for estorno only when pesagem_gerada_processo_autom is 0.
        if (m_etiqueta.inteiro(QStringLiteral("cancelado")) == 1 &&
            m_etiqueta.inteiro(QStringLiteral("pesagem_gerada_processo_autom")) == 0) {
            TF_ImpressaoEtiquetasMensagem::mostra(tr("Etiqueta está Cancelada!"), QColor(Qt::red));
            return;
        }
        if (texto.isEmpty()) {
            TF_ImpressaoEtiquetasMensagem::mostra(tr("É necessário informar o motivo do Estorno!"),
                                                  QColor(Qt::red));
            edtMotivoEstorno->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The reason code must exist in the table; its description is then shown next to the
        // field.
        const QVariant descricao = ConsultaEtiqueta::descricaoMotivoEstorno(texto);
        if (descricao.isNull()) {
            TF_ImpressaoEtiquetasMensagem::mostra(
                tr("O Motivo de Estorno informado(%1) não foi encontrado!").arg(texto), QColor(Qt::red));
            edtMotivoEstorno->setFocus(Qt::OtherFocusReason);
            return;
        }
        lblMotivoEstorno->setText(descricao.toString());
    } else {
        if (texto.isEmpty()) {
            TF_ImpressaoEtiquetasMensagem::mostra(tr("É necessário informar o motivo!"), QColor(Qt::red));
            Edit3->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The same check for the segunda-via reason, with the focus returned to Edit3 on failure.
        const QVariant descricao = ConsultaEtiqueta::descricaoMotivoSegundaVia(texto);
        if (descricao.isNull()) {
            TF_ImpressaoEtiquetasMensagem::mostra(
                tr("O Motivo de Estorno informado(%1) não foi encontrado!").arg(texto), QColor(Qt::red));
            Edit3->setFocus(Qt::OtherFocusReason);
            return;
        }
        Label21->setText(descricao.toString());
    }
    // The port is released before done, so the reader is free by the time the caller continues.
    m_confirmado = true;
    fechaLeitor();
    done(QDialog::Accepted);
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton1Click() {
    // Setting cancelou makes any lookup started afterwards, for example by a field losing focus,
    // return at once.
    cancelou = true;
    m_confirmado = false;
    fechaLeitor();
    done(QDialog::Rejected);
}

} // namespace korva
