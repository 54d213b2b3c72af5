#pragma once

#include "TParametrizacaoPeriferico.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace korva::platform {
class SerialConnection;
}

// Looks for the serial port a scale answers on (detectarPortaSerialBalanca), without blocking: each name is
// opened and listened to for a moment (30 reads 4 ms apart in the original, 120 ms here), first the
// configured name, then the workstation's mapped names (its COM1, COM2, ...) and the serial devices of
// the machine. The port stays open on the name found, else on the last name tried. A name found that
// differs from the configured one is stored for the scale item; nothing found warns the operator.
class TDetectorPortaSerial : public QObject {
    Q_OBJECT
public:
    static constexpr int tempoEscuta = 30 * 4;

    TDetectorPortaSerial(korva::platform::SerialConnection& porta, const TParametrizacaoPeriferico& r,
                         QObject* parent = nullptr);
    // Starts with the port's current name; deletes itself when done.
    void iniciar();

signals:
    void concluido(const QString& portaEncontrada); // empty: no port answered

private:
    void testarProxima();
    void recebido();
    void concluir(const QString& encontrada);

    QPointer<korva::platform::SerialConnection> m_porta;
    TParametrizacaoPeriferico m_registro;
    QStringList m_nomes;
    qsizetype m_proximo = 0;
    QString m_testando;
    QTimer m_escuta;
    bool m_framerAnexado = true;
    QMetaObject::Connection m_recepcao;
};

namespace Rotinas {
// Detects the scale's port when the item asks for it (detectar_porta_serial = 1); the detector reports
// through its concluido() signal. Returns null when no detection runs.
TDetectorPortaSerial* detectarPortaSerialBalanca(const TParametrizacaoPeriferico& r,
                                                 korva::platform::SerialConnection& porta);
// Stores the port a scale was found on for its item (korva_pcp.pkg_parametro_balanca_item.
// setar_porta_serial_balanca).
void gravarPortaSerialBalanca(const TParametrizacaoPeriferico& r, const QString& porta);
} // namespace Rotinas
