/*
 * Searches one SerialConnection for the name a scale talks on. iniciar lists the names, detaches
 * the framer so raw bytes count, and listens to bytesReceived. testarProxima opens the names in
 * turn and starts a single-shot listening window. A timeout moves on to the next name, and bytes
 * inside the window conclude with the current name. concluir restores the framer, warns or stores
 * the name, emits concluido and deletes the detector.
 */
#include "DetectorPortaSerial.h"

#include "MensagensPeriferico.h"

#include <db/Connections.h>
#include <hostdb/ProductionRoutines.h>
#include <serial/SerialConnection.h>
#include <serial/SerialPortMap.h>
#include <widgets/EventGuard.h>

using korva::platform::SerialConnection;
using korva::platform::SerialPortMap;

TDetectorPortaSerial::TDetectorPortaSerial(SerialConnection& porta, const TParametrizacaoPeriferico& r,
                                           QObject* parent)
    : QObject(parent), m_porta(&porta), m_registro(r) {
    m_escuta.setSingleShot(true);
    m_escuta.setInterval(tempoEscuta);
    connect(&m_escuta, &QTimer::timeout, this, &TDetectorPortaSerial::testarProxima);
}

void TDetectorPortaSerial::iniciar() {
    const QString atual = m_porta->settings().portName;
    const SerialPortMap mapa = SerialPortMap::load();
    m_nomes << atual;
    const QString dispositivoAtual = mapa.device(atual);
    for (const QString& nome : mapa.detectionCandidates()) {
        // Names matching the current one in any case, or mapped to its device, are skipped so no
        // device is tried twice.
        if (nome.compare(atual, Qt::CaseInsensitive) != 0 && mapa.device(nome) != dispositivoAtual)
            m_nomes << nome;
    }
    m_framerAnexado = m_porta->framerAttached();
    // Without the framer, any byte counts as an answer, not only a whole packet. concluir restores
    // the saved state.
    m_porta->setFramerAttached(false);
    m_recepcao = connect(m_porta, &SerialConnection::bytesReceived, this, &TDetectorPortaSerial::recebido);
    // From the event loop, so the caller connects to concluido() first.
    QTimer::singleShot(0, this, &TDetectorPortaSerial::testarProxima);
}

void TDetectorPortaSerial::testarProxima() {
    // m_porta is a QPointer, so a destroyed port ends the search without touching it.
    if (!m_porta) {
        deleteLater();
        return;
    }
    // Tries names until one opens; an open port is listened to until data or the end of tempoEscuta.
    while (m_proximo < m_nomes.size()) {
        m_testando = m_nomes.at(m_proximo++);
        // The name is written into the port's settings, so the last name tried stays there when
        // nothing answers.
        m_porta->settings().portName = m_testando;
        if (m_porta->open()) {
            m_escuta.start();
            return;
        }
    }
    concluir({});
}

void TDetectorPortaSerial::recebido() {
    // Bytes arriving outside a listening window are ignored.
    if (!m_escuta.isActive())
        return;
    m_escuta.stop();
    concluir(m_testando);
}

void TDetectorPortaSerial::concluir(const QString& encontrada) {
    // The bytesReceived connection is cut before the result is reported, so later bytes cannot
    // reach recebido.
    disconnect(m_recepcao);
    if (m_porta)
        m_porta->setFramerAttached(m_framerAnexado);
    // A name is stored only when it differs from the record's; an empty result warns instead.
    korva::platform::EventGuard::run([&] {
        if (encontrada.isEmpty())
            MensagensPeriferico::balancaNaoLocalizada();
        else if (encontrada != m_registro.PortaComunicacao)
            Rotinas::gravarPortaSerialBalanca(m_registro, encontrada);
    });
    emit concluido(encontrada);
    deleteLater();
}

namespace Rotinas {

TDetectorPortaSerial* detectarPortaSerialBalanca(const TParametrizacaoPeriferico& r,
                                                 SerialConnection& porta) {
    // Detection runs only for the exact value 1; any other value returns null and leaves the port
    // alone.
    if (r.detectar_porta_serial != 1)
        return nullptr;
    // The port is the parent, so an unfinished detector is destroyed along with it.
    auto* detector = new TDetectorPortaSerial(porta, r, &porta);
    detector->iniciar();
    return detector;
}

void gravarPortaSerialBalanca(const TParametrizacaoPeriferico& r, const QString& porta) {
    // The row is addressed by id_parametro_balanca_item on the "Data_Base" connection.
    korva::platform::hostdb::setarPortaSerialBalanca(korva::platform::Connections::database("Data_Base"),
                                                     r.id_parametro_balanca_item, porta);
}

} // namespace Rotinas
