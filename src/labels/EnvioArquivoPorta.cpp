#include "EnvioArquivoPorta.h"

#include "IGeradorEtiqueta.h"
#include "MensagensImpressao.h"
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
    // A label of blank lines would print nothing while the box counts as labelled.
    if (conteudo.trimmed().isEmpty())
        return falha(QStringLiteral("O arquivo de impressão \"") + arquivo +
                     QStringLiteral("\" está em branco: nada foi enviado à impressora !"));

    const QString conexao = QStringLiteral("Problemas ao abrir conexão com a porta ") + porta +
                            QStringLiteral(" da impressora !");
    PrinterDestination destino;
    try {
        destino = resolvePrinterPort(porta, PortUse::LabelFile, PrinterSettings::load());
    } catch (const PrinterError& e) {
        qCWarning(lcEtiquetas).noquote() << "printer port" << porta << e.detail();
        return falha(e.stage() == PrinterError::Stage::NotMapped ? mensagemPortaNaoMapeada(porta) : conexao);
    }

    try {
        if (destino.kind == PrinterDestination::Kind::SpoolerRaw) {
            enviarTextoSpoolerRaw(porta, conteudo);
            return false;
        }
        // The label file's code page, declared to a text queue so that its filter reads the accents.
        destino.textCharset = QStringLiteral("windows-1252");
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
        case PrinterError::Stage::NotMapped:
            break;
        }
        return falha(conexao);
    } catch (const std::exception& e) {
        qCWarning(lcEtiquetas).noquote() << "printer port" << porta << e.what();
        return falha(conexao);
    }
    return false;
}
