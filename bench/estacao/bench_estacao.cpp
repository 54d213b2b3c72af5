// Latency of a box at the station with automatic weighing: from the stable weight on the screen
// (the automatic confirmation a scale reader runs) to the last byte of the label at a local TCP printer.
// Figures are printed, never asserted.
//   bench_estacao [--caixas N] [--volumes 10000,1000000]
// SQLite always; PostgreSQL too when KORVA_BENCH_PG (or KORVA_TEST_PG) names a server.
#include "ImpressoraBench.h"
#include "CenarioConfirmacao.h"

#include "labels/U_GeraEtiquetaProducao.h"

#include <db/Query.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace korva;
using korva::test::CenarioConfirmacao;
using bench::Impressora;
using bench::Relogio;

namespace {

// Boxes of earlier days in the station's own order and workstation (so the recent-boxes list and the
// order's sums meet them), keys far above what the sequences hand out.
void semeiaCaixas(const QSqlDatabase& db, qint64 caixas, bool postgres) {
    const QString serie = postgres ? QStringLiteral("SELECT generate_series(1, :n) AS i")
                                   : QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                                    "FROM s WHERE i < :n) SELECT i FROM s");
    const QString dia = postgres
                            ? QStringLiteral("(CURRENT_DATE - 1 - (i % 300)::int)::timestamp")
                            : QStringLiteral("datetime('now', 'localtime', '-1 day', '-' || (i % 300) || "
                                             "' days')");
    platform::Query::execute(
        db,
        QStringLiteral(
            "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
            "peso, quantidade, producao, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, "
            "nome_terminal, data_producao, data_etiqueta, id_parametro_lote) "
            "SELECT 100000000 + i, 900000000000 + i, 100, 20.0, 2, 1, 100, 60, 10, 'ESTACAO01', ") +
            dia + QStringLiteral(", ") + dia + QStringLiteral(", 70 FROM (") + serie + QStringLiteral(") x"),
        {{QStringLiteral("n"), caixas}});
    platform::Query::execute(db, QStringLiteral("ANALYZE"));
}

struct Figuras {
    double mediana = 0;
    double p99 = 0;
    int falhas = 0;
};

Figuras medir(CenarioConfirmacao& c, Impressora& impressora, int caixas) {
    auto& f = c.form();
    f.CheckBox2->setChecked(true); // "Pesagem Automática"
    std::vector<double> ms;
    Figuras r;
    for (int i = 0; i < caixas + 10; ++i) {
        c.pesagem(20.5 + (i % 7) * 0.1, 0.5, 20.0 + (i % 7) * 0.1);
        const std::size_t antes = impressora.trabalhos();
        const auto t0 = Relogio::now();
        f.ConfirmacaoAutomatica();
        Relogio::time_point fim;
        const bool impresso = impressora.aguardar(antes + 1, &fim);
        if (f.v_gera_etiqueta)
            f.v_gera_etiqueta->aguardarTermino(30000);
        if (!impresso) {
            ++r.falhas;
            continue;
        }
        if (i >= 10) // the first boxes open the label thread's connection and warm the caches
            ms.push_back(std::chrono::duration<double, std::milli>(fim - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        r.mediana = ms[ms.size() / 2];
        r.p99 = ms[std::min(ms.size() - 1, std::size_t(double(ms.size()) * 0.99))];
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto opcao = [&args](const QString& nome, const QString& padrao) {
        const qsizetype i = args.indexOf(nome);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : padrao;
    };
    const int caixas = opcao(QStringLiteral("--caixas"), "200").toInt();
    QList<qint64> volumes;
    for (const QString& v : opcao(QStringLiteral("--volumes"), "10000,1000000").split(','))
        volumes << v.toLongLong();
    QString servidor = qEnvironmentVariable("KORVA_BENCH_PG");
    if (servidor.isEmpty())
        servidor = qEnvironmentVariable("KORVA_TEST_PG");
    QStringList motores{QStringLiteral("sqlite")};
    if (!servidor.isEmpty()) {
        qputenv("KORVA_TEST_PG", servidor.toUtf8());
        motores << QStringLiteral("postgres");
    }
    Impressora impressora;
    for (const QString& motor : motores) {
        qputenv("KORVA_TEST_ENGINE", motor.toUtf8());
        for (qint64 volume : volumes) {
            QElapsedTimer preparo;
            preparo.start();
            CenarioConfirmacao c;
            semeiaCaixas(c.ambiente().db().db(), volume, motor == QLatin1String("postgres"));
            c.mapearLpt1(QStringLiteral("tcp://127.0.0.1:%1").arg(impressora.porta()));
            std::printf("%s, %lld boxes (prepared in %.0f s):\n",
                        motor == QLatin1String("sqlite") ? "SQLite" : "PostgreSQL", volume,
                        preparo.elapsed() / 1000.0);
            std::fflush(stdout);
            const Figuras r = medir(c, impressora, caixas);
            std::printf("  automatic weighing, %d boxes: median %.2f ms, p99 %.2f ms%s\n", caixas, r.mediana,
                        r.p99, r.falhas ? qPrintable(QStringLiteral(" (%1 not printed)").arg(r.falhas)) : "");
            std::fflush(stdout);
        }
    }
    TGeraEtiquetaTesteira::encerrarGeradores();
    return 0;
}
