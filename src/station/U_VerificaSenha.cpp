#include "U_VerificaSenha.h"

#include "forms/base/C_Login.h"
#include "core/U_KORVA.h"

#include <widgets/EventGuard.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QTimer>

namespace korva {

TF_VerificaSenha::TF_VerificaSenha(QWidget* parent) : TFilter5(parent) {
    setObjectName(QStringLiteral("F_VerificaSenha"));
    setWindowTitle(tr("Login"));
    Usuario = new platform::LineEdit(body());
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Usuario->setCharCase(platform::CharCase::Upper);
    Senha = new platform::LineEdit(body());
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setCharCase(platform::CharCase::Lower);
    Senha->setPasswordMode(true);
    Database_Senha = new TDatabaseLogin(this);
    Database_Senha->setObjectName(QStringLiteral("Database_Senha"));
    auto* form = new QFormLayout;
    form->addRow(tr("Usuário"), Usuario);
    form->addRow(tr("Senha"), Senha);
    bodyLayout()->addLayout(form);
    Usuario->setOnExit([this](QWidget*) { Usuario->setText(Usuario->text().toUpper()); });
    // Seen before the form's Enter rule: Enter in the password and Esc in either field confirm.
    qApp->installEventFilter(this);
}

TF_VerificaSenha::~TF_VerificaSenha() {
    qApp->removeEventFilter(this);
}

void TF_VerificaSenha::showEvent(QShowEvent* event) {
    TFilter5::showEvent(event);
    Usuario->setText(UsuarioBanco());
    Conectou = false;
    QTimer::singleShot(0, Senha, [this] { Senha->setFocus(Qt::OtherFocusReason); });
}

bool TF_VerificaSenha::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == Usuario || watched == Senha)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (key == Qt::Key_Escape || (enter && watched == Senha)) {
            platform::EventGuard::run([this] { Confirma(); });
            return true;
        }
    }
    return TFilter5::eventFilter(watched, event);
}

void TF_VerificaSenha::Confirma() {
    Database_Senha->Close();
    Database_Senha->Params = {QStringLiteral("USERNAME=") + Usuario->text(),
                              QStringLiteral("PASSWORD=") + Senha->text()};
    try {
        Database_Senha->Open();
    } catch (...) {
    }
    Senha->clear();
    Conectou = Database_Senha->Connected();
    if (Conectou) {
        done(QDialog::Accepted);
        return;
    }
    platform::UiSeam::critical(windowTitle(), Database_Senha->Recusa(tr("Senha e usuário não combinam !")));
    Senha->setFocus(Qt::OtherFocusReason);
}

} // namespace korva
