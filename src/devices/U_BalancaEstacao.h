#pragma once

#include "ClienteSocketBalanca.h"
#include "IEstacaoBalanca.h"
#include "TParametrizacaoPeriferico.h"
#include "U_RotinaBalanca.h"

#include <serial/PacketFramer.h>

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace korva::platform {
class SerialConnection;
}

// The station's scales: the workstation's scale list and choice, the connection of the chosen scale over
// a serial port or TCP, the dispatch of each message to the model reader, the status lamp and the scale
// switch. Owned by the station main form, which it reaches through IEstacaoBalanca.
//
// Connections are never waited on: the pauses of the original (opening and confirming a network scale,
// detecting a serial port) are timers.
//
// A scale is lost when its connection fails or drops, when it is missing at opening, or when it stays
// silent for several of its reading intervals (a cable pulled without an error): the station is told
// (mostrarBalancaPerdida), its lamp goes off, and its connection is opened again on a timer until the
// scale is back, which the station is told too. The reading interval is learnt from the messages; a
// polled scale, which speaks only when asked, is never lost by silence.
//
// Over TCP the generic routine cuts its messages with the parser (geraStringLeitura); the model readers
// get their messages as a serial line delivers them, from the start to the stop character.
class TBalancaEstacao : public QObject {
    Q_OBJECT
public:
    static constexpr int intervaloStatus = 500;  // Timer1
    static constexpr int intervaloArquivo = 500; // Timer2
    static constexpr int intervaloReconexaoPadrao = 2000;
    // A scale silent for this many of its reading intervals, and at least silencioMinimo ms, is lost.
    static constexpr int leiturasSilencio = 5;
    static constexpr int silencioMinimo = 2000;

    // One row of qryBalanca: a scale of the workstation as the choice box lists it.
    struct LinhaBalanca {
        QString DESCRICAO_BALANCA;
        double ID_BALANCA = 0;
        double ID_PARAMETRO_BALANCA_ITEM = 0;
        QString PORTA;
        double ID_PARAMETRO_BALANCA = 0;
        int PADRAO = 0;
        int CODIGO_EMPRESA = 0;
        QString NOME_MODELO_BALANCA;
        int INDICE = 0;
    };

    TBalancaEstacao(IEstacaoBalanca& form, const QString& nomeEstacao, QObject* parent = nullptr);
    ~TBalancaEstacao() override;

    // Start-up and change of company: lists the workstation's scales in cmbBalanca (the default first,
    // selected), loads the selected scale's settings, shows the scale switch where it serves and creates
    // the connection list. False when the workstation has no scale (the station then refuses production).
    bool abrirBalancas(int codigoEmpresa);
    // Entering production: reloads the selected scale's settings and opens it when it is not connected.
    void prepararBalancaProducao();
    // Change of company and the end of the station: every connection closed and released.
    void liberarConexoes();

    void criarListaBalancas();
    void ajustarComboBalanca();
    void configurarObjBalanca();
    void abrirConexaoBalanca(TParametrizacaoPeriferico& r);
    void cmbBalancaClick();
    void lerMensagemBalanca(const QString& mensagem);
    void ComDataPacketBalancaPacket(const QString& pacote);
    void ssClientBalancaRead();
    void Timer1Timer();
    void Liga();
    void Desliga();
    // Polled protocol: asks the scale for one reading (the character ComandoLeituraPrix).
    void solicitarLeituraBalanca();
    // Drops what the scale sent and nobody read yet: the port's buffers and the network stream's.
    void limparBuffers();
    // The chosen scale is lost (see above).
    bool balancaPerdida() const { return m_perdida; }

    TBalanca objBalanca;
    TParametrizacaoPeriferico parametroPeriferico;
    bool parametrizado = false;

    const QList<LinhaBalanca>& qryBalanca() const { return m_linhas; }
    const LinhaBalanca* balancaSelecionada() const;
    const QList<QObject*>& FListaDeBalanca() const { return m_lista; }
    korva::platform::SerialConnection* ComPortBalanca() const { return m_porta; }
    TClienteSocketBalanca& ssClientBalanca() { return m_cliente; }
    QTimer& Timer1() { return m_timer1; }
    QTimer& Timer2() { return m_timer2; }
    // How often a lost scale is called again (ms).
    void setIntervaloReconexao(int ms);

    // The statements of the scale list.
    static QString qryBalancaSQL();
    static QString Q_ListaBalancaSQL();

signals:
    // Port detection of the opened scale ended (empty: not found).
    void deteccaoConcluida(const QString& porta);

private:
    void anexarFramer(korva::platform::SerialConnection* porta);
    void desanexarFramer();
    void conexaoPerdida();
    void conexaoRestabelecida();
    void carregarRegistroSelecionado();
    void marcarPerdida(bool perdida);
    void aguardarBalanca(const TParametrizacaoPeriferico& r);
    // A message of the current scale arrived: it is alive, and its reading interval is learnt.
    void registrarMensagem();
    void vigiarSilencio();
    void silencio();
    void esquecerCadencia();
    void lerRede(const QByteArray& recebido);
    void entregarPacotesRede(const QList<QByteArray>& pacotes);

    IEstacaoBalanca& m_form;
    QString m_nomeEstacao;
    int m_codigoEmpresa = 0;
    QList<LinhaBalanca> m_linhas;
    QList<QObject*> m_lista;
    bool m_listaCriada = false;
    QPointer<korva::platform::SerialConnection> m_porta;
    QMetaObject::Connection m_pacotes;
    TClienteSocketBalanca m_cliente;
    QTimer m_timer1;
    QTimer m_timer2;
    int m_intervaloReconexao = intervaloReconexaoPadrao;
    bool m_perdida = false;
    // The model readers' messages over TCP, cut as the serial framer cuts them; without a stop character a
    // message ends after a quiet moment on the connection.
    korva::platform::PacketFramer m_framerRede;
    QTimer m_quietRede;
    // Silence: the time since the last message, the last intervals between messages, the watchdog.
    QElapsedTimer m_ultimaMensagem;
    QList<qint64> m_intervalos;
    QTimer m_silencio;
};
