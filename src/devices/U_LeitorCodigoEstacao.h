#pragma once

#include "IEstacaoLeitor.h"
#include "TParametrizacaoPeriferico.h"

#include <serial/SerialConnection.h>

#include <QObject>
#include <QTimer>

class QLineEdit;

// The station's code reader. A serial reader (TipoLeitor "S") delivers each code as a packet between its
// start and stop texts (DataPacketLeitorPacket). A keyboard reader types the code into the product field
// and presses Enter: a code must arrive whole within TimerLeitorUSB's 200 ms from its first character,
// so a code typed by hand, slower than that, is wiped from the field.
class TLeitorCodigoEstacao : public QObject {
    Q_OBJECT
public:
    static constexpr int intervaloLeitorTeclado = 200;

    // leitor: the workstation's code reader 1 or 2.
    TLeitorCodigoEstacao(IEstacaoLeitor& form, int leitor = 1, QObject* parent = nullptr);

    // Opens the serial reader (only when TipoLeitor is "S"); true when its port was opened.
    bool abrirLeitor(const TParametrizacaoPeriferico& r);
    void fecharLeitor();

    // Watches the product field as the keyboard reader's target: a change starts TimerLeitorUSB, Enter ends
    // the code (codigoTecladoConcluido).
    void ligarCampoProduto(QLineEdit* campo);
    // A change of the product field: starts TimerLeitorUSB unless it runs already.
    void produtoAlterado();
    // Enter in the product field: a barcode product is looked up, and the timer stops.
    void codigoTecladoConcluido();
    // Stops the keyboard timer (the product search and the pre-label reading do).
    void pararLeituraTeclado() { m_timer.stop(); }

    void DataPacketLeitorPacket(const QString& codigo);
    void TimerLeitorUSBTimer();

    korva::platform::SerialConnection& ComPortLeitor() { return m_porta; }
    QTimer& TimerLeitorUSB() { return m_timer; }
    QString DadosEntrada;

private:
    IEstacaoLeitor& m_form;
    int m_leitor;
    korva::platform::SerialConnection m_porta;
    QTimer m_timer;
    QLineEdit* m_campo = nullptr;
};
