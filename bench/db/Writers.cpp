#include "Writers.h"

#include <db/Connections.h>
#include <db/Query.h>
#include <db/Transaction.h>
#include <hostdb/Routines.h>

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <atomic>
#include <latch>

namespace bench {

using namespace korva::platform;

namespace {

void recordBox(const QSqlDatabase& db, int writer, Workload workload) {
    const double peso = 10.0 + writer * 0.125;
    Transaction tx(db);
    const qlonglong numero =
        Query::scalar(db, QStringLiteral("SELECT nextval('korva_pcp.sq_numero_caixa')")).toLongLong();
    Query::execute(
        db,
        QStringLiteral(
            "INSERT INTO korva_pcp.bench_caixa (numero_caixa, estacao, peso, usuario, data_producao) "
            "VALUES (:numero, :estacao, :peso, usuario_sessao(), sysdate())"),
        {{QStringLiteral("numero"), numero},
         {QStringLiteral("estacao"), writer},
         {QStringLiteral("peso"), peso}});
    if (workload == Workload::BoxAndBalance)
        Query::execute(
            db,
            QStringLiteral(
                "UPDATE korva_pcp.bench_saldo SET caixas = caixas + 1, peso = peso + :peso WHERE id = 1"),
            {{QStringLiteral("peso"), peso}});
    tx.commit();
}

} // namespace

RunResult runWriters(const ConnectionSettings& settings, int writers, double seconds, Workload workload) {
    RunResult result;
    result.writers = writers;
    std::latch connected(writers + 1);
    std::atomic<bool> stop{false};
    std::atomic<qlonglong> boxes{0};
    QMutex errorMutex;
    QList<QThread*> threads;
    for (int w = 0; w < writers; ++w) {
        threads << QThread::create([&, w] {
            const QString name = QStringLiteral("bench_writer_%1").arg(w);
            bool arrived = false;
            try {
                QSqlDatabase db = Connections::open(name, settings);
                Connections::setSessionValue(db, QStringLiteral("usuario"),
                                             QStringLiteral("ESTACAO%1").arg(w));
                hostdb::setEmpresa(db, 1);
                arrived = true;
                connected.arrive_and_wait();
                while (!stop.load()) {
                    recordBox(db, w, workload);
                    ++boxes;
                }
            } catch (const std::exception& e) {
                QMutexLocker lock(&errorMutex);
                if (result.error.isEmpty())
                    result.error = QString::fromUtf8(e.what());
                stop = true;
                if (!arrived)
                    connected.count_down();
            }
            Connections::close(name);
        });
        threads.last()->start();
    }
    connected.arrive_and_wait();
    QElapsedTimer clock;
    clock.start();
    QThread::msleep(static_cast<unsigned long>(seconds * 1000));
    stop = true;
    for (QThread* t : std::as_const(threads)) {
        t->wait();
        delete t;
    }
    result.seconds = double(clock.nsecsElapsed()) / 1e9;
    result.boxes = boxes.load();
    return result;
}

} // namespace bench
