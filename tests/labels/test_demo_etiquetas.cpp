/*
 * Prints the demo plant's box labels through AmbienteEtiqueta::imprimir and looks for expected
 * texts in the bytes written to the printer port. initTestCase first points ClientName, TMPDIR and
 * the workstation settings into a temporary folder, maps port LPT1 to a plain file there, and only
 * then opens the database and installs the demo data on LPT1. Each boxLabel row writes the box
 * row, prints once and reads the port file, which cleanup removes after every test.
 */
#include "AmbienteEtiqueta.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "labels/ImpressaoLayoutEtiqueta.h"
#include "core/U_KORVA.h"

#include <db/Errors.h>
#include <hostdb/Demo.h>

#include <QDate>
#include <QFile>
#include <QTest>

using korva::test::TestDatabase;

// The demo plant's box labels printed as the label generator prints them: the ZPL template of the chilled
// cuts and the field layout of the frozen offal, on this engine, to the workstation's printer port.
class TestDemoEtiquetas : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // Holds the port file, the settings file and TMPDIR for the whole run, and is removed with the
    // test object.
    QTemporaryDir m_tmp;

    // The file LPT1 is mapped to in estacao.ini, so whatever a label sends to LPT1 lands here.
    QString arquivoPorta() const { return m_tmp.filePath("porta.prn"); }

private slots:
    void initTestCase() {
        qputenv("ClientName", "estacao-demo");
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        qputenv("KORVA_WORKSTATION_SETTINGS", QFile::encodeName(m_tmp.filePath("estacao.ini")));
        QFile mapa(m_tmp.filePath("estacao.ini"));
        QVERIFY(mapa.open(QIODevice::WriteOnly));
        mapa.write(("[printers]\nLPT1=\"file:" + arquivoPorta() + "\"\n").toUtf8());
        mapa.close();
        // The database and the demo install come after the variables, so the demo sees ClientName
        // estacao-demo.
        m_db = std::make_unique<TestDatabase>();
        m_db->exec("DELETE FROM korva_fis.empresa");
        korva::platform::hostdb::DemoSettings demo;
        demo.printerPort = "LPT1";
        try {
            korva::platform::hostdb::installDemoData(m_db->db(), demo);
        } catch (const korva::platform::DbError& e) {
            QFAIL(qPrintable(e.message()));
        }
    }

    void cleanupTestCase() {
        m_db.reset();
        qunsetenv("ClientName");
        qunsetenv("TMPDIR");
        qunsetenv("KORVA_WORKSTATION_SETTINGS");
    }

    // Runs after every test function and data row, so each boxLabel row reads only its own label.
    void cleanup() { QFile::remove(arquivoPorta()); }

    // The demo keys the workstation's rows by the name the module computes.
    void workstationNameIsTheModules_data() {
        QTest::addColumn<QByteArray>("clientName");
        QTest::newRow("remote client") << QByteArray("balanca-desossa-07");
        QTest::newRow("console") << QByteArray("Console");
        QTest::newRow("short") << QByteArray("abc");
        QTest::newRow("unknown") << QByteArray("??????");
        QTest::newRow("none") << QByteArray();
    }
    // ClientName is put back before the comparison, because a failing QCOMPARE returns from the
    // slot and would otherwise leave the row's value for later tests.
    void workstationNameIsTheModules() {
        QFETCH(QByteArray, clientName);
        const QByteArray before = qgetenv("ClientName");
        qputenv("ClientName", clientName);
        const QString demo = korva::platform::hostdb::demoWorkstationName();
        const QString module = korva::NomeMaquinaCliente();
        qputenv("ClientName", before);
        QCOMPARE(demo, module);
    }

    void workstationRowUnderTheModulesName() {
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM korva_pcp.parametro_balanca WHERE estacao = :estacao AND "
                              "codigo_empresa = 1",
                              {{"estacao", korva::NomeMaquinaCliente()}})
                     .toInt(),
                 1);
    }

    // The port bytes are searched for each text. Weights print with a decimal comma: the row's
    // 18.42 as 18,420 kg and the label's gross 19.81 as 19,810 kg. The field layout rows expect
    // the date a year on, the stored row's validity rather than the label's 90 days, so that
    // layout reads the box row.
    void boxLabel_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("produto");
        QTest::addColumn<QString>("gravado"); // the box's number as its row keeps it
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("chilled cut, ZPL template")
            << 1 << 1 << "000000042101"
            << QStringList{"^BCN,150,Y,N,N^FD000000042101^FS",
                           "Picanha Bovina",
                           "18,420 kg",
                           "19,810 kg",
                           "^FD1871^FS",
                           "Lote: 101",
                           QDate::currentDate().toString("dd/MM/yyyy")};
        QTest::newRow("frozen offal, field layout")
            << 2 << 14 << "000000042101"
            << QStringList{"^BCN,150,Y,N,N^FD000000042101^FS", "gado Bovino Congelado", "18,420 kg^FS",
                           QDate::currentDate().addDays(365).toString("dd/MM/yyyy")};
        // The field layout reads its box by the number scanned from the label, also a box stored while
        // numbers were whole numbers (its row keeps the digits); the label prints the number as scanned.
        QTest::newRow("frozen offal, field layout, box stored as a whole number")
            << 2 << 14 << "42101"
            << QStringList{"^BCN,150,Y,N,N^FD000000042101^FS", "gado Bovino Congelado", "18,420 kg^FS",
                           QDate::currentDate().addDays(365).toString("dd/MM/yyyy")};
    }
    // The box row is replaced in each row, always with id 1 and the number in the form gravado
    // gives, while the label always carries 000000042101. Messages are logged before checking that
    // none came, so a failure shows what the generator said.
    void boxLabel() {
        QFETCH(int, layout);
        QFETCH(int, produto);
        QFETCH(QString, gravado);
        QFETCH(QStringList, textos);
        const QDate hoje = QDate::currentDate();
        // The generator has written the box row before it prints (the field layout reads it).
        m_db->exec("DELETE FROM korva_pcp.lote_entrada");
        m_db->exec(
            "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
            "quantidade, "
            "data_producao, data_validade) VALUES (1, :numero, :produto, 18.42, 2, :producao, :validade)",
            {{"numero", gravado},
             {"produto", produto},
             {"producao", hoje.startOfDay()},
             {"validade", hoje.addDays(365).startOfDay()}});
        TEtiqueta e;
        e.numeroCaixa = "000000042101";
        e.numeroLote = 101;
        e.qtdPC = 12;
        e.pesoLiquido = 18.42;
        e.pesoBruto = 19.81;
        e.sequencialProduto = produto;
        e.idLinhaProducao = 1;
        e.codigoEmpresa = 1;
        e.dataProducao = hoje.startOfDay();
        e.dataImpressa = hoje.startOfDay();
        e.dataValidade = hoje.addDays(90).startOfDay();
        e.portaImpressora = "LPT1";
        e.idLayoutImpressao = layout;
        GeradorGravador gerador;
        QVERIFY(AmbienteEtiqueta::imprimir(e, gerador));
        for (const auto& m : gerador.mensagens)
            qWarning() << m.texto;
        QVERIFY(gerador.mensagens.isEmpty());
        const QString impresso = QString::fromLatin1(AmbienteEtiqueta::ler(arquivoPorta()));
        for (const QString& texto : textos)
            QVERIFY2(impresso.contains(texto), qPrintable(texto + "\n" + impresso));
    }
};

KORVA_TEST_CLASS(TestDemoEtiquetas);

#include "test_demo_etiquetas.moc"
