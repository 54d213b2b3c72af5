#include "EnvioArquivoPorta.h"

#include "IGeradorEtiqueta.h"
#include "U_EtiquetaZPL.h"

#include <printing/PrinterChannel.h>
#include <printing/PrinterError.h>
#include <printing/Windows1252.h>

#include <QFile>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcEtiquetas)

using namespace korva::platform;

bool enviarArquivoPorta(const QString& arquivo, const QString& porta, IGeradorEtiqueta& gerador) {
    const auto falha = [&gerador](const QString& mensagem) {
        gerador.exibirMensagem(mensagem, 20, true);
        return true;
    };
    if (!QFile::exists(arquivo))
        return true;

    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return falha(QStringLiteral("Problemas ao acessar o arquivo de impressão \"") + arquivo +
                     QStringLiteral("\"!"));
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return falha(QStringLiteral("Problemas ao ler o arquivo de impressão \"") + arquivo +
                     QStringLiteral("\"!"));
    f.close();
    // The lines are joined without any separator.
    bytes.replace("\r", "").replace("\n", "");
    const QString conteudo = fromWindows1252(bytes);
    if (conteudo.isEmpty())
        return false;

    PrinterDestination destino;
    try {
        destino = resolvePrinterPort(porta, PortUse::LabelFile, PrinterSettings::load());
    } catch (const PrinterError& e) {
        qCWarning(lcEtiquetas).noquote() << "printer port" << porta << e.detail();
        return falha(QStringLiteral("Problemas ao abrir conexão com a porta ") + porta +
                     QStringLiteral(" da impressora !"));
    }
    if (destino.kind == PrinterDestination::Kind::SpoolerRaw) {
        enviarTextoSpoolerRaw(porta, conteudo);
        return false;
    }

    try {
        auto canal = PrinterChannel::create(destino);
        canal->open();
        canal->write(toWindows1252(conteudo) + "\r\n");
        canal->close();
    } catch (const PrinterError& e) {
        qCWarning(lcEtiquetas).noquote() << "printer port" << porta << e.detail();
        switch (e.stage()) {
        case PrinterError::Stage::Open:
            return falha(QStringLiteral("Problemas ao abrir a porta ") + porta +
                         QStringLiteral(" da impressora !"));
        case PrinterError::Stage::Write:
            return falha(QStringLiteral("Problemas ao enviar dados para a impressora !"));
        case PrinterError::Stage::Close:
            return falha(QStringLiteral("Problemas ao fechar a conexão com a impressora !"));
        case PrinterError::Stage::Resolve:
            break;
        }
        return falha(QStringLiteral("Problemas ao abrir conexão com a porta ") + porta +
                     QStringLiteral(" da impressora !"));
    } catch (const std::exception& e) {
        qCWarning(lcEtiquetas).noquote() << "printer port" << porta << e.what();
        return falha(QStringLiteral("Problemas ao abrir conexão com a porta ") + porta +
                     QStringLiteral(" da impressora !"));
    }
    return false;
}
