/*
 * Builds the fixture for label printing tests. SemServidorDeImpressao points CUPS_SERVER at a
 * socket path inside its own temporary folder and restores the previous value when it goes away.
 * AmbienteEtiqueta owns a test database, a temporary folder and the workstation environment
 * variables. It seeds production lines, a box table, one printer settings row and triggers that
 * log every update of a layout. Its helpers add layouts and fields, build a label request for box
 * 000123, print it through TImpressaoLayoutEtiqueta and read back the file that LPT1 is mapped to.
 */
#include "AmbienteEtiqueta.h"

#include "labels/ImpressaoLayoutEtiqueta.h"

#include <hostdb/Installer.h>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

using korva::test::TestDatabase;

// Saves both the old value and whether it was set, because the destructor must restore one or
// unset the other.
SemServidorDeImpressao::SemServidorDeImpressao()
    : m_anterior(qgetenv("CUPS_SERVER")), m_havia(qEnvironmentVariableIsSet("CUPS_SERVER")) {
    // m_pasta is constructed before this body runs, so the path is valid; nothing here creates a
    // file at it.
    qputenv("CUPS_SERVER", QFile::encodeName(m_pasta.filePath("cups.sock")));
}

SemServidorDeImpressao::~SemServidorDeImpressao() {
    if (m_havia)
        qputenv("CUPS_SERVER", m_anterior);
    else
        qunsetenv("CUPS_SERVER");
}

// Saves TMPDIR before pointing it at the fixture folder, so the destructor can put it back.
AmbienteEtiqueta::AmbienteEtiqueta() : m_db(std::make_unique<TestDatabase>()) {
    m_tmpdirAnterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    // The settings row below names the station in upper case, ESTACAO01.
    qputenv("ClientName", "estacao01");
    qputenv("KORVA_WORKSTATION_SETTINGS", QFile::encodeName(m_tmp.filePath("estacao.ini")));
    // Writes the settings file for the first time, so anything printed to LPT1 lands in porta.prn,
    // where ler() can read it.
    mapearPorta("LPT1", "file:" + arquivoPorta());

    // The production line table belongs to the line setup; the label parameters only read its company.
    korva::platform::hostdb::runScript(m_db->db(),
                                       QStringLiteral("CREATE TABLE IF NOT EXISTS korva_pcp.linha_producao "
                                                      "(id_linha_producao INTEGER NOT NULL PRIMARY KEY, "
                                                      "codigo_empresa INTEGER, codigo_fabrica TEXT);"));
    m_db->exec("INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa) VALUES (10, 1)");
    m_db->exec("INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa) VALUES (11, NULL)");
    korva::platform::hostdb::runScript(
        m_db->db(),
        QStringLiteral("CREATE TABLE korva_pcp.teste_caixa (numero_caixa TEXT, lote INTEGER, peso NUMERIC, "
                       "data_producao TIMESTAMP, nome TEXT, nome_hex TEXT, foto BLOB);"));
    // Three boxes of lot 7; the first matches the request built by etiqueta(). Weights and dates
    // are converted before binding so the driver receives typed values.
    const char* caixas[][4] = {{"000123", "12.5", "2024-03-05 00:00:00", "Ação"},
                               {"000124", "8.25", "2024-03-05 00:00:00", "Coxão"},
                               {"000125", "10", "2024-03-06 00:00:00", "Picanha"}};
    for (const auto& c : caixas) {
        m_db->exec(
            "INSERT INTO korva_pcp.teste_caixa (numero_caixa, lote, peso, data_producao, nome, nome_hex) "
            "VALUES (:c, 7, :p, :d, :n, :h)",
            {{"c", c[0]},
             {"p", QString(c[1]).toDouble()},
             {"d", QDateTime::fromString(c[2], "yyyy-MM-dd HH:mm:ss")},
             {"n", QString::fromUtf8(c[3])},
             {"h", QString("4100E700")}});
    }
    // Starts every test with one settings row at resolution "1".
    definirResolucao("1");

    // Every recorded use of a layout leaves a row.
    if (TestDatabase::isPostgres()) {
        executar("CREATE TABLE korva_ven.teste_uso_layout (id_layout_exp NUMERIC)");
        // Each updated layout_exp row inserts its id, so usosDoLayout counts updates per layout.
        executar(
            "CREATE FUNCTION korva_ven.teste_conta_uso() RETURNS trigger LANGUAGE plpgsql AS "
            "$$BEGIN INSERT INTO korva_ven.teste_uso_layout VALUES (NEW.id_layout_exp); RETURN NEW; END$$");
        executar("CREATE TRIGGER teste_conta_uso AFTER UPDATE ON korva_ven.layout_exp FOR EACH ROW "
                 "EXECUTE FUNCTION korva_ven.teste_conta_uso()");
    } else {
        executar("CREATE TEMP TABLE teste_uso_layout (id_layout_exp NUMERIC)");
        executar("CREATE TEMP TRIGGER teste_conta_uso AFTER UPDATE ON korva_ven.layout_exp BEGIN "
                 "INSERT INTO teste_uso_layout VALUES (NEW.id_layout_exp); END");
    }
}

// qFatal aborts the whole test process, so a broken fixture statement cannot let a test run half
// set up.
void AmbienteEtiqueta::executar(const QString& sql) const {
    QSqlQuery q(m_db->db());
    if (!q.exec(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

int AmbienteEtiqueta::usosDoLayout(int idLayout) const {
    // The name must match where the constructor created the table; the TEMP table is unqualified.
    const QString tabela = TestDatabase::isPostgres() ? "korva_ven.teste_uso_layout" : "teste_uso_layout";
    return m_db->scalar("SELECT COUNT(*) FROM " + tabela + " WHERE id_layout_exp = :id", {{"id", idLayout}})
        .toInt();
}

// A BEFORE UPDATE trigger that raises makes every later update of layout_exp fail, so the counting
// trigger never fires either.
void AmbienteEtiqueta::recusarRegistroDeUso() {
    if (TestDatabase::isPostgres()) {
        executar("CREATE FUNCTION korva_ven.teste_recusa_uso() RETURNS trigger LANGUAGE plpgsql AS "
                 "$$BEGIN RAISE EXCEPTION 'uso recusado'; END$$");
        executar("CREATE TRIGGER teste_recusa_uso BEFORE UPDATE ON korva_ven.layout_exp FOR EACH ROW "
                 "EXECUTE FUNCTION korva_ven.teste_recusa_uso()");
    } else {
        executar("CREATE TEMP TRIGGER teste_recusa_uso BEFORE UPDATE ON korva_ven.layout_exp BEGIN "
                 "SELECT RAISE(ABORT, 'uso recusado'); END");
    }
}

AmbienteEtiqueta::~AmbienteEtiqueta() {
    // The database goes first, then the environment. An empty saved TMPDIR is treated as unset.
    m_db.reset();
    if (m_tmpdirAnterior.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_tmpdirAnterior);
    // These two are removed rather than restored.
    qunsetenv("ClientName");
    qunsetenv("KORVA_WORKSTATION_SETTINGS");
}

// Each call appends and rewrites the whole file, so earlier mappings stay. After a later
// mapearPorta("LPT2", "x") the file holds [ports], the LPT1 line, then "LPT2 = x".
void AmbienteEtiqueta::mapearPorta(const QString& porta, const QString& destino) {
    m_mapa << porta + " = " + destino;
    QFile f(m_tmp.filePath("estacao.ini"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(("[ports]\n" + m_mapa.join('\n') + "\n").toUtf8());
}

// Deleting first keeps at most one row. Only a null QString leaves the table empty; an empty but
// non-null text still inserts a row with an empty resolution.
void AmbienteEtiqueta::definirResolucao(const QString& resolucao) {
    m_db->exec("DELETE FROM korva_pcp.parametro_balanca");
    if (resolucao.isNull())
        return;
    m_db->exec("INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, "
               "porta_impressora_1, resolucao_impressora_zebra) VALUES (5, 1, 'ESTACAO01', 'LPT1', :r)",
               {{"r", resolucao}});
}

// The description is "CAIXA <id>" and the flags are stored as 1/0; the layout texts for each
// resolution default to empty.
void AmbienteEtiqueta::inserirLayout(int id, const QString& sql, bool modelo, bool ativo,
                                     const QString& zpl203, const QString& zpl300, const QString& zpl600) {
    m_db->exec("INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, "
               "layout_etiqueta, "
               "layout_etiqueta_300dpi, layout_etiqueta_600dpi) VALUES (:id, :d, :s, :a, :n, :z1, :z2, :z3)",
               {{"id", id},
                {"d", QString("CAIXA %1").arg(id)},
                {"s", sql},
                {"a", ativo ? 1 : 0},
                {"n", modelo ? 1 : 0},
                {"z1", zpl203},
                {"z2", zpl300},
                {"z3", zpl600}});
}

void AmbienteEtiqueta::inserirCampo(int idLayout, int ordemRegistro, bool fixo, int ordemCampo,
                                    const QString& tipo, const QVariant& formato, const QVariant& tamanho,
                                    const QString& conteudo, bool aparar) {
    // Ids derive from the layout: layout 3, record 1, field 2 give record 301 and field 30102. The
    // record is inserted only by the first field, so later fields keep its fixo flag.
    const int registro = idLayout * 100 + ordemRegistro;
    if (m_db->scalar("SELECT COUNT(*) FROM korva_ven.layout_exp_registro WHERE id_layout_exp_registro = :r",
                     {{"r", registro}})
            .toInt() == 0)
        m_db->exec(
            "INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) "
            "VALUES (:r, :l, :o, :f)",
            {{"r", registro}, {"l", idLayout}, {"o", ordemRegistro}, {"f", fixo ? 1 : 0}});
    m_db->exec(
        "INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, "
        "formato, tamanho, conteudo, elimina_espaco_vazio) VALUES (:id, :r, :o, :t, :f, :tam, :c, :e)",
        {{"id", registro * 100 + ordemCampo},
         {"r", registro},
         {"o", ordemCampo},
         {"t", tipo},
         {"f", formato},
         {"tam", tamanho},
         {"c", conteudo},
         {"e", aparar ? 1 : 0}});
}

TEtiqueta AmbienteEtiqueta::etiqueta(int idLayout) const {
    TEtiqueta e;
    e.numeroCaixa = "000123";
    e.numeroLote = 7;
    e.pesoLiquido = 12.5;
    e.idLinhaProducao = 10;
    e.codigoEmpresa = 1;
    e.dataProducao = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    e.portaImpressora = "LPT1";
    e.idLayoutImpressao = idLayout;
    return e;
}

QByteArray AmbienteEtiqueta::ler(const QString& arquivo) {
    QFile f(arquivo);
    // A missing or unreadable file gives an empty array, so "nothing printed" reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool AmbienteEtiqueta::imprimir(const TEtiqueta& etiqueta, GeradorGravador& gerador) {
    // Prints on the connection named "Data_Base", reporting messages and undo reasons to the
    // recorder.
    TImpressaoLayoutEtiqueta impressao(etiqueta, "Data_Base", gerador);
    return impressao.imprimirLayoutEtiqueta(false);
}
