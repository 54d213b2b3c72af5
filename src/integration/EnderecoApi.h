#pragma once

#include <QString>
#include <QUrl>

namespace korva {

// The service's base address as the configuration gives it ("https://host:8443" or with a base path):
// scheme, host and port, each resource's path appended to it. Requests go straight to
// scheme://host:port/path; no proxy is involved.
struct EnderecoApi {
    QString esquema; // "http" or "https"
    QString host;
    int porta = 0;
    QString caminhoBase; // without a trailing "/"

    // Reads a configured URL. A URL without an explicit port, or one that is no http(s) address, is
    // refused with the configuration message. Credentials written into the URL are dropped: they would
    // travel into logs and messages (the service's own user and password are separate settings).
    static EnderecoApi ler(const QString& url);

    // The address of a resource path, as requested.
    QUrl recurso(const QString& caminho) const;
    // scheme://host:port, for messages.
    QString base() const;
};

} // namespace korva
