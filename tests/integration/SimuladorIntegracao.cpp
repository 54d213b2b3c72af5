#include "SimuladorIntegracao.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcessEnvironment>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTimer>

namespace korva::test {

SimuladorIntegracao::SimuladorIntegracao(const QString& certificado, const QString& chave) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("INTEGRACAO_SIM_USUARIO"), QString::fromLatin1(kUsuario));
    env.insert(QStringLiteral("INTEGRACAO_SIM_SENHA"), QString::fromLatin1(kSenha));
    m_processo.setProcessEnvironment(env);
    QStringList argumentos{QStringLiteral("--porta"), QStringLiteral("0")};
    if (!certificado.isEmpty()) {
        argumentos << QStringLiteral("--certificado") << certificado << QStringLiteral("--chave") << chave;
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates(QSslCertificate::fromPath(certificado));
        m_ssl = ssl;
    }
    m_processo.start(QStringLiteral(INTEGRACAO_SIM_PATH), argumentos);
    if (!m_processo.waitForStarted(10000))
        return;
    while (!m_processo.canReadLine() && m_processo.waitForReadyRead(10000)) {
    }
    const QString linha = QString::fromLocal8Bit(m_processo.readLine()).trimmed();
    m_esquema = linha.section(QLatin1Char(' '), 0, 0);
    m_porta = quint16(linha.section(QLatin1Char(':'), -1).toUInt());
}

SimuladorIntegracao::~SimuladorIntegracao() {
    parar();
}

QString SimuladorIntegracao::url() const {
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_esquema).arg(m_porta);
}

void SimuladorIntegracao::parar() {
    if (m_processo.state() == QProcess::NotRunning)
        return;
    m_processo.terminate();
    if (!m_processo.waitForFinished(5000))
        m_processo.kill();
    m_processo.waitForFinished(5000);
}

QString SimuladorIntegracao::saida() {
    m_saida += m_processo.readAllStandardOutput();
    return QString::fromUtf8(m_saida);
}

QByteArray SimuladorIntegracao::comando(const QByteArray& metodo, const QString& caminho,
                                        const QByteArray& corpo) {
    QNetworkAccessManager rede;
    rede.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest pedido(QUrl(url() + QStringLiteral("/_sim/") + caminho));
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (m_ssl)
        pedido.setSslConfiguration(*m_ssl);
    QNetworkReply* r = rede.sendCustomRequest(pedido, metodo, corpo);
    QEventLoop espera;
    QObject::connect(r, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    QTimer::singleShot(10000, &espera, &QEventLoop::quit);
    if (!r->isFinished())
        espera.exec();
    const QByteArray resposta = r->readAll();
    if (r->error() != QNetworkReply::NoError)
        qWarning("integracao-sim /_sim/%s: %s", qPrintable(caminho), qPrintable(r->errorString()));
    delete r;
    return resposta;
}

void SimuladorIntegracao::roteiro(const QJsonArray& passos) {
    comando("POST", QStringLiteral("roteiro"), QJsonDocument(passos).toJson(QJsonDocument::Compact));
}

void SimuladorIntegracao::recusar(int ms) {
    comando("POST", QStringLiteral("recusar"),
            QJsonDocument(QJsonObject{{QStringLiteral("ms"), ms}}).toJson());
}

QJsonArray SimuladorIntegracao::requisicoes() {
    return QJsonDocument::fromJson(comando("GET", QStringLiteral("requisicoes"))).array();
}

void SimuladorIntegracao::limparRequisicoes() {
    comando("DELETE", QStringLiteral("requisicoes"));
}

QJsonObject SimuladorIntegracao::estado() {
    return QJsonDocument::fromJson(comando("GET", QStringLiteral("estado"))).object();
}

CertificadoTeste CertificadoTeste::criar(const QString& pasta) {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        return {};
    CertificadoTeste c{pasta + QStringLiteral("/servico.pem"), pasta + QStringLiteral("/servico.key")};
    QProcess p;
    p.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                      QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                      QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                      QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                      QStringLiteral("-keyout"), c.chave, QStringLiteral("-out"), c.certificado});
    if (!p.waitForFinished(60000) || p.exitCode() != 0 || !QFile::exists(c.certificado))
        return {};
    return c;
}

} // namespace korva::test
