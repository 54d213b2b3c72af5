// integracao-sim: the plant's external integration service, simulated for the tests and the demo.

#include "ServicoSimulado.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTextStream>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

// Ctrl+C and kill end the event loop normally.
void quitOnSignals(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
}

int falha(const QString& texto) {
    QTextStream(stderr) << "integracao-sim: " << texto << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    quitOnSignals(app);
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral(
        "Simulated integration service. The user and password it accepts come from the environment:\n"
        "INTEGRACAO_SIM_USUARIO and INTEGRACAO_SIM_SENHA (never on the command line)."));
    opcoes.addHelpOption();
    const QCommandLineOption porta(QStringLiteral("porta"), QStringLiteral("TCP port (0: any free one)."),
                                   QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption endereco(QStringLiteral("endereco"), QStringLiteral("Address to listen on."),
                                      QStringLiteral("IP"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption certificado(QStringLiteral("certificado"),
                                         QStringLiteral("PEM certificate: serve https."),
                                         QStringLiteral("ARQUIVO"));
    const QCommandLineOption chave(QStringLiteral("chave"),
                                   QStringLiteral("PEM private key of the certificate."),
                                   QStringLiteral("ARQUIVO"));
    opcoes.addOptions({porta, endereco, certificado, chave});
    opcoes.process(app);

    const QString usuario = qEnvironmentVariable("INTEGRACAO_SIM_USUARIO");
    const QString senha = qEnvironmentVariable("INTEGRACAO_SIM_SENHA");
    if (usuario.isEmpty() || senha.isEmpty())
        return falha(QStringLiteral("set INTEGRACAO_SIM_USUARIO and INTEGRACAO_SIM_SENHA"));

    korva::integracaosim::ServicoSimulado servico(usuario, senha);
    const bool https = opcoes.isSet(certificado);
    if (https) {
        QFile cert(opcoes.value(certificado));
        QFile key(opcoes.value(chave));
        if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
            return falha(QStringLiteral("cannot read the certificate or its key"));
        const QSslCertificate c(&cert, QSsl::Pem);
        const QSslKey k(&key, QSsl::Rsa, QSsl::Pem);
        if (c.isNull() || k.isNull())
            return falha(QStringLiteral("invalid certificate or key"));
        servico.sslSetup(c, k);
    }
    const QHostAddress ip(opcoes.value(endereco));
    const quint16 p = servico.escutar(ip, quint16(opcoes.value(porta).toUInt()));
    if (p == 0)
        return falha(
            QStringLiteral("cannot listen on %1:%2").arg(opcoes.value(endereco), opcoes.value(porta)));
    QTextStream(stdout) << (https ? "https " : "http ") << ip.toString() << ':' << p << Qt::endl;
    return app.exec();
}
