#include "ArquivoEtiqueta.h"

#include "ErroEtiqueta.h"

#include <printing/Windows1252.h>

#include <QDir>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int tentativasMaximas = 10;

// A box number only ever names a file inside the label folder.
QString nomeSeguro(const QString& numeroCaixa) {
    QString nome = numeroCaixa;
    for (QChar& c : nome) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return nome;
}

QString erroDoSistema(int erro) {
    return QString::fromLocal8Bit(std::strerror(erro));
}

[[noreturn]] void falhaNaPasta(const QString& pasta, const QString& motivo) {
    throw ErroEtiqueta(QStringLiteral("Problemas com a pasta dos arquivos de impressão \"") + pasta +
                       QStringLiteral("\": ") + motivo);
}

} // namespace

QString ArquivoEtiqueta::pasta() {
    const QString pasta = QDir::tempPath() + QStringLiteral("/KORVA-") + QString::number(::getuid());
    const QByteArray nome = QFile::encodeName(pasta);
    if (::mkdir(nome.constData(), 0700) != 0 && errno != EEXIST)
        falhaNaPasta(pasta, erroDoSistema(errno));
    // In a temporary folder anyone may have put something under this name first.
    struct stat dados {};
    if (::lstat(nome.constData(), &dados) != 0)
        falhaNaPasta(pasta, erroDoSistema(errno));
    if (!S_ISDIR(dados.st_mode) || dados.st_uid != ::getuid())
        falhaNaPasta(pasta, QStringLiteral("não é uma pasta deste usuário."));
    if ((dados.st_mode & 07777) != 0700 && ::chmod(nome.constData(), 0700) != 0)
        falhaNaPasta(pasta, erroDoSistema(errno));
    return pasta;
}

ArquivoEtiqueta::ArquivoEtiqueta(const QString& numeroCaixa, const Relogio& relogio) {
    const QString base = pasta() + QStringLiteral("/etiqueta_") + nomeSeguro(numeroCaixa);
    QString nome = base;
    QString marcaAnterior;
    for (int tentativa = 0;; ++tentativa) {
        const int fd =
            ::open(QFile::encodeName(nome).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            m_caminho = nome;
            if (!m_arquivo.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
                ::close(fd);
                throw ErroEtiqueta(QStringLiteral("Não foi possível criar o arquivo de impressão \"") + nome +
                                   QStringLiteral("\": ") + m_arquivo.errorString());
            }
            return;
        }
        const int erro = errno;
        if (erro != EEXIST || tentativa >= tentativasMaximas)
            throw ErroEtiqueta(QStringLiteral("Não foi possível criar o arquivo de impressão \"") + nome +
                               QStringLiteral("\": ") + erroDoSistema(erro));
        // The time-stamped name changes once a second: a clash within the same second waits for the next.
        QString marca = relogio().toString(QStringLiteral("ddMMyy_HH_mm_ss"));
        for (int espera = 0; marca == marcaAnterior && espera < 10; ++espera) {
            QThread::msleep(200);
            marca = relogio().toString(QStringLiteral("ddMMyy_HH_mm_ss"));
        }
        marcaAnterior = marca;
        nome = base + marca;
    }
}

ArquivoEtiqueta::~ArquivoEtiqueta() {
    m_arquivo.close();
}

void ArquivoEtiqueta::escreverLinha(const QString& linha) {
    const QByteArray bytes = korva::platform::toWindows1252(linha) + "\r\n";
    if (m_arquivo.write(bytes) != bytes.size())
        throw ErroEtiqueta(QStringLiteral("Problemas ao gravar o arquivo de impressão \"") + caminho() +
                           QStringLiteral("\": ") + m_arquivo.errorString());
}

void ArquivoEtiqueta::fechar() {
    if (!m_arquivo.isOpen())
        return;
    const bool ok = m_arquivo.flush();
    m_arquivo.close();
    if (!ok)
        throw ErroEtiqueta(QStringLiteral("Problemas ao gravar o arquivo de impressão \"") + caminho() +
                           QStringLiteral("\": ") + m_arquivo.errorString());
}

void ArquivoEtiqueta::remover() {
    m_arquivo.close();
    QFile::remove(caminho());
}
