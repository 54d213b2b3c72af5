/*
 * Dialog that asks how many labels one weighing prints and starts the printing. Each show resets
 * the flags, sets the station's multiplas_etiquetas, and loads the company's maximum. Imprimir
 * checks the maximum, a generator already running, and a positive quantity before calling the
 * station's ImprimeEtiqueta. Cancela stops a running generator. Closing by close() or done() runs
 * Fecha once per show, which ends the generator and clears multiplas_etiquetas.
 */
#include "U_ImpressaoEtiquetaQuantidade.h"

#include "U_ImpressaoEtiquetas.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "core/U_MensagemPadrao.h"

#include <common/Abort.h>
#include <db/Query.h>
#include <widgets/EventGuard.h>

#include <QCloseEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace korva {

using platform::Query;

TF_ImpressaoEtiquetaQuantidade::TF_ImpressaoEtiquetaQuantidade(TF_ImpressaoEtiquetas& estacao,
                                                               QWidget* parent)
    : TFilter5(parent), m_estacao(estacao) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaQuantidade"));
    setWindowTitle(tr("Informe a Quantidade de Etiquetas....."));
    // The base form's SpeedButton2 and SpeedButton1 are reused under new names; their clicks reach
    // Imprimir and Cancela through the overrides.
    btnImprimir = SpeedButton2;
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir->setText(tr("&Imprimir"));
    btnCancela = SpeedButton1;
    btnCancela->setObjectName(QStringLiteral("btnCancela"));
    btnCancela->setText(tr("&Cancela"));
    btnSair = new QToolButton(ToolBar1);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setText(tr("&Sair"));
    ToolBar1->addWidget(btnSair);

    nedQtdEtq = new QSpinBox(body());
    nedQtdEtq->setObjectName(QStringLiteral("nedQtdEtq"));
    // The range is 0 to 99999; 0 is allowed here but refused by Imprimir.
    nedQtdEtq->setRange(0, 99999);
    nedQtdEtq->setButtonSymbols(QAbstractSpinBox::NoButtons);
    QFont grande = nedQtdEtq->font();
    grande.setPointSize(20);
    nedQtdEtq->setFont(grande);
    Gauge1 = new QProgressBar(body());
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Label2 = new QLabel(body());
    Label2->setObjectName(QStringLiteral("Label2"));
    BarEtiquetas = new QStatusBar(body());
    BarEtiquetas->setObjectName(QStringLiteral("BarEtiquetas"));
    BarEtiquetas->setSizeGripEnabled(false);
    auto* form = new QFormLayout;
    form->addRow(tr("Quantidade"), nedQtdEtq);
    bodyLayout()->addLayout(form);
    bodyLayout()->addWidget(Gauge1);
    bodyLayout()->addWidget(Label2);
    bodyLayout()->addWidget(BarEtiquetas);
    setMinimumWidth(460);

    connect(btnSair, &QToolButton::clicked, this, [this] { close(); });
    // Leaving the quantity checks it; a quantity already refused is not refused again on its way out.
    connect(nedQtdEtq, &QSpinBox::editingFinished, this, platform::guarded([this] {
                // Example with a limit of 50: Enter with 60 is refused and m_recusada becomes 60.
                // When focus then leaves with 60 still typed, no second message appears; typing 70
                // is checked again.
                if (nedQtdEtq->value() != m_recusada)
                    VerificaMaximo();
            }));
    // Enter in the quantity is "&Imprimir", before the dialog's rule of Enter as the next field.
    nedQtdEtq->setProperty("teclasProprias", true);
    nedQtdEtq->installEventFilter(this);
}

bool TF_ImpressaoEtiquetaQuantidade::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nedQtdEtq && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Only Return or Enter is taken, with no modifier other than the keypad one.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            !(tecla->modifiers() & ~Qt::KeypadModifier)) {
            // interpretText makes typed but uncommitted text the value before Imprimir reads it.
            nedQtdEtq->interpretText();
            platform::EventGuard::run([this] { Imprimir(); });
            // Returning true consumes the key, so the dialog's own Enter handling never sees it.
            return true;
        }
    }
    return TFilter5::eventFilter(watched, event);
}

void TF_ImpressaoEtiquetaQuantidade::showEvent(QShowEvent* event) {
    TFilter5::showEvent(event);
    // These are reset on every show, because the same dialog object can be shown again.
    m_fechado = false;
    m_recusada = -1;
    Gauge1->setValue(0);
    btnSair->setEnabled(true);
    btnCancela->setEnabled(false);
    m_estacao.estado.multiplas_etiquetas = true;
    // The limit comes from the company of the station's login; COALESCE makes a NULL column count
    // as 0, which means no limit.
    quantidadeMaxima =
        Query::scalar(Query().database(),
                      QStringLiteral("SELECT /* 6447 */ COALESCE(quantidade_max_etiq_multipla, 0) "
                                     "FROM korva_pcp.parametros WHERE codigo_empresa = :codigo_empresa"),
                      {{QStringLiteral("codigo_empresa"), m_estacao.login().empresaLinha()}})
            .toInt();
    // With a limit set, the quantity starts at that limit; otherwise it keeps its previous value.
    if (quantidadeMaxima != 0)
        nedQtdEtq->setValue(quantidadeMaxima);
    nedQtdEtq->setFocus(Qt::OtherFocusReason);
    nedQtdEtq->selectAll();
}

bool TF_ImpressaoEtiquetaQuantidade::VerificaMaximo() {
    // With limit 50, a value of 50 passes and 51 is refused.
    if (quantidadeMaxima == 0 || nedQtdEtq->value() <= quantidadeMaxima)
        return true;
    m_recusada = nedQtdEtq->value();
    ExibeMensagemPadrao(tr("A quantidade máxima de etiquetas múltiplas não pode exceder o valor de %1!\r"
                           "Este parâmetro está definido na guia Etiquetas.")
                            .arg(quantidadeMaxima),
                        15, true);
    return false;
}

void TF_ImpressaoEtiquetaQuantidade::Imprimir() {
    if (!VerificaMaximo())
        return;
    // The station's generator must not be running, so one printing cannot start over another.
    if (m_estacao.GeradorEmAndamento()) {
        ExibeMensagemPadrao(tr("Processo em andamento !!!\r\rAguarde o encerramento"), 25, true);
        return;
    }
    if (nedQtdEtq->value() <= 0) {
        ExibeMensagemPadrao(tr("Informe a quantidade de Etiquetas!"), 25, true);
        return;
    }
    Label2->setText(tr("Processando Impressão de Etiquetas..."));
    // The quantity is kept in qtde_etiquetas before the station starts printing.
    qtde_etiquetas = nedQtdEtq->value();
    btnSair->setEnabled(true);
    btnCancela->setEnabled(true);
    m_estacao.ImprimeEtiqueta(qtde_etiquetas);
}

// TerminaGerador(false) runs, and the label changes, only while a generator is running; the
// buttons are reset either way.
void TF_ImpressaoEtiquetaQuantidade::Cancela() {
    btnSair->setEnabled(true);
    btnCancela->setEnabled(false);
    if (m_estacao.GeradorEmAndamento()) {
        m_estacao.TerminaGerador(false);
        Label2->setText(tr("Processo Cancelado"));
    }
}

// While printing, Cancela is enabled, so Esc stops the printing and keeps the dialog open.
void TF_ImpressaoEtiquetaQuantidade::reject() {
    // Esc is "&Cancela" while labels are printing; otherwise it leaves.
    if (btnCancela->isEnabled()) {
        Cancela();
        return;
    }
    TFilter5::reject();
}

// close() and done() can both reach this method for one closing; m_fechado limits it to once per
// show.
void TF_ImpressaoEtiquetaQuantidade::Fecha() {
    if (m_fechado)
        return;
    m_fechado = true;
    try {
        // Any exception is swallowed so that multiplas_etiquetas is still cleared.
        m_estacao.TerminaGerador(true);
    } catch (...) {
    }
    m_estacao.estado.multiplas_etiquetas = false;
}

void TF_ImpressaoEtiquetaQuantidade::closeEvent(QCloseEvent* event) {
    Fecha();
    TFilter5::closeEvent(event);
}

void TF_ImpressaoEtiquetaQuantidade::done(int r) {
    Fecha();
    TFilter5::done(r);
}

} // namespace korva
