/*
 * Builds a label-generator test scenario and tears it down. Environment variables point the
 * workstation settings and temporary files into a private folder, LPT1 is mapped to the in-test
 * TCP printer, and modal dialogs are captured by a UiSeam script that also records each message's
 * font size. The database is seeded with one line, lot, order, item, product and two layouts.
 * Helpers then run requests, read back messages, count kept and undone boxes, and add triggers
 * that make chosen writes fail.
 */
#include "CenarioGerador.h"

#include "labels/U_GeraEtiquetaProducao.h"
#include "core/U_MensagemPadrao.h"

#include <QFile>
#include <QLabel>

using korva::test::TestDatabase;

CenarioGerador::CenarioGerador()
    : m_db(std::make_unique<TestDatabase>()), m_impressora(std::make_unique<ImpressoraTeste>()) {
    // These variables are set before the first request reads them; mapearLpt1 then writes the
    // settings file that KORVA_WORKSTATION_SETTINGS names.
    qputenv("ClientName", "estacao01");
    qputenv("KORVA_WORKSTATION_SETTINGS", QFile::encodeName(m_tmp.filePath("estacao.ini")));
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    mapearLpt1(QStringLiteral("tcp://127.0.0.1:%1").arg(m_impressora->porta()));

    // Adds exactly one size per modal dialog, 0 for any dialog that is not a TF_MensagemPadrao, so
    // mensagens() can pair sizes with shown texts by position.
    m_script.onModal = [this](QDialog& form) {
        if (auto* m = qobject_cast<korva::TF_MensagemPadrao*>(&form))
            m_tamanhos.append(m->lblMsg->font().pointSize());
        else
            m_tamanhos.append(0);
    };
    // The guard keeps the script installed while the scenario lives; the destructor drops it
    // before the printer and the database.
    m_guarda = std::make_unique<korva::platform::UiSeam::ScriptGuard>(m_script);

    TestDatabase& db = *m_db;
    db.exec("INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, codigo_fabrica, "
            "tipo_processo) "
            "VALUES (10, 1, '7', 'D')");
    db.exec("INSERT INTO korva_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, "
            "imprime_empresa) "
            "VALUES (1, NULL, 0)");
    // Layout 2's query selects only the box number; layout 1's inline query also selects :PESO for
    // its weight field.
    const QString sql = QStringLiteral("SELECT CAST(:NUMERO_CAIXA AS VARCHAR(30)) AS caixa");
    db.exec("INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, "
            "layout_etiqueta) "
            "VALUES (1, 'CAIXA', :s, 1, 1, '^XA^FD<<CAIXA>>^FS^FO10,60^FD<<PESO>> kg^FS^XZ')",
            {{"s", QStringLiteral("SELECT CAST(:NUMERO_CAIXA AS VARCHAR(30)) AS caixa, :PESO AS peso")}});
    db.exec("INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, "
            "layout_etiqueta) "
            "VALUES (2, 'SEGUNDA', :s, 1, 1, '^XA^FDSEC<<CAIXA>>^FS^XZ')",
            {{"s", sql}});
    db.exec("INSERT INTO korva_mat.material (codigo_material, descricao, id_layout_exp) VALUES (500, "
            "'CORTE', 1)");
    db.exec("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
            "codigo_unidade_medida) VALUES (100, 1010, 'PICANHA', 500, 'KG')");
    db.exec("INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, situacao, "
            "origem) "
            "VALUES (50, 1, 10, 'A', 'P')");
    db.exec("INSERT INTO korva_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, "
            "situacao) "
            "VALUES (1, 50, 'A')");
    db.exec("INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "situacao, "
            "quantidade_produzir, tipo_unidade_medida) VALUES (60, 50, 100, 'A', 1000, 'P')");
    db.exec("INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, operacao) "
            "VALUES (70, 1, 7, 'PR')");
}

CenarioGerador::~CenarioGerador() {
    // The label thread's connection goes before the database does.
    TGeraEtiquetaTesteira::encerrarGeradores();
    // The guard, printer and database are released in this order, after the generator threads, and
    // only then is the environment cleared.
    m_guarda.reset();
    m_impressora.reset();
    m_db.reset();
    qunsetenv("ClientName");
    qunsetenv("KORVA_WORKSTATION_SETTINGS");
    qunsetenv("TMPDIR");
}

void CenarioGerador::mapearLpt1(const QString& destino) {
    QFile f(m_tmp.filePath("estacao.ini"));
    // Truncate makes each remapping replace the whole file, so only the latest LPT1 target is ever
    // in effect.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(("[printers]\nLPT1=\"" + destino + "\"\n[printing]\ntcp_timeout=5\n").toUtf8());
}

TEtiqueta CenarioGerador::etiqueta() const {
    TEtiqueta e;
    e.geraLoteEntrada = true;
    e.validaTesteira = true;
    e.imprimeTesteira = true;
    e.qtdEtiquetas = 1;
    e.origemProcessoLinha = QStringLiteral("D");
    e.operacaoProcessoTela = QStringLiteral("PR");
    e.sequencialProduto = 100;
    e.codigoProduto = QStringLiteral("1010");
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
    e.numeroLote = 7;
    e.idParametroLote = 70;
    e.tipoEmbalagem = 1;
    e.idTabelaPcp = 50;
    e.idItemTabelaPcp = 60;
    e.idLinhaProducao = 10;
    e.nomeTerminal = QStringLiteral("ESTACAO01");
    e.idLayoutImpressao = 1;
    e.tipoPrateleira = QStringLiteral("P");
    return e;
}

// Waits at most 30000 ms. `final` is written only when the request ended in time.
bool CenarioGerador::executar(const TEtiqueta& etiqueta, TEtiqueta* final) {
    const TGeraEtiquetaTesteiraPtr gerador = TGeraEtiquetaTesteira::CriarEtq(etiqueta, false);
    if (!gerador->aguardarTermino(30000))
        return false;
    if (final)
        *final = gerador->etiquetaFinal();
    return true;
}

// Sound and beep entries carry no text; each one marks the message before it. With shown = [A,
// sound, B], this gives A with som true and B with som false. A sound before any message is
// dropped. value() yields size 0 when fewer sizes were recorded than texts.
QList<CenarioGerador::Mensagem> CenarioGerador::mensagens() const {
    QList<Mensagem> lista;
    int formulario = 0;
    for (const auto& s : m_script.shown) {
        if (s.kind == QLatin1String("sound") || s.kind == QLatin1String("beep")) {
            if (!lista.isEmpty())
                lista.last().som = true;
            continue;
        }
        lista.append({s.text, m_tamanhos.value(formulario++), false});
    }
    return lista;
}

int CenarioGerador::caixas() const {
    return m_db->scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada").toInt();
}

// On SQLite any trigger in korva_pcp counts, including one added by falharEm.
bool CenarioGerador::registraEstornos() const {
    const QString sql =
        TestDatabase::isPostgres()
            ? QStringLiteral("SELECT COUNT(*) FROM pg_trigger WHERE tgname = 'lote_entrada_exclusao'")
            : QStringLiteral("SELECT COUNT(*) FROM korva_pcp.sqlite_master WHERE type = 'trigger'");
    return m_db->scalar(sql).toInt() > 0;
}

// `motivo` becomes a LIKE prefix, so a % or _ inside it also acts as a wildcard.
int CenarioGerador::desfeitas(const QString& motivo) const {
    return m_db
        ->scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada_estornado WHERE motivo LIKE :m",
                 {{"m", motivo + "%"}})
        .toInt();
}

// `tabela` and `momento` are spliced into the DDL as given. The trigger name is derived from the
// table, so a second call on the same table collides: Postgres CREATE TRIGGER fails, and so does
// SQLite's.
void CenarioGerador::falharEm(const QString& tabela, const QString& momento) {
    TestDatabase& db = *m_db;
    const QString gatilho = "teste_falha_" + tabela;
    if (TestDatabase::isPostgres()) {
        db.exec("CREATE OR REPLACE FUNCTION korva_pcp.teste_falha() RETURNS trigger LANGUAGE plpgsql AS "
                "$$ BEGIN RAISE EXCEPTION 'falha de teste'; END $$");
        // A deferred constraint trigger lets the insert itself succeed and raises only at commit,
        // after the rows were written.
        if (momento == QLatin1String("COMMIT"))
            db.exec("CREATE CONSTRAINT TRIGGER " + gatilho + " AFTER INSERT ON korva_pcp." + tabela +
                    " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION korva_pcp.teste_falha()");
        else
            db.exec("CREATE TRIGGER " + gatilho + " " + momento + " ON korva_pcp." + tabela +
                    " FOR EACH ROW EXECUTE FUNCTION korva_pcp.teste_falha()");
        return;
    }
    // The child row points at id -1, which teste_pai never holds. The deferred foreign key
    // therefore fails only when the transaction commits.
    if (momento == QLatin1String("COMMIT")) {
        // A foreign key checked only at the commit, broken by every row the table gets.
        db.exec("CREATE TABLE korva_pcp.teste_pai (id INTEGER PRIMARY KEY)");
        db.exec("CREATE TABLE korva_pcp.teste_filho (id_pai INTEGER REFERENCES teste_pai (id) "
                "DEFERRABLE INITIALLY DEFERRED)");
        db.exec("CREATE TRIGGER korva_pcp." + gatilho + " AFTER INSERT ON " + tabela +
                " BEGIN INSERT INTO teste_filho (id_pai) VALUES (-1); END");
        return;
    }
    // On SQLite the trigger name carries the schema while the table stays bare, because a trigger
    // lives in its table's schema.
    db.exec("CREATE TRIGGER korva_pcp." + gatilho + " " + momento + " ON " + tabela +
            " BEGIN SELECT RAISE(ABORT, 'falha de teste'); END");
}
