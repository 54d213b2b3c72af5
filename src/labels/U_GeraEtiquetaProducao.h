#pragma once

#include "Etiqueta.h"
#include "GravacaoCaixa.h"
#include "IGeradorEtiqueta.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>

// The production label generator: one label request (a new box for one or several labels, a second copy,
// a pallet label). For each label it numbers the box, checks it, writes the box with its related rows and
// its shelf position, prints it, and refreshes the station's displays through the user-interface thread.
//
// A request runs on the label thread of its station connection (kept, with its own database connection,
// across requests), under the process-wide lock, so requests run strictly one after another. The box, its
// related rows and its shelf position are one transaction, committed only once the printer channel has
// accepted the label: a box row never exists without its label. A label that does not print is rolled
// back and its undo recorded, with its reason, in a transaction of its own. No message waits for the
// operator while that transaction is open.
//
// The station holds the generator by shared ownership: it may ask whether the request still runs, ask it
// to stop after the current label, and wait for its end, without ever touching a freed object.
class TGeraEtiquetaTesteira : public IGeradorEtiqueta,
                              public std::enable_shared_from_this<TGeraEtiquetaTesteira> {
public:
    // Starts a request with a copy of `etiqueta` (the caller's copy is never changed) and returns the
    // running generator. Call it on the thread that owns the request's connection (the station's).
    static std::shared_ptr<TGeraEtiquetaTesteira> CriarEtq(const TEtiqueta& etiqueta,
                                                           bool etqInterna = false);

    // True once the request has ended, whatever the reason.
    bool processoTerminado() const { return m_terminado.load(); }
    // Asks the request to stop before its next label (the label under way is finished).
    void Terminate() { m_parar.store(true); }
    // Waits for the end of the request (at most `ms`, forever when negative). On the user-interface thread
    // events keep flowing, so the generator's display updates and messages still get through.
    bool aguardarTermino(int ms = -1);

    // The request as the generator left it (box number, ids, return balances). Meaningful once ended.
    TEtiqueta etiquetaFinal() const;

    // How long the confirmation panel stays up after a good label (800 ms).
    static void definirPausaConfirmacao(int ms);
    // Ends every label thread and its connection (module unload, end of a test).
    static void encerrarGeradores();
    // Test seam: runs on the label thread once a box's label was printed and before its transaction
    // commits (a crash test stops the process there). Empty to remove.
    static void definirAntesDaGravacao(std::function<void(const TEtiqueta&)> etapa);

    // Label printing reports through these (IGeradorEtiqueta).
    void exibirMensagem(const QString& texto, int tamanhoFonte, bool somErro) override;
    void cancelarCaixa(const QString& motivo) override;
    void etiquetaEnviada() override;

    ~TGeraEtiquetaTesteira() override = default;

private:
    explicit TGeraEtiquetaTesteira(const TEtiqueta& etiqueta);

    void Execute(QSqlDatabase& db, const QString& conexao);
    // One label; false ends the request.
    bool fazerEtiqueta(bool primeira);
    // The next box number; empty, with the reason in `erro`, when it cannot be drawn.
    QString gerarNumeroCaixa(QString* erro);
    // The operator's text for a failure: a lost server connection says so.
    QString textoFalha(const std::exception& erro) const;
    bool gravarCaixa(bool fecharItem);
    bool imprimir();
    bool imprimirLayoutEtiqueta(bool secundaria);
    void encerrarCaixa();
    void registrarCaixaDesfeita(const QString& motivo);
    void mostrarMensagensPendentes();
    // The label's display updates; without `progresso` only the station's lists are reopened.
    void atualizarTela(bool progresso = true);
    void confirmarPesagem();
    void terminar();

    // The request's own copy.
    TEtiqueta etiqueta;
    QString dataBaseNameThread;
    bool validouEtq = false;
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    QString mensagemSincronizada;
    int tamanhoFonteMsg = 0;
    bool disparaSomErro = false;

    QSqlDatabase m_db;
    QString m_conexao;
    // The box of the current label: its keys, whether its transaction is open, whether it was undone.
    ChavesCaixa m_chaves;
    bool m_caixaAberta = false;
    bool m_caixaDesfeita = false;
    bool m_caixaGravada = false;
    // Labels of the current box the printer took.
    int m_enviadas = 0;
    bool m_encerrar = false;
    // Whether the station's lists were reopened since the current label started.
    bool m_listasAtualizadas = true;
    struct Mensagem {
        QString texto;
        int tamanho;
        bool som;
    };
    QList<Mensagem> m_pendentes;

    std::atomic<bool> m_parar{false};
    std::atomic<bool> m_terminado{false};
    mutable QMutex m_mutex;
    QWaitCondition m_fim;
};

using TGeraEtiquetaTesteiraPtr = std::shared_ptr<TGeraEtiquetaTesteira>;
