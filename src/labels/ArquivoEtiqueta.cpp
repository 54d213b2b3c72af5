#include "ArquivoEtiqueta.h"

#include "ErroEtiqueta.h"

#include <printing/Windows1252.h>

#include <QDateTime>
#include <QDir>
#include <QThread>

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

} // namespace

QString ArquivoEtiqueta::pasta() {
    const QString pasta = QDir::tempPath() + QStringLiteral("/KORVA");
    QDir().mkpath(pasta);
    return pasta;
}

ArquivoEtiqueta::ArquivoEtiqueta(const QString& numeroCaixa) {
    const QString base = pasta() + QStringLiteral("/etiqueta_") + nomeSeguro(numeroCaixa);
    m_arquivo.setFileName(base);
    // Created exclusively, so two stations sharing the folder never write into the same file.
    for (int tentativa = 0; !m_arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly); ++tentativa) {
        if (tentativa >= tentativasMaximas)
            throw ErroEtiqueta(QStringLiteral("Não foi possível criar o arquivo de impressão \"") + base +
                               QStringLiteral("\": ") + m_arquivo.errorString());
        if (tentativa > 0)
            QThread::msleep(200); // the next name differs only once the second changes
        m_arquivo.setFileName(base +
                              QDateTime::currentDateTime().toString(QStringLiteral("ddMMyy_HH_mm_ss")));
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
