/*
 * Checks the host-database routines in two ways: as direct C++ calls, and as functions that SQL
 * text calls by the host's qualified spellings. Each test gets a fresh TestDatabase from init,
 * seeds only the rows it needs, and pins the session value relogio wherever a timestamp is
 * checked. It then calls a hostdb routine and reads the tables back to check the rows it changed
 * and any trace rows it wrote. Data-driven tests pair a _data slot, which lists the rows, with a
 * slot that fetches them; cleanup drops the database after every row, so no state carries over. A
 * second class checks that adaptSql rewrites the host spellings to the same bare names for SQLite
 * and PostgreSQL.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/SqlDialect.h>
#include <db/Transaction.h>
#include <hostdb/ProductionRoutines.h>

#include <QTest>

using namespace korva::platform;
using korva::test::TestDatabase;

// The host's production routines: the functions the station's SQL calls, in the host's own spelling too,
// and the package procedures, each as the station relies on it.
class TestProductionRoutines : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    // Goes through Query::scalar so that named parameters bind. It returns an invalid QVariant
    // when no row matches, and situacaoDaOrdem relies on that to tell whether its WHERE clause
    // selected the order.
    QVariant query(const QString& sql, const QVariantMap& params = {}) const {
        return Query::scalar(m_db->db(), sql, params);
    }
    // toInt turns a null or missing result into 0, so an empty table counts as zero.
    int count(const QString& sql) const { return m_db->scalar(sql).toInt(); }

    void addOrder(int id, const QString& situacao = QStringLiteral("A")) {
        m_db->exec(
            "INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, situacao) "
            "VALUES (:id, 1, 1, :situacao)",
            {{"id", id}, {"situacao", situacao}});
    }
    // Every period starts at the same fixed instant. An open period keeps data_fim null; a closed
    // one ends an hour later at 07:00.
    void addPeriod(int id, int order, const QString& situacao, bool open) {
        m_db->exec("INSERT INTO korva_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, "
                   "id_tabela_pcp, situacao, "
                   "data_inicio, data_fim) VALUES (:id, :ordem, :situacao, '2026-12-15 06:00:00', :fim)",
                   {{"id", id},
                    {"ordem", order},
                    {"situacao", situacao},
                    {"fim", open ? QVariant() : QVariant("2026-12-15 07:00:00")}});
    }
    // Every box gets product 10, peso 12.345, producao 1, order 1 and terminal BALANCA-01. The
    // trace checks later expect exactly these values, so changing them here means changing those
    // expectations. A default pallet binds as null.
    void addBox(int id, qlonglong numero, const QVariant& pallet = {}) {
        m_db->exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
                   "peso, quantidade, "
                   "producao, id_tabela_pcp, id_pallet, nome_terminal) VALUES (:id, :numero, 10, 12.345, 4, "
                   "1, 1, :pallet, 'BALANCA-01')",
                   {{"id", id}, {"numero", numero}, {"pallet", pallet}});
    }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_db->exec("INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao) "
                   "VALUES (1, 1, 'DESOSSA')");
    }
    // Dropping the database here means the next init starts from an empty schema.
    void cleanup() { m_db.reset(); }

    // ---- functions inside queries ----

    void pesoBrutoProduto_data() {
        QTest::addColumn<int>("produto");
        // Net weight and tare are QVariant so that rows can pass SQL null. bruto is invalid where
        // the routine must return null.
        QTest::addColumn<QVariant>("pesoLiquido");
        QTest::addColumn<int>("pecas");
        QTest::addColumn<QVariant>("tara");
        QTest::addColumn<QVariant>("bruto");
        // The expected values fit box weight plus pieces times individual packaging plus
        // collective packaging: 0.5 + 10 × 0.02 + 0.1 = 0.8.
        QTest::newRow("packaging of a box of 10 pieces")
            << 10 << QVariant(0) << 10 << QVariant(0) << QVariant(0.8);
        // A tare of 0.7 takes the place of the box's 0.5: 0.7 + 10 × 0.02 + 0.1 = 1.0.
        QTest::newRow("the order's tare replaces the box")
            << 10 << QVariant(0) << 10 << QVariant(0.7) << QVariant(1.0);
        // With zero pieces only the net weight, the box and the collective packaging add up:
        // 12.345 + 0.5 + 0.1 = 12.945.
        QTest::newRow("net weight counts") << 10 << QVariant(12.345) << 0 << QVariant(0) << QVariant(12.945);
        // Null tare and null net weight behave as zero, leaving 0.5 + 0.1 = 0.6.
        QTest::newRow("null tare and net") << 10 << QVariant() << 0 << QVariant() << QVariant(0.6);
        // A product with no packaging rows still yields the number 0, not null.
        QTest::newRow("product without packaging") << 20 << QVariant(0) << 5 << QVariant(0) << QVariant(0.0);
        // For a product missing from the catalogue the routine returns null, not zero.
        QTest::newRow("unknown product") << 99 << QVariant(0) << 1 << QVariant(0) << QVariant();
    }
    // The same inputs go through the C++ routine and through the SQL function. The SQL query
    // selects from the product table, so for an unknown product it returns no row; that is why
    // only the direct result is checked for null.
    void pesoBrutoProduto() {
        QFETCH(int, produto);
        QFETCH(QVariant, pesoLiquido);
        QFETCH(int, pecas);
        QFETCH(QVariant, tara);
        QFETCH(QVariant, bruto);
        m_db->exec(
            "INSERT INTO korva_ven.embalagem (id_embalagem, descricao, peso) VALUES (1, 'CAIXA 20 KG', 0.5)");
        // Product 20 has null packaging in every column, which the "product without packaging" row
        // depends on.
        m_db->exec("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, id_embalagem, "
                   "embalagem_individual, "
                   "embalagem_coletiva) VALUES (10, 1010, 1, 0.02, 0.1), (20, 1020, NULL, NULL, NULL)");
        const QVariant direct = hostdb::pesoBrutoProduto(m_db->db(), produto, pesoLiquido, pecas, 1, tara);
        const QVariant inQuery =
            query("SELECT korva_ven.peso_bruto_produto(p.sequencial_produto, :liquido, :pecas, 1, :tara) "
                  "FROM korva_ven.produto p WHERE p.sequencial_produto = :produto",
                  {{"produto", produto}, {"liquido", pesoLiquido}, {"pecas", pecas}, {"tara", tara}});
        QCOMPARE(direct.isNull(), bruto.isNull());
        if (bruto.isNull())
            return;
        // QCOMPARE on doubles compares with fuzzy tolerance, so sums such as 12.945 match despite
        // binary rounding.
        QCOMPARE(direct.toDouble(), bruto.toDouble());
        QCOMPARE(inQuery.toDouble(), bruto.toDouble());
    }

    void situacaoDaOrdem_data() {
        QTest::addColumn<QString>("ordem");
        // Each entry's first character becomes the period's situacao.
        QTest::addColumn<QStringList>(
            "periodos"); // situacao of each period, oldest first; '*' marks the open one
        QTest::addColumn<QVariant>("situacaoTabela");
        QTest::addColumn<QVariant>("situacaoHistorico");
        // With no periods, situacaoHistorico is null; it reads as an empty string in the toString
        // comparison.
        QTest::newRow("never started") << "A" << QStringList{} << QVariant("Não Iniciada") << QVariant();
        QTest::newRow("running") << "A" << QStringList{"A*"} << QVariant("Iniciada") << QVariant("A");
        // The latest period decides situacaoHistorico, even after earlier A and P periods.
        QTest::newRow("resumed after a pause")
            << "A" << QStringList{"A", "P", "S*"} << QVariant("Iniciada") << QVariant("S");
        QTest::newRow("paused") << "A" << QStringList{"A", "P*"} << QVariant("Iniciada") << QVariant("P");
        // A closed last period still gives its situacao: F here, with the order reported as
        // Finalizada.
        QTest::newRow("finished") << "A" << QStringList{"A", "F"} << QVariant("Finalizada") << QVariant("F");
        // The order's own situacao C wins over a period that is still running: Encerrada, while
        // situacaoHistorico still reads the open period.
        QTest::newRow("closed order") << "C" << QStringList{"A*"} << QVariant("Encerrada") << QVariant("A");
    }
    void situacaoDaOrdem() {
        QFETCH(QString, ordem);
        QFETCH(QStringList, periodos);
        QFETCH(QVariant, situacaoTabela);
        QFETCH(QVariant, situacaoHistorico);
        // Order 7 is the only order, so the query below selects it or nothing.
        addOrder(7, ordem);
        // Period ids start at 100 and follow list order; a trailing '*' makes that period open.
        for (int i = 0; i < periodos.size(); ++i)
            addPeriod(100 + i, 7, periodos[i].left(1), periodos[i].endsWith('*'));
        // Both sides go through toString, so a null result and an expected invalid QVariant both
        // compare as empty.
        QCOMPARE(hostdb::situacaoTabelaPcp(m_db->db(), 7).toString(), situacaoTabela.toString());
        QCOMPARE(hostdb::situacaoHistorico(m_db->db(), 7).toString(), situacaoHistorico.toString());
        // The station's condition, as the host spells the package.
        const QVariant selected = query(
            "SELECT t.id_tabela_pcp FROM korva_pcp.tabela_pcp t "
            "WHERE KORVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.situacao_tabela_pcp(t.id_tabela_pcp) = "
            "'Iniciada' "
            "AND KORVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.situacao_historico(t.id_tabela_pcp) IN ('A', 'S')");
        // The order is selected only when situacao_tabela_pcp is Iniciada and situacao_historico
        // is A or S. That holds for "running" and "resumed after a pause" and fails for "paused",
        // "finished" and "closed order".
        QCOMPARE(selected.isValid(), situacaoTabela == QVariant("Iniciada") &&
                                         QStringList({"A", "S"}).contains(situacaoHistorico.toString()));
    }

    // Order 404 has no row, so every routine returns null. The station's COALESCE then counts it
    // as visible (1), and the bare name visualizaOpTurno resolves in SQL too.
    void unknownOrder() {
        QVERIFY(hostdb::situacaoTabelaPcp(m_db->db(), 404).isNull());
        QVERIFY(hostdb::situacaoHistorico(m_db->db(), 404).isNull());
        QVERIFY(hostdb::visualizaOpTurno(m_db->db(), 404, 1, "I").isNull());
        QCOMPARE(query("SELECT COALESCE(visualizaOpTurno(404, 1, 'I'), 1)").toInt(), 1);
    }

    void visualizaOpTurno_data() {
        QTest::addColumn<int>("usaTurno");
        // G and O are the user types these rows use; only G is visible at any hour.
        QTest::addColumn<QString>("tipoUsuario");
        // 0 leaves all four turno flags of the user at zero.
        QTest::addColumn<int>("turnoDoUsuario"); // 0: none
        QTest::addColumn<QString>("agora");
        QTest::addColumn<int>("visivel");
        QTest::newRow("line without shifts") << 0 << "O" << 1 << "15:00" << 1;
        QTest::newRow("manager at any time") << 1 << "G" << 1 << "15:00" << 1;
        QTest::newRow("operator without a shift") << 1 << "O" << 0 << "15:00" << 1;
        // A shift's start is inside it: 06:00 is visible for the 06:00–14:00 shift.
        QTest::newRow("day shift, inside") << 1 << "O" << 1 << "06:00" << 1;
        // A shift's end is outside it: 14:00 is no longer visible.
        QTest::newRow("day shift, at its end") << 1 << "O" << 1 << "14:00" << 0;
        QTest::newRow("day shift, outside") << 1 << "O" << 1 << "22:30" << 0;
        // Shift 2 runs from 22:00 to 06:00 and crosses midnight, so 23:30 and 03:00 are both
        // inside and 12:00 is outside.
        QTest::newRow("night shift, before midnight") << 1 << "O" << 2 << "23:30" << 1;
        QTest::newRow("night shift, after midnight") << 1 << "O" << 2 << "03:00" << 1;
        QTest::newRow("night shift, at noon") << 1 << "O" << 2 << "12:00" << 0;
        // Shift 3 has null hours and never hides the order.
        QTest::newRow("shift without hours") << 1 << "O" << 3 << "12:00" << 1;
        // turno4 is set but no shift 4 row exists, and the order stays visible.
        QTest::newRow("shift not registered") << 1 << "O" << 4 << "12:00" << 1;
    }
    void visualizaOpTurno() {
        QFETCH(int, usaTurno);
        QFETCH(QString, tipoUsuario);
        QFETCH(int, turnoDoUsuario);
        QFETCH(QString, agora);
        QFETCH(int, visivel);
        addOrder(7);
        m_db->exec("UPDATE korva_pcp.linha_producao SET utiliza_turno_producao = :u", {{"u", usaTurno}});
        m_db->exec(
            "INSERT INTO korva_pcp.turno_producao (id_turno_producao, descricao, hora_inicio, hora_fim) "
            "VALUES (1, 'MANHÃ', '06:00', '14:00'), (2, 'NOITE', '22:00', '06:00'), (3, 'LIVRE', NULL, "
            "NULL)");
        // The flags turno1 to turno4 are set from turnoDoUsuario, so at most one is 1 and 0 sets
        // none.
        m_db->exec(
            "INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, "
            "usuario, "
            "tipo_usuario, turno1, turno2, turno3, turno4) VALUES (1, 1, 'teste', :tipo, :t1, :t2, :t3, :t4)",
            {{"tipo", tipoUsuario},
             {"t1", int(turnoDoUsuario == 1)},
             {"t2", int(turnoDoUsuario == 2)},
             {"t3", int(turnoDoUsuario == 3)},
             {"t4", int(turnoDoUsuario == 4)}});
        // relogio pins the clock the routine reads. Only the time of day changes between rows; the
        // date is fixed.
        Connections::setSessionValue(m_db->db(), "relogio", QStringLiteral("2026-12-15 %1:00").arg(agora));
        QCOMPARE(hostdb::visualizaOpTurno(m_db->db(), 7, 1, "I").toInt(), visivel);
        // The SQL count over the single order must equal visivel, with COALESCE treating a null
        // result as visible, just as the station's filter does.
        QCOMPARE(query("SELECT COUNT(*) FROM korva_pcp.tabela_pcp t "
                       "WHERE COALESCE(KORVA_PCP.pkg_linha_producao.visualizaOpTurno(t.id_tabela_pcp, "
                       "t.id_linha_producao, 'I'), 1) = 1")
                     .toInt(),
                 visivel);
    }

    void possuiFilhos_data() {
        QTest::addColumn<int>("conta");
        QTest::addColumn<QVariant>("filhos");
        // Account 2 names account 1 as its codigo_conta_pai, so account 1 has a child.
        QTest::newRow("synthetic account") << 1 << QVariant(1);
        QTest::newRow("account of the last level") << 2 << QVariant(0);
        QTest::newRow("account alone") << 3 << QVariant(0);
        // An account missing from the table gives null rather than 0.
        QTest::newRow("unknown account") << 9 << QVariant();
    }
    void possuiFilhos() {
        QFETCH(int, conta);
        QFETCH(QVariant, filhos);
        m_db->exec(
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
            "codigo_conta_pai) "
            "VALUES (1, 1, 311, 'CUSTOS', NULL), (2, 1, 31101, 'INSUMOS', 1), (3, 1, 411, 'RECEITAS', NULL)");
        const QVariant direct = hostdb::possuiFilhos(m_db->db(), conta);
        // Both checks are needed: toInt gives 0 for null, so the value comparison alone cannot
        // tell "unknown" from "no children".
        QCOMPARE(direct.isNull(), filhos.isNull());
        QCOMPARE(direct.toInt(), filhos.toInt());
        // The count is 1 only for a known account whose POSSUI_FILHOS is 0. An unknown account has
        // no row and counts 0, which matches filhos == 0 being false.
        QCOMPARE(query("SELECT COUNT(*) FROM korva_fis.conta_contabil WHERE codigo_conta_contabil = :c "
                       "AND KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0",
                       {{"c", conta}})
                     .toInt(),
                 int(filhos == QVariant(0)));
    }

    void hostSpellingsOfTheOtherFunctions() {
        m_db->exec("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('TESTE', 1)");
        // The only usuario_empresa row is for TESTE and company 1; TESTE is also the user the
        // trace checks below expect the session to carry.
        QCOMPARE(query("SELECT KORVA.PERMISSAO_EMPRESA(1)").toInt(), 1);
        // so_numero keeps only the digits: '12.345.678/0001-90' becomes '12345678000190'.
        QCOMPARE(query("SELECT korva.so_numero('12.345.678/0001-90')").toString(),
                 QStringLiteral("12345678000190"));
        // mensagem_erro hands back its argument unchanged.
        QCOMPARE(query("SELECT korva.pkg_erro.mensagem_erro('x')").toString(), QStringLiteral("x"));
        // Get_Empresa is written without parentheses, as the host writes it, and yields company 1.
        QCOMPARE(query("SELECT KORVA.PKG_KORVA.Get_Empresa").toInt(), 1);
    }

    // ---- package procedures ----

    void encerraOrdemProducao_data() {
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("itens");
        QTest::addColumn<bool>("encerra");
        // Every item in situacao C lets the order close.
        QTest::newRow("every item closed") << "A" << QStringList{"C", "C"} << true;
        QTest::newRow("an item still active") << "A" << QStringList{"C", "A"} << false;
        QTest::newRow("an item paused") << "A" << QStringList{"P", "C"} << false;
        // An empty situacao blocks closing just as an active or paused item does.
        QTest::newRow("an item without situation") << "A" << QStringList{"C", ""} << false;
        // An order with no items is not closed.
        QTest::newRow("order without items") << "A" << QStringList{} << false;
        QTest::newRow("inactive order") << "I" << QStringList{"C"} << false;
    }
    void encerraOrdemProducao() {
        QFETCH(QString, ordem);
        QFETCH(QStringList, itens);
        QFETCH(bool, encerra);
        addOrder(7, ordem);
        // One closed A period and one open S period. A successful close must end the open period
        // and record F.
        addPeriod(1, 7, "A", false);
        addPeriod(2, 7, "S", true);
        // Item ids start at 70 and products at 10, one per listed situacao.
        for (int i = 0; i < itens.size(); ++i)
            m_db->exec("INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, "
                       "sequencial_produto, situacao) "
                       "VALUES (:id, 7, :produto, :situacao)",
                       {{"id", 70 + i}, {"produto", 10 + i}, {"situacao", itens[i]}});
        // relogio fixes 15:30 as the closing time expected in data_encerramento.
        Connections::setSessionValue(m_db->db(), "relogio", QStringLiteral("2026-12-15 15:30:00"));
        QCOMPARE(hostdb::encerraOrdemProducao(m_db->db(), 7), encerra);
        // When the call returns false, nothing changes: situacao, data_encerramento, the open S
        // period and situacaoHistorico all stay as they were.
        QCOMPARE(m_db->scalar("SELECT situacao FROM korva_pcp.tabela_pcp WHERE id_tabela_pcp = 7").toString(),
                 encerra ? "C" : ordem);
        // A null data_encerramento converts to an invalid QDateTime, which is what a refused close
        // must compare equal to.
        QCOMPARE(toDateTime(m_db->scalar(
                     "SELECT data_encerramento FROM korva_pcp.tabela_pcp WHERE id_tabela_pcp = 7")),
                 encerra ? QDateTime(QDate(2026, 12, 15), QTime(15, 30)) : QDateTime());
        QCOMPARE(hostdb::situacaoHistorico(m_db->db(), 7).toString(), encerra ? "F" : "S");
        // A successful close leaves no period open; a refused one keeps the single open S period.
        QCOMPARE(count("SELECT COUNT(*) FROM korva_pcp.historico_horas_tabela_pcp WHERE data_fim IS NULL"),
                 encerra ? 0 : 1);
        // After a close the order is C and no longer A, and after a refusal nothing has changed,
        // so the second call returns false either way.
        QVERIFY(!hostdb::encerraOrdemProducao(m_db->db(), 7)); // a closed order stays as it is
    }

    void encerraOrdemProducaoJoinsTheCallersTransaction() {
        // The order defaults to situacao A and its one item is C, so the call itself succeeds.
        addOrder(7);
        m_db->exec("INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, "
                   "sequencial_produto, situacao) "
                   "VALUES (70, 7, 10, 'C')");
        {
            // Transaction is destroyed here without a commit, so the close rolls back with it.
            // This only holds if encerraOrdemProducao does not commit on its own.
            Transaction tx(m_db->db());
            QVERIFY(hostdb::encerraOrdemProducao(m_db->db(), 7));
        } // rolled back
        QCOMPARE(m_db->scalar("SELECT situacao FROM korva_pcp.tabela_pcp WHERE id_tabela_pcp = 7").toString(),
                 QStringLiteral("A"));
    }

    void estornaLoteEntrada() {
        m_db->exec("INSERT INTO korva_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES (3, "
                   "'PESO ERRADO')");
        // Both boxes sit on pallet 55 so that the check below can show that only the reversed box
        // leaves it.
        addBox(1, 1001, 55);
        addBox(2, 1002, 55);
        Connections::setSessionValue(m_db->db(), "relogio", QStringLiteral("2026-12-15 10:15:00"));
        // relogio was set just before, so data_estorno is expected at 10:15.
        hostdb::estornaLoteEntrada(m_db->db(), 1, 3);

        Query box(m_db->db());
        box.setSql("SELECT estorno, producao, id_pallet, id_motivo_estorno FROM korva_pcp.lote_entrada WHERE "
                   "id_lote_entrada = 1");
        box.exec();
        // The reversed box keeps its row: estorno goes to 1, producao to 0, the pallet link is
        // cleared and the reason id is stored.
        QVERIFY(box.next());
        QCOMPARE(box.value("estorno").toInt(), 1);
        QCOMPARE(box.value("producao").toInt(), 0);
        QVERIFY(box.value("id_pallet").isNull());
        QCOMPARE(box.value("id_motivo_estorno").toInt(), 3);
        // Box 2 keeps its place on pallet 55.
        QCOMPARE(count("SELECT COUNT(*) FROM korva_pcp.lote_entrada WHERE id_pallet = 55"), 1);

        // The trace keeps what the box row loses, namely the pallet, along with the box number,
        // the weight, the reason's id and descricao, the session user and the box's terminal as
        // estacao.
        Query trace(m_db->db());
        trace.setSql(
            "SELECT numero_caixa, peso, id_pallet, id_motivo_estorno, motivo, usuario, estacao, data_estorno "
            "FROM korva_pcp.lote_entrada_estornado WHERE id_lote_entrada = 1");
        trace.exec();
        QVERIFY(trace.next());
        QCOMPARE(trace.value("numero_caixa").toLongLong(), 1001);
        QCOMPARE(trace.value("peso").toDouble(), 12.345);
        QCOMPARE(trace.value("id_pallet").toInt(), 55);
        QCOMPARE(trace.value("id_motivo_estorno").toInt(), 3);
        QCOMPARE(trace.value("motivo").toString(), QStringLiteral("PESO ERRADO"));
        QCOMPARE(trace.value("usuario").toString(), QStringLiteral("TESTE"));
        QCOMPARE(trace.value("estacao").toString(), QStringLiteral("BALANCA-01"));
        QCOMPARE(toDateTime(trace.value("data_estorno")), QDateTime(QDate(2026, 12, 15), QTime(10, 15)));

        // Without a reason, and at a workstation the session names.
        Connections::setSessionValue(m_db->db(), "estacao", "BALANCA-02");
        hostdb::estornaLoteEntrada(m_db->db(), 2, QVariant());
        QCOMPARE(m_db->scalar("SELECT estorno FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 2").toInt(),
                 1);
        // The session's estacao takes the place of the box's nome_terminal BALANCA-01 in the
        // trace.
        QCOMPARE(
            m_db->scalar("SELECT estacao FROM korva_pcp.lote_entrada_estornado WHERE id_lote_entrada = 2")
                .toString(),
            QStringLiteral("BALANCA-02"));
        // A null reason leaves both reason columns of the trace null rather than refusing the
        // reversal.
        QCOMPARE(count("SELECT COUNT(*) FROM korva_pcp.lote_entrada_estornado WHERE id_lote_entrada = 2 "
                       "AND motivo IS NULL AND id_motivo_estorno IS NULL"),
                 1);
    }

    void estornaLoteEntradaRefuses_data() {
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QVariant>("motivo");
        QTest::addColumn<QString>("mensagem");
        // Box 9 has no row.
        QTest::newRow("unknown box") << 9 << QVariant(3) << "Registro de produção 9 não encontrado.";
        // Box 2 is marked reversed by the UPDATE below before the call.
        QTest::newRow("box already reversed")
            << 2 << QVariant(3) << "O registro de produção 2 já foi estornado.";
        // Reason 8 is not registered; only reason 3 is.
        QTest::newRow("unknown reason") << 1 << QVariant(8) << "Motivo de estorno 8 não cadastrado.";
    }
    void estornaLoteEntradaRefuses() {
        QFETCH(int, caixa);
        QFETCH(QVariant, motivo);
        QFETCH(QString, mensagem);
        m_db->exec("INSERT INTO korva_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES (3, "
                   "'PESO ERRADO')");
        addBox(1, 1001, 55);
        addBox(2, 1002);
        // This marks box 2 as reversed directly, without going through the routine, to set up the
        // "already reversed" row.
        m_db->exec("UPDATE korva_pcp.lote_entrada SET estorno = 1 WHERE id_lote_entrada = 2");
        // QFAIL runs only when no DbError is thrown; the message must match the expected text
        // exactly.
        try {
            hostdb::estornaLoteEntrada(m_db->db(), caixa, motivo);
            QFAIL("the reversal was accepted");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), mensagem);
        }
        // After any refusal, box 1 is still live on pallet 55 and no trace row exists, so a
        // refusal changes nothing.
        QCOMPARE(count("SELECT COUNT(*) FROM korva_pcp.lote_entrada WHERE estorno = 0 AND producao = 1 AND "
                       "id_pallet = 55"),
                 1);
        QCOMPARE(count("SELECT COUNT(*) FROM korva_pcp.lote_entrada_estornado"), 0);
    }

    // With the approval workflow on, a reversal only waits for approval: the box stays live, on its
    // pallet, with the reason aside; a second request for it is refused.
    void estornaLoteEntradaAwaitsApproval() {
        m_db->exec("INSERT INTO korva_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES (3, "
                   "'PESO ERRADO')");
        // With utiliza_wf_producao set to 1, the routine queues the request instead of reversing
        // the box.
        m_db->exec("INSERT INTO korva.config_korva (id_config, utiliza_wf_producao) VALUES (1, 1)");
        addBox(1, 1001, 55);
        Connections::setSessionValue(m_db->db(), "relogio", QStringLiteral("2026-12-15 10:15:00"));
        // The return value tells the caller which path was taken.
        QCOMPARE(hostdb::estornaLoteEntrada(m_db->db(), 1, 3),
                 hostdb::EstornoLoteEntrada::AguardandoAprovacao);
        // Only the reason id is written to the box; estorno, producao and the pallet stay as they
        // were.
        QCOMPARE(
            count("SELECT COUNT(*) FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 1 AND estorno = 0 "
                  "AND producao = 1 AND id_pallet = 55 AND id_motivo_estorno = 3"),
            1);
        QCOMPARE(count("SELECT COUNT(*) FROM korva_pcp.lote_entrada_estornado"), 0);
        // The pending row records reason, user, station and request time, and holds situacao P
        // while it waits.
        Query pendente(m_db->db());
        pendente.setSql("SELECT id_motivo_estorno, usuario, estacao, data_solicitacao, situacao "
                        "FROM korva_pcp.lote_entrada_estorno_pendente WHERE id_lote_entrada = 1");
        pendente.exec();
        QVERIFY(pendente.next());
        QCOMPARE(pendente.value("id_motivo_estorno").toInt(), 3);
        QCOMPARE(pendente.value("usuario").toString(), QStringLiteral("TESTE"));
        QCOMPARE(pendente.value("estacao").toString(), QStringLiteral("BALANCA-01"));
        QCOMPARE(toDateTime(pendente.value("data_solicitacao")),
                 QDateTime(QDate(2026, 12, 15), QTime(10, 15)));
        QCOMPARE(pendente.value("situacao").toString(), QStringLiteral("P"));
        // Box 1 already has a pending row, so a second request is refused with this message.
        try {
            hostdb::estornaLoteEntrada(m_db->db(), 1, 3);
            QFAIL("the box was sent for approval twice");
        } catch (const DbError& e) {
            QCOMPARE(e.message(),
                     QStringLiteral("O estorno do registro de produção 1 já aguarda aprovação."));
        }
        // The workflow switched off: the reversal is immediate again.
        m_db->exec("UPDATE korva.config_korva SET utiliza_wf_producao = 0");
        // Box 2 is new. Box 1's pending request stays, and only box 2 is reversed at once.
        addBox(2, 1002);
        QCOMPARE(hostdb::estornaLoteEntrada(m_db->db(), 2, 3), hostdb::EstornoLoteEntrada::Estornado);
    }

    void apagarProcessosFabricacao() {
        addBox(1, 1001);
        addBox(2, 1002);
        // Two rows point at box 1, one at box 2 and one at no box.
        m_db->exec("INSERT INTO korva_pcp.saida_producao_processos (id_saida_producao_processos, "
                   "id_processo, id_lote_entrada) "
                   "VALUES (1, 5, 1), (2, 6, 1), (3, 5, 2), (4, 5, NULL)");
        hostdb::apagarProcessosFabricacao(m_db->db(), 1);
        QCOMPARE(count("SELECT COUNT(*) FROM korva_pcp.saida_producao_processos WHERE id_lote_entrada = 1"),
                 0);
        // Only the rows of box 1 go; the row of box 2 and the row with a null box remain, which
        // makes 2.
        QCOMPARE(count("SELECT COUNT(*) FROM korva_pcp.saida_producao_processos"), 2);
        // With nothing left for box 1, a second call raises no error.
        hostdb::apagarProcessosFabricacao(m_db->db(), 1); // nothing left: no error
    }

    void undoneBoxLeavesATrace_data() {
        QTest::addColumn<bool>("cancelando");
        QTest::addColumn<QVariant>("motivo");
        // The cancel path passes its reason, and the trace is expected to carry it.
        QTest::newRow("label generator undoing a box") << true << QVariant("04-Falha na impressão");
        // A plain DELETE is expected to leave a trace as well, with an empty motivo.
        QTest::newRow("any other delete") << false << QVariant();
    }
    void undoneBoxLeavesATrace() {
        QFETCH(bool, cancelando);
        QFETCH(QVariant, motivo);
        addBox(1, 1001, 55);
        Connections::setSessionValue(m_db->db(), "relogio", QStringLiteral("2026-12-15 11:00:00"));
        if (cancelando) {
            // After the call the flag is down again, while motivoNaoImpressao still holds the
            // reason for the session.
            hostdb::cancelarImpressaoLoteEntrada(m_db->db(), 1, motivo.toString());
            QVERIFY(!hostdb::cancelandoImpressao(m_db->db()));
            QCOMPARE(hostdb::motivoNaoImpressao(m_db->db()), motivo.toString());
        } else {
            // Only the reason is set here and the flag stays down. The expected motivo is still
            // empty, so a stale reason must not reach the trace of a delete made outside the
            // cancel routine.
            hostdb::setMotivoNaoImpressao(m_db->db(), "stale reason of an earlier undo");
            m_db->exec("DELETE FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 1");
        }
        // Unlike a reversal, both paths remove the box row itself.
        QCOMPARE(count("SELECT COUNT(*) FROM korva_pcp.lote_entrada"), 0);
        Query trace(m_db->db());
        trace.setSql("SELECT numero_caixa, sequencial_produto, peso, id_pallet, motivo, usuario, estacao, "
                     "data_estorno "
                     "FROM korva_pcp.lote_entrada_estornado WHERE id_lote_entrada = 1");
        trace.exec();
        QVERIFY(trace.next());
        QCOMPARE(trace.value("numero_caixa").toLongLong(), 1001);
        QCOMPARE(trace.value("sequencial_produto").toInt(), 10);
        QCOMPARE(trace.value("peso").toDouble(), 12.345);
        QCOMPARE(trace.value("id_pallet").toInt(), 55);
        // For the plain delete, motivo is an invalid QVariant, so the trace's motivo must read as
        // empty.
        QCOMPARE(trace.value("motivo").toString(), motivo.toString());
        QCOMPARE(trace.value("usuario").toString(), QStringLiteral("TESTE"));
        QCOMPARE(trace.value("estacao").toString(), QStringLiteral("BALANCA-01"));
        QCOMPARE(toDateTime(trace.value("data_estorno")), QDateTime(QDate(2026, 12, 15), QTime(11, 0)));
        // Exactly one trace row is written per deleted box.
        QVERIFY(!trace.next());
    }

    void cancelingVariablesBelongToTheSession() {
        hostdb::setCancelandoImpressao(m_db->db(), true);
        hostdb::setMotivoNaoImpressao(m_db->db(), "05-erro");
        QVERIFY(hostdb::cancelandoImpressao(m_db->db()));
        // valorSessao reads the same value by its session name, v_motivo_nao_impressao.
        QCOMPARE(hostdb::valorSessao(m_db->db(), "v_motivo_nao_impressao").toString(),
                 QStringLiteral("05-erro"));
        // Seen through SQL, the flag reads back as the text "1".
        QCOMPARE(query("SELECT valor_sessao('v_cancelando_impressao')").toString(), QStringLiteral("1"));
        {
            // A second connection opened like the first sees the flag down and an empty reason, so
            // both values belong to one connection only.
            const QSqlDatabase other = Connections::openLike(m_db->name(), "korva_test_other");
            QVERIFY(!hostdb::cancelandoImpressao(other));
            QVERIFY(hostdb::motivoNaoImpressao(other).isEmpty());
        }
        // other has gone out of scope, so no QSqlDatabase handle to that connection is held when
        // it is closed.
        Connections::close("korva_test_other");
        // The flag is put down again, and the check below shows that setCancelandoImpressao clears
        // it as well as sets it.
        hostdb::setCancelandoImpressao(m_db->db(), false);
        QVERIFY(!hostdb::cancelandoImpressao(m_db->db()));
    }

    void failedUndoResetsTheFlag() {
        addBox(1, 1001);
        // A delete that fails (here: the trace table is gone) re-raises and leaves the flag down.
        m_db->exec("DROP TABLE korva_pcp.lote_entrada_estornado");
        QVERIFY_THROWS_EXCEPTION(DbError, hostdb::cancelarImpressaoLoteEntrada(m_db->db(), 1, "05-erro"));
        // Even on failure the flag is put back down, so later deletes in the session are not
        // treated as cancellations.
        QVERIFY(!hostdb::cancelandoImpressao(m_db->db()));
        // The box row survives the failed undo.
        QCOMPARE(count("SELECT COUNT(*) FROM korva_pcp.lote_entrada"), 1);
    }

    void alocarPallet_data() {
        QTest::addColumn<QVariant>("endereco");
        QTest::addColumn<QVariant>("camara");
        QTest::addColumn<int>("pallet");
        QTest::addColumn<QVariant>("camaraGravada");
        QTest::addColumn<QString>("erro");
        // A chamber passed in wins over chamber 7 of address 30.
        QTest::newRow("chamber given") << QVariant(30) << QVariant(9) << 5 << QVariant(9) << "";
        // With no chamber given, the address's own chamber 7 is written.
        QTest::newRow("chamber of the address") << QVariant(30) << QVariant() << 5 << QVariant(7) << "";
        // Address 31 has no chamber, so id_camara stays null.
        QTest::newRow("address without chamber") << QVariant(31) << QVariant() << 5 << QVariant() << "";
        // On any error, pallet 5 keeps no address, almoxarifado 1 and no chamber, as the checks
        // below expect.
        QTest::newRow("unknown address")
            << QVariant(99) << QVariant(9) << 5 << QVariant() << "Endereço de armazenagem 99 não cadastrado.";
        QTest::newRow("no address") << QVariant() << QVariant(9) << 5 << QVariant()
                                    << "Endereço de armazenagem não informado para o pallet 5.";
        QTest::newRow("unknown pallet")
            << QVariant(30) << QVariant(9) << 6 << QVariant() << "Pallet 6 não encontrado.";
    }
    void alocarPallet() {
        QFETCH(QVariant, endereco);
        QFETCH(QVariant, camara);
        QFETCH(int, pallet);
        QFETCH(QVariant, camaraGravada);
        QFETCH(QString, erro);
        m_db->exec("INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES "
                   "(3, 1, 'CAMARAS')");
        m_db->exec("INSERT INTO korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, "
                   "codigo_almoxarifado, descricao, id_camara) "
                   "VALUES (30, 3, 'RUA A', 7), (31, 3, 'DOCA', NULL)");
        // Pallet 5 starts in almoxarifado 1; a successful allocation moves it to 3, the
        // almoxarifado of the address.
        m_db->exec(
            "INSERT INTO korva_pcp.pallet (id_pallet, situacao, codigo_almoxarifado) VALUES (5, 'I', 1)");
        try {
            hostdb::alocarPallet(m_db->db(), pallet, endereco, camara);
            // If an error was expected but none was thrown, QVERIFY2 fails and prints the expected
            // message.
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
        } catch (const DbError& e) {
            QCOMPARE(e.message(), erro);
        }
        Query stored(m_db->db());
        stored.setSql("SELECT id_endereco_almoxarifado, codigo_almoxarifado, id_camara FROM korva_pcp.pallet "
                      "WHERE id_pallet = 5");
        stored.exec();
        QVERIFY(stored.next());
        // A null id_endereco_almoxarifado reads as 0 through toInt, which is what a refused
        // allocation must leave.
        QCOMPARE(stored.value("id_endereco_almoxarifado").toInt(), erro.isEmpty() ? endereco.toInt() : 0);
        QCOMPARE(stored.value("codigo_almoxarifado").toInt(), erro.isEmpty() ? 3 : 1);
        // Nullness is checked apart from the value, because null and 0 both read as 0.
        QCOMPARE(stored.value("id_camara").isNull(), camaraGravada.isNull());
        QCOMPARE(stored.value("id_camara").toInt(), camaraGravada.toInt());
    }

    void setarPortaSerialBalanca_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<QString>("erro");
        // Spaces around the port are trimmed before it is stored.
        QTest::newRow("port found") << 1 << " /dev/ttyUSB1 "
                                    << "/dev/ttyUSB1"
                                    << "";
        // A port of only spaces counts as missing and is refused; COM3 stays.
        QTest::newRow("empty port") << 1 << "  "
                                    << "COM3"
                                    << "Porta serial não informada para a balança 1.";
        // Item 2 has no row under the station's parameters, so it is refused.
        QTest::newRow("unknown scale") << 2 << "COM4"
                                       << "COM3"
                                       << "Balança 2 não cadastrada nos parâmetros da estação.";
    }
    void setarPortaSerialBalanca() {
        QFETCH(int, item);
        QFETCH(QString, porta);
        QFETCH(QString, gravada);
        QFETCH(QString, erro);
        m_db->exec("INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) "
                   "VALUES (1, 1, 'BALANCA-01')");
        m_db->exec("INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, "
                   "id_parametro_balanca, porta) "
                   "VALUES (1, 1, 'COM3')");
        try {
            hostdb::setarPortaSerialBalanca(m_db->db(), item, porta);
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
        } catch (const DbError& e) {
            QCOMPARE(e.message(), erro);
        }
        // On refusal, the stored port is still the seeded COM3.
        QCOMPARE(
            m_db->scalar(
                    "SELECT porta FROM korva_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 1")
                .toString(),
            gravada);
    }

    void inserirLog_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("resolvePendencia");
        QTest::addColumn<QVariant>("chaveNumero");
        QTest::addColumn<QVariant>("chaveTexto");
        // Settled entries point at the new entry through id_resolve_integracao and have
        // resolve_integracao set to 1.
        QTest::addColumn<int>("liquidadas"); // earlier pending entries of the same data settled by this one
        QTest::addColumn<QString>("comoFicam"); // what the settled entries then read
        // A successful send settles 901 and 902, the two pending entries of key 1234 for resource
        // 1, and marks them Resolvido. 904 has another key, 905 another resource, and 906 is
        // already settled.
        QTest::newRow("purchase order sent")
            << "1234"
            << "Executada" << 0 << QVariant(1234) << QVariant() << 2 << "Resolvido";
        QTest::newRow("re-run succeeded")
            << "1234"
            << "Resolvido" << 0 << QVariant(1234) << QVariant() << 2 << "Resolvido";
        // A failure without resolvePendencia settles nothing.
        QTest::newRow("failed again") << "1234"
                                      << "Falha na Execução" << 0 << QVariant(1234) << QVariant() << 0 << "";
        // With resolvePendencia set, even a failure settles the same two entries, but marks them
        // Substituído.
        QTest::newRow("re-run failed, told to settle")
            << "1234"
            << "Falha na Execução" << 1 << QVariant(1234) << QVariant() << 2 << "Substituído";
        QTest::newRow("offline, told to settle")
            << "1234"
            << "Offline" << 1 << QVariant(1234) << QVariant() << 2 << "Substituído";
        // A date key goes to chave_caracter and settles only 903, the one pending entry that has
        // that text key.
        QTest::newRow("slaughter date")
            << "15/12/2026"
            << "Executada" << 0 << QVariant() << QVariant("15/12/2026") << 1 << "Resolvido";
        // This key is stored as text rather than as a number. No pending entry has it, so nothing
        // is settled.
        QTest::newRow("key too long for a number")
            << "12345678901"
            << "Executada" << 0 << QVariant() << QVariant("12345678901") << 0 << "";
    }
    void inserirLog() {
        QFETCH(QString, chave);
        QFETCH(QString, situacao);
        QFETCH(int, resolvePendencia);
        QFETCH(QVariant, chaveNumero);
        QFETCH(QVariant, chaveTexto);
        QFETCH(int, liquidadas);
        QFETCH(QString, comoFicam);
        m_db->exec(
            "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome) VALUES (1, 'BRIVANTAAPI')");
        m_db->exec("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                   "nome_recurso) "
                   "VALUES (1, 1, 'Recebimento'), (2, 1, 'EscalaAbate')");
        // Earlier entries: two pending of purchase order 1234, one pending of the date, one of another
        // order, one of another resource, one already settled.
        m_db->exec("INSERT INTO korva_mat.integracao_log (id_integracao_log, id_integracao_recurso, "
                   "identificador, chave, "
                   "chave_caracter, situacao, resolve_integracao) VALUES "
                   "(901, 1, 'RECEBIMENTO', 1234, NULL, 'Offline', 0), (902, 1, 'RECEBIMENTO', 1234, NULL, "
                   "'Falha na Execução', 0), "
                   "(903, 1, 'RECEBIMENTO', NULL, '15/12/2026', 'Offline', 0), (904, 1, 'RECEBIMENTO', 4321, "
                   "NULL, 'Offline', 0), "
                   "(905, 2, 'RECEBIMENTO', 1234, NULL, 'Offline', 0), (906, 1, 'RECEBIMENTO', 1234, NULL, "
                   "'Resolvido', 1)");
        Connections::setSessionValue(m_db->db(), "relogio", QStringLiteral("2026-12-15 09:08:07"));
        // resolvePendencia only decides whether earlier entries are settled; the new entry is
        // still expected to have resolve_integracao 0.
        const qint64 id = hostdb::inserirLog(m_db->db(), {.idIntegracaoRecurso = 1,
                                                          .identificador = "RECEBIMENTO",
                                                          .chave = chave,
                                                          .situacao = situacao,
                                                          .jsonEnvio = "{\"cnpj\":[]}",
                                                          .jsonRetorno = "{\"result\":1}",
                                                          .mensagemRetorno = "ok",
                                                          .resolvePendencia = resolvePendencia,
                                                          .idBrivantaApiContingencia = QVariant()});
        Query entry(m_db->db());
        entry.setSql("SELECT * FROM korva_mat.integracao_log WHERE id_integracao_log = :id");
        entry.bind("id", id);
        entry.exec();
        QVERIFY(entry.next());
        // timestamp_log is text in day/month/year order, and data_log is the same instant taken
        // from relogio as a date-time.
        QCOMPARE(entry.value("timestamp_log").toString(), QStringLiteral("15/12/2026 09:08:07"));
        QCOMPARE(toDateTime(entry.value("data_log")), QDateTime(QDate(2026, 12, 15), QTime(9, 8, 7)));
        // Nullness is checked apart from the value, because toLongLong reads a null key as 0.
        QCOMPARE(entry.value("chave").isNull(), chaveNumero.isNull());
        QCOMPARE(entry.value("chave").toLongLong(), chaveNumero.toLongLong());
        QCOMPARE(entry.value("chave_caracter").toString(), chaveTexto.toString());
        QCOMPARE(entry.value("situacao").toString(), situacao);
        QCOMPARE(entry.value("json_envio").toString(), QStringLiteral("{\"cnpj\":[]}"));
        QCOMPARE(entry.value("json_retorno").toString(), QStringLiteral("{\"result\":1}"));
        QCOMPARE(entry.value("mensagem_retorno").toString(), QStringLiteral("ok"));
        QCOMPARE(entry.value("resolve_integracao").toInt(), 0);
        // A null contingency id reads as 0 through toInt.
        QCOMPARE(entry.value("id_brivantaapi_contingencia").toInt(), 0);
        QCOMPARE(count(QStringLiteral(
                           "SELECT COUNT(*) FROM korva_mat.integracao_log WHERE id_resolve_integracao = %1 "
                           "AND resolve_integracao = 1")
                           .arg(id)),
                 liquidadas);
        // When nothing is settled, comoFicam is empty and the count is 0, so this check agrees
        // with the one above.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE "
                                      "id_resolve_integracao = %1 AND situacao = '%2'")
                           .arg(id)
                           .arg(comoFicam)),
                 liquidadas);
        // What stays pending is what the contingency form lists.
        QCOMPARE(count("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE id_integracao_log > 900 "
                       "AND (upper(situacao) LIKE '%OFFLINE%' OR upper(situacao) LIKE '%FALHA%')"),
                 5 - liquidadas);
    }

    void inserirLogKeepsTheContingencyPeriod() {
        m_db->exec(
            "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome) VALUES (1, 'BRIVANTAAPI')");
        m_db->exec("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                   "nome_recurso) "
                   "VALUES (1, 1, 'Recebimento')");
        hostdb::IntegracaoLogEntrada offline;
        // Only the fields this test needs are set; the rest keep their default values.
        offline.idIntegracaoRecurso = 1.0;
        offline.chave = "7";
        offline.situacao = "Offline";
        offline.idBrivantaApiContingencia = 12.0;
        // The same Offline entry is inserted twice; the second gets a larger id and does not
        // replace the first.
        const qint64 first = hostdb::inserirLog(m_db->db(), offline);
        const qint64 second = hostdb::inserirLog(m_db->db(), offline);
        QVERIFY(second > first);
        // Both entries keep contingency id 12 and stay Offline, since neither one settles the
        // other.
        QCOMPARE(count("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE id_brivantaapi_contingencia = 12 "
                       "AND situacao = 'Offline'"),
                 2);
    }
};

// The host's spellings of its functions in the SQL text become the bare names both engines know; table
// names, the package variables and unknown routines are left as written.
class TestHostSpellings : public QObject {
    Q_OBJECT

private slots:
    void rewrite_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("adapted");
        // The schema and package qualifiers are dropped, and the function keeps its lower-case
        // name.
        QTest::newRow("package function")
            << "WHERE KORVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.situacao_tabela_pcp(t.id) = 'Iniciada'"
            << "WHERE situacao_tabela_pcp(t.id) = 'Iniciada'";
        // The function's mixed case is kept, and nvl around it is left as written.
        QTest::newRow("shift function keeps its case")
            << "nvl(KORVA_PCP.pkg_linha_producao.visualizaOpTurno(o, l, 'I'),1)"
            << "nvl(visualizaOpTurno(o, l, 'I'),1)";
        // The space before the parenthesis goes along with the schema.
        QTest::newRow("schema function")
            << "korva_ven.peso_bruto_produto (p.sequencial_produto, 0, :p_qtd_pc, 1, 0)"
            << "peso_bruto_produto(p.sequencial_produto, 0, :p_qtd_pc, 1, 0)";
        // Get_Empresa, written without parentheses, becomes the call empresa_atual().
        QTest::newRow("current company") << "WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA"
                                         << "WHERE CODIGO_EMPRESA = empresa_atual()";
        // A table whose name starts with pkg_ stays qualified, and a bare function name is left
        // alone.
        QTest::newRow("tables stay")
            << "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada) SELECT so_numero(x) FROM korva_pcp.pkg_t"
            << "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada) SELECT so_numero(x) FROM "
               "korva_pcp.pkg_t";
        // A package variable is not a function call and is left untouched, assignment included.
        QTest::newRow("package variable stays") << "korva_pcp.pkg_lote_entrada.v_cancelando_impressao := 1"
                                                << "korva_pcp.pkg_lote_entrada.v_cancelando_impressao := 1";
    }
    // Both engines must produce identical text for every row.
    void rewrite() {
        QFETCH(QString, sql);
        QFETCH(QString, adapted);
        QCOMPARE(adaptSql(sql, Engine::SQLite), adapted);
        QCOMPARE(adaptSql(sql, Engine::PostgreSQL), adapted);
    }
};

// Both Q_OBJECT classes are declared in this .cpp file, which is why the matching moc file is
// included at the end.
KORVA_TEST_CLASS(TestProductionRoutines);
KORVA_TEST_CLASS(TestHostSpellings);
#include "test_ProductionRoutines.moc"
