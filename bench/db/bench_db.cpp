// Boxes per second recorded by 1, 8 and 32 concurrent writers, on SQLite and on the PostgreSQL server.
//   bench_db [--pg "host=... port=... user=... dbname=..."] [--seconds 3] [--writers 1,8,32]
// Without --pg the server named by KORVA_TEST_PG is used; without either only SQLite is measured.

#include "BenchDatabase.h"
#include "Writers.h"

#include <db/Errors.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

void measure(bench::BenchDatabase& db, const QList<int>& writerCounts, double seconds) {
    for (const bench::Workload workload : {bench::Workload::Box, bench::Workload::BoxAndBalance}) {
        const char* what = workload == bench::Workload::Box ? "box" : "box + shared balance";
        for (int writers : writerCounts) {
            db.reset();
            const bench::RunResult r = bench::runWriters(db.settings(), writers, seconds, workload);
            const qlonglong stored = db.boxCount();
            std::printf("%-11s %-21s %8d %8lld %9.2f %12.1f%s\n", qPrintable(db.engineName()), what, writers,
                        r.boxes, r.seconds, double(r.boxes) / r.seconds,
                        stored == r.boxes ? "" : "  (rows stored differ!)");
            if (!r.error.isEmpty())
                std::printf("    a writer failed: %s\n", qPrintable(r.error));
            std::fflush(stdout);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Boxes per second for concurrent writers on SQLite and PostgreSQL."));
    parser.addHelpOption();
    const QCommandLineOption pg(QStringLiteral("pg"),
                                QStringLiteral("PostgreSQL server (a role that may create databases)."),
                                QStringLiteral("connection"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Duration of each run."),
                                     QStringLiteral("s"), QStringLiteral("3"));
    const QCommandLineOption writers(QStringLiteral("writers"),
                                     QStringLiteral("Writer counts, comma separated."),
                                     QStringLiteral("list"), QStringLiteral("1,8,32"));
    parser.addOptions({pg, seconds, writers});
    parser.process(app);

    QList<int> writerCounts;
    for (const QString& n : parser.value(writers).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (n.toInt() > 0)
            writerCounts << n.toInt();
    const double duration = qMax(0.2, parser.value(seconds).toDouble());
    const QString server = parser.isSet(pg) ? parser.value(pg) : qEnvironmentVariable("KORVA_TEST_PG");

    std::printf("Concurrent writers, each on its own thread and connection; one transaction per box: nextval "
                "and the box row\n"
                "(\"box\"), plus the update of one row all writers share (\"box + shared balance\"); %.1f s "
                "per run\n",
                duration);
    std::printf("%-11s %-21s %8s %8s %9s %12s\n", "engine", "work", "writers", "boxes", "seconds", "boxes/s");
    try {
        auto sqlite = bench::BenchDatabase::sqlite();
        measure(*sqlite, writerCounts, duration);
    } catch (const korva::platform::DbError& e) {
        std::printf("SQLite: %s\n", qPrintable(e.message()));
    }
    if (server.isEmpty()) {
        std::printf("PostgreSQL: not measured (no --pg and no KORVA_TEST_PG)\n");
        return 0;
    }
    try {
        auto postgres = bench::BenchDatabase::postgres(server);
        measure(*postgres, writerCounts, duration);
    } catch (const korva::platform::DbError& e) {
        std::printf("PostgreSQL: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
