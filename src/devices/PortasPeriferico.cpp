/*
 * Turns a peripheral record into serial settings and opens scale and code-reader ports.
 * abrirPortaPeriferico picks the path from the object's type. A serial port is closed, which saves
 * its settings to PORT.INI, then set from the record or read back from that file, checked for
 * existence and opened. A TCP client only starts its delayed opening, and confirmarConexaoSocket
 * finishes it. Reader ports follow the same steps, then get a framer that strips the delimiters.
 */
#include "PortasPeriferico.h"

#include "ClienteSocketBalanca.h"
#include "MensagensPeriferico.h"

#include <serial/SerialConnection.h>

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace Rotinas {

namespace {
Q_LOGGING_CATEGORY(lcPortas, "korva.devices")

const QList<qint32> baudBalanca{110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                19200, 38400, 56000, 57600, 115200, 128000, 256000};
const QList<qint32> baudLeitor{2400, 4800, 9600, 14400, 19200, 38400};

// The value 1 gives one stop bit and 1.5 gives one and a half. Every other value, 0 or 2 alike,
// gives two.
QSerialPort::StopBits bitsParada(double valor) {
    if (valor == 1)
        return QSerialPort::OneStop;
    if (valor == 1.5)
        return QSerialPort::OneAndHalfStop;
    return QSerialPort::TwoStop;
}

// ppEspaco, and any value outside the listed cases, falls through to space parity.
QSerialPort::Parity paridade(TParidadePeriferico p) {
    switch (p) {
    case TParidadePeriferico::ppNenhum:
        return QSerialPort::NoParity;
    case TParidadePeriferico::ppPar:
        return QSerialPort::EvenParity;
    case TParidadePeriferico::ppImpar:
        return QSerialPort::OddParity;
    case TParidadePeriferico::ppMarca:
        return QSerialPort::MarkParity;
    case TParidadePeriferico::ppEspaco:
        break;
    }
    return QSerialPort::SpaceParity;
}

// cfNenhum, and any unlisted value, gives no flow control.
QSerialPort::FlowControl fluxo(TControleFluxo c) {
    switch (c) {
    case TControleFluxo::cfHardware:
        return QSerialPort::HardwareControl;
    case TControleFluxo::cfSoftware:
        return QSerialPort::SoftwareControl;
    case TControleFluxo::cfNenhum:
        break;
    }
    return QSerialPort::NoFlowControl;
}

SerialSettings configuracao(const SerialSettings& atual, const QString& porta, qint32 baud,
                            const QList<qint32>& baudAceitos, qint32 bitsDados, double parada,
                            TParidadePeriferico p, TControleFluxo c) {
    // Starting from the current settings lets refused values stay as they were. For example, baud
    // 1000 or 9 data bits keep the port's previous rate or data bits.
    SerialSettings s = atual;
    s.portName = porta;
    if (baudAceitos.contains(baud))
        s.baudRate = baud;
    if (bitsDados >= 5 && bitsDados <= 8)
        s.dataBits = QSerialPort::DataBits(bitsDados);
    s.stopBits = bitsParada(parada);
    s.parity = paridade(p);
    s.flowControl = fluxo(c);
    return s;
}

// The framer's text for a character code; none for 0.
QByteArray caracter(qint32 codigo) {
    // Codes 1 to 255 give one byte. A code of 0, a negative code or one of 256 and up gives empty
    // text, which means no delimiter.
    return codigo > 0 && codigo < 256 ? QByteArray(1, char(codigo)) : QByteArray();
}

} // namespace

QString diretorioConfiguracao() {
    // A platform without a writable config location falls back to the temp folder, so a folder is
    // always returned.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    const QString pasta = base + QStringLiteral("/korva/BRIVANTA");
    QDir().mkpath(pasta);
    return pasta;
}

QString arquivoConfiguracaoPorta() {
    return QStringLiteral("PORT.INI");
}

void gravarConfiguracaoPorta(const SerialConnection& porta, const QString& pasta, const QString& arquivo) {
    // The port's objectName keys the entry, so several ports can share one file.
    porta.settings().save(pasta + u'/' + arquivo, porta.objectName());
}

SerialSettings lerConfiguracaoPorta(const SerialConnection& porta, const QString& pasta,
                                    const QString& arquivo) {
    return SerialSettings::load(pasta + u'/' + arquivo, porta.objectName());
}

SerialSettings configuracaoSerialBalanca(const TParametrizacaoPeriferico& r, const SerialSettings& atual) {
    return configuracao(atual, r.PortaComunicacao, r.BitsSegundos, baudBalanca, r.BitsDados, r.BitsParada,
                        r.Paridade, r.ControleFluxo);
}

SerialSettings configuracaoSerialLeitor(const TParametrizacaoPeriferico& r, int leitor,
                                        const SerialSettings& atual) {
    // 2 selects reader 2; any other number uses reader 1.
    if (leitor == 2)
        return configuracao(atual, r.PortaComunicacaoLeitor2, r.BitsSegundosLeitor2, baudLeitor,
                            r.BitsDadosLeitor2, r.BitsParadaLeitor2, r.ParidadeLeitor2,
                            r.ControleFluxoLeitor2);
    return configuracao(atual, r.PortaComunicacaoLeitor, r.BitsSegundosLeitor, baudLeitor, r.BitsDadosLeitor,
                        r.BitsParadaLeitor, r.ParidadeLeitor, r.ControleFluxoLeitor);
}

bool portaSerialExiste(const QString& nome) {
    return SerialConnection::deviceAvailable(nome);
}

void fecharPortaPeriferico(QObject* conexao) {
    if (auto* serial = qobject_cast<SerialConnection*>(conexao)) {
        // Settings are saved only from an open port, so a closed one leaves the file unchanged;
        // close runs in both cases.
        if (serial->isOpen()) {
            gravarConfiguracaoPorta(*serial, diretorioConfiguracao(), arquivoConfiguracaoPorta());
            serial->clearBuffers();
        }
        serial->close();
    } else if (auto* cliente = qobject_cast<TClienteSocketBalanca*>(conexao)) {
        cliente->fechar();
    }
}

bool abrirPortaPeriferico(QObject* conexao, const TParametrizacaoPeriferico& r) {
    if (auto* serial = qobject_cast<SerialConnection*>(conexao)) {
        const QString pasta = diretorioConfiguracao();
        // Closing first saves the port's current settings, so an unparametrized station reads back
        // the last ones saved.
        fecharPortaPeriferico(serial);
        if (r.Parametrizado)
            serial->setSettings(configuracaoSerialBalanca(r, serial->settings()));
        else
            serial->setSettings(lerConfiguracaoPorta(*serial, pasta, arquivoConfiguracaoPorta()));
        // The record's name is tested in both branches; an empty one fails with no warning.
        if (r.PortaComunicacao.isEmpty())
            return false;
        // Existence is checked on the name actually set, which may come from the file, but the
        // warning shows the record's name.
        if (!portaSerialExiste(serial->settings().portName)) {
            MensagensPeriferico::portaIndisponivel(r.PortaComunicacao);
            return false;
        }
        if (!serial->open()) {
            qCWarning(lcPortas) << "cannot open" << serial->deviceName() << serial->errorString();
            return false;
        }
        return true;
    }
    if (auto* cliente = qobject_cast<TClienteSocketBalanca*>(conexao)) {
        // The TCP path always returns false, because the connection only exists after confirmar.
        cliente->abrir(r.balancaIP, r.balancaIpPorta);
        return false;
    }
    // Neither a serial port nor a TCP client: a warning is shown and nothing is opened.
    MensagensPeriferico::dispositivoDesconhecido();
    return false;
}

void confirmarConexaoSocket(TClienteSocketBalanca& cliente) {
    cliente.confirmar();
}

bool abrirPortaLeitor(QObject* porta, const TParametrizacaoPeriferico& r, int leitor) {
    const QString pasta = diretorioConfiguracao();
    // The close runs before the type check, so a non-serial object is still closed.
    fecharPortaPeriferico(porta);
    auto* serial = qobject_cast<SerialConnection*>(porta);
    if (!serial) {
        MensagensPeriferico::dispositivoDesconhecido();
        return false;
    }
    QString nome = leitor == 2 ? r.PortaComunicacaoLeitor2 : r.PortaComunicacaoLeitor;
    // Without a record, both the settings and the name come from the saved file.
    if (!r.Parametrizado) {
        serial->setSettings(lerConfiguracaoPorta(*serial, pasta, arquivoConfiguracaoPorta()));
        nome = serial->settings().portName;
    }
    if (!portaSerialExiste(nome)) {
        MensagensPeriferico::leitorIndisponivel(nome);
        return false;
    }
    // Record settings are applied only after the name passed the existence check.
    if (r.Parametrizado)
        serial->setSettings(configuracaoSerialLeitor(r, leitor, serial->settings()));
    auto& framer = serial->framer();
    // The texts are converted to Latin-1 bytes. With setIncludeStrings(false), the delimiters are
    // cut from each code.
    framer.setStartString((leitor == 2 ? r.StringInicioLeitor2 : r.StringInicioLeitor).toLatin1());
    framer.setStopString((leitor == 2 ? r.StringFimLeitor2 : r.StringFimLeitor).toLatin1());
    framer.setSize(0);
    framer.setIncludeStrings(false);
    // The framer is attached before open, so the first bytes are framed too.
    serial->setFramerAttached(true);
    if (!serial->open()) {
        qCWarning(lcPortas) << "cannot open the code reader" << serial->deviceName() << serial->errorString();
        return false;
    }
    return true;
}

void configurarFramerBalanca(korva::platform::PacketFramer& framer, const TParametrizacaoPeriferico& r) {
    // Start and stop characters stay in the packet, since the scale settings count positions from
    // the start character.
    framer.setStartString(caracter(r.CaracterInicio));
    framer.setStopString(caracter(r.CaracterFim));
    framer.setSize(0);
    framer.setIncludeStrings(true);
}

} // namespace Rotinas
