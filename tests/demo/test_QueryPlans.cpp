// The statements the station and the label generator run, as the program builds them, read the large tables
// of a plant's history through an index: the station must stay as fast with millions of boxes as with a
// thousand. The statements are recorded while the station labels a box on every line of the demo plant
// (holding a history of 100,000 boxes), and taken from the program's statement builders for the paths that
// run does not take; each plan is the planner's own choice, with the statistics a running plant has.
#include "PlantaDemo.h"
#include "TestRegistry.h"

#include "labels/GravacaoCaixa.h"
#include "labels/SaldosProducao.h"
#include "station/ControleParadaSQL.h"
#include "station/GRFSQL.h"
#include "station/OrdemProducaoSQL.h"
#include "station/ResumoCaixas.h"
#include "station/U_DetalhesProduto.h"

#include <db/Errors.h>
#include <db/Query.h>
#include <db/SqlTrace.h>
#include <db/Transaction.h>
#include <hostdb/DemoVolume.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace korva;
using namespace korva::platform;
using korva::test::LinhaDemo;
using korva::test::PlantaDemo;
using korva::test::TestDatabase;

namespace {

// A table that grows with production is large once it holds this many rows; a smaller one may be read
// whole, as the planner rightly chooses.
constexpr qint64 kGrande = 5000;

// The history: 100,000 boxes, 100 a line a day, so the orders and their items cover 250 days as well.
constexpr qint64 kCaixas = 100000;
constexpr qint64 kCaixasPorLinhaEDia = 100;

struct Comando {
    QString sql; // as the engine gets it, "?" for each value
    QVariantList valores;
};

// Every statement run, once per text and values.
class Gravador {
public:
    void grava(const QString& sql, const QVariantList& valores) {
        static const QRegularExpression leitura(
            QStringLiteral("^\\s*(?:/\\*.*?\\*/\\s*)*(SELECT|WITH|INSERT|UPDATE|DELETE)\\b"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        if (!leitura.match(sql).hasMatch())
            return;
        QString chave = sql;
        for (const QVariant& v : valores)
            chave += QLatin1Char('\x1f') + (v.isNull() ? QStringLiteral("<null>") : v.toString());
        QMutexLocker lock(&m_mutex);
        if (m_vistos.contains(chave))
            return;
        m_vistos.insert(chave);
        m_comandos.append({sql, valores});
    }
    QList<Comando> comandos() const {
        QMutexLocker lock(&m_mutex);
        return m_comandos;
    }

private:
    mutable QMutex m_mutex;
    QSet<QString> m_vistos;
    QList<Comando> m_comandos;
};

// SQLite's plan names a table by its alias: the tables of a statement under the names its plan uses.
QMap<QString, QString> nomesDasTabelas(const QString& sql) {
    static const QRegularExpression referencia(
        QStringLiteral("\\bkorva\\w*\\.(\\w+)(?:\\s+(?:AS\\s+)?(\\w+))?"),
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList palavras{
        QStringLiteral("where"),  QStringLiteral("join"),  QStringLiteral("on"),    QStringLiteral("set"),
        QStringLiteral("left"),   QStringLiteral("inner"), QStringLiteral("group"), QStringLiteral("order"),
        QStringLiteral("values"), QStringLiteral("using"), QStringLiteral("limit")};
    QMap<QString, QString> nomes;
    auto it = referencia.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString tabela = m.captured(1).toLower();
        nomes.insert(tabela, tabela);
        const QString apelido = m.captured(2).toLower();
        if (!apelido.isEmpty() && !palavras.contains(apelido))
            nomes.insert(apelido, tabela);
    }
    return nomes;
}

// The tables a statement names, with their schemas.
QSet<QString> tabelasDe(const QString& sql) {
    static const QRegularExpression referencia(QStringLiteral("\\b(korva\\w*\\.\\w+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    QSet<QString> tabelas;
    auto it = referencia.globalMatch(sql);
    while (it.hasNext())
        tabelas.insert(it.next().captured(1).toLower());
    return tabelas;
}

// A value written into the server's EXECUTE as its literal.
QString literal(const QVariant& v) {
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return v.toString();
    default:
        return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    }
}

// "?" placeholders as the server's $1, $2 ... (never inside quotes).
QString numerados(const QString& sql) {
    QString out;
    int n = 0;
    QChar aspas;
    for (const QChar c : sql) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            aspas = c;
        } else if (c == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++n);
            continue;
        }
        out += c;
    }
    return out;
}

// Whole reads of a large table in the plan of one statement, as "table: how".
QStringList leiturasInteiras(const QSqlDatabase& db, const Comando& c, const QSet<QString>& grandes) {
    QStringList achadas;
    if (!TestDatabase::isPostgres()) {
        const QMap<QString, QString> nomes = nomesDasTabelas(c.sql);
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + c.sql))
            throw DbError(q.lastError().text());
        for (int i = 0; i < c.valores.size(); ++i)
            q.bindValue(i, c.valores.at(i));
        if (!q.exec())
            throw DbError(q.lastError().text());
        // "SCAN l" reads every row; "SCAN l USING INDEX x" every index entry. Only SEARCH is a lookup.
        static const QRegularExpression scan(QStringLiteral("^SCAN (\\w+)(?: AS \\w+)?(.*)$"));
        while (q.next()) {
            const QString detalhe = q.value(QStringLiteral("detail")).toString();
            const auto m = scan.match(detalhe);
            const QString tabela = nomes.value(m.captured(1).toLower());
            if (m.hasMatch() && grandes.contains(tabela))
                achadas << tabela + QStringLiteral(": ") + detalhe;
        }
        return achadas;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PREPARE korva_plano AS ") + numerados(c.sql)))
        throw DbError(q.lastError().databaseText());
    QStringList valores;
    for (const QVariant& v : c.valores)
        valores << literal(v);
    const QString execute =
        valores.isEmpty() ? QStringLiteral("EXECUTE korva_plano")
                          : QStringLiteral("EXECUTE korva_plano(%1)").arg(valores.join(QStringLiteral(", ")));
    const bool ok = q.exec(QStringLiteral("EXPLAIN (FORMAT JSON) ") + execute) && q.next();
    const QString plano = ok ? q.value(0).toString() : QString();
    const QString erro = q.lastError().databaseText();
    q.exec(QStringLiteral("DEALLOCATE korva_plano"));
    if (!ok)
        throw DbError(erro);
    // An index read in order without a condition walks the whole index, unless a LIMIT above it stops at
    // the first rows (the newest box of a product).
    std::function<void(const QJsonObject&, bool)> percorre = [&](const QJsonObject& no, bool limitado) {
        const QString tipo = no.value(QStringLiteral("Node Type")).toString();
        const QString tabela = no.value(QStringLiteral("Relation Name")).toString();
        if (grandes.contains(tabela)) {
            const bool indiceInteiro =
                (tipo == QLatin1String("Index Scan") || tipo == QLatin1String("Index Only Scan")) &&
                !no.contains(QStringLiteral("Index Cond")) && !limitado;
            if (tipo == QLatin1String("Seq Scan") || indiceInteiro)
                achadas << QStringLiteral("%1: %2 %3 (plan: %4)")
                               .arg(tabela, tipo, no.value(QStringLiteral("Index Name")).toString(),
                                    plano.simplified());
        }
        limitado = limitado || tipo == QLatin1String("Limit");
        for (const QJsonValue& filho : no.value(QStringLiteral("Plans")).toArray())
            percorre(filho.toObject(), limitado);
    };
    const QJsonArray raiz = QJsonDocument::fromJson(plano.toUtf8()).array();
    percorre(raiz.at(0).toObject().value(QStringLiteral("Plan")).toObject(), false);
    return achadas;
}

// Values of the demo plant for the parameters of the statements taken from the builders: its deboning
// line, today's order and its first item, the first product, the production lot, the operator.
QVariantMap valoresDaPlanta(const QString& operador) {
    const QDateTime hoje = QDate::currentDate().startOfDay();
    return {{QStringLiteral("id_tabela_pcp"), 1},
            {QStringLiteral("ordem_producao"), 1},
            {QStringLiteral("id_item_tabela_pcp"), 1},
            {QStringLiteral("id_processo"), 0},
            {QStringLiteral("codigo_produto"), 1001},
            {QStringLiteral("sequencial_produto"), 1},
            {QStringLiteral("codigo_empresa"), 1},
            {QStringLiteral("id_linha_producao"), 1},
            {QStringLiteral("hoje"), hoje},
            {QStringLiteral("data"), hoje},
            {QStringLiteral("username"), operador},
            {QStringLiteral("usuario"), operador},
            {QStringLiteral("sequencia"), 1},
            {QStringLiteral("origem"), QStringLiteral("P")},
            {QStringLiteral("operacao"), QStringLiteral("PR")},
            {QStringLiteral("id_parametro_lote"), 1},
            {QStringLiteral("numero_lote"), 101},
            {QStringLiteral("nome_computador"), QStringLiteral("ESTACAO-DEMO")},
            {QStringLiteral("nome_terminal"), QStringLiteral("ESTACAO-DEMO")},
            {QStringLiteral("minha_estacao"), 1},
            {QStringLiteral("id_lote_entrada"), 1},
            {QStringLiteral("codigo_barra"), QStringLiteral("7894900010015")},
            {QStringLiteral("estacao_trabalho"), QStringLiteral("ESTACAO-DEMO")},
            {QStringLiteral("dia_producao"), hoje},
            {QStringLiteral("dia_seguinte"), hoje.addDays(1)}};
}

} // namespace

class TestQueryPlans : public QObject {
    Q_OBJECT

    std::unique_ptr<PlantaDemo> m_planta;
    Gravador m_gravador;
    QSet<QString> m_grandes;

    void gravando(bool sim) {
        if (!sim) {
            sqltrace::setObserver({});
            return;
        }
        sqltrace::setObserver([this](const QSqlDatabase&, const QString& sql, const QVariantList& valores) {
            m_gravador.grava(sql, valores);
        });
    }

    // The statements the station's builders make for the paths the labelling above does not take (the
    // order selector, the lot change, the products-per-process grid ...), run with the plant's values and
    // undone; the label generator's lookups of a box by its number; and the balances the label checks read
    // under piece traceability, raw-material return and traced receipts.
    void statementsOfTheBuilders() {
        const QVariantMap valores = valoresDaPlanta(m_planta->operador());
        const QStringList textos{OrdemProducaoSQL::Q_OrdemProducaoDefault(),
                                 OrdemProducaoSQL::Q_Prioridade_OP(),
                                 OrdemProducaoSQL::Q_OrdemProducao(),
                                 OrdemProducaoSQL::SituacaoOrdem(),
                                 OrdemProducaoSQL::Q_CodigoBarra(),
                                 OrdemProducaoSQL::Q_BuscaLote(),
                                 OrdemProducaoSQL::Q_BuscaLoteOP(),
                                 OrdemProducaoSQL::Q_ParametroLote(),
                                 OrdemProducaoSQL::Q_ValidaLote(),
                                 OrdemProducaoSQL::PermissaoAlterarLote(),
                                 OrdemProducaoSQL::GravaLoteItem(),
                                 OrdemProducaoSQL::LoteAbateOrdem(),
                                 OrdemProducaoSQL::Q_LoteAbateOrdemProducao(),
                                 OrdemProducaoSQL::Q_UltimoLoteInformado(),
                                 OrdemProducaoSQL::Q_ResumoLote(),
                                 OrdemProducaoSQL::Q_SaldoProducao(),
                                 OrdemProducaoSQL::HoraInicioDia(),
                                 ResumoCaixas::sql(false),
                                 ResumoCaixas::sql(true),
                                 TDetalhesProduto::sql(),
                                 ControleParadaSQL::Q_ControleParadaProducao(),
                                 ControleParadaSQL::Q_PesquisaOPAtivaOrdem(),
                                 ControleParadaSQL::Q_PesquisaOPAtivaDia(),
                                 GRFSQL::Q_GRF(),
                                 GRFSQL::Q_CarregaGRF()};
        const QSqlDatabase db = m_planta->db().db();
        Transaction desfeita(db);
        gravando(true);
        for (const QString& texto : textos) {
            Query q(db);
            q.setSql(texto);
            for (const QString& nome : Query::placeholders(texto)) {
                if (!valores.contains(nome))
                    QFAIL(qPrintable(QStringLiteral("no value for :%1 in\n%2").arg(nome, texto)));
                q.bind(nome, valores.value(nome));
            }
            q.exec();
        }
        caixaDoNumero(db, QStringLiteral("000000001101"));
        marcarSegundaVia(db, QStringLiteral("000000001101"), 1);
        quantidadePcRestante(db, 1, QStringLiteral("1001"));
        saldoRetorno(db, 1, 1);
        consultarSaldoRecepcao(db, 1);
        gravando(false);
    }

private slots:
    void initTestCase() {
        m_planta = std::make_unique<PlantaDemo>();
        const QSqlDatabase db = m_planta->db().db();
        hostdb::VolumeReport r;
        try {
            r = hostdb::seedBoxes(db, kCaixas, {}, kCaixasPorLinhaEDia);
            // Statistics as a running plant has them (the server's autovacuum gathers them on its own).
            m_planta->db().exec(QStringLiteral("ANALYZE"));
        } catch (const DbError& e) {
            QFAIL(qPrintable(e.message()));
        }
        QCOMPARE(r.boxes, kCaixas);

        // The station labels a box on every line, every statement recorded.
        for (const LinhaDemo& linha : PlantaDemo::linhas()) {
            const PlantaDemo::Caixa caixa = m_planta->etiqueta(linha, [this](bool sim) { gravando(sim); });
            QVERIFY2(caixa.id > 0, qPrintable(caixa.mensagens.join(QLatin1Char('|'))));
        }
        try {
            statementsOfTheBuilders();
        } catch (const DbError& e) {
            gravando(false);
            QFAIL(qPrintable(e.message()));
        }

        // The large tables of this history, among those the statements read.
        QSet<QString> tabelas;
        for (const Comando& c : m_gravador.comandos())
            tabelas.unite(tabelasDe(c.sql));
        for (const QString& t : std::as_const(tabelas)) {
            qint64 linhas = 0;
            try {
                linhas = Query::scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toLongLong();
            } catch (const DbError&) { // a sequence or a function, no table
            }
            if (linhas >= kGrande)
                m_grandes.insert(t.section(QLatin1Char('.'), 1));
        }
        // The tables that grow with every box and every day are large here, as in a plant.
        for (const char* t : {"lote_entrada", "lote_entrada_lote_abate", "item_tabela_pcp"})
            QVERIFY2(m_grandes.contains(QLatin1String(t)), t);
    }
    void cleanupTestCase() {
        sqltrace::setObserver({});
        m_planta.reset();
    }

    void readsThroughIndexes_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("valores");
        const QList<Comando> comandos = m_gravador.comandos();
        QVERIFY(comandos.size() > 40);
        for (int i = 0; i < comandos.size(); ++i)
            QTest::addRow("%d %s", i + 1, qPrintable(comandos[i].sql.simplified().left(70)))
                << comandos[i].sql << comandos[i].valores;
    }
    void readsThroughIndexes() {
        QFETCH(QString, sql);
        QFETCH(QVariantList, valores);
        QStringList inteiras;
        try {
            inteiras = leiturasInteiras(m_planta->db().db(), {sql, valores}, m_grandes);
        } catch (const DbError& e) {
            QFAIL(qPrintable(e.message() + QStringLiteral("\n") + sql));
        }
        QVERIFY2(inteiras.isEmpty(),
                 qPrintable(inteiras.join(QStringLiteral("; ")) + QStringLiteral("\n") + sql));
    }
};

KORVA_TEST_CLASS(TestQueryPlans);
#include "test_QueryPlans.moc"
