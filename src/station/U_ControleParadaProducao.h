#pragma once

#include "forms/base/C_Single_Form5.h"

#include <QDate>
#include <QDateTime>
#include <QVariantMap>
#include <functional>
#include <optional>

class QLabel;
class QTimer;
class QToolButton;

namespace korva::platform {
class CachedDataSet;
}

namespace korva {

class GradeBlocos;

// "Controle Parada Produção": the production stop control of a workstation and its full-screen stop
// screen. A stop is a row of korva_pcp.controle_parada_producao opened (and stored) when the stop begins,
// declared by the operator or by the station after a time without keyboard or mouse; the screen shows
// how long the workstation has been stopped and lets the station go on only once a category and a reason
// are chosen, which closes the row. A stop left open (after a logoff) is resumed when the station starts
// again on the workstation; a workstation has at most one open stop.
class TF_ControleParadaProducao : public TF_Single_Form5 {
    Q_OBJECT
public:
    enum class TPrograma { EntradaProducao, SaidaProducao };

    explicit TF_ControleParadaProducao(QWidget* parent = nullptr);
    ~TF_ControleParadaProducao() override;

    // ---- What the station calls ----
    // Starts the control for the program and the line: the idle time from the company's parameters, the
    // watch for operator activity, and the stop left open on this workstation shown at once.
    void gerenciarParada(TPrograma programa, qint64 linhaProducaoDefault);
    // The order the station works on (0 while it knows none).
    void setIdTabelaPCP(qint64 idTabelaPCP);
    // The operator changed the line: the next stop searches on it, and the idle count starts over.
    void atualizaLinhaProducao(qint64 novaLinha);
    // The operator's stop ("<F12> Parar").
    void ativaParadaProducao();
    // The stop screen is up: the workstation is stopped.
    bool paradaEmAndamento() const { return m_exibindo; }
    // Runs when the operator confirmed the logoff, once the open stop was stored: the station finishes
    // the label under way, closes its devices and ends the application.
    std::function<void()> aoConfirmarLogoff;

    // The idle time of the company: TEMPO_OCIOSO_CTRL_PARADAS minutes, 30 s when 0 or empty (ms).
    int intervaloOcioso() const { return m_intervaloOcioso; }
    // The chronometer's text for a stop of that many seconds: hours keep counting past 24.
    static QString formataCronometro(qint64 segundos);
    // The production day of a moment: before the day-start hour ("HH:MM"), the day before.
    static QDate diaProducao(const QDateTime& momento, const QString& horaInicioDia);

    // ---- State (the names of the station's stop control) ----
    TPrograma programaAtivo = TPrograma::SaidaProducao;
    QString nomeTerminal;
    qint64 vIdLinhaProducaoAtiva = 0;
    qint64 vIdTabelaPCP = 0;
    QDateTime dataInicial;
    int vUltimaCategoriaParadaSelecionada = 0;
    int vUltimoMotivoParadaSelecioado = 0;

    // ---- Timers and queries ----
    // Fires after the idle time without key, mouse click or weighing; its interval is the idle time.
    QTimer* TimerOcioso = nullptr;
    QTimer* cronoTimer = nullptr;
    platform::CachedDataSet* Q_ControleParadaProducao = nullptr;

    // ---- Screen ----
    QLabel* lblTitulo = nullptr;
    QLabel* lblParadoDesde = nullptr;
    QLabel* lblDataHoraInicio = nullptr;
    QLabel* lblCronometro = nullptr;
    QLabel* lblCategoria = nullptr;
    QLabel* lblMotivo = nullptr;
    GradeBlocos* grdCategoria = nullptr;
    GradeBlocos* grdMotivo = nullptr;
    QLabel* lblLinhaProducao = nullptr;
    QLabel* lblEstacaoTrabalho = nullptr;
    QLabel* lblOperador = nullptr;
    QToolButton* btnVoltar = nullptr;
    QToolButton* btnLogoff = nullptr;

    void btnVoltarClick();
    void btnLogoffClick();
    void TimerOciosoTimer();
    void cronoTimerTimer();

    void done(int resultado) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CriaControles();
    void Dispoe();
    void AplicaEstilo();
    void LigaSinais();
    void ajustaFontes(int altura);

    void abreControle();
    void leParametros();
    std::optional<QVariantMap> pesquisaOrdemAtiva();
    void abreParada(bool manual);
    void retomaParada();
    void exibeTela();
    void mostraDados();
    void abreCategorias();
    void categoriaEscolhida(int id);
    void gravaParada();
    bool fechamentoPermitido();

    QList<QLabel*> m_titulosRodape;
    int m_intervaloOcioso = 30000;
    bool m_controleAtivo = false;
    bool m_exibindo = false;
    bool m_logoff = false;
};

} // namespace korva
