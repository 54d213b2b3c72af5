#pragma once

#include "C_Filter5.h"

#include <QStringList>

class QLabel;

namespace korva::platform {
class LineEdit;
}

namespace korva {

// A second session on the database of a named connection, opened only to prove that a user name and a
// password open a session there ("USERNAME" and "PASSWORD" in its parameters). Nothing is kept but the
// outcome: the password leaves the parameters as soon as it was tried, and no session stays open.
class TDatabaseLogin : public QObject {
    Q_OBJECT
public:
    explicit TDatabaseLogin(QObject* parent = nullptr);

    QString AliasName = QStringLiteral("Data_Base");
    bool LoginPrompt = false;
    QStringList Params;

    // Throws DbError when the user name and password do not open a session, or when wrong passwords
    // have closed the user's logins for a while (TentativasLogin).
    void Open();
    void Close() { m_connected = false; }
    bool Connected() const { return m_connected; }
    // The wait text of the last refusal when it came from too many wrong passwords; else empty.
    QString Espera() const { return m_espera; }
    // What to tell the user of a refusal: the wait when there is one, else the caller's own text.
    QString Recusa(const QString& senhaErrada) const { return m_espera.isEmpty() ? senhaErrada : m_espera; }

private:
    QString param(const QString& key) const;
    bool m_connected = false;
    QString m_espera;
};

// The login dialog base: user name and password, and the connection that checks them.
class TCF_Login : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_Login(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;            // "Digite o nome e a Senha do Usuário"
    QLabel* Label2 = nullptr;            // "Usuário"
    QLabel* Label3 = nullptr;            // "Senha"
    platform::LineEdit* Edit1 = nullptr; // user name
    platform::LineEdit* Edit2 = nullptr; // password: lower case, masked
    TDatabaseLogin* Database_Login = nullptr;

    // Disconnects, sets the user name and password and connects; any error while connecting is
    // swallowed. True when the connection is open afterwards.
    bool ConectaUsuario(const QString& usuario, const QString& senha);

private:
    void CriaControles();
    void Dispoe();
};

} // namespace korva
