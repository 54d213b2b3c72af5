#include "NamedConnection.h"

#include "CachedDataSet.h"
#include "Connections.h"
#include "Errors.h"

namespace korva::platform {

NamedConnection::NamedConnection(const QString& databaseName, QObject* parent)
    : QObject(parent), m_name(databaseName) {}

NamedConnection::~NamedConnection() {
    try {
        close();
    } catch (...) {
    }
}

void NamedConnection::attach(const QString& qtConnectionName) {
    Connections::database(qtConnectionName); // throws when the session is not open
    m_session = Connections::resolve(qtConnectionName);
    Connections::setAlias(m_name, m_session);
}

void NamedConnection::detach() {
    if (m_session.isEmpty())
        return;
    Connections::removeAlias(m_name);
    m_session.clear();
}

void NamedConnection::closeDataSets() {
    emit dataSetsClosing();
    CachedDataSet::closeAll(m_name);
}

void NamedConnection::setParams(const QStringList& lines) {
    if (isAttached())
        throw DbError(QStringLiteral("Não é possível alterar os parâmetros de uma conexão ativa."));
    m_params = lines;
}

QString NamedConnection::param(const QString& key) const {
    for (const QString& line : m_params) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void NamedConnection::open(const ConnectionSettings& settings, const std::function<void()>& afterConnect) {
    close();
    m_settings = settings;
    m_ownConnection = QStringLiteral("korva_own_") + m_name.toLower();
    Connections::open(m_ownConnection, settings);
    attach(m_ownConnection);
    if (!afterConnect)
        return;
    try {
        afterConnect();
    } catch (...) {
        // A session without its role or company must not stay behind under the connection's name.
        close();
        throw;
    }
}

void NamedConnection::close() {
    closeDataSets();
    detach();
    if (!m_ownConnection.isEmpty()) {
        Connections::close(m_ownConnection);
        m_ownConnection.clear();
    }
}

} // namespace korva::platform
