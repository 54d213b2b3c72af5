#pragma once

#include <QMutex>
#include <QSqlDatabase>
#include <QThread>
#include <QVariantMap>
#include <QWaitCondition>
#include <deque>
#include <functional>
#include <memory>

// The thread that makes labels for one station connection, and its own database connection, both kept
// for the life of the process: a server login per box would cost more than the whole box. Requests run
// one after another in the order they came. The user-interface thread only queues; it never waits here.
class TrabalhadorEtiquetas : public QThread {
public:
    // What one request runs on the thread, with the thread's connection and its Qt name.
    using Tarefa = std::function<void(QSqlDatabase&, const QString&)>;
    // Runs instead of the request when the connection cannot be opened (with the reason), or with an
    // empty reason when the workers stop before the request started.
    using Falha = std::function<void(const QString&)>;

    // Queues a request for the connection `origem` (an alias such as "data_base" or a Qt connection
    // name). Must be called on the thread that owns `origem`: the session state (company, user, clock)
    // is read there and applied to the worker's connection before the request runs.
    static void enfileirar(const QString& origem, Tarefa tarefa, Falha falha);

    // Stops every worker after its current request, closes their connections and waits, keeping the
    // user-interface thread's events flowing (a worker may be waiting for a display update).
    static void encerrarTodos();

    ~TrabalhadorEtiquetas() override;

protected:
    void run() override;

private:
    struct Pedido {
        QString origem;
        QString identidade; // where the source connection points: a different one means a new connection
        QVariantMap estado;
        Tarefa tarefa;
        Falha falha;
    };

    explicit TrabalhadorEtiquetas(const QString& nomeConexao);
    void preparar(const Pedido& pedido);

    QString m_nomeConexao;
    QMutex m_mutex;
    QWaitCondition m_haPedido;
    std::deque<Pedido> m_fila;
    bool m_parar = false;
    // Used on the worker thread only.
    QSqlDatabase m_db;
    QString m_identidade;
    QVariantMap m_estado;
};
