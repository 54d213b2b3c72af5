#include "C_Login.h"

#include "TentativasLogin.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <hostdb/Users.h>
#include <widgets/LineEdit.h>

#include <QGridLayout>
#include <QLabel>

namespace korva {

using platform::Connections;
using platform::DbError;

TDatabaseLogin::TDatabaseLogin(QObject* parent) : QObject(parent) {}

QString TDatabaseLogin::param(const QString& key) const {
    for (const QString& line : Params) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void TDatabaseLogin::Open() {
    m_connected = false;
    m_espera.clear();
    const QString usuario = param(QStringLiteral("USERNAME"));
    const QString senha = param(QStringLiteral("PASSWORD"));
    // The password is tried once and forgotten.
    Params.removeIf([](const QString& line) {
        return line.section(QLatin1Char('='), 0, 0)
                   .trimmed()
                   .compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0;
    });
    if (usuario.isEmpty())
        throw DbError(tr("Usuário ou senha inválidos."));
    m_espera.clear();
    if (const int espera = TentativasLogin::esperaRestante(usuario); espera > 0) {
        m_espera = tr("Senhas erradas demais para %1: tente de novo em %2 s.").arg(usuario.trimmed().toUpper()).arg(espera);
        throw DbError(m_espera);
    }
    const platform::ConnectionSettings settings = Connections::settingsOf(Connections::database(AliasName));
    if (!platform::hostdb::Users::checkPassword(settings, usuario, senha)) {
        TentativasLogin::falhou(usuario);
        throw DbError(tr("Usuário ou senha inválidos."));
    }
    TentativasLogin::acertou(usuario);
    m_connected = true;
}

TCF_Login::TCF_Login(QWidget* parent) : TFilter5(parent) {
    setObjectName(QStringLiteral("CF_Login"));
    CriaControles();
    Dispoe();
}

void TCF_Login::CriaControles() {
    Label1 = new QLabel(tr("Digite o nome e a Senha do Usuário"), body());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(tr("Usuário"), body());
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(tr("Senha"), body());
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = new platform::LineEdit(body());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new platform::LineEdit(body());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setCharCase(platform::CharCase::Lower);
    Edit2->setPasswordMode(true);
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
    Database_Login = new TDatabaseLogin(this);
    Database_Login->setObjectName(QStringLiteral("Database_Login"));
}

void TCF_Login::Dispoe() {
    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Edit2, 2, 1);
    bodyLayout()->addLayout(grid);
}

bool TCF_Login::ConectaUsuario(const QString& usuario, const QString& senha) {
    Database_Login->Close();
    Database_Login->Params.clear();
    Database_Login->Params << QStringLiteral("USERNAME=") + usuario << QStringLiteral("PASSWORD=") + senha;
    try {
        Database_Login->Open();
    } catch (...) {
    }
    return Database_Login->Connected();
}

} // namespace korva
