// Production mode (F1) and the product entry: the product field and the ways a code reaches it (typing,
// a keyboard or serial code reader, the product search, a GTIN-13 code, a portioned-product label, an
// internal label), up to the point where the station waits for a weight.
#include "U_ImpressaoEtiquetas.h"

#include "Lampada.h"
#include "U_DetalhesProduto.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "core/U_KORVA.h"
#include "core/U_MensagemPadrao.h"

#include "devices/U_BalancaEstacao.h"
#include "devices/U_LeitorCodigoEstacao.h"

#include <common/Abort.h>
#include <db/Query.h>
#include <serial/SerialConnection.h>
#include <widgets/EventGuard.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolButton>

namespace korva {

using platform::Query;
using platform::UiSeam;

namespace {

bool areaProdutora(const QString& area) {
    return area == QLatin1String("D") || area == QLatin1String("T") || area == QLatin1String("E") ||
           area == QLatin1String("M") || area == QLatin1String("I");
}

// Return and keypad Enter both count, and so do their keypad-modified forms. Any other modifier,
// such as Shift+Enter, does not count as Enter.
bool ehEnter(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           !(e->modifiers() & ~Qt::KeypadModifier);
}

// A focus change caused by another window (a message, a pop-up list) does not leave a field.
bool saidaReal(const QEvent* e) {
    // The reason is read from the focus event, so the function must only be called for FocusIn or
    // FocusOut events.
    const auto r = static_cast<const QFocusEvent*>(e)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

// The events of the entry fields that have handlers of their own (enter, exit, keys).
class EventosProduto : public QObject {
public:
    // The form is this filter's QObject parent, so the filter lives as long as the form and needs
    // no deletion of its own.
    explicit EventosProduto(TF_ImpressaoEtiquetas& form) : QObject(&form), m_form(form) {}

protected:
    // Each of the five watched fields is handled in its own branch. A true result swallows the
    // event, so the field's own key handling and the form's Enter handling never see it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        TF_ImpressaoEtiquetas& f = m_form;
        // Set inside the guarded lambda and read after it. If a handler leaves the lambda early,
        // the event passes on to the base filter.
        bool consumida = false;
        const QEvent::Type tipo = event->type();
        platform::EventGuard::run([&] {
            // For the product field, only what Edit2KeyPress decides swallows a key. Focus-in only
            // records the product the field held before the operator changes it.
            if (watched == f.Edit2) {
                if (tipo == QEvent::FocusIn)
                    f.Edit2Enter();
                else if (tipo == QEvent::KeyPress)
                    consumida = f.Edit2KeyPress(static_cast<QKeyEvent*>(event));
            } else if (watched == f.VemticSpinEdit1) {
                // In the pieces field, Enter moves to the product field. It does not confirm a
                // value, so leaving the field is what checks the pieces.
                if (tipo == QEvent::FocusIn) {
                    f.VemticSpinEdit1Enter();
                } else if (tipo == QEvent::FocusOut && saidaReal(event)) {
                    f.VemticSpinEdit1Exit();
                } else if (tipo == QEvent::KeyPress && ehEnter(static_cast<QKeyEvent*>(event))) {
                    // A disabled product field cannot take the focus. The Enter is still consumed
                    // so that nothing else reacts to it.
                    if (f.Edit2->isEnabled())
                        f.Edit2->setFocus(Qt::OtherFocusReason);
                    consumida = true;
                }
            } else if (watched == f.ndtPesoPadrao) {
                if (tipo == QEvent::FocusIn) {
                    f.ndtPesoPadraoEnter();
                } else if (tipo == QEvent::FocusOut && saidaReal(event)) {
                    f.ndtPesoPadraoExit();
                } else if (tipo == QEvent::KeyPress && ehEnter(static_cast<QKeyEvent*>(event))) {
                    // Enter here runs the same steps as leaving the field, so typing a weight and
                    // pressing Enter fills the labels without moving the focus.
                    f.ndtPesoPadraoExit();
                    consumida = true;
                }
            } else if (watched == f.VemticDateTimeEdit1) {
                if (tipo == QEvent::FocusOut && saidaReal(event))
                    f.VemticDateTimeEdit1Exit();
            } else if (watched == f.edtVaras) {
                // Entering or leaving the rods field recomputes the recipient tare from the
                // current count. Enter then passes the focus on to the recipient list.
                if ((tipo == QEvent::FocusIn) || (tipo == QEvent::FocusOut && saidaReal(event))) {
                    f.AtualizaTaraRecipiente();
                } else if (tipo == QEvent::KeyPress && ehEnter(static_cast<QKeyEvent*>(event))) {
                    f.cmbRecipiente->setFocus(Qt::OtherFocusReason);
                    consumida = true;
                }
            }
        });
        // Events that no branch swallows go to the default QObject filter.
        return consumida || QObject::eventFilter(watched, event);
    }

private:
    TF_ImpressaoEtiquetas& m_form;
};

} // namespace

// Called once when the form is built. Connecting again would install the filter twice and run each
// handler twice per event.
void TF_ImpressaoEtiquetas::LigaSinaisProduto() {
    using platform::guarded;
    // One filter object serves all five fields and tells them apart by the watched pointer.
    auto* eventos = new EventosProduto(*this);
    for (QWidget* w : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(VemticSpinEdit1),
                       static_cast<QWidget*>(ndtPesoPadrao), static_cast<QWidget*>(VemticDateTimeEdit1),
                       static_cast<QWidget*>(edtVaras)}) {
        w->installEventFilter(eventos);
        w->setProperty("teclasProprias", true); // their Enter is theirs, not the form's
    }
    Edit2->setMaxLength(64); // room for a portioned-product label (32 characters) and GTIN codes
    // Leaving the field by focus runs the entry. Edit2Exit skips it when an entry already running
    // caused the focus change.
    Edit2->setOnExit([this](QWidget*) { Edit2Exit(); });
    // textChanged fires for typed text and for setText alike. Any change stops the running
    // weighing and discards buffered scale readings, so no weight from the previous product is
    // used.
    connect(Edit2, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit2Change(); }));
    // Only the operator's own edits untick the fixed date. Codes the program writes with setText
    // leave it as it is.
    connect(Edit2, &QLineEdit::textEdited, this, [this] { cbDataFixa->setChecked(false); });
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this](bool) { SpeedButton1Click(); }));
    // The operator's clicks; the standard-weight options run the click's steps themselves when they tick it.
    connect(CheckBox5, &QCheckBox::clicked, this, guarded([this](bool) { CheckBox5Click(); }));
    // Both standard-weight options run the same click steps, so ticking the variable one also
    // resets the scale switch and the weight labels.
    connect(cbPesoPadraoVariavel, &QCheckBox::clicked, this, guarded([this](bool) { CheckBox5Click(); }));
    // Not wrapped in guarded, unlike the other handlers. It only enables two widgets.
    connect(Checkbox_Data, &QCheckBox::toggled, this, [this](bool) { Checkbox_DataClick(); });
    connect(cmbRecipiente, qOverload<int>(&QComboBox::activated), this,
            guarded([this](int) { AtualizaTaraRecipiente(); }));
    connect(VemticSpinEdit1, qOverload<int>(&QSpinBox::valueChanged), this,
            guarded([this](int) { VemticSpinEdit1Change(); }));
    // A new print date makes any reading already buffered from the scale stale.
    connect(VemticDateTimeEdit1, &QDateEdit::dateChanged, this, [this] { LimpaBufferBalanca(); });
}

// ---- Production mode ----

void TF_ImpressaoEtiquetas::ProducaoIniciar() {
    // Runs when the function returns or throws, so the confirm button is always disabled after
    // production starts.
    const auto fim = qScopeGuard([this] { BitBtn3->setEnabled(false); });
    // With CheckBox2 ticked, the scale switch is left as it was. Otherwise it is enabled and
    // turned on.
    if (!CheckBox2->isChecked()) {
        b_Liga->setEnabled(true);
        b_Liga->setChecked(true);
    }
    // Clearing the new product and item makes the next entry compare against empty values. The
    // first product read is therefore treated as new.
    estado.Operacao = QStringLiteral("PR");
    estado.producao = true;
    estado.codigo_produto_new.clear();
    estado.id_item_tabela_pcp_new.clear();
    // The lot is looked up before the scale lists are rebuilt. The serial reader is opened after
    // them, because it uses the same peripheral parameters.
    BuscaLote();
    balanca->criarListaBalancas();
    // The scale's settings are read again: another program may have changed the workstation's port.
    balanca->prepararBalancaProducao();
    // A reader is opened only on a terminal with serial ports, and only if its port is not open
    // already. Calling this start twice does not open it twice.
    if (balanca->parametroPeriferico.TerminalSemPortaSerial == 0 && !leitor->ComPortLeitor().isOpen())
        leitor->abrirLeitor(balanca->parametroPeriferico);
    // Nova_Pesagem and pesagemAtiva together let the next scale reading be taken as a fresh
    // weighing.
    estado.Nova_Pesagem = true;
    estado.pesagemAtiva = true;
    // The entry is open again: a product without an order of the shift is told so.
    estado.AbortaProcesso = false;
    // Outside the producing areas the product field, the search button and the reprint buttons
    // keep the state they had.
    if (areaProdutora(m_login.v_origem)) {
        Edit2->setEnabled(true);
        SpeedButton1->setEnabled(true);
        AjustaCampoProdutoLeitor();
        // Pieces are typed only when the line asks for them, and only when the product does not
        // require reading internal labels. In that case the labels count the pieces.
        const bool pecas =
            linha(QStringLiteral("INFORMAR_QTDE_PECAS")).toInt() == 1 && !estado.vProdutoExigeLeituraEtiqueta;
        VemticSpinEdit1->setEnabled(pecas);
        pintaCampo(VemticSpinEdit1, pecas);
        B_SegundaVia->setEnabled(true);
        B_UltimaEtiqueta->setEnabled(true);
        AjustaBotoesEstorno();
    }
    // The focus moves to the product field even when that field stays disabled outside the
    // producing areas. Qt ignores focus requests to disabled widgets.
    Edit2->setFocus(Qt::OtherFocusReason);
    B_Producao->setEnabled(false);
    edtEtiqueta->setEnabled(true);
    pintaCampo(edtEtiqueta, true);
    if (pnlProcesso->isVisible())
        AtualizaGridProdutosProcessos();
    AtualizaBotaoPreEtiqueta();
}

void TF_ImpressaoEtiquetas::AjustaCampoProdutoLeitor() {
    // A serial reader or a pre-weighed product feeds the field: the operator does not type in it.
    const bool serial = balanca->parametroPeriferico.TipoLeitor == QLatin1String("S");
    // Typing is locked in two cases: for a product read by barcode on a serial reader ("S"), and
    // whenever the product uses pre-weighing. With a keyboard-wedge reader the field stays
    // editable, because the reader types into it.
    const bool somenteLeitura = (produtoPorCodigoBarras() && serial) || estado.vUtilizaPrePesagem;
    Edit2->setReadOnly(somenteLeitura);
    pintaCampo(Edit2, !somenteLeitura);
}

// ---- Product field ----

void TF_ImpressaoEtiquetas::Edit2Enter() {
    // Each visit starts a fresh GTIN capture and clears the internal-label mode.
    estado.codigoEAN13Lido.clear();
    estado.v_utilizaQRCODE = false;
    const QString texto = Edit2->text().trimmed();
    // An empty field is stored as "0". EntradaProduto treats "0" like empty, so clearing the field
    // matches a previous empty entry.
    estado.codigo_produto_old = texto.isEmpty() ? QStringLiteral("0") : texto;
    estado.codigo_produto_old_pecas = estado.codigo_produto_old;
    // Area T skips finding the order again when the focus returns to a field whose product details
    // are already loaded.
    if (detalheProduto.temLinha() && m_login.v_origem != QLatin1String("T"))
        LocalizaOrdemProducao(detalheProduto.texto(QStringLiteral("CODIGO_PRODUTO")));
}

// Runs on every text change, including codes put in by the reader or the search.
void TF_ImpressaoEtiquetas::Edit2Change() {
    estado.pesagemAtiva = false;
    // With this peripheral option, changing the product also turns off the confirm button and the
    // confirmation lamp, and ends the current weighing.
    if (balanca->parametroPeriferico.trocarProdBalancaZerada == 1) {
        BitBtn3->setEnabled(false);
        LedConfirma->setLigada(false);
        estado.Nova_Pesagem = false;
    }
    LimpaBufferBalanca();
}

// The result tells the event filter whether to swallow the key. False lets the line edit insert
// the character as usual.
bool TF_ImpressaoEtiquetas::Edit2KeyPress(QKeyEvent* event) {
    const QString t = event->text();
    // Internal labels: "=" opens the code, "&" closes it, the digits between are the code.
    if (t == QLatin1String("=") && estado.codigoProtudoEtiquetaInterna.isEmpty() && !estado.v_lerQRCODE) {
        // The "=" is swallowed, so it never appears in the field. It is only accepted when no
        // internal-label code is pending and the internal-label mode is off.
        estado.v_lerQRCODE = estado.v_utilizaQRCODE = true;
        return true;
    }
    // While an internal label is being read, its digits collect in the state and never reach the
    // field.
    if (estado.v_lerQRCODE) {
        if (t == QLatin1String("&")) {
            estado.v_lerQRCODE = false;
            return true;
        }
        // Only single digits are added. For example "=", then 22 digits, then "&" leaves a
        // 22-character code, which the next Enter takes as an internal label.
        if (t.size() == 1 && t.at(0).isDigit()) {
            estado.codigoProtudoEtiquetaInterna += t;
            return true;
        }
        // Any other visible character is dropped while the internal-label mode is on. Keys with no
        // text, such as arrows, pass through.
        if (!ehEnter(event))
            return !t.isEmpty();
    }
    // Enter ends an entry. A complete 22-digit internal label comes first, then barcode mode, then
    // the pieces field, then a direct entry.
    if (ehEnter(event)) {
        // Only a code of exactly 22 digits counts as an internal label. Shorter or longer codes
        // fall through to the normal Enter handling.
        if (estado.codigoProtudoEtiquetaInterna.size() == 22) {
            EtiquetaInternaDigitada();
            return true;
        }
        // The Enter is not consumed here, so it reaches the line edit and the form's reader
        // handling.
        if (produtoPorCodigoBarras())
            return false; // the code reader handling looks the code up
        // When pieces can be typed, Enter only moves to them. The entry then runs when the product
        // field loses focus.
        if (VemticSpinEdit1->isEnabled() && VemticSpinEdit1->isVisible())
            VemticSpinEdit1->setFocus(Qt::OtherFocusReason);
        else
            EntradaProduto();
        return true;
    }
    // A keyboard-wedge reader: only its digits reach the field.
    if (produtoPorCodigoBarras() && !t.isEmpty() && t.at(0).isPrint()) {
        // Each digit is inserted into the field and also added to the GTIN code being read, so
        // both hold the same digits.
        if (t.size() == 1 && t.at(0).isDigit()) {
            estado.codigoEAN13Lido += t;
            // Printable non-digits are swallowed in barcode mode, so separators a reader sends
            // never reach the field.
            return false;
        }
        // Keys that match no case above go to the line edit unchanged.
        return true;
    }
    return false;
}

void TF_ImpressaoEtiquetas::EtiquetaInternaDigitada() {
    // The product code is the eight characters starting at the 11th. For example, in "0000000000"
    // + "00001234" + "0000" it is "00001234", which becomes "1234" after conversion.
    const QString codigo = estado.codigoProtudoEtiquetaInterna.mid(10, 8);
    bool numero = false;
    // A non-numeric slice converts to 0, so the field receives "0", and EntradaProduto treats "0"
    // as no product.
    const QString produto = QString::number(codigo.toLongLong(&numero));
    // All internal labels read for one box must carry the same product. The first label read sets
    // that product.
    if (!estado.etiquetaInterna.isEmpty() && estado.etiquetaInterna.first().CODIGO_PRODUTO != produto) {
        ExibeMensagemPadrao(
            tr("Etiqueta pertence ao produto (%1), diferente do produto da produção!").arg(produto), 20,
            false);
        Edit2->setText(estado.etiquetaInterna.first().CODIGO_PRODUTO);
        estado.codigoProtudoEtiquetaInterna.clear();
        return;
    }
    // The entry sees the label's product in the field. The pending 22-digit code is still set, so
    // EntradaProduto treats this as an internal-label entry.
    Edit2->setText(produto);
    EntradaProduto();
}

void TF_ImpressaoEtiquetas::Edit2Exit() {
    // The entry itself may move the focus away or lock the field: that is no new entry. Another code put
    // into the field meanwhile (another order's product) is.
    const QString texto = Edit2->text().trimmed();
    // m_entradasProduto is above zero only while an EntradaProduto call is still running. An empty
    // field or the same text during that call is not a new entry.
    if (m_entradasProduto > 0 && (texto == m_textoEntradaProduto || texto.isEmpty()))
        return;
    EntradaProduto();
}

// ---- GTIN-13 codes and the product search ----

bool TF_ImpressaoEtiquetas::ProdutoBloqueado(const QVariant& sequencialProduto) {
    // A material counts as blocked when the newest history row of its material, by id, has type
    // "B". Older blocks that were later lifted do not count.
    return Query::scalar(
               Query().database(),
               QStringLiteral(
                   "SELECT /*PRG# 4902*/ h.tipo\n"
                   "  FROM korva_ven.produto p\n"
                   "  JOIN korva_mat.historico_bloqueio_material h ON h.codigo_material = p.codigo_material\n"
                   " WHERE p.sequencial_produto = :sequencial_produto\n"
                   " ORDER BY h.id_historico_bloqueio_material DESC LIMIT 1"),
               {{QStringLiteral("sequencial_produto"), sequencialProduto.toLongLong()}})
               .toString() == QLatin1String("B");
}

// Builds the product search for this line: products of active orders and active tables in the
// line, skipping blocked materials by the same newest-row rule as ProdutoBloqueado.
QString TF_ImpressaoEtiquetas::SqlPesquisaProduto() const {
    // The lookup takes a finished select: its conditions hold only numbers of the station's own state.
    const bool etapas = linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() == 1;
    // This setting is read from the database on every search, so a change to it shows up on the
    // next click.
    const bool controleProducao =
        Query::scalar(
            Query().database(),
            QStringLiteral("SELECT /*PRG# 4902*/ utiliza_controle_producao FROM korva_pcp.parametros "
                           "WHERE codigo_empresa = :codigo_empresa"),
            {{QStringLiteral("codigo_empresa"), empresaLinha()}})
            .toInt() == 1;
    // The aliases are the translated column headers, passed through NomeColuna before they are
    // placed in the text.
    QString sql = QStringLiteral(
                      "SELECT p.codigo_produto AS %1, p.descricao AS %2,\n"
                      "       pe.codigo_ean AS %3,\n"
                      "       MIN(i.prioridade_producao) AS %4\n"
                      "  FROM korva_pcp.item_tabela_pcp i\n"
                      "  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp\n"
                      "  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
                      "  LEFT JOIN korva_ven.produto_ean pe ON pe.sequencial_produto = p.sequencial_produto\n"
                      "        AND pe.codigo_empresa = %5\n"
                      " WHERE i.situacao = 'A' AND t.situacao = 'A' AND t.id_linha_producao = %6\n"
                      "   AND NOT EXISTS (SELECT 1 FROM korva_mat.historico_bloqueio_material h\n"
                      "                    WHERE h.codigo_material = p.codigo_material AND h.tipo = 'B'\n"
                      "                      AND h.id_historico_bloqueio_material =\n"
                      "                          (SELECT MAX(h2.id_historico_bloqueio_material)\n"
                      "                             FROM korva_mat.historico_bloqueio_material h2\n"
                      "                            WHERE h2.codigo_material = p.codigo_material))\n")
                      // The lookup's headers, in the session's language.
                      .arg(NomeColuna(tr("Código")), NomeColuna(tr("Descrição")),
                           NomeColuna(tr("Código de Barra")), NomeColuna(tr("Prioridade Produção")))
                      .arg(empresaLinha())
                      .arg(linha(QStringLiteral("ID_LINHA_PRODUCAO")).toLongLong());
    // Lines with production stages list only the items of the current process. An item without a
    // process matches process 0.
    if (etapas)
        sql += QStringLiteral("   AND COALESCE(i.id_processo, 0) = %1\n").arg(processoAtual());
    // With production control on, only orders that are started and whose history state is A or S
    // are listed.
    if (controleProducao)
        sql += QStringLiteral("   AND situacao_tabela_pcp(t.id_tabela_pcp) = 'Iniciada'\n"
                              "   AND situacao_historico(t.id_tabela_pcp) IN ('A', 'S')\n");
    // A product with several orders in the line is listed once per GTIN code, with its lowest
    // priority.
    sql += QStringLiteral(" GROUP BY p.codigo_produto, p.descricao, pe.codigo_ean");
    return sql;
}

void TF_ImpressaoEtiquetas::SpeedButton1Click() {
    // While a pre-label entry is running, the pre-label process sets the product, so the search
    // stays closed.
    if (estado.vPreEtiquetasID != 0) {
        ExibeMensagemPadrao(tr("Produto informado pelo processo de Pré-Etiqueta"), 15, false);
        return;
    }
    // The shared search dialog is created on first use.
    if (!F_PesquisaGlobal5)
        createSharedLookupDialogs();
    // A null result means nothing was chosen, and the field keeps its text.
    const QVariant escolhido = F_PesquisaGlobal5->Open(SqlPesquisaProduto(), 1, tr("Prioridade Produção"));
    if (escolhido.isNull())
        return;
    Edit2->setText(escolhido.toString());
    // Keyboard reading stops before the entry, so reader keys cannot mix with the chosen code.
    leitor->pararLeituraTeclado();
    EntradaProduto();
}

// ---- Product entry ----

void TF_ImpressaoEtiquetas::AbreDetalhesProduto() {
    // Without a selected order, the details are opened for order 0.
    const QVariant ordem = ordemSelecionada();
    // The details are loaded for the new product code. Callers therefore set codigo_produto_new
    // first.
    detalheProduto = TDetalhesProduto::abre(ordem.isNull() ? QVariant(0) : ordem, itemSelecionado(),
                                            estado.codigo_produto_new, estado.Origem, empresaLinha());
}

// Shows the message for 15 seconds, turns off the scale switch and clears the lot labels.
// limpaOrdem also clears the selected order.
void TF_ImpressaoEtiquetas::RecusaProduto(const QString& mensagem, bool limpaOrdem) {
    b_Liga->setChecked(false);
    TF_ImpressaoEtiquetasMensagem::mostra(mensagem, QColor(Qt::red), false, 15);
    Label22->clear();
    Label16->clear();
    if (Edit2->isEnabled())
        Edit2->setFocus(Qt::OtherFocusReason);
    // Clearing the last product makes the next entry of the same code count as new, so it is
    // checked again.
    estado.codigo_produto_old.clear();
    if (limpaOrdem)
        cmbPrioridadeOP->setCurrentIndex(-1);
}

// Returns false and leaves the stored label untouched when the code is under 32 characters or any
// part is not a number.
bool TF_ImpressaoEtiquetas::LeEtiquetaPorcionado(const QString& codigo) {
    // The layout is fixed: the first character, then product (8), gross (6), net (6), pieces (3),
    // day (2), month (2) and year (4).
    if (codigo.size() < 32)
        return false;
    // One flag per number read. The day and the month share flag 4.
    bool ok[6] = {};
    EtiquetaPorcionado e;
    // The first character is skipped; EntradaProduto only sends codes that start with "F".
    e.codigoProduto = codigo.mid(1, 8).toLongLong(&ok[0]);
    // The weights are stored in thousandths, so "012500" becomes 12.5.
    e.pesoBruto = codigo.mid(9, 6).toLongLong(&ok[1]) / 1000.0;
    e.pesoLiquido = codigo.mid(15, 6).toLongLong(&ok[2]) / 1000.0;
    e.quantidadePeca = codigo.mid(21, 3).toInt(&ok[3]);
    // QDate takes year, month and day. The label holds day, month and year, so the parts are
    // passed in reverse order.
    e.dataProducao = QDate(codigo.mid(28, 4).toInt(&ok[5]), codigo.mid(26, 2).toInt(&ok[4]),
                           codigo.mid(24, 2).toInt(&ok[4]));
    // An impossible date, such as day 31 of month 02, gives an invalid QDate and rejects the
    // label.
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || !e.dataProducao.isValid())
        return false;
    estado.etiquetaPorcionado = e;
    return true;
}

// Sets two flags from the destination of the product's order: piece control and using the
// slaughter date as the production date.
void TF_ImpressaoEtiquetas::LeDestinoAbate() {
    // Both flags start off. Products whose operation is not "P" keep them off.
    estado.utilizaControlePC = estado.DataProducaoDataAbate = false;
    // Only an operation of "P" reads the flags.
    if (detalheProduto.texto(QStringLiteral("OPERACAO")) != QLatin1String("P"))
        return;
    try {
        Query q;
        const QVariant venda = detalheProduto.valor(QStringLiteral("ID_ORDEM_VENDA"));
        // Without a sale order, the first domestic destination of type D by id gives the flags.
        if (venda.isNull()) {
            q.setSql(QStringLiteral("SELECT /*PRG# 4902*/ utiliza_controle_peca, data_producao_data_abate\n"
                                    "  FROM korva_pec.destino_abate\n"
                                    " WHERE mercado_interno = 1 AND tipo_destino = 'D'\n"
                                    " ORDER BY id_destino_abate LIMIT 1"));
        } else {
            q.setSql(QStringLiteral(
                "SELECT /*PRG# 4902*/ d.utiliza_controle_peca, d.data_producao_data_abate\n"
                "  FROM korva_ven.ordem_venda ov\n"
                "  JOIN korva_pec.destino_abate d ON d.id_destino_abate = ov.id_destino_abate\n"
                " WHERE ov.id_ordem_venda = :id_ordem_venda"));
            // With a sale order, the destination named on that order gives the flags.
            q.bind(QStringLiteral("id_ordem_venda"), venda.toLongLong());
        }
        q.exec();
        // If no row is found, both flags stay off.
        if (q.next()) {
            // Piece control also needs the line's switch-off flag to be 0.
            estado.utilizaControlePC = q.value("utiliza_controle_peca").toInt() == 1 &&
                                       linha(QStringLiteral("DESATIVAR_CONTROLE_PC_PRODUZ")).toInt() == 0;
            estado.DataProducaoDataAbate = q.value("data_producao_data_abate").toInt() == 1;
        }
    } catch (const std::exception&) {
        // Without the destination's flags the box is made without piece control and slaughter date.
        estado.utilizaControlePC = estado.DataProducaoDataAbate = false;
    }
}

// Shows the product description, with a font size chosen by its length.
void TF_ImpressaoEtiquetas::MostraDescricaoProduto() {
    const QString descricao = detalheProduto.texto(QStringLiteral("DESCRICAO"));
    QFont f = Label5->font();
    // Up to 30 characters use 24 points, 31 to 40 use 21, and longer texts use 18.
    f.setPointSize(descricao.size() <= 30 ? 24 : descricao.size() <= 40 ? 21 : 18);
    Label5->setFont(f);
    Label5->setText(descricao);
}

// The central product entry. It finds the order for the code in the field, runs the new-product
// checks when something changed, then refreshes the tare, standard weight, destination flags and
// dates, and ends in FinalizaEntradaProduto.
void TF_ImpressaoEtiquetas::EntradaProduto() {
    const QString P = Edit2->text().trimmed();
    // The text of this entry is stored for Edit2Exit, and the text of any outer entry is kept for
    // restoring later.
    const QString textoAnterior = std::exchange(m_textoEntradaProduto, P);
    ++m_entradasProduto;
    // Runs on every return and on Abort, so a failed entry never leaves the counter raised.
    const auto fim = qScopeGuard([this, textoAnterior] {
        --m_entradasProduto;
        m_textoEntradaProduto = textoAnterior;
    });
    // What this entry is compared with: the product, item and GTIN code of the last entry.
    const QString produtoAnterior = estado.codigo_produto_old;
    // These values are read before LocalizaOrdemProducao may change the item, so the comparison
    // below still sees the last entry's values.
    const QString itemAnterior = estado.id_item_tabela_pcp_new;
    const QString gtinAnterior = estado.codigoEAN13LidoOld;
    // Read here because FinalizaEntradaProduto clears the code.
    const bool etiquetaInterna = estado.codigoProtudoEtiquetaInterna.size() == 22;
    estado.codigo_produto_new = P;
    estado.codigo_produto_new_pecas = P;

    // An empty or "0" entry clears the product's figures and skips finding an order.
    if (P.isEmpty() || P == QLatin1String("0")) {
        Label5->clear();
        VemticSpinEdit1->setValue(0);
        B_SaldoProducao->setEnabled(false);
        CheckBox5->setEnabled(false);
        FinalizaEntradaProduto(P);
        return;
    }
    // A different product discards the internal labels collected for the box. A new internal label
    // does not ask, because its own product was already checked in EtiquetaInternaDigitada.
    if (P != produtoAnterior && !etiquetaInterna && !estado.etiquetaInterna.isEmpty()) {
        // "Não" is the default: the Enter a code reader sends after a code must not discard the labels.
        if (UiSeam::message(QMessageBox::Question, windowTitle(),
                            tr("Essa operação cancela todas as etiqueta lidas, deseja continuar?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            // Puts the previous product back in the field. The collected labels stay as they were.
            Edit2->setText(produtoAnterior);
            return;
        }
        VemticSpinEdit1->setValue(0);
        estado.etiquetaInterna.clear();
    }

    // A portioned-product label carries its product; the order is the one of that product.
    const bool porcionado = P.startsWith(QLatin1Char('F'));
    // Reset on every entry, so a later typed code is not read as a portioned label.
    estado.leituraEtiquetaPorcionado = false;
    if (porcionado) {
        if (!LeEtiquetaPorcionado(P)) {
            RecusaProduto(tr("Código de Barras de Porcionados inválido!"), true);
            return;
        }
        // From here on, the product is the label's number. The field itself still holds the full
        // label code.
        estado.codigo_produto_new = QString::number(estado.etiquetaPorcionado.codigoProduto);
        estado.leituraEtiquetaPorcionado = true;
    }

    // The order is looked up for the product code, not for the raw field text.
    LocalizaOrdemProducao(estado.codigo_produto_new);
    // The order id is stored before anything later can return, so the stop-control step below sees
    // it.
    estado.id_tabela_pcp_new = ordemSelecionada().toString();
    InformaOrdemControleParadas();
    const QVariant ordem = ordemSelecionada();
    // A null order and an order id of 0 both mean there is no active order.
    if (ordem.isNull() || ordem.toLongLong() == 0) {
        if (!estado.AbortaProcesso)
            UiSeam::critical(windowTitle(), tr("Não existe OP ativa ou usuário não tem permissão no "
                                               "turno da linha de produção ! Por Favor verifique!"));
        // The code is not recorded as last product, so typing it again tries again.
        estado.codigo_produto_old.clear();
        return;
    }
    if (pnlProcesso->isVisible())
        AtualizaGridProdutosProcessos();
    // When no GTIN code was read this time, the last one is kept. A typed code alone does not
    // count as a GTIN change.
    if (estado.codigoEAN13Lido.isEmpty())
        estado.codigoEAN13Lido = gtinAnterior;

    // The entry counts as new when the product, the order item or the GTIN code changed, or when
    // it came from an internal label.
    const bool nova = P != produtoAnterior || estado.id_item_tabela_pcp_new != itemAnterior ||
                      estado.codigoEAN13Lido != gtinAnterior || etiquetaInterna;
    // A disabled field skips the new-product checks.
    if (nova && Edit2->isEnabled() && !EntradaProdutoNovo())
        return;

    // Every entry: tare, standard weight, destination flags, date permissions.
    Atualiza_Tara();
    // Runs after the tare, because the standard gross weight is net plus tare.
    AtualizaPesoPadrao();
    // Read before the date permissions, which depend on the slaughter-date flag.
    LeDestinoAbate();
    PermissoesData();
    if (estado.leituraEtiquetaPorcionado) {
        // Runs again for a portioned label; with a printing option ticked, the box is confirmed
        // right away.
        AtualizaPesoPadrao();
        if (CheckBox2->isChecked())
            ConfirmaImpressaoEtiqueta();
    }
    // Reading the scale resumes only when no scale file is used.
    RetomaPesagem();
    FinalizaEntradaProduto(P);
}

// Checks and loads a product that differs from the last entry. Returning false stops the entry:
// the product has no GTIN code or its material is blocked.
bool TF_ImpressaoEtiquetas::EntradaProdutoNovo() {
    const QString area = m_login.v_origem;
    const bool tendal = area == QLatin1String("T");
    AtualizaPainelTaraRecipiente();
    // Forgets the pieces count of the previous lot.
    estado.qtdePecaLoteOld = 0;
    // The scale switch turns on only for a configured station with a scale file and CheckBox2
    // ticked.
    if (CheckBox2->isChecked() && estado.parametrizado && !arquivoBalanca().isEmpty()) {
        b_Liga->setEnabled(true);
        b_Liga->setChecked(true);
    }
    B_SaldoProducao->setEnabled(!tendal);

    // The product must have a GTIN code and its material must not be blocked.
    Query ean;
    // One row per product sequence with the same code. The sequence with the most GTIN codes comes
    // first, so only that row decides.
    ean.setSql(QStringLiteral("SELECT /*PRG# 4902*/ p.sequencial_produto, p.utiliza_pre_pesagem,\n"
                              "       (SELECT COUNT(*) FROM korva_ven.produto_ean pe\n"
                              "         WHERE pe.sequencial_produto = p.sequencial_produto) AS eans\n"
                              "  FROM korva_ven.produto p WHERE p.codigo_produto = :codigo_produto\n"
                              " ORDER BY eans DESC, p.sequencial_produto"));
    bool numero = false;
    const qint64 codigo = estado.codigo_produto_new.toLongLong(&numero);
    // Text that is not a number binds -1 instead of 0.
    ean.bind(QStringLiteral("codigo_produto"), numero ? codigo : -1);
    ean.exec();
    if (!ean.next() || ean.value("eans").toInt() == 0) {
        RecusaProduto(tr("É necessário configurar o código EAN no Cadastro de Produto!"), true);
        return false;
    }
    // Stored before the block check, so a product that uses pre-weighing still records that even
    // when it is refused.
    estado.vUtilizaPrePesagem = ean.value("utiliza_pre_pesagem").toInt() == 1;
    // The same material-block rule used by the search is checked here for typed and read codes.
    if (ProdutoBloqueado(ean.value("sequencial_produto"))) {
        RecusaProduto(tr("O Produto informado está bloqueado. Verifique!"), false);
        return false;
    }

    // The order is found again for the product code before the details open, because the details
    // depend on the selected order and item.
    LocalizaOrdemProducao(estado.codigo_produto_new);
    AbreDetalhesProduto();
    AjustaPainelLoteAbate();
    AjustaOpcoesPesoPadrao(true);
    estado.idioma_padrao = detalheProduto.valor(QStringLiteral("ID_IDIOMA"));

    // A terminal without serial ports can only use the standard weight. The product is still
    // loaded, but the switch goes off and the operator is warned.
    if (balanca->parametroPeriferico.TerminalSemPortaSerial != 0 &&
        detalheProduto.inteiro(QStringLiteral("PERMITE_PESO_PADRAO")) == 0) {
        b_Liga->setChecked(false);
        TF_ImpressaoEtiquetasMensagem::mostra(
            tr("Este terminal está configurado para não usar porta serial. É necessário informar um "
               "produto que permita peso padrão!!!"),
            QColor(Qt::red), false, 10);
        if (Edit2->isEnabled())
            Edit2->setFocus(Qt::OtherFocusReason);
        estado.codigo_produto_old.clear();
    }

    // No details row means the product is not in the selected order.
    if (detalheProduto.temLinha()) {
        // A missing package is only reported; the entry goes on.
        if (!tendal && areaProdutora(area) && detalheProduto.valor(QStringLiteral("ID_EMBALAGEM")).isNull()) {
            if (!arquivoBalanca().isEmpty())
                b_Liga->setChecked(false);
            TF_ImpressaoEtiquetasMensagem::mostra(
                tr("Este produto não possui embalagem! Favor rever o cadastro!"), QColor(Qt::red), false, 13);
        }
        if (!tendal) {
            MostraDescricaoProduto();
            // Default pieces are set again only when the product changed since the last time they
            // were set.
            if (estado.codigo_produto_new != estado.codigoProdutoPecasPadrao)
                PecasPadrao();
            // Can throw Abort, which ends the whole entry here.
            AplicaLoteDoItem();
            const double bruto = detalheProduto.numero(QStringLiteral("PESO_BRUTO"));
            const double maximo = detalheProduto.numero(QStringLiteral("LIMITE_MAXIMO_PESO"));
            const double minimo = detalheProduto.numero(QStringLiteral("LIMITE_MINIMO_PESO"));
            // The item's limits win when they are positive. Otherwise a gross weight of 10 gives a
            // maximum of 17 and a minimum of 7.
            estado.peso_maximo = maximo > 0 ? maximo : bruto * 1.7;
            estado.peso_minimo = minimo > 0 ? minimo : bruto * 0.7;
            CalculaDatas();
        } else if (detalheProduto.texto(QStringLiteral("ORIGEM")) != QLatin1String("T")) {
            TF_ImpressaoEtiquetasMensagem::mostra(
                tr("Este Produto não pertence à Linha de Produto Carne com Osso!"), QColor(Qt::red), false,
                11);
            if (Edit2->isEnabled())
                Edit2->setFocus(Qt::OtherFocusReason);
        } else {
            MostraDescricaoProduto();
            // Area T: the pieces come from the package quantity, or are 1 when internal labels are
            // required. When the line does not let pieces be typed, they are 1 and read-only.
            const bool digita = linha(QStringLiteral("INFORMAR_QTDE_PECAS")).toInt() != 0;
            // Blocked so that setting the pieces does not stop the weighing through
            // VemticSpinEdit1Change.
            const QSignalBlocker bloqueio(VemticSpinEdit1);
            if (digita)
                VemticSpinEdit1->setValue(
                    detalheProduto.inteiro(QStringLiteral("EXIGE_ETIQUETA_INTERNA")) == 1
                        ? 1
                        : detalheProduto.inteiro(QStringLiteral("QUANTIDADE_EMBALAGEM")));
            else
                VemticSpinEdit1->setValue(1);
            VemticSpinEdit1->setReadOnly(!digita);
            pintaCampo(VemticSpinEdit1, digita);
            const double bruto = detalheProduto.numero(QStringLiteral("PESO_BRUTO"));
            // Area T uses wider limits: a gross weight of 10 gives 19 and 9.
            estado.peso_maximo = bruto * 1.9;
            estado.peso_minimo = bruto * 0.9;
        }
        // Stored for every product found in the order, whatever its area.
        estado.limite_peso = detalheProduto.numero(QStringLiteral("LIMITE_PESO"));
        // Also stops PecasPadrao's typed pieces on the next production start.
        estado.vProdutoExigeLeituraEtiqueta = ConferenciaEtiquetaInterna();
    } else {
        // Product not in the order: everything about the last product is cleared, and the operator
        // may replace the order.
        if (!arquivoBalanca().isEmpty())
            b_Liga->setChecked(false);
        Label5->clear();
        {
            // Blocked so that the reset does not reach VemticSpinEdit1Change.
            const QSignalBlocker bloqueio(VemticSpinEdit1);
            VemticSpinEdit1->setValue(0);
        }
        B_SaldoProducao->setEnabled(false);
        CheckBox5->setEnabled(false);
        // A true result from the message means the operator accepted.
        if (TF_ImpressaoEtiquetasMensagem::mostra(
                tr("Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?"), QColor(Qt::red),
                true, 13))
            LocalizaProximaOrdem();
        else if (Edit2->isEnabled())
            Edit2->setFocus(Qt::OtherFocusReason);
        // The lot is looked up again for whichever order is now selected.
        BuscaLote();
    }
    return true;
}

// Shows the lot of the order item and loads its lot parameters.
void TF_ImpressaoEtiquetas::AplicaLoteDoItem() {
    const QVariant numero = detalheProduto.valor(QStringLiteral("NUMERO_LOTE"));
    // A lot the operator chose for the box is not replaced by the item's lot.
    if (numero.isNull() || estado.gerandoCaixaEmLoteEspecificadoPeloUsuario)
        return;
    // The parameter and operation are stored before the description check, so they stay set even
    // when the lot is refused.
    estado.parametro_lote = detalheProduto.numero(QStringLiteral("ID_PARAMETRO_LOTE"));
    estado.operacao_lote = detalheProduto.texto(QStringLiteral("OPERACAO_LOTE")).toUpper();
    Label22->setText(numero.toString());
    const QString descricao = BuscaCampo(QStringLiteral("KORVA_PCP.PARAMETRO_LOTE"),
                                         QStringLiteral("DESCRICAO"), QStringLiteral("NUMERO_LOTE"), numero,
                                         QStringLiteral(" codigo_empresa = %1").arg(empresaLinha()))
                                  .toString();
    Label16->setText(descricao);
    if (descricao.isEmpty()) {
        ExibeMensagemPadrao(
            tr("Parametro Lote Inválido!\nVerifique se a Descrição esta informada no Lote: %1")
                .arg(numero.toString()),
            18, true);
        // The lot needs a description; Abort ends the current product entry.
        throw platform::Abort();
    }
}

// Runs at the end of every entry that is not refused: the empty ones and the finished ones.
void TF_ImpressaoEtiquetas::FinalizaEntradaProduto(const QString& P) {
    // Slaughter lots are opened only for a product that needs them and only when their panel is
    // shown.
    if (!P.isEmpty() && ProdutoExigeLoteAbate() && pnlLoteAbate->isVisible())
        AbreGradeLoteAbate();
    // With a scale that is queried and no standard weight, the screen shows the product is waiting
    // for a weight.
    if (balanca->parametroPeriferico.protocoloBalancaPrix == 1 && !CheckBox5->isChecked() && !P.isEmpty()) {
        mostrarConfirmacao(true);
        lblPesoBruto->setText(tr("Aguardando pesagem..."));
        lblPesoLiq->setText(FormataPeso(0));
    }
    // The internal-label code ends with the entry, whether or not it was used.
    estado.codigoProtudoEtiquetaInterna.clear();
    AbreListaGRFInterna();
    // When orders exist but none is selected, the first one is taken, and the tare and standard
    // weight that depend on it are recomputed.
    if (cmbPrioridadeOP->count() > 0 && cmbPrioridadeOP->currentIndex() < 0) {
        cmbPrioridadeOP->setCurrentIndex(0);
        Atualiza_Tara();
        AtualizaPesoPadrao();
    }
    AtualizaBotaoPreEtiqueta();
}

// Counts the internal labels read for the box being filled.
int TF_ImpressaoEtiquetas::EtiquetasInternasLidas() const {
    return int(estado.etiquetaInterna.size());
}

// Drops both the labels already read and any partial code still being typed.
void TF_ImpressaoEtiquetas::DescartaEtiquetasInternas() {
    estado.etiquetaInterna.clear();
    estado.codigoProtudoEtiquetaInterna.clear();
}

// ---- Call points of later features ----

bool TF_ImpressaoEtiquetas::ConferenciaEtiquetaInterna() {
    // 1 in the product details means each box needs its internal labels read.
    return detalheProduto.inteiro(QStringLiteral("EXIGE_ETIQUETA_INTERNA")) == 1;
}

// The product, its pieces and the print date stay locked until an order, lot and process allow them.
void TF_ImpressaoEtiquetas::bloqueiaEntradaProduto() {
    // The pieces first, so that the focus leaving the product never lands in them.
    for (QWidget* w : {static_cast<QWidget*>(VemticSpinEdit1), static_cast<QWidget*>(SpeedButton1),
                       static_cast<QWidget*>(Edit2)})
        w->setEnabled(false);
    // Disabled fields also get the locked colour.
    pintaCampo(Edit2, false);
    pintaCampo(VemticSpinEdit1, false);
    // The date options lock with the product, so a date cannot change while no product is allowed.
    Checkbox_Data->setEnabled(false);
    cbDataFixa->setEnabled(false);
}

} // namespace korva
