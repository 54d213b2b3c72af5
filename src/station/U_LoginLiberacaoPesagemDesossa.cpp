/*
 * Asks for a user name and password, opens a database session with them, and accepts only a name
 * that is also a user of this system, leaving the outcome in Conected, Username and UserCode for
 * the caller.
 */
#include "U_LoginLiberacaoPesagemDesossa.h"

#include "TeclasLogin.h"
#include "core/U_KORVA.h"

#include <db/Query.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QTimer>

namespace korva {

using platform::Query;

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget* parent) : TCF_Login(parent) {
    setObjectName(QStringLiteral("F_LoginLiberacaoPesagemDesossa"));
    setWindowTitle(tr("Login para Liberação"));
    Edit1->setCharCase(platform::CharCase::Upper);
    new TeclasLogin(this, Edit2);
}

void TF_LoginLiberacaoPesagemDesossa::showEvent(QShowEvent* event) {
    TCF_Login::showEvent(event);
    Edit1->setText(UsuarioBanco());
    // Deferred to the event loop so the focus lands on the password field after the show has
    // finished.
    QTimer::singleShot(0, Edit2, [this] { Edit2->setFocus(Qt::OtherFocusReason); });
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton2Click() {
    TiraFoco();
    Conected = ConectaUsuario(Edit1->text(), Edit2->text());
    // The password is cleared at once, whether or not the login worked.
    Edit2->clear();
    if (Conected) {
        // Only a user of this system releases: a server login outside it (an administrator's, say) opens a
        // session but is no user here.
        const QVariant numero =
            Query::scalar(Query().database(),
                          QStringLiteral("SELECT USER_ID ID FROM korva.all_users WHERE username = :usuario"),
                          {{QStringLiteral("usuario"), Edit1->text().trimmed().toUpper()}});
        Conected = !numero.isNull();
        if (Conected) {
            Username = Edit1->text();
            UserCode = numero.toLongLong();
        }
    }
    if (!Conected)
        platform::UiSeam::critical(windowTitle(), Database_Login->Recusa(tr("Senha e usuário não combinam !")));
    // Closes as Accepted in both cases; the caller reads Conected to learn the outcome.
    done(QDialog::Accepted);
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton1Click() {
    Database_Login->Close();
    Conected = false;
    done(QDialog::Rejected);
}

} // namespace korva
