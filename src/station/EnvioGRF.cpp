/*
 * Sends a GRF file to a printer port on a separate thread and reports success or an
 * operator-facing message. envia starts a QThread running enviaAgora, which resolves the port
 * against the loaded printer settings and picks a channel through canalDe. It then opens the
 * channel, writes the bytes and closes it. Printer errors are turned into messages according to
 * the stage that failed.
 */
#include "EnvioGRF.h"

#include <printing/CupsChannel.h>
#include <printing/PrinterChannel.h>
#include <printing/PrinterError.h>
#include <printing/PrinterSettings.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QThread>
#include <memory>

Q_LOGGING_CATEGORY(lcGRF, "korva.grf")

namespace korva {

using namespace korva::platform;

namespace {

// Free functions have no tr, so translations are looked up under the context "korva::EnvioGRF".
QString tr(const char* texto) {
    return QCoreApplication::translate("korva::EnvioGRF", texto);
}

std::unique_ptr<PrinterChannel> canalDe(const PrinterDestination& destino) {
    // The default text-queue destination is replaced by a raw job on the CUPS default queue,
    // keeping the destination's timeout; every other kind comes from PrinterChannel::create.
    if (destino.kind == PrinterDestination::Kind::DefaultQueueText)
        return std::make_unique<CupsChannel>(CupsChannel::Select::Default, QString(),
                                             CupsChannel::Format::Raw, destino.timeoutMs);
    return PrinterChannel::create(destino);
}

// The job itself, on the worker thread.
EnvioGRF::Resultado enviaAgora(const QString& porta, const QByteArray& dados) {
    EnvioGRF::Resultado r;
    try {
        const PrinterDestination destino =
            resolvePrinterPort(porta, PortUse::LabelFile, PrinterSettings::load());
        // A SpoolerRaw destination is refused with the invalid-port message before any channel is
        // opened.
        if (destino.kind == PrinterDestination::Kind::SpoolerRaw) {
            r.erro = tr("Porta inválida! (%1)").arg(porta);
            return r;
        }
        auto canal = canalDe(destino);
        // Any exception from open, write or close skips the line setting enviado, so the result
        // stays false with erro filled.
        canal->open();
        canal->write(dados);
        canal->close();
        r.enviado = true;
    } catch (const PrinterError& e) {
        qCWarning(lcGRF).noquote() << "GRF file to port" << porta << "not sent:" << e.detail();
        switch (e.stage()) {
        case PrinterError::Stage::NotMapped:
            r.erro = tr("A porta %1 da impressora não está mapeada nesta estação (inclua-a no grupo [ports] "
                        "do arquivo %2)")
                         .arg(porta, PrinterSettings::settingsFile());
            break;
        case PrinterError::Stage::Resolve:
            r.erro = tr("Porta inválida! (%1)").arg(porta);
            break;
        case PrinterError::Stage::Open:
            r.erro = tr("Acesso Negado");
            break;
        case PrinterError::Stage::Write:
        case PrinterError::Stage::Close:
            r.erro = tr("A impressora não recebeu o arquivo (%1)").arg(e.detail());
            break;
        }
    } catch (const std::exception& e) {
        // Exceptions other than PrinterError surface their what() text unchanged as the error.
        r.erro = QString::fromUtf8(e.what());
    }
    return r;
}

} // namespace

EnvioGRF::Resultado EnvioGRF::envia(const QString& porta, const QByteArray& dados) {
    Resultado r;
    // porta and dados are copied into the lambda; r is captured by reference and written on the
    // worker thread.
    std::unique_ptr<QThread> trabalho(QThread::create([&r, porta, dados] { r = enviaAgora(porta, dados); }));
    QEventLoop espera;
    QObject::connect(trabalho.get(), &QThread::finished, &espera, &QEventLoop::quit, Qt::QueuedConnection);
    trabalho->start();
    if (!trabalho->isFinished())
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    // The join ensures the worker's write to r is complete before r is returned and the thread
    // object is destroyed.
    trabalho->wait();
    return r;
}

} // namespace korva
