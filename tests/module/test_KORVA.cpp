/*
 * Tests the session utility routines of U_KORVA against a fresh TestDatabase for each test. The
 * routines cover session facts (company, user, server clock), single-value lookups built by
 * BuscaCampoSQL and run by BuscaCampo, sequences, the korva.clausula_in helper table,
 * configuration, machine name, text and SQL helpers, dataset change detection and enabling of
 * widgets. Data-driven slots pair each *_data table with its test through QFETCH. The
 * database-backed checks seed rows with m_db->exec and read results back with m_db->scalar.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "core/U_KORVA.h"

#include <db/CachedDataSet.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <hostdb/Installer.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWidget>

using namespace korva;
using namespace korva::platform;
using korva::test::TestDatabase;

// The session utility routines.
class TestKORVA : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private slots:
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void sessionFacts() {
        // The test database opens as company 1 for user TESTE, and the server clock must be within
        // five seconds of the local clock.
        QCOMPARE(EmpresaAtual(), 1);
        QCOMPARE(UsuarioBanco(), QStringLiteral("TESTE"));
        QVERIFY(qAbs(DataHoraServidor().secsTo(QDateTime::currentDateTime())) < 5);
        QCOMPARE(NomeEmpresa(1), QStringLiteral("EMPRESA TESTE"));
        // A code of zero or below means every company, and an unknown code such as 77 gives an
        // empty string.
        QCOMPARE(NomeEmpresa(0), QStringLiteral("<Todas>"));
        QCOMPARE(NomeEmpresa(-3), QStringLiteral("<Todas>"));
        QCOMPARE(NomeEmpresa(77), QString());
        QVERIFY(!LogotipoEmpresa().has_value());
    }

    void buscaCampo() {
        // The SQL comes back as a list: the SELECT with the key bound as :1 and, only when a
        // filter is given, a second element "AND (filter)".
        QCOMPARE(BuscaCampoSQL("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", QString()),
                 QStringList{"SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1"});
        QCOMPARE(BuscaCampoSQL("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "1 = 1").value(1),
                 QStringLiteral("AND (1 = 1)"));
        // BuscaCampo returns the stored value as it is, mixed case here, while NomeEmpresa above
        // gives the upper-case name.
        QCOMPARE(BuscaCampo("korva_fis.empresa", "razao_social", "codigo_empresa", 1).toString(),
                 QStringLiteral("Empresa Teste"));
        // A filter that excludes the row, or a key with no row, gives a null value rather than an
        // error; a table text that is not a plain name throws DbError.
        QVERIFY(BuscaCampo("korva_fis.empresa", "razao_social", "codigo_empresa", 1, "codigo_empresa > 5")
                    .isNull());
        QVERIFY(BuscaCampo("korva_fis.empresa", "razao_social", "codigo_empresa", 2).isNull());
        QVERIFY_THROWS_EXCEPTION(DbError, BuscaCampo("korva_fis.empresa; DROP", "x", "y", 1));
    }

    // The line detail looks its label layout up under an alias.
    void buscaCampoTableWithAlias() {
        m_db->exec(
            "INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, ativo) VALUES (7, 'Caixa', 1), "
            "(8, 'Inativa', 0)");
        // A single alias after the table name is accepted, and both plain and alias-qualified
        // column names find the same row.
        QCOMPARE(BuscaCampoSQL("KORVA_VEN.LAYOUT_EXP L", "DESCRICAO", "ID_LAYOUT_EXP", "ATIVO = 1"),
                 (QStringList{"SELECT DESCRICAO FROM KORVA_VEN.LAYOUT_EXP L WHERE ID_LAYOUT_EXP = :1",
                              "AND (ATIVO = 1)"}));
        QCOMPARE(
            BuscaCampo("KORVA_VEN.LAYOUT_EXP L", "DESCRICAO", "ID_LAYOUT_EXP", 7, "ATIVO = 1").toString(),
            QStringLiteral("Caixa"));
        QCOMPARE(BuscaCampo("KORVA_VEN.LAYOUT_EXP L", "L.DESCRICAO", "L.ID_LAYOUT_EXP", 7).toString(),
                 QStringLiteral("Caixa"));
        // Row 8 is inactive, so the ATIVO = 1 filter hides it and the lookup gives null.
        QVERIFY(BuscaCampo("KORVA_VEN.LAYOUT_EXP L", "DESCRICAO", "ID_LAYOUT_EXP", 8, "ATIVO = 1").isNull());
    }

    void buscaCampoRefusesOtherTableTexts_data() {
        QTest::addColumn<QString>("tabela");
        QTest::newRow("statement after") << "korva_fis.empresa; DROP TABLE korva_fis.empresa";
        QTest::newRow("second table") << "korva_fis.empresa e, korva.usuario u";
        QTest::newRow("keyword as alias") << "korva_fis.empresa WHERE";
        QTest::newRow("join") << "korva_fis.empresa e JOIN korva.usuario u ON 1 = 1";
        QTest::newRow("three parts") << "a.b.c";
        QTest::newRow("two aliases") << "korva_fis.empresa e x";
        QTest::newRow("quoted") << "korva_fis.\"empresa\"";
    }
    // Every rejected table text throws before any query runs, and the message ends with the exact
    // text that was passed.
    void buscaCampoRefusesOtherTableTexts() {
        QFETCH(QString, tabela);
        try {
            BuscaCampoSQL(tabela, "razao_social", "codigo_empresa", QString());
            QFAIL("accepted");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), QStringLiteral("Nome inválido no comando SQL: ") + tabela);
        }
    }

    void proximaSequencia() {
        // The sequence starts at 10, so the first two calls must return 10 and then 11.
        hostdb::runScript(m_db->db(), QStringLiteral("CREATE SEQUENCE korva_pcp.sq_teste START WITH 10;"));
        // Surrounding spaces in the sequence name are trimmed, which is also why the error message
        // for a missing sequence shows the name without spaces.
        QCOMPARE(ProximaSequencia(QStringLiteral("  korva_pcp.sq_teste ")), 10);
        QCOMPARE(ProximaSequencia(QStringLiteral("korva_pcp.sq_teste")), 11);
        try {
            ProximaSequencia(QStringLiteral(" korva_pcp.sq_nao_existe  "));
            QFAIL("a missing sequence gave a number");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), QStringLiteral("Sequence korva_pcp.sq_nao_existe não existe!"));
        }
    }

    void clausulaIn() {
        // Starting from an empty key 99 keeps the sums below limited to the rows this test adds.
        LimpaClausulaIn(99);
        InsereClausulaIn(99, 5);
        InsereClausulaIn(99, 2.5);
        InsereClausulaIn(99, QStringLiteral("abc"));
        InsereClausulaIn(99, QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
        InsereClausulaIn(1, 7);
        // Both numbers, the int 5 and the double 2.5, go to the numero column, and their sum is
        // 7.5.
        QCOMPARE(m_db->scalar("SELECT SUM(numero) FROM korva.clausula_in WHERE chave = 99").toDouble(), 7.5);
        QCOMPARE(
            m_db->scalar("SELECT caracter FROM korva.clausula_in WHERE chave = 99 AND caracter IS NOT NULL")
                .toString(),
            QStringLiteral("abc"));
        // This query has no key filter; it still finds one value, because only the key 99 insert
        // carries a date.
        QCOMPARE(toDateTime(m_db->scalar("SELECT data FROM korva.clausula_in WHERE data IS NOT NULL")),
                 QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
        // Only int, double, string and date-time values are accepted; bool, qlonglong, an invalid
        // QVariant, ushort and uint are all refused with the same message, so a 64-bit integer
        // must be narrowed before it is inserted.
        for (const QVariant& bad : {QVariant(true), QVariant(qlonglong(1)), QVariant(),
                                    QVariant::fromValue(ushort(1)), QVariant::fromValue(uint(1))}) {
            try {
                InsereClausulaIn(99, bad);
                QFAIL(qPrintable(
                    QStringLiteral("accepted a value of type %1").arg(QString::fromLatin1(bad.typeName()))));
            } catch (const DbError& e) {
                QCOMPARE(e.message(), QStringLiteral("Tipo de dado inválido!"));
            }
        }
        // Clearing key 99 leaves the key 1 row in place, so the table still holds exactly one row.
        LimpaClausulaIn(99);
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM korva.clausula_in").toInt(), 1);
    }

    void leConfiguracaoGeral() {
        // With no configuration row the value is null; once a row exists, the column name matches
        // in either case.
        QVERIFY(LeConfiguracaoGeral(QStringLiteral("arquivo_balanca")).isNull());
        m_db->exec("INSERT INTO korva.config_korva (id_config, arquivo_balanca) VALUES (1, '/tmp/peso.txt')");
        QCOMPARE(LeConfiguracaoGeral(QStringLiteral("ARQUIVO_BALANCA")).toString(),
                 QStringLiteral("/tmp/peso.txt"));
    }

    void nomeMaquinaCliente_data() {
        QTest::addColumn<QString>("clientName");
        QTest::addColumn<bool>("usesClient");
        QTest::newRow("valid") << "estacao01" << true;
        QTest::newRow("Console") << "Console" << false;
        QTest::newRow("three letters") << "abc" << false;
        QTest::newRow("question mark") << "est?cao" << false;
        QTest::newRow("blank") << "   " << false;
    }
    // The expected name is read after the variable is unset, so a rejected ClientName must give
    // the same result as having no ClientName at all.
    void nomeMaquinaCliente() {
        QFETCH(QString, clientName);
        QFETCH(bool, usesClient);
        qputenv("ClientName", clientName.toUtf8());
        const QString name = NomeMaquinaCliente();
        qunsetenv("ClientName");
        // An accepted client name is returned in upper case.
        if (usesClient)
            QCOMPARE(name, clientName.toUpper());
        else
            QCOMPARE(name, NomeMaquinaCliente());
    }

    // The rows show the rules: the text after the first '=' is kept, including any later '=';
    // without '=', the text is cut to 22 characters, so 25 digits become 22 and "abc" stays as it
    // is.
    void textHelpers_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("textoAposIgual");
        QTest::newRow("key=digits") << "COM1=12345"
                                    << "12345";
        QTest::newRow("short, no =") << "abc"
                                     << "abc";
        QTest::newRow("long, no =") << "0123456789012345678901234"
                                    << "0123456789012345678901";
        QTest::newRow("second = kept") << "a=b=c"
                                       << "b=c";
    }
    void textHelpers() {
        QFETCH(QString, input);
        QFETCH(QString, textoAposIgual);
        QCOMPARE(TextoAposIgual(input), textoAposIgual);
    }

    // Each character takes four hex digits; a bad digit ends the conversion at that character, and
    // the two digits left over in "410042" are dropped.
    void hexParaTexto_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << "41004200"
                               << "AB";
        QTest::newRow("accent") << "E700E300" << QString::fromUtf8("çã");
        QTest::newRow("bad digit stops") << "4100ZZ42"
                                         << "A";
        QTest::newRow("odd byte dropped") << "410042"
                                          << "A";
    }
    void hexParaTexto() {
        QFETCH(QString, hex);
        QFETCH(QString, text);
        QCOMPARE(HexParaTexto(hex), text);
    }

    void alternaSecaoSQL() {
        const QString active = "SELECT * FROM t /*MAIS(I)*/ WHERE a = :a ORDER BY 1 /*MAIS(F)*/";
        const QString off = AlternaSecaoSQL(active, {"MAIS"}, false);
        // Switched off, both markers turn into MAIS(R) and the section becomes one comment; its
        // colons are doubled so that no bind placeholder remains. Switching it back on restores
        // the text exactly, and a section name that is not present leaves the SQL unchanged.
        QCOMPARE(off, QStringLiteral("SELECT * FROM t /*MAIS(R) WHERE a = ::a ORDER BY 1 MAIS(R)*/"));
        QVERIFY(Query::placeholders(off).isEmpty());
        QCOMPARE(AlternaSecaoSQL(off, {"MAIS"}, true), active);
        QCOMPARE(AlternaSecaoSQL(active, {"OUTRA"}, false), active);
    }

    void leParametrosSessaoRemovesEveryMarker() {
        // Every *BDE* marker in the name is removed, not only the first one, and the pair is
        // returned as name=c_value.
        m_db->exec("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('*BDE*A*BDE*', 'v', 1)");
        QCOMPARE(LeParametrosSessao(), QStringList{"A=v"});
        // Reading the parameters consumes the rows, so a second call finds nothing.
        QVERIFY(LeParametrosSessao().isEmpty());
    }

    void registroAlterado() {
        // A null pointer, a closed dataset and a new record whose fields are all still null all
        // count as unchanged.
        QVERIFY(!RegistroAlterado(nullptr));
        CachedDataSet ds;
        ds.setFields({Field::make("codigo", FieldType::Integer), Field::make("nome")});
        QVERIFY(!RegistroAlterado(&ds)); // closed
        ds.open();
        ds.append();
        QVERIFY(!RegistroAlterado(&ds)); // a new record with every field null
        ds.setValue("nome", "Linha 1");
        QVERIFY(RegistroAlterado(&ds));
        ds.post();
        QVERIFY(!RegistroAlterado(&ds));
        // After the updates are committed, the stored values become the old values, so writing the
        // same text again is not a change.
        ds.commitUpdates(); // the row as stored: its values are now the old ones
        ds.edit();
        ds.setValue("nome", "Linha 1");
        QVERIFY(!RegistroAlterado(&ds)); // same text
        // Giving codigo a value changes it from null to 7, which counts as a change.
        ds.setValue("codigo", 7);
        QVERIFY(RegistroAlterado(&ds));
        ds.cancel();
    }

    void integrationFlags() {
        CachedDataSet ds;
        ds.setFields({Field::make("utiliza_integ_api_brivanta", FieldType::Integer),
                      Field::make("modo_operacao_integracao", FieldType::Integer)});
        ds.open();
        ds.append();
        // The integration counts as enabled only when the flag equals 1; a new null record and the
        // value 2 both read as disabled.
        QVERIFY(!UtilizaIntegracaoApi(ds));
        ds.setValue("utiliza_integ_api_brivanta", 1);
        ds.setValue("modo_operacao_integracao", 2);
        QVERIFY(UtilizaIntegracaoApi(ds));
        QCOMPARE(ModoOperacaoIntegracao(ds), 2);
        ds.setValue("utiliza_integ_api_brivanta", 2);
        QVERIFY(!UtilizaIntegracaoApi(ds));
    }

    void habilitaControles() {
        QWidget form;
        auto* edit = new QLineEdit(&form);
        auto* box = new QCheckBox(&form);
        auto* inner = new QWidget(&form);
        auto* grid = new QTableView(inner);
        // Line edits are made read-only rather than disabled, while other controls are disabled.
        // The table view nested inside an inner widget shows that the walk reaches widgets below
        // the direct children.
        HabilitaControles(&form, false);
        QVERIFY(edit->isReadOnly());
        QVERIFY(!box->isEnabled());
        QVERIFY(!grid->isEnabled());
        HabilitaControles(&form, true);
        QVERIFY(!edit->isReadOnly() && box->isEnabled() && grid->isEnabled());
    }
};

KORVA_TEST_CLASS(TestKORVA);
#include "test_KORVA.moc"
