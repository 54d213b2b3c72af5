#include "TrabalhadorEtiquetas.h"

#include <db/Connections.h>

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTrabalhador, "korva.etiquetas.trabalhador")

using korva::platform::Connections;

namespace {

QMutex& registroMutex() {
    static QMutex m;
    return m;
}

QHash<QString, TrabalhadorEtiquetas*>& registro() {
    static QHash<QString, TrabalhadorEtiquetas*> r;
    return r;
}

} // namespace

TrabalhadorEtiquetas::TrabalhadorEtiquetas(const QString& nomeConexao) : m_nomeConexao(nomeConexao) {}

TrabalhadorEtiquetas::~TrabalhadorEtiquetas() {
    {
        QMutexLocker lock(&m_mutex);
        m_parar = true;
        m_haPedido.wakeAll();
    }
    wait();
}

void TrabalhadorEtiquetas::enfileirar(const QString& origem, Tarefa tarefa, Falha falha) {
    Pedido pedido;
    pedido.tarefa = std::move(tarefa);
    pedido.falha = std::move(falha);
    TrabalhadorEtiquetas* trabalhador = nullptr;
    try {
        pedido.origem = Connections::resolve(origem);
        const QSqlDatabase fonte = Connections::database(pedido.origem);
        pedido.identidade =
            Connections::settingsOf(fonte).describe() + QLatin1Char('|') + fonte.databaseName();
        pedido.estado = Connections::sessionState(fonte);
    } catch (const std::exception& e) {
        pedido.falha(QString::fromUtf8(e.what()));
        return;
    }
    {
        QMutexLocker lock(&registroMutex());
        TrabalhadorEtiquetas*& t = registro()[pedido.origem.toLower()];
        if (!t) {
            static int contador = 0;
            t = new TrabalhadorEtiquetas(QStringLiteral("korva_etiquetas_%1").arg(++contador));
            t->start();
        }
        trabalhador = t;
    }
    QMutexLocker lock(&trabalhador->m_mutex);
    trabalhador->m_fila.push_back(std::move(pedido));
    trabalhador->m_haPedido.wakeOne();
}

void TrabalhadorEtiquetas::encerrarTodos() {
    QList<TrabalhadorEtiquetas*> todos;
    {
        QMutexLocker lock(&registroMutex());
        todos = registro().values();
        registro().clear();
    }
    for (TrabalhadorEtiquetas* t : todos) {
        QMutexLocker lock(&t->m_mutex);
        t->m_parar = true;
        t->m_haPedido.wakeAll();
    }
    const bool naInterface = QCoreApplication::instance() && QThread::currentThread() == qApp->thread();
    for (TrabalhadorEtiquetas* t : todos) {
        while (!t->wait(10))
            if (naInterface)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        delete t;
    }
}

void TrabalhadorEtiquetas::preparar(const Pedido& pedido) {
    // A connection the server dropped is opened again, so the request after the one that met it works.
    if (m_db.isValid() && m_db.isOpen() && !Connections::isBroken(m_db) &&
        m_identidade == pedido.identidade) {
        if (m_estado != pedido.estado) {
            for (auto it = pedido.estado.cbegin(); it != pedido.estado.cend(); ++it)
                if (m_estado.value(it.key()) != it.value())
                    Connections::setSessionValue(m_db, it.key(), it.value());
            m_estado = pedido.estado;
        }
        return;
    }
    if (m_db.isValid()) {
        m_db = QSqlDatabase();
        Connections::close(m_nomeConexao);
    }
    m_identidade.clear();
    m_db = Connections::openLike(pedido.origem, m_nomeConexao, pedido.estado);
    m_identidade = pedido.identidade;
    m_estado = pedido.estado;
}

void TrabalhadorEtiquetas::run() {
    for (;;) {
        Pedido pedido;
        {
            QMutexLocker lock(&m_mutex);
            while (m_fila.empty() && !m_parar)
                m_haPedido.wait(&m_mutex);
            if (m_parar) {
                // Requests that never started end untouched.
                for (Pedido& p : m_fila)
                    p.falha(QString());
                m_fila.clear();
                break;
            }
            pedido = std::move(m_fila.front());
            m_fila.pop_front();
        }
        try {
            preparar(pedido);
        } catch (const std::exception& e) {
            qCWarning(lcTrabalhador).noquote() << "label connection:" << e.what();
            m_db = QSqlDatabase();
            Connections::close(m_nomeConexao);
            pedido.falha(QString::fromUtf8(e.what()));
            continue;
        }
        pedido.tarefa(m_db, m_nomeConexao);
    }
    if (m_db.isValid()) {
        m_db = QSqlDatabase();
        Connections::close(m_nomeConexao);
    }
}
