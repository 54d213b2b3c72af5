#include "TestDatabase.h"
#include "TestRegistry.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/DataSetModel.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/UpdateSql.h>
#include <hostdb/Installer.h>

#include <QDateTime>
#include <QTest>

using namespace korva::platform;
using korva::test::TestDatabase;

class TestCachedDataSet : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<CachedDataSet> m_ds;
    std::unique_ptr<UpdateSql> m_upd;

    QStringList nomes() const {
        QStringList out;
        Query q(m_db->db());
        q.setSql(QStringLiteral("SELECT nome FROM korva.teste_cds ORDER BY id"));
        q.exec();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    void openAll() {
        m_ds->setSql(QStringLiteral(
            "SELECT id, nome, valor, data, foto FROM korva.teste_cds\nWHERE ativo = :ativo\nORDER BY id"));
        m_ds->setParam(QStringLiteral("ativo"), 1);
        m_ds->open();
    }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        hostdb::runScript(m_db->db(), QStringLiteral("CREATE TABLE korva.teste_cds (id INTEGER NOT NULL "
                                                     "PRIMARY KEY, nome VARCHAR(20), valor NUMERIC, "
                                                     "data TIMESTAMP, foto BLOB, ativo INTEGER DEFAULT 1);"));
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_cds (id, nome, valor, data, ativo) VALUES "
                                  "(1, 'um', 1.5, '2024-03-01 00:00:00', 1), (2, 'dois', 2, NULL, 1), "
                                  "(3, 'tres', 3.25, '2024-03-03 10:20:30', 1), (4, 'inativo', 4, NULL, 0)"));
        m_ds = std::make_unique<CachedDataSet>();
        m_upd = std::make_unique<UpdateSql>();
        m_upd->setInsertSql(QStringLiteral(
            "INSERT INTO korva.teste_cds (id, nome, valor, data) VALUES (:id, :nome, :valor, :data)"));
        m_upd->setModifySql(
            QStringLiteral("UPDATE korva.teste_cds SET id = :id, nome = :nome, valor = :valor, data = :data\n"
                           "WHERE id = :OLD_id"));
        m_upd->setDeleteSql(QStringLiteral("DELETE FROM korva.teste_cds WHERE id = :OLD_ID"));
        m_ds->setUpdateObject(m_upd.get());
    }
    void cleanup() {
        m_ds.reset();
        m_upd.reset();
        m_db.reset();
    }

    void openReadsTypedFieldsByAnyCase() {
        openAll();
        QCOMPARE(m_ds->recordCount(), 3);
        QCOMPARE(m_ds->field(QStringLiteral("ID")).type, FieldType::Integer);
        QCOMPARE(m_ds->field(QStringLiteral("Nome")).type, FieldType::String);
        QCOMPARE(m_ds->field(QStringLiteral("valor")).type, FieldType::Float);
        QCOMPARE(m_ds->field(QStringLiteral("data")).type, FieldType::DateTime);
        QCOMPARE(m_ds->field(QStringLiteral("foto")).type, FieldType::Blob);
        QCOMPARE(m_ds->value(QStringLiteral("NOME")).toString(), QStringLiteral("um"));
        QCOMPARE(m_ds->value(QStringLiteral("data")).toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        QCOMPARE(m_ds->displayText(QStringLiteral("data")), QStringLiteral("01/03/2024"));
        m_ds->last();
        QCOMPARE(m_ds->displayText(QStringLiteral("data")), QStringLiteral("03/03/2024 10:20:30"));
        QVERIFY_THROWS_EXCEPTION(DbError, m_ds->value(QStringLiteral("nao_existe")));
    }

    void parametersSurviveReopenAndNewText() {
        openAll();
        m_ds->setParam(QStringLiteral("ATIVO"), 0);
        m_ds->refresh();
        QCOMPARE(m_ds->recordCount(), 1);
        // A new text with the same parameter keeps its value; a misspelt name fails at once.
        m_ds->close();
        m_ds->setSql(QStringList{QStringLiteral("SELECT id FROM korva.teste_cds"),
                                 QStringLiteral("WHERE ativo = :ativo")});
        m_ds->open();
        QCOMPARE(m_ds->recordCount(), 1);
        QVERIFY_THROWS_EXCEPTION(DbError, m_ds->setParam(QStringLiteral("ativa"), 1));
        m_ds->close();
        m_ds->setSql(QStringLiteral("SELECT id FROM korva.teste_cds WHERE id = :id"));
        QVERIFY(m_ds->params().isEmpty());
        QVERIFY_THROWS_EXCEPTION(DbError, m_ds->open());
    }

    void navigationWalksEveryRow() {
        openAll();
        QStringList seen;
        for (m_ds->first(); !m_ds->eof(); m_ds->next())
            seen << m_ds->value(QStringLiteral("nome")).toString();
        QCOMPARE(seen, (QStringList{"um", "dois", "tres"}));
        QVERIFY(m_ds->locate(QStringLiteral("nome"), QStringLiteral("DO"),
                             CachedDataSet::CaseInsensitive | CachedDataSet::PartialKey));
        QCOMPARE(m_ds->currentRow(), 1);
        QVERIFY(!m_ds->locate(QStringLiteral("id"), 99));
    }

    // Changes wait in the cache, in the order they were made, until applied; the key of a changed row is
    // its value as read (OLD_), so even the key itself can change.
    void applyRunsStatementsWithOldKeys() {
        openAll();
        m_ds->edit();
        m_ds->setValue(QStringLiteral("id"), 10);
        m_ds->setValue(QStringLiteral("nome"), QStringLiteral("dez"));
        QCOMPARE(m_ds->oldValue(QStringLiteral("id")).toInt(), 1);
        QVERIFY(m_ds->modified());
        m_ds->post();
        QCOMPARE(m_ds->updateStatus(), CachedDataSet::UpdateStatus::Modified);
        m_ds->next();
        m_ds->deleteRecord();
        QCOMPARE(m_ds->recordCount(), 2);
        m_ds->append();
        m_ds->setValue(QStringLiteral("id"), 2); // reuses the deleted key: the delete must run first
        m_ds->setValue(QStringLiteral("nome"), QStringLiteral("novo"));
        m_ds->setValue(QStringLiteral("data"), QStringLiteral("05/04/2024"));
        m_ds->post();
        QVERIFY(m_ds->updatesPending());
        QCOMPARE(nomes(), (QStringList{"um", "dois", "tres", "inativo"}));
        m_ds->applyUpdates();
        m_ds->commitUpdates();
        QVERIFY(!m_ds->updatesPending());
        QCOMPARE(nomes(), (QStringList{"novo", "tres", "inativo", "dez"}));
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT data FROM korva.teste_cds WHERE id = 2")).toString().left(10),
            QStringLiteral("2024-04-05"));
        QCOMPARE(m_ds->oldValue(QStringLiteral("id")).toInt(), 2);
    }

    void cancelUpdatesRestoresEverything() {
        openAll();
        m_ds->edit();
        m_ds->setValue(QStringLiteral("nome"), QStringLiteral("mudado"));
        m_ds->post();
        m_ds->last();
        m_ds->deleteRecord();
        m_ds->append();
        m_ds->setValue(QStringLiteral("id"), 7);
        m_ds->post();
        m_ds->cancelUpdates();
        QVERIFY(!m_ds->updatesPending());
        QStringList seen;
        for (m_ds->first(); !m_ds->eof(); m_ds->next())
            seen << m_ds->value(QStringLiteral("nome")).toString();
        QCOMPARE(seen, (QStringList{"um", "dois", "tres"}));
    }

    // A failed apply leaves the cache as it was, so the caller can roll back and let the operator retry.
    void failedApplyKeepsTheCache() {
        openAll();
        m_ds->edit();
        m_ds->setValue(QStringLiteral("nome"), QStringLiteral("perdido"));
        m_ds->post();
        m_db->exec(QStringLiteral("DELETE FROM korva.teste_cds WHERE id = 1")); // someone else removed it
        try {
            m_ds->applyUpdates();
            QFAIL("an update that touched no row was accepted");
        } catch (const DbError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("0 registros afetados")), qPrintable(e.message()));
        }
        QVERIFY(m_ds->updatesPending());
        QCOMPARE(m_ds->value(QStringLiteral("nome")).toString(), QStringLiteral("perdido"));
    }

    void hooksSetDefaultsAndMayAbortThePost() {
        openAll();
        m_ds->afterInsert = [](CachedDataSet& ds) { ds.setValue(QStringLiteral("valor"), 9.5); };
        m_ds->beforePost = [](CachedDataSet& ds) {
            if (ds.isNull(QStringLiteral("nome")))
                throw Abort();
        };
        QStringList changed;
        m_ds->onFieldChange = [&](CachedDataSet&, const QString& f) { changed << f; };
        m_ds->insert();
        QCOMPARE(m_ds->value(QStringLiteral("valor")).toDouble(), 9.5);
        m_ds->setValue(QStringLiteral("id"), 20);
        QVERIFY_THROWS_EXCEPTION(Abort, m_ds->post());
        QCOMPARE(m_ds->state(), CachedDataSet::State::Insert);
        m_ds->setValue(QStringLiteral("nome"), QStringLiteral("vinte"));
        m_ds->post();
        QCOMPARE(m_ds->state(), CachedDataSet::State::Browse);
        QCOMPARE(changed, (QStringList{"valor", "id", "nome"}));
    }

    void valuesAreCheckedAgainstTheField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("text in a number")
            << "valor" << QVariant("abc") << "'abc' não é um valor numérico válido para o campo valor.";
        QTest::newRow("fraction in an integer")
            << "id" << QVariant("1,5") << "'1,5' não é um valor inteiro válido para o campo id.";
        QTest::newRow("bad date") << "data" << QVariant("31/02/2024")
                                  << "'31/02/2024' não é uma data válida para o campo data.";
    }
    void valuesAreCheckedAgainstTheField() {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, message);
        openAll();
        m_ds->edit();
        try {
            m_ds->setValue(field, value);
            QFAIL("bad value accepted");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), message);
        }
        QVERIFY(!m_ds->modified());
    }

    void withoutCacheEveryPostIsStored() {
        m_ds->setCachedUpdates(false);
        openAll();
        m_ds->edit();
        m_ds->setValue(QStringLiteral("nome"), QStringLiteral("direto"));
        m_ds->post();
        QVERIFY(!m_ds->updatesPending());
        QCOMPARE(nomes().first(), QStringLiteral("direto"));
        m_ds->deleteRecord();
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.teste_cds")).toInt(), 3);
    }

    void modelShowsAndEditsRows() {
        openAll();
        m_ds->setDisplayFormat(QStringLiteral("valor"), QStringLiteral("###,##0.000"));
        DataSetModel model;
        model.setDataSet(m_ds.get());
        model.setColumns({{QStringLiteral("NOME"), QStringLiteral("Nome")}, {QStringLiteral("valor"), {}}});
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("valor"));
        QCOMPARE(model.data(model.index(2, 1)).toString(), QStringLiteral("3.250"));
        QVERIFY(model.setData(model.index(1, 0), QStringLiteral("DOIS")));
        QCOMPARE(m_ds->currentRow(), 1);
        QCOMPARE(m_ds->state(), CachedDataSet::State::Edit);
        m_ds->append();
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(m_ds->state(), CachedDataSet::State::Insert);
        m_ds->first(); // leaving an untouched new row drops it
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("DOIS"));
        model.setReadOnly(true);
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x")));
    }

    void inMemoryTable() {
        CachedDataSet mem;
        mem.setFields({Field::make(QStringLiteral("conector"), FieldType::String, 2),
                       Field::make(QStringLiteral("valor1"), FieldType::String, 40)});
        mem.open();
        QVERIFY(mem.isEmpty());
        mem.append();
        mem.setValue(QStringLiteral("CONECTOR"), QStringLiteral("OUX"));
        mem.post();
        QCOMPARE(mem.value(QStringLiteral("conector")).toString(), QStringLiteral("OU"));
        mem.applyUpdates();
        mem.commitUpdates();
        QVERIFY(!mem.updatesPending());
    }
};

KORVA_TEST_CLASS(TestCachedDataSet);
#include "test_CachedDataSet.moc"
