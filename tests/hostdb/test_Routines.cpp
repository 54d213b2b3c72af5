#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <hostdb/Routines.h>
#include <hostdb/Users.h>

#include <QTest>

using namespace korva::platform;
using korva::test::TestDatabase;

// The host's stored routines as the module relies on them.
class TestRoutines : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private slots:
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void setEmpresaRefusesAnUnknownCompany() {
        QVERIFY_THROWS_EXCEPTION(DbError, hostdb::setEmpresa(m_db->db(), 42));
        QCOMPARE(hostdb::getEmpresa(m_db->db()).toInt(), 1);
        m_db->exec("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (42, 'Outra')");
        hostdb::setEmpresa(m_db->db(), 42);
        QCOMPARE(m_db->scalar("SELECT empresa_atual()").toInt(), 42);
    }

    void rightsPerUserAndProgram() {
        m_db->exec("INSERT INTO korva.permissao_programa (usuario, programa, no_insert, no_update, no_delete) "
                   "VALUES ('TESTE', 'LINHA_PRODUCAO', 0, 1, NULL)");
        const QString rights = "SELECT COALESCE(get_no_insert(), 0) AS no_insert, COALESCE(get_no_update(), 0) AS no_update, "
                               "COALESCE(get_no_delete(), 0) AS no_delete";
        hostdb::setPrograma(m_db->db(), "linha_producao");
        Query q(m_db->db());
        q.setSql(rights);
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(q.value("NO_INSERT").toInt(), 0);
        QCOMPARE(q.value("NO_UPDATE").toInt(), 1);
        QCOMPARE(q.value("NO_DELETE").toInt(), 0);
        hostdb::setPrograma(m_db->db(), "OUTRO");
        QVERIFY(hostdb::getNoUpdate(m_db->db()).isNull());
    }

    void permissaoEmpresa() {
        QCOMPARE(m_db->scalar("SELECT permissao_empresa(1)").toInt(), 0);
        m_db->exec("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('TESTE', 1)");
        QCOMPARE(m_db->scalar("SELECT permissao_empresa(1)").toInt(), 1);
        QCOMPARE(hostdb::permissaoEmpresa(m_db->db(), 2), 0);
    }

    void mensagemErro_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("readable");
        QTest::newRow("sqlite unique") << "UNIQUE constraint failed: linha_producao.codigo_empresa, linha_producao.descricao"
                                       << "Registro duplicado: já existe um registro na tabela LINHA_PRODUCAO com o mesmo "
                                          "valor em CODIGO_EMPRESA, DESCRICAO.";
        QTest::newRow("sqlite not null") << "NOT NULL constraint failed: empresa.razao_social"
                                         << "O campo RAZAO_SOCIAL da tabela EMPRESA deve ser informado.";
        QTest::newRow("server unique") << "duplicate key value violates unique constraint \"empresa_pkey\"\nDETAIL:  Key (codigo_empresa)=(1) already exists."
                                       << "Registro duplicado: já existe um registro na tabela EMPRESA com o mesmo valor em CODIGO_EMPRESA.";
        QTest::newRow("server missing parent")
            << "insert or update on table \"processo\" violates foreign key constraint \"fk\"\nDETAIL:  Key (id_linha)=(9) is not present in table \"linha_producao\"."
            << "Registro da tabela PROCESSO aponta para um registro inexistente na tabela LINHA_PRODUCAO.";
        QTest::newRow("server children")
            << "update or delete on table \"linha_producao\" violates foreign key constraint \"fk\" on table \"processo\""
            << "O registro da tabela LINHA_PRODUCAO não pode ser excluído ou alterado: existem registros dependentes na tabela PROCESSO.";
        QTest::newRow("other text passes") << "Caixa já estornada" << "Caixa já estornada";
    }
    void mensagemErro() {
        QFETCH(QString, raw);
        QFETCH(QString, readable);
        QCOMPARE(hostdb::mensagemErro(raw), readable);
        QCOMPARE(m_db->scalar("SELECT mensagem_erro(:m)", {{"m", raw}}).toString(), readable);
    }

    void inconsistenciesRecordedAndClearedPerUser() {
        m_db->exec("INSERT INTO korva_fis.inconsistencia_contabil_pendente (usuario, chave) VALUES ('TESTE', 'a'), ('OUTRO', 'b')");
        hostdb::gravaInconsistencia(m_db->db());
        QCOMPARE(m_db->scalar("SELECT chave FROM korva_fis.inconsistencia_contabilizacao").toString(), QStringLiteral("a"));
        hostdb::zeraInconsistencia(m_db->db());
        QCOMPARE(m_db->scalar("SELECT usuario FROM korva_fis.inconsistencia_contabil_pendente").toString(), QStringLiteral("OUTRO"));
    }

    void passwords() {
        if (TestDatabase::isPostgres())
            QSKIP("server users are roles; their login is checked by the server tests");
        hostdb::Users::createUser(m_db->db(), "operador", "s3nha");
        QVERIFY(hostdb::Users::checkPassword(m_db->db(), "OPERADOR", "s3nha"));
        QVERIFY(!hostdb::Users::checkPassword(m_db->db(), "OPERADOR", "S3NHA"));
        QVERIFY(!hostdb::Users::checkPassword(m_db->db(), "NINGUEM", "s3nha"));
        QVERIFY(hostdb::Users::checkPassword(m_db->settings(), "operador", "s3nha"));
        QVERIFY(!hostdb::Users::checkPassword(m_db->settings(), "operador", "errada"));
        QVERIFY(m_db->scalar("SELECT senha_hash FROM korva.usuario WHERE usuario = 'OPERADOR'").toString() != QLatin1String("s3nha"));
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM all_users WHERE username = 'OPERADOR'").toInt(), 1);
    }
};

KORVA_TEST_CLASS(TestRoutines);
#include "test_Routines.moc"
