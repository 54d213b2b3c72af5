#pragma once

#include "ConnectionSettings.h"

#include <QObject>
#include <QStringList>
#include <functional>

namespace korva::platform {

// A named database connection that every query addresses by its name ("Data_Base", any case). It is either
// attached to a session handed over by the host, or opened by itself from settings. Its parameter list
// ("KEY=value" lines) can only be replaced while it is detached.
class NamedConnection : public QObject {
    Q_OBJECT
public:
    explicit NamedConnection(const QString& databaseName, QObject* parent = nullptr);
    ~NamedConnection() override;

    const QString& databaseName() const { return m_name; }
    bool isAttached() const { return !m_session.isEmpty(); }
    QString sessionConnection() const { return m_session; }

    void attach(const QString& qtConnectionName);
    void detach();
    // Closes every open dataset of this thread that addresses the connection by its name (before
    // detaching), so that no screen keeps rows of the previous session.
    void closeDataSets();

    const QStringList& params() const { return m_params; }
    void setParams(const QStringList& lines);
    // The value of the first line of a key (keys compare without regard to case); empty when missing.
    QString param(const QString& key) const;

    // Opens a connection of its own; afterConnect runs on it once open. When afterConnect fails the
    // connection is closed again and the error goes on. The password stays in memory.
    void open(const ConnectionSettings& settings, const std::function<void()>& afterConnect = {});
    void close();
    ConnectionSettings settings() const { return m_settings; }
    void setSettings(const ConnectionSettings& settings) { m_settings = settings; }

signals:
    void dataSetsClosing();

private:
    QString m_name;
    QString m_session;
    QString m_ownConnection;
    QStringList m_params;
    ConnectionSettings m_settings;
};

} // namespace korva::platform
