/*
 * Builds the bench the line-setup tests run on: a fresh TestDatabase seeded with the lookup rows,
 * a UiSeam script whose modal hook runs a test-registered body for each dialog by its objectName,
 * the shared lookup dialogs and a rights row for user TESTE. Tests register bodies with aoAbrir or
 * escolheNaPesquisa and queue answers with responde before the click that opens a form. Afterwards
 * they read back the texts the script recorded and query the database through conta, valor and
 * linhaGravada. The destructor releases the list form, the lookup dialogs, the guard, the script
 * and the database in that order.
 */
#include "LinhasTeste.h"

#include "forms/base/C_PesquisaGlobal5.h"

#include <db/CachedDataSet.h>
#include <db/Query.h>
#include <hostdb/Routines.h>

#include <QLineEdit>
#include <QSqlRecord>

namespace korva::test {

using platform::Query;

namespace {

// The rows the line setup looks codes up in.
const char* kCadastros[] = {
    "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'Outra Empresa')",
    "INSERT INTO korva.config_korva (id_config, utiliza_ctb_custo) VALUES (1, 1)",
    "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('TESTE', 1)",
    "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, ativo) VALUES "
    "(10, 1, 'Almox Produção', 1), (11, 1, 'Almox Insumos', 1), (20, 2, 'Almox Outra', 1)",
    "INSERT INTO korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao) "
    "VALUES "
    "(100, 10, 'Rua A'), (200, 20, 'Rua Outra')",
    "INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout) VALUES "
    "(5, 'Etiqueta OP', 1, 1), (6, 'Etiqueta Inativa', 0, 1)",
    "INSERT INTO korva_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, classificacao, operacao) "
    "VALUES "
    "(30, 'Requisição', 'R', 'S'), (31, 'Retorno', 'E', 'E')",
    "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
    "codigo_conta_pai, "
    "ativa) VALUES (500, 1, 1000, 'Custos', NULL, 1), (501, 1, 1001, 'Mão de obra', 500, 1), "
    "(502, 3, 1002, 'Conta da filial', NULL, 1), (503, 2, 1003, 'Conta de outra', NULL, 1)",
    "INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (3, 1)",
    "INSERT INTO korva_fis.historico (id_historico, codigo_historico, descricao) VALUES (70, 7, "
    "'Apropriação')",
    "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (1, 'Desossa', 1), "
    "(2, 'Inativo', 0)",
    "INSERT INTO korva_pcp.processo (id_processo, descricao) VALUES (1, 'Corte'), (2, 'Embalagem'), (3, "
    "'Expedição')",
    "INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias) "
    "VALUES "
    "(1, 1, 'PC-CORTE', 'Corte 1'), (2, 1, 'PC-EMBALA', 'Embalagem 1')",
    "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
    "VALUES "
    "(1, 100, 'Picanha', 'KG'), (2, 200, 'Alcatra', 'KG')",
    "INSERT INTO korva_mat.familia (codigo_familia, descricao) VALUES (1, 'Embalagens'), (2, 'Temperos'), "
    "(3, 'Limpeza')",
    "INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, descricao, ativo) VALUES (1, 1, 'Caixas', "
    "1), "
    "(1, 2, 'Filmes', 0), (2, 1, 'Sal', 1), (3, 5, 'Detergentes', 1)",
    "INSERT INTO korva_pcp.indicador (id_indicador, descricao, tipo) VALUES (1, 'Peso das caixas', 2), "
    "(2, 'Segmentos', 1)",
    "INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao) VALUES "
    "(40, 1, 4, 'Lote quatro')",
    "INSERT INTO korva_pcp.procedencia (id_procedencia, descricao) VALUES (8, 'Própria')",
    "INSERT INTO korva_pcp.turno_producao (id_turno_producao, descricao) VALUES (1, 'Manhã'), (2, 'Tarde')",
};

} // namespace

BancadaLinhas::BancadaLinhas() {
    m_db = std::make_unique<TestDatabase>();
    // Statements run in array order, one exec each; a failing insert leaves the later lookups
    // still inserted.
    for (const char* sql : kCadastros)
        m_db->exec(QString::fromUtf8(sql));
    m_script = std::make_unique<platform::UiSeam::Script>();
    // The guard holds the script by reference, so the script is made first and the destructor
    // resets the guard before the script.
    m_guard = std::make_unique<platform::UiSeam::ScriptGuard>(*m_script);
    // QHash::value yields an empty std::function for a name with no registered body, so such
    // dialogs are left untouched. A form that fails to become active only logs a warning; its body
    // still runs. Hiding a still-visible dialog afterwards keeps a body that never closes it from
    // leaving it on screen.
    m_script->onModal = [this](QDialog& d) {
        const auto corpo = m_corpos.value(d.objectName());
        if (!corpo)
            return;
        if (!mostra(&d))
            qWarning("modal form %s did not become active", qPrintable(d.objectName()));
        corpo(d);
        if (d.isVisible())
            d.hide();
    };
    createSharedLookupDialogs();
    // Every test starts with all three rights granted; a test that needs a restriction calls
    // direitos again.
    direitos(false, false, false);
}

BancadaLinhas::~BancadaLinhas() {
    m_lista.reset();
    freeSharedLookupDialogs();
    m_guard.reset();
    m_script.reset();
    m_db.reset();
}

// Deleting TESTE's row first makes repeated calls replace the rights rather than add a second row.
// Each flag is stored as 0 or 1, so direitos(true, false, false) stores no_insert 1, no_update 0
// and no_delete 0.
void BancadaLinhas::direitos(bool noInsert, bool noUpdate, bool noDelete) {
    m_db->exec(QStringLiteral("DELETE FROM korva.permissao_programa WHERE usuario = 'TESTE'"));
    m_db->exec(
        QStringLiteral(
            "INSERT INTO korva.permissao_programa (usuario, programa, no_insert, no_update, no_delete) "
            "VALUES ('TESTE', 'LINHA_PRODUCAO', :i, :u, :d)"),
        {{QStringLiteral("i"), int(noInsert)},
         {QStringLiteral("u"), int(noUpdate)},
         {QStringLiteral("d"), int(noDelete)}});
    platform::hostdb::setPrograma(m_db->db(), QStringLiteral("LINHA_PRODUCAO"));
}

// The defaults are id, company 1, "Linha <id>" and factory "01". For example, linha(2, {{"ativa",
// 0}}) inserts (ativa,codigo_empresa,codigo_fabrica,descricao,id_linha_producao), because
// QVariantMap keeps its keys sorted.
void BancadaLinhas::linha(int id, const QVariantMap& valores) {
    QVariantMap v{{QStringLiteral("id_linha_producao"), id},
                  {QStringLiteral("codigo_empresa"), 1},
                  {QStringLiteral("descricao"), QStringLiteral("Linha %1").arg(id)},
                  {QStringLiteral("codigo_fabrica"), QStringLiteral("01")}};
    // Caller keys are lower-cased so that "DESCRICAO" or "descricao" both replace the default
    // instead of adding a second column.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        v.insert(it.key().toLower(), it.value());
    QStringList colunas, parametros;
    // Columns and placeholders come from the same pass over the map, so each column is bound to
    // the parameter of its own name.
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
        colunas << it.key();
        parametros << QLatin1Char(':') + it.key();
    }
    m_db->exec(QStringLiteral("INSERT INTO korva_pcp.linha_producao (%1) VALUES (%2)")
                   .arg(colunas.join(QLatin1Char(',')), parametros.join(QLatin1Char(','))),
               v);
}

// The form is made only on the first call; later calls return that same form, and a form that does
// not become active only warns.
TF_LinhaProducao& BancadaLinhas::lista() {
    if (!m_lista) {
        m_lista = std::make_unique<TF_LinhaProducao>();
        if (!mostra(m_lista.get()))
            qWarning("the line list did not become active");
    }
    return *m_lista;
}

// A later registration for the same name replaces the earlier body; a body stays registered for
// every later opening of that form.
void BancadaLinhas::aoAbrir(const QString& form, std::function<void(QDialog&)> corpo) {
    m_corpos.insert(form, std::move(corpo));
}

// Answers are appended after any still queued, in the order given.
void BancadaLinhas::responde(std::initializer_list<int> respostas) {
    for (int r : respostas)
        m_script->answers << r;
}

// valor is captured by copy because the body runs after this call returns. A failed locate fails
// the test with the value as its text and returns only from the body.
void BancadaLinhas::escolheNaPesquisa(const QVariant& valor) {
    aoAbrir(QStringLiteral("F_PesquisaGlobal5"), [valor](QDialog&) {
        platform::CachedDataSet* q = F_PesquisaGlobal5->Query;
        QVERIFY2(q->locate(q->fieldNames().value(0), valor), qPrintable(valor.toString()));
    });
}

// With no kind, warnings, critical messages and information are collected, but questions are not.
// Any other kind must match exactly, so "question" returns only the questions. Texts keep the
// order in which they were shown.
QStringList BancadaLinhas::mensagens(const QString& kind) const {
    QStringList t;
    for (const auto& s : m_script->shown)
        if ((kind.isEmpty() && (s.kind == QLatin1String("warning") || s.kind == QLatin1String("critical") ||
                                s.kind == QLatin1String("information"))) ||
            s.kind == kind)
            t << s.text;
    return t;
}

// The last of the warning, critical and information texts; an empty QString when none was shown.
QString BancadaLinhas::ultimaMensagem() const {
    const QStringList t = mensagens();
    return t.isEmpty() ? QString() : t.last();
}

// selectAll makes Delete clear a whole QLineEdit. In other widgets Delete removes only what is at
// the cursor. A failed check returns before any key is sent.
void BancadaLinhas::digita(QWidget* campo, const QString& texto) {
    QVERIFY2(campo, "field not found");
    QVERIFY2(foca(campo), qPrintable(campo->objectName()));
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        e->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
    QTest::keyClick(campo, Qt::Key_Tab);
}

// The condition is pasted into the SQL as given, and WHERE is added only when it is not empty.
int BancadaLinhas::conta(const QString& tabela, const QString& condicao) {
    return m_db
        ->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela +
                 (condicao.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicao))
        .toInt();
}

QVariant BancadaLinhas::valor(const QString& sql, const QVariantMap& params) {
    return m_db->scalar(sql, params);
}

// Yields an empty map when no line has that id; field names are lower-cased so keys do not depend
// on the driver's case.
QVariantMap BancadaLinhas::linhaGravada(int id) {
    Query q(m_db->db());
    q.setSql(QStringLiteral("SELECT * FROM korva_pcp.linha_producao WHERE id_linha_producao = :id"));
    q.bind(QStringLiteral("id"), id);
    q.exec();
    QVariantMap linha;
    if (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            linha.insert(r.fieldName(i).toLower(), q.value(i));
    }
    return linha;
}

} // namespace korva::test
