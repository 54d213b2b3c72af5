#include "CenarioGerador.h"
#include "TestRegistry.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

using korva::test::TestDatabase;

// A workstation process killed (SIGKILL) while it makes labels, at random moments and, every other time,
// between a label's print and its box's commit: after every kill each box row has its label at the
// printer, no box number was used twice, and a kill in that window leaves its label without a box (the
// one case the operator must be told of).
class TestGeradorQueda : public QObject {
    Q_OBJECT

private slots:
    void morteAleatoria();
};

void TestGeradorQueda::morteAleatoria() {
    CenarioGerador c;
    TestDatabase& db = c.banco();
    // A general shelf, so the shelf position is part of what a kill may interrupt.
    db.exec("INSERT INTO korva_pcp.prateleira (id_prateleira, numero_prateleira, corredor) VALUES (3, 3, 1)");
    for (int o = 1; o <= 300; ++o)
        db.exec("INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem) VALUES "
                "(:id, 3, :o)",
                {{"id", 1000 + o}, {"o", o}});
    const QStringList argumentos = TestDatabase::isPostgres()
                                       ? QStringList{"--pg", db.settings().postgresConnection}
                                       : QStringList{"--sqlite", db.settings().sqliteFolder};
    const quint32 semente = QRandomGenerator::global()->generate();
    QRandomGenerator sorteio(semente);
    qInfo("seed %u", semente);

    QElapsedTimer tempo;
    tempo.start();
    int mortes = 0;
    int naJanela = 0;
    while (mortes < 30 && tempo.elapsed() < 8000) {
        const bool mirada = mortes % 2 == 1;
        QProcess filho;
        filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        filho.start(KORVA_GERADOR_FILHO, mirada ? argumentos + QStringList{"--janela", "2000"} : argumentos);
        QVERIFY2(filho.waitForStarted(), qPrintable(filho.errorString()));
        QString semCaixa;
        if (mirada) {
            // Killed while its label is printed and its box not yet committed.
            while (semCaixa.isEmpty()) {
                while (!filho.canReadLine())
                    QVERIFY2(filho.waitForReadyRead(10000), "the workstation printed no label");
                const QString linha = QString::fromUtf8(filho.readLine()).trimmed();
                if (linha.startsWith("gravando "))
                    semCaixa = linha.mid(9);
            }
        } else {
            // Once it has made its first box, it is killed somewhere in a later label's cycle.
            while (!filho.canReadLine())
                QVERIFY2(filho.waitForReadyRead(10000), "the workstation made no label");
            QTest::qWait(int(sorteio.bounded(0, 60)));
        }
        filho.kill();
        QVERIFY(filho.waitForFinished(5000));
        ++mortes;
        // Whatever the killed process had sent is read to the end.
        QVERIFY(c.impressora().aguardarTrabalhos(0, 5000));
        if (mirada) {
            QVERIFY2(c.impressora().textoDosTrabalhos().contains("^FD" + semCaixa + "^FS"),
                     qPrintable("label not printed: " + semCaixa));
            QCOMPARE(db.scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada WHERE numero_caixa = :n",
                               {{"n", semCaixa}})
                         .toInt(),
                     0);
            ++naJanela;
        }

        QSet<QString> impressas;
        static const QRegularExpression numero(QStringLiteral("\\^FD(\\d+)\\^FS"));
        for (const QByteArray& trabalho : c.impressora().trabalhos()) {
            const QString caixa = numero.match(QString::fromUtf8(trabalho)).captured(1);
            QVERIFY2(!impressas.contains(caixa), qPrintable("box number printed twice: " + caixa));
            impressas.insert(caixa);
        }
        QSqlQuery q(db.db());
        QVERIFY(q.exec("SELECT numero_caixa FROM korva_pcp.lote_entrada"));
        QSet<QString> caixas;
        while (q.next()) {
            const QString n = q.value(0).toString();
            QVERIFY2(!caixas.contains(n), qPrintable("box number used twice: " + n));
            caixas.insert(n);
            QVERIFY2(impressas.contains(n), qPrintable("box without its label: " + n));
        }
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM korva_pcp.item_prateleira WHERE id_lote_entrada IS NOT NULL")
                     .toInt(),
                 int(caixas.size()));
    }
    QVERIFY(c.caixas() > 0);
    QVERIFY(naJanela > 0);
    qInfo("%d kills (%d between print and commit), %d boxes, %d labels", mortes, naJanela, c.caixas(),
          int(c.impressora().trabalhos().size()));
}

KORVA_TEST_CLASS(TestGeradorQueda);

#include "test_queda.moc"
