/*
 * One shared, frameless, always-on-top modal window shows station messages with either OK or Sim
 * and Não. mostra sets the text, its colour, the font size and the buttons, then calls exibe.
 * exibe plays the error sound, runs the window modally through the UI seam and returns the answer:
 * 1 for OK, 6 for Sim, 7 for Não, and Não or Escape reject. The instance sits behind a guarded
 * pointer, so instancia creates a new one after libera deletes it.
 */
#include "U_ImpressaoEtiquetasMensagem.h"

#include "core/U_MensagemPadrao.h"

#include <widgets/UiSeam.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva {

namespace {
// Becomes null on its own when the window is destroyed, whoever deletes it.
QPointer<TF_ImpressaoEtiquetasMensagem> g_instancia;
}

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setMinimumSize(640, 280);
    setStyleSheet(
        QStringLiteral("TF_ImpressaoEtiquetasMensagem { background: #fffbe6; border: 3px solid #333; }"
                       "QPushButton { font-size: 20px; font-weight: bold; padding: 8px 28px; }"));
    // Plain text: a message's line breaks are line breaks and "<F3>" is a key, not markup.
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setWordWrap(true);
    Panel1->setTextFormat(Qt::PlainText);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    SpeedButton1 = new QPushButton(tr("&OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(tr("&Sim"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton3 = new QPushButton(tr("&Não"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(SpeedButton1);
    botoes->addWidget(SpeedButton2);
    botoes->addWidget(SpeedButton3);
    botoes->addStretch();
    auto* v = new QVBoxLayout(this);
    v->addWidget(Panel1, 1);
    v->addWidget(Label1);
    v->addLayout(botoes);
    // Enter answers only "&OK": a code reader's trailing Enter must never say "&Sim" to a question.
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Sim cannot take focus, so a key press on a focused button never answers yes. Only a click or
    // its mnemonic reaches it.
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { responde(1); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { responde(6); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { responde(7); });
}

// The code is stored before done(), so exibe can tell a button's answer (non-zero) from a close
// without one.
void TF_ImpressaoEtiquetasMensagem::responde(int valor) {
    resultado = valor;
    done(valor == 7 ? QDialog::Rejected : QDialog::Accepted);
}

// Escape answers Não through responde, so resultado is 7 and not left at 0.
void TF_ImpressaoEtiquetasMensagem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        responde(7);
        return;
    }
    QDialog::keyPressEvent(event);
}

// For a question, Não gets the focus and no button is default. For a plain message, OK is both
// default and focused. The caller's unsplit text, when set, goes to the modal run and is then
// cleared, so a later direct call cannot reuse it. Example: an Accepted close with only Sim and
// Não visible gives 6.
int TF_ImpressaoEtiquetasMensagem::exibe() {
    resultado = 0;
    const bool pergunta = SpeedButton2->isVisibleTo(this);
    SpeedButton1->setDefault(!pergunta);
    (pergunta ? SpeedButton3 : SpeedButton1)->setFocus(Qt::OtherFocusReason);
    platform::UiSeam::playSound(TF_MensagemPadrao::arquivoSomErro());
    const int r =
        platform::UiSeam::execModal(*this, m_textoOriginal.isEmpty() ? Panel1->text() : m_textoOriginal);
    m_textoOriginal.clear();
    if (resultado == 0) // closed without a button (a scripted answer): its result decides
        resultado = r == QDialog::Accepted ? (SpeedButton1->isVisibleTo(this) ? 1 : 6) : 7;
    return resultado == 7 ? QDialog::Rejected : QDialog::Accepted;
}

// The parent is used only when the window is created; later calls ignore it.
TF_ImpressaoEtiquetasMensagem* TF_ImpressaoEtiquetasMensagem::instancia(QWidget* parent) {
    if (!g_instancia)
        g_instancia = new TF_ImpressaoEtiquetasMensagem(parent);
    return g_instancia;
}

void TF_ImpressaoEtiquetasMensagem::libera() {
    delete g_instancia.data();
}

bool TF_ImpressaoEtiquetasMensagem::mostra(const QString& texto, const QColor& cor, bool simNao,
                                           int tamanhoFonte) {
    TF_ImpressaoEtiquetasMensagem* m = instancia();
    QFont f = m->Panel1->font();
    f.setPointSize(tamanhoFonte);
    f.setBold(true);
    m->Panel1->setFont(f);
    QPalette p = m->Panel1->palette();
    p.setColor(QPalette::WindowText, cor);
    m->Panel1->setPalette(p);
    // The label shows the text split by TextoEmLinhas, while the unsplit text is kept for the
    // modal run.
    m->Panel1->setText(TextoEmLinhas(texto));
    m->m_textoOriginal = texto;
    m->Label1->clear();
    m->SpeedButton1->setVisible(!simNao);
    m->SpeedButton2->setVisible(simNao);
    m->SpeedButton3->setVisible(simNao);
    return m->exibe() == QDialog::Accepted;
}

} // namespace korva
