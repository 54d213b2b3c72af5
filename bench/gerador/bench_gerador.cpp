// Label request latency and throughput. Figures are printed, never asserted.
//   bench_gerador [--pg "host=... user=..."] [--pedidos N] [--volumes 10000,1000000] [--estacoes 32]
// The server is also taken from KORVA_TEST_PG. Internal mode (one workstation of the concurrent run):
//   bench_gerador --estacao --pg CONNECTION --segundos S --terminal NAME
#include "ImpressoraBench.h"
#include "labels/U_GeraEtiquetaProducao.h"

#include <db/Connections.h>
#include <db/Query.h>
#include <hostdb/Demo.h>
#include <hostdb/DemoVolume.h>
#include <hostdb/HostDatabase.h>
#include <hostdb/Installer.h>
#include <hostdb/Routines.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace korva::platform;
using bench::Impressora;
using bench::Relogio;

namespace {

const QString kSessao = QStringLiteral("bench_gerador");

QString comBanco(const QString& conexao, const QString& banco) {
    QStringList partes = conexao.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    partes.removeIf([](const QString& p) { return p.startsWith(QLatin1String("dbname=")); });
    partes << QStringLiteral("dbname=") + banco;
    return partes.join(QLatin1Char(' '));
}

void noServidor(const QString& conexao, const QString& sql) {
    ConnectionSettings admin;
    admin.engine = Engine::PostgreSQL;
    admin.postgresConnection = conexao;
    Query::execute(Connections::open(QStringLiteral("bench_admin"), admin), sql);
    Connections::close(QStringLiteral("bench_admin"));
}

QSqlDatabase abrir(const ConnectionSettings& s) {
    QSqlDatabase db = Connections::open(kSessao, s);
    Connections::setSessionValue(db, QStringLiteral("usuario"), QStringLiteral("BENCH"));
    Connections::setAlias(QStringLiteral("Data_Base"), kSessao);
    return db;
}

// The bench's own line, product, order, lot and two layouts (ZPL template 9001, field layout 9002).
void cenario(const QSqlDatabase& db) {
    const auto x = [&db](const QString& sql) { Query::execute(db, sql); };
    x("INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, codigo_fabrica, "
      "tipo_processo) "
      "VALUES (9010, 1, '7', 'D')");
    x("INSERT INTO korva_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, "
      "imprime_empresa) "
      "SELECT 1, NULL, 0 WHERE NOT EXISTS (SELECT 1 FROM korva_pcp.parametro_numero_etiqueta WHERE "
      "codigo_empresa = 1)");
    x("INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, layout_etiqueta) "
      "VALUES "
      "(9001, 'BENCH ZPL', 'SELECT CAST(:NUMERO_CAIXA AS VARCHAR(30)) AS caixa', 1, 1, "
      "'^XA^FO50,50^A0N,40^FD<<CAIXA>>^FS^XZ')");
    x("INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) VALUES "
      "(9002, 'BENCH CAMPOS', 'SELECT CAST(:NUMERO_CAIXA AS VARCHAR(30)) AS \"CAIXA\"', 1, 0)");
    x("INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES "
      "(9002, 9002, 1, 0)");
    x("INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, "
      "conteudo) VALUES "
      "(90021, 9002, 1, 'C', '^XA^FO50,50^A0N,40^FD'), (90022, 9002, 2, 'V', 'CAIXA'), (90023, 9002, 3, 'C', "
      "'^FS^XZ')");
    x("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
      "VALUES (9100, 991010, 'BENCH', 'KG')");
    x("INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, situacao, origem) "
      "VALUES (9050, 1, 9010, 'A', 'P')");
    x("INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
      "situacao, "
      "quantidade_produzir, tipo_unidade_medida) VALUES (9060, 9050, 9100, 'A', 1000000, 'P')");
    x("INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, operacao) "
      "VALUES (9070, 1, 9007, 'PR')");
}

TEtiqueta pedido(double layout, const QString& terminal) {
    TEtiqueta e;
    e.geraLoteEntrada = true;
    e.validaTesteira = true;
    e.imprimeTesteira = true;
    e.qtdEtiquetas = 1;
    e.origemProcessoLinha = QStringLiteral("D");
    e.operacaoProcessoTela = QStringLiteral("PR");
    e.sequencialProduto = 9100;
    e.codigoProduto = QStringLiteral("991010");
    e.unidadeMedidaProduto = QStringLiteral("KG");
    e.portaImpressora = QStringLiteral("LPT1");
    e.qtdPC = 2;
    e.validaTara = true;
    e.tara = 0.5;
    e.validaPeso = true;
    e.pesoLiquido = 12.345;
    e.pesoBruto = 12.845;
    const QDate hoje = QDate::currentDate();
    e.dataProducao = QDateTime(hoje, QTime(0, 0));
    e.dataImpressa = e.dataProducao;
    e.dataValidade = QDateTime(hoje.addDays(30), QTime(0, 0));
    e.producao = 1;
    e.numeroLote = 9007;
    e.idParametroLote = 9070;
    e.tipoEmbalagem = 1;
    e.idTabelaPcp = 9050;
    e.idItemTabelaPcp = 9060;
    e.idLinhaProducao = 9010;
    e.nomeTerminal = terminal;
    e.idLayoutImpressao = layout;
    return e;
}

struct Figuras {
    double mediana = 0;
    double p99 = 0;
};

Figuras medir(Impressora& impressora, double layout, int pedidos) {
    std::vector<double> ms;
    for (int i = 0; i < pedidos + 20; ++i) {
        const std::size_t antes = impressora.trabalhos();
        const auto t0 = Relogio::now();
        const TGeraEtiquetaTesteiraPtr g =
            TGeraEtiquetaTesteira::CriarEtq(pedido(layout, QStringLiteral("BENCH01")));
        Relogio::time_point fim;
        if (!impressora.aguardar(antes + 1, &fim))
            qFatal("the printer got no label in 30 s");
        g->aguardarTermino();
        if (i >= 20) // the first requests open the label thread's connection and warm the caches
            ms.push_back(std::chrono::duration<double, std::milli>(fim - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, std::size_t(double(ms.size()) * 0.99))]};
}

int estacao(const QString& conexao, int segundos, const QString& terminal) {
    ConnectionSettings s;
    s.engine = Engine::PostgreSQL;
    s.postgresConnection = conexao;
    hostdb::setEmpresa(abrir(s), 1);
    // A workstation runs all day: its label thread and connection are up before the clock starts.
    TGeraEtiquetaTesteira::CriarEtq(pedido(9001, terminal))->aguardarTermino();
    std::printf("pronto\n");
    std::fflush(stdout);
    char linha[16];
    if (!std::fgets(linha, sizeof linha, stdin))
        return 1;
    QElapsedTimer t;
    t.start();
    int feitas = 0;
    while (t.elapsed() < segundos * 1000) {
        const TGeraEtiquetaTesteiraPtr g = TGeraEtiquetaTesteira::CriarEtq(pedido(9001, terminal));
        g->aguardarTermino();
        ++feitas;
    }
    std::printf("%d %lld\n", feitas, t.elapsed());
    std::fflush(stdout);
    TGeraEtiquetaTesteira::encerrarGeradores();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const auto opcao = [&args](const QString& nome, const QString& padrao) {
        const qsizetype i = args.indexOf(nome);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : padrao;
    };
    hostdb::initialise();
    UiSeam::Script script; // nobody at the bench's workstation: messages are recorded
    UiSeam::ScriptGuard guarda(script);
    TGeraEtiquetaTesteira::definirPausaConfirmacao(0);
    const QString servidor = opcao(QStringLiteral("--pg"), qEnvironmentVariable("KORVA_TEST_PG"));
    if (args.contains(QStringLiteral("--estacao")))
        return estacao(servidor, opcao(QStringLiteral("--segundos"), "5").toInt(),
                       opcao(QStringLiteral("--terminal"), "B"));

    const int pedidos = opcao(QStringLiteral("--pedidos"), "200").toInt();
    QList<qint64> volumes;
    for (const QString& v : opcao(QStringLiteral("--volumes"), "10000,1000000").split(','))
        volumes << v.toLongLong();
    const int estacoes = opcao(QStringLiteral("--estacoes"), "32").toInt();

    Impressora impressora;
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qputenv("ClientName", "bench01");
    qputenv("KORVA_WORKSTATION_SETTINGS", QFile::encodeName(tmp.filePath("estacao.ini")));
    {
        QFile ini(tmp.filePath("estacao.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(
            QStringLiteral("[printers]\nLPT1=\"tcp://127.0.0.1:%1\"\n").arg(impressora.porta()).toUtf8());
    }

    QList<Engine> motores{Engine::SQLite};
    if (!servidor.isEmpty())
        motores << Engine::PostgreSQL;
    for (Engine motor : motores) {
        for (qint64 volume : volumes) {
            ConnectionSettings s;
            s.engine = motor;
            QTemporaryDir pasta;
            QString banco;
            if (motor == Engine::SQLite) {
                s.sqliteFolder = pasta.path();
            } else {
                banco = QStringLiteral("korva_bench_gerador_") + QUuid::createUuid().toString(QUuid::Id128);
                noServidor(servidor, QStringLiteral("CREATE DATABASE %1").arg(banco));
                s.postgresConnection = comBanco(servidor, banco);
            }
            QSqlDatabase db = abrir(s);
            QElapsedTimer preparo;
            preparo.start();
            hostdb::install(db);
            hostdb::installDemoData(db, {}); // the demo plant's company 1 and its plant, without users
            hostdb::setEmpresa(db, 1);
            hostdb::seedBoxes(db, volume);
            cenario(db);
            if (motor == Engine::PostgreSQL)
                Query::execute(db, QStringLiteral("ANALYZE"));
            const QString nome =
                motor == Engine::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
            std::printf("%s, %lld boxes (prepared in %.0f s):\n", qPrintable(nome), volume,
                        preparo.elapsed() / 1000.0);
            std::fflush(stdout);
            for (const auto& [layout, tipo] :
                 {std::pair{9001.0, "ZPL template"}, std::pair{9002.0, "field layout"}}) {
                const Figuras f = medir(impressora, layout, pedidos);
                std::printf("  %-13s %d requests: median %.2f ms, p99 %.2f ms\n", tipo, pedidos, f.mediana,
                            f.p99);
                std::fflush(stdout);
            }

            if (motor == Engine::PostgreSQL && volume == volumes.first() && estacoes > 0) {
                TGeraEtiquetaTesteira::encerrarGeradores();
                std::vector<std::unique_ptr<QProcess>> filhos;
                for (int i = 0; i < estacoes; ++i) {
                    auto p = std::make_unique<QProcess>();
                    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
                    p->start(QCoreApplication::applicationFilePath(),
                             {"--estacao", "--pg", s.postgresConnection, "--segundos", "5", "--terminal",
                              QStringLiteral("BENCH%1").arg(i + 10)});
                    filhos.push_back(std::move(p));
                }
                for (auto& p : filhos)
                    while (!p->canReadLine() && p->waitForReadyRead(30000)) {
                    }
                const qint64 antes =
                    Query::scalar(db, QStringLiteral("SELECT COUNT(*) FROM korva_pcp.lote_entrada"))
                        .toLongLong();
                for (auto& p : filhos) {
                    p->readLine();
                    p->write("go\n");
                    p->waitForBytesWritten();
                }
                long long feitas = 0;
                long long maiorMs = 0;
                for (auto& p : filhos) {
                    while (!p->canReadLine() && p->waitForReadyRead(60000)) {
                    }
                    const QList<QByteArray> r = p->readLine().trimmed().split(' ');
                    feitas += r.value(0).toLongLong();
                    maiorMs = std::max(maiorMs, r.value(1).toLongLong());
                    p->waitForFinished(30000);
                }
                const qint64 caixas =
                    Query::scalar(db, QStringLiteral("SELECT COUNT(*) FROM korva_pcp.lote_entrada"))
                        .toLongLong() -
                    antes;
                const qint64 repetidas =
                    Query::scalar(db,
                                  QStringLiteral(
                                      "SELECT COUNT(*) FROM (SELECT numero_caixa FROM korva_pcp.lote_entrada "
                                      "GROUP BY numero_caixa HAVING COUNT(*) > 1) x"))
                        .toLongLong();
                std::printf("  %d workstations at once: %lld requests, %lld boxes in %.1f s = %.0f boxes/s; "
                            "box numbers used twice: %lld\n",
                            estacoes, feitas, caixas, maiorMs / 1000.0, caixas * 1000.0 / double(maiorMs),
                            repetidas);
                std::fflush(stdout);
            }
            TGeraEtiquetaTesteira::encerrarGeradores();
            db = QSqlDatabase();
            Connections::removeAlias(QStringLiteral("Data_Base"));
            Connections::close(kSessao);
            if (!banco.isEmpty())
                noServidor(servidor, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco));
        }
    }
    return 0;
}
