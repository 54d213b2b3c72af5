/*
 * Lets the operator pick or type a printer port and stores it in PORT.INI of the current folder.
 * showEvent preloads the saved port, and B_OKClick writes the new one and closes the dialog.
 * arquivoPorta and lePorta are static and work without an instance.
 */
#include "U_PortaImpressao.h"

#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QSaveFile>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>

namespace korva {

TF_PortaImpressao::TF_PortaImpressao(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_PortaImpressao"));
    setWindowTitle(tr("Porta Impressão"));
    B_OK = new QToolButton(ToolBar1);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setText(tr("&OK"));
    B_OK->setToolTip(tr("Confirma a Porta de Impressão"));
    // Placed before the toolbar's first existing action; on an empty toolbar value(0) yields null
    // and the button is appended.
    ToolBar1->insertWidget(ToolBar1->actions().value(0), B_OK);
    ComboBox1 = new QComboBox(body());
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("GENERIC"),
                         QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
                         QStringLiteral("LPT4"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                         QStringLiteral("COM3"), QStringLiteral("COM4")});
    // No preset port: the field stays empty unless a saved port is loaded on show.
    ComboBox1->setCurrentIndex(-1);
    auto* form = new QFormLayout;
    form->addRow(tr("Porta"), ComboBox1);
    bodyLayout()->addLayout(form);
    setMinimumWidth(360);
    connect(B_OK, &QToolButton::clicked, this, platform::guarded([this](bool) { B_OKClick(); }));
}

QString TF_PortaImpressao::arquivoPorta() {
    return QDir::current().filePath(QStringLiteral("PORT.INI"));
}

QString TF_PortaImpressao::lePorta() {
    QFile f(arquivoPorta());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString primeira = QString::fromUtf8(f.readLine());
    // Skips the first seven characters, the "[PORTA]" tag, and trims the rest: the line "[PORTA]
    // LPT1" with its newline gives "LPT1".
    return primeira.mid(7).trimmed();
}

void TF_PortaImpressao::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    if (QFile::exists(arquivoPorta()))
        ComboBox1->setCurrentText(lePorta());
}

void TF_PortaImpressao::B_OKClick() {
    const QString porta = ComboBox1->currentText().trimmed();
    if (porta.isEmpty()) {
        platform::UiSeam::critical(windowTitle(), tr("A porta de impressão não foi selecionada!"));
        return;
    }
    // Written whole or not at all: a failed write keeps the previous port.
    QSaveFile f(arquivoPorta());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        platform::UiSeam::critical(windowTitle(), f.errorString());
        return;
    }
    // Same layout lePorta reads back: tag, one space, port, newline.
    f.write((QStringLiteral("[PORTA] ") + porta + QLatin1Char('\n')).toUtf8());
    if (!f.commit()) {
        platform::UiSeam::critical(windowTitle(), f.errorString());
        return;
    }
    // Closes only after the commit succeeded; every error path returns with the dialog still open.
    done(QDialog::Accepted);
}

} // namespace korva
