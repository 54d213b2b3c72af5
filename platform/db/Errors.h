#pragma once

#include <QString>
#include <stdexcept>

namespace korva::platform {

// A database failure. what() and message() carry the database's own text, so that the error form can
// hand it to the host's message translation unchanged.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, const QString& nativeCode = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_nativeCode(nativeCode) {}

    const QString& message() const { return m_message; }
    const QString& nativeCode() const { return m_nativeCode; }

private:
    QString m_message;
    QString m_nativeCode;
};

} // namespace korva::platform
