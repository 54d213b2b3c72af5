#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSslConfiguration>
#include <QString>
#include <optional>

namespace korva::test {

// The integration service simulator (tools/integracao-sim) running for one test, on a free port of
// loopback, with the user and password the tests configure; driven through its /_sim/ commands.
class SimuladorIntegracao {
public:
    static constexpr const char* kUsuario = "korva-api";
    static constexpr const char* kSenha = "Pw-9xQ:s3cr3t@api";

    // With a certificate and its key, it serves https.
    explicit SimuladorIntegracao(const QString& certificado = {}, const QString& chave = {});
    ~SimuladorIntegracao();
    SimuladorIntegracao(const SimuladorIntegracao&) = delete;
    SimuladorIntegracao& operator=(const SimuladorIntegracao&) = delete;

    bool ativo() const { return m_porta != 0; }
    quint16 porta() const { return m_porta; }
    // scheme://127.0.0.1:port
    QString url() const;

    // Appends script steps (see the simulator's README).
    void roteiro(const QJsonArray& passos);
    // Every service request so far: {metodo, caminho, cabecalhos, autenticado, corpo}.
    QJsonArray requisicoes();
    void limparRequisicoes();
    // The service's data: resource -> key -> body.
    QJsonObject estado();
    // Refuses every connection for a while, as a server being restarted.
    void recusar(int ms);
    // Ends the service, as a server that went down.
    void parar();
    // What the simulator printed so far.
    QString saida();

private:
    QByteArray comando(const QByteArray& metodo, const QString& caminho, const QByteArray& corpo = {});

    QProcess m_processo;
    QString m_esquema;
    quint16 m_porta = 0;
    std::optional<QSslConfiguration> m_ssl;
    QByteArray m_saida;
};

// A self-signed certificate for 127.0.0.1 made by openssl in a folder; empty paths when openssl is missing.
struct CertificadoTeste {
    QString certificado;
    QString chave;
    static CertificadoTeste criar(const QString& pasta);
};

} // namespace korva::test
