// The station main form: creation, show (start-up), close and destruction.
#include "U_ImpressaoEtiquetas.h"

#include "Lampada.h"
#include "U_ImpressaoEtiquetaQuantidade.h"
#include "U_ImpressaoEtiquetaSaldoProducao.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "core/U_KORVA.h"

#include "devices/U_BalancaEstacao.h"
#include "devices/U_LeitorCodigoEstacao.h"

#include <db/CachedDataSet.h>
#include <db/Query.h>
#include <db/Transaction.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/EventGuard.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace korva {

using platform::UiSeam;

// FormCreate uses Edit2 and b_Liga, so it has to run after CriaControles has created the controls.
TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas(TF_ImpressaoEtiquetasLogin& login, QWidget* parent)
    : TF_Single_Form5(parent), m_login(login) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetas"));
    setWindowTitle(tr("Saída da Produção"));
    CriaControles();
    Dispoe();
    AplicaEstilo();
    LigaSinais();
    FormCreate();
    setMinimumSize(1024, 600);
    resize(1366, 768);
}

// FormDestroy ignores any call after its first one.
TF_ImpressaoEtiquetas::~TF_ImpressaoEtiquetas() {
    FormDestroy();
}

void TF_ImpressaoEtiquetas::FormCreate() {
    estado.vPreEtiquetasID = 0;
    estado.gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
    // Both dialogs are created once, here, and live until FormDestroy deletes them.
    F_SaldoProducao = new TF_ImpressaoEtiquetaSaldoProducao(*this);
    F_Quantidade = new TF_ImpressaoEtiquetaQuantidade(*this, this);
    TF_ImpressaoEtiquetasMensagem::instancia(this);
    // The scale and reader objects must exist before their timers are borrowed below.
    balanca = std::make_unique<TBalancaEstacao>(*this, NomeMaquinaCliente(), this);
    leitor = std::make_unique<TLeitorCodigoEstacao>(*this, 1, this);
    leitor->ligarCampoProduto(Edit2);
    // The scale handling runs the lamp and hand-over file timers; the form shows them under its names.
    Timer1 = &balanca->Timer1();
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = &balanca->Timer2();
    Timer2->setObjectName(QStringLiteral("Timer2"));
    TimerLeitorUSB = &leitor->TimerLeitorUSB();
    TimerLeitorUSB->setObjectName(QStringLiteral("TimerLeitorUSB"));
    // The scale selector is wired by the scale handling itself (choosing a scale reads it).
    connect(b_Liga, &QToolButton::toggled, this,
            platform::guarded([this](bool ligado) { ligado ? balanca->Liga() : balanca->Desliga(); }));
}

// Start-up runs on the first show only; later shows only call the base class.
void TF_ImpressaoEtiquetas::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    if (m_iniciado)
        return;
    m_iniciado = true;
    // Fit the screen the station runs on: scaled, never cut.
    if (const QScreen* tela = screen()) {
        const QSize livre = tela->availableSize();
        // Example: with 1280x720 available and a 1366x768 window, boundedTo gives 1280x720.
        if (width() > livre.width() || height() > livre.height())
            resize(livre.boundedTo(size()));
    }
    platform::EventGuard::run([this] {
        if (!FormShow()) {
            m_inicioRecusado = true;
            // reject is queued so the dialog closes after this show event has returned, not from
            // inside it.
            QTimer::singleShot(0, this, [this] { reject(); });
        }
    });
}

// generica goes back to 1, not 0.
void TF_ImpressaoEtiquetas::ResetaEstado() {
    estado.vUtilizaPrePesagem = false;
    estado.qtdePecaLoteOld = 0;
    estado.taraCarretilha = 0;
    estado.codigoEAN13Lido.clear();
    estado.codigoEAN13LidoOld.clear();
    estado.tara = 0;
    estado.generica = 1;
    estado.multiplas_etiquetas = false;
    estado.utilizaControlePC = false;
    estado.DataProducaoDataAbate = false;
    estado.verifica_tara = false;
    estado.pesagemAtiva = false;
    estado.replicar = 0;
    estado.contador_botao = 0;
    estado.ler_peso = false;
    estado.numero_caixa = false;
    estado.producao = false;
    estado.reclassifica = false;
    estado.Estorno = false;
    gbRastreabilidade->setVisible(false);
    Label22->clear();
    Edit2->clear();
    Label5->clear();
}

// Returns false and skips every later step when the company parameters or the label-number
// parameters fail to open.
bool TF_ImpressaoEtiquetas::FormShow() {
    ResetaEstado();
    estado.p_data = DataHoraServidor().date();
    VemticDateTimeEdit1->setDate(estado.p_data);
    Label14->setText(UsuarioBanco());
    // Starting in "PR" makes the balance window query, since it stays empty only in "RE".
    estado.Operacao = QStringLiteral("PR");
    bloqueiaEntradaProduto();
    VemticDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
    LeConfiguracoes();

    // The login's current line is the selector's; the lists are shared.
    m_textoLinhaAnterior = DBLookupComboBox2->currentText();
    if (!AbreParametros(empresaLinha()))
        return false;
    AbreBalancas(empresaLinha());
    // Confirmation is disabled unless multiple labels are on or the login's origin is "D" or "E".
    if (!estado.multiplas_etiquetas && m_login.v_origem != QLatin1String("D") &&
        m_login.v_origem != QLatin1String("E"))
        mostrarConfirmacao(false);
    AplicaPesoPadraoUsuario();
    estado.vEmpresaEtiqueta = linha(QStringLiteral("CODIGO_FABRICA")).toString();
    if (!AbreParametroNumeroEtiqueta(empresaLinha()))
        return false;
    AjustaAreaProdutora(false);
    AjustaBotoesEstorno();
    AbreOrdensProducao();
    estado.nomeTerminal = NomeMaquinaCliente();
    AjustaPainelLoteAbate();
    edtEtiqueta->setEnabled(false);
    pintaCampo(edtEtiqueta, false);
    // The stop control starts only when the parameter is exactly 1.
    pnlParar->setVisible(parametros.utiliza_controle_paradas == 1);
    if (pnlParar->isVisible())
        IniciaControleParadas();
    AjustaPaineisProcesso();
    // isHidden tests only the panel's own flag, so the answer does not depend on the window
    // already being visible.
    if (!pnlProcesso->isHidden()) {
        // findText returns -1 when there is no match, which clears the selection.
        cmbItens->setCurrentIndex(cmbItens->findText(ItensAProduzirPadrao()));
        AtualizaGridProdutosProcessos();
    }
    lblEtiquetaExpedida->setText(tr("Pesagem") + QLatin1Char('\n') + tr("Realizada"));
    AtualizaPainelTaraRecipiente();
    AtualizaBotaoPreEtiqueta();
    const QSqlDatabase db = platform::Query().database();
    // Any transaction still open after the start-up steps is committed.
    if (platform::Transaction::inTransaction(db))
        platform::Transaction::commit(db);
    estado.vAumomatizarLeituraPreEtiquetaSaidaProducao = false;
    AtualizaResumo();
    Edit2->setFocus(Qt::OtherFocusReason);
    return true;
}

void TF_ImpressaoEtiquetas::closeEvent(QCloseEvent* event) {
    FormClose();
    TF_Single_Form5::closeEvent(event);
}

// The reader is closed here only for type "S". The null checks matter because FormDestroy resets
// both objects.
void TF_ImpressaoEtiquetas::FormClose() {
    estado.pesagemAtiva = false;
    if (leitor && balanca && balanca->parametroPeriferico.TipoLeitor == QLatin1String("S"))
        leitor->fecharLeitor();
}

// The order matters. The event filter goes first, then the dialogs and the message window, then
// the reader closes and the scale releases its connections. The timer pointers are cleared before
// the objects that own them are reset.
void TF_ImpressaoEtiquetas::FormDestroy() {
    if (m_destruido)
        return;
    m_destruido = true;
    qApp->removeEventFilter(this);
    delete F_SaldoProducao;
    F_SaldoProducao = nullptr;
    delete F_Quantidade;
    F_Quantidade = nullptr;
    TF_ImpressaoEtiquetasMensagem::libera();
    if (leitor)
        leitor->fecharLeitor();
    if (balanca)
        balanca->liberarConexoes();
    // The timers belong to the scale and reader handling; they go with them.
    Timer1 = Timer2 = TimerLeitorUSB = nullptr;
    leitor.reset();
    balanca.reset();
}

QVariant TF_ImpressaoEtiquetas::linha(const QString& coluna) const {
    return m_login.linha(coluna);
}

int TF_ImpressaoEtiquetas::empresaLinha() const {
    return m_login.empresaLinha();
}

// branco false uses the form's Button colour as the field background.
void TF_ImpressaoEtiquetas::pintaCampo(QWidget* w, bool branco) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, branco ? QColor(Qt::white) : palette().color(QPalette::Button));
    w->setPalette(p);
}

void TF_ImpressaoEtiquetas::MostraPesos(double bruto, double tara, double liquido) {
    lblPesoBruto->setText(FormataPeso(bruto));
    lblTara->setText(FormataPeso(tara));
    lblPesoLiq->setText(FormataPeso(liquido));
}

void TF_ImpressaoEtiquetas::MostraEtiquetaExpedida() {
    pnlEtiquetaExpedida->setVisible(true);
    pnlEtiquetaExpedida->raise();
    TimerEtiquetaLida->start();
}

// Stopping the timer here makes each display a single timed showing.
void TF_ImpressaoEtiquetas::TimerEtiquetaLidaTimer() {
    pnlEtiquetaExpedida->setVisible(false);
    TimerEtiquetaLida->stop();
}

} // namespace korva
