/*
 * Shows the standard message dialog: a centred, word-wrapped, plain-text label above the Ok, Sim
 * and Não buttons, with an optional error sound when the dialog appears. ExibeMensagemPadrao
 * creates the dialog, sets the font size and the normalised text, leaves only Ok visible and runs
 * it modally through UiSeam. Each button ends the dialog with its own code.
 */
#include "U_MensagemPadrao.h"

#include "ConfiguracaoInstalacao.h"

#include <widgets/UiSeam.h>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva {

TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    setWindowTitle(tr("Mensagem"));
    // The customised title bar has no close button, so only the dialog's own buttons end it, and
    // the dialog stays above other windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setMinimumWidth(520);

    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    // Plain text: line breaks stay line breaks and "<F3>" is a key, not markup.
    lblMsg->setTextFormat(Qt::PlainText);

    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnSim = new QPushButton(tr("&Sim"), this);
    btnSim->setObjectName(QStringLiteral("btnSim"));
    btnNao = new QPushButton(tr("&Não"), this);
    btnNao->setObjectName(QStringLiteral("btnNao"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnSim);
    buttons->addWidget(btnNao);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMsg, 1);
    layout->addLayout(buttons);

    // Ok returns Accepted, while Sim and Não return QMessageBox::Yes and No, so callers that show
    // those buttons compare the result with Yes and No.
    connect(btnOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(btnSim, &QPushButton::clicked, this, [this] { done(QMessageBox::Yes); });
    connect(btnNao, &QPushButton::clicked, this, [this] { done(QMessageBox::No); });
}

QString TF_MensagemPadrao::arquivoSomErro() {
    const auto settings = configuracaoInstalacao();
    const QString configurado = settings->value(QStringLiteral("sons/erro")).toString();
    if (!configurado.isEmpty())
        return configurado;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sons/Erro.wav"));
}

void TF_MensagemPadrao::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The sound starts after the base class has handled the show. processEvents then lets the
    // dialog paint before the modal loop takes over.
    if (DisparaSomErro)
        platform::UiSeam::playSound(arquivoSomErro()); // falls back to the beep; never fails
    QApplication::processEvents();
}

void ExibeMensagemPadrao(const QString& mensagem, int tamanhoFonte, bool disparaSomErro) {
    TF_MensagemPadrao form;
    QFont font = form.lblMsg->font();
    font.setPointSize(tamanhoFonte);
    form.lblMsg->setFont(font);
    // The label shows the trimmed text with normalised line breaks, while UiSeam receives the
    // trimmed text as it was given.
    form.lblMsg->setText(TextoEmLinhas(mensagem.trimmed()));
    form.DisparaSomErro = disparaSomErro;
    form.btnSim->setVisible(false);
    form.btnNao->setVisible(false);
    form.btnOk->setVisible(true);
    platform::UiSeam::execModal(form, mensagem.trimmed());
}

// For example, "a\r\nb\rc" becomes "a\nb\nc". CRLF is replaced first so that it becomes one break,
// not two.
QString TextoEmLinhas(QString texto) {
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

} // namespace korva
