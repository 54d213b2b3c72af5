#include "U_LinhaProducaoFilhos.h"

#include <db/CachedDataSet.h>
#include <db/Connections.h>
#include <db/Query.h>
#include <db/UpdateSql.h>

namespace korva {

using platform::CachedDataSet;

namespace {

const QString kUsuarios = QStringLiteral("SELECT u.* FROM korva_pcp.usuario_linha_producao u\n"
                                         " WHERE u.id_linha_producao = :id_linha_producao\n"
                                         " ORDER BY u.usuario");

const QString kProcessos = QStringLiteral(
    "SELECT lp.*, p.descricao AS descricao_processo,\n"
    "       CASE WHEN lp.pesagem_entrada = 'A' THEN 'AUTOMÁTICA' ELSE 'MANUAL' END AS descricao_entrada,\n"
    "       CASE WHEN lp.pesagem_saida = 'A' THEN 'AUTOMÁTICA' ELSE 'MANUAL' END AS descricao_saida,\n"
    "       a.nome AS descricao_almoxarifado\n"
    "  FROM korva_pcp.linha_producao_processo lp\n"
    "  LEFT JOIN korva_pcp.processo p ON p.id_processo = lp.id_processo\n"
    "  LEFT JOIN korva_mat.almoxarifado a ON a.codigo_almoxarifado = lp.codigo_almoxarifado\n"
    " WHERE lp.id_linha_producao = :id_linha_producao\n"
    " ORDER BY lp.sequencia");

const QString kTerminais = QStringLiteral(
    "SELECT t.*, b.nome_alias, b.estacao,\n"
    "       (SELECT COUNT(*) FROM korva_pcp.linha_proc_terminal_produto x\n"
    "         WHERE x.id_linha_producao_proc_term = t.id_linha_producao_proc_term) AS quantidade_produtos\n"
    "  FROM korva_pcp.linha_producao_proc_terminal t\n"
    "  LEFT JOIN korva_pcp.parametro_balanca b ON b.id_parametro_balanca = t.id_parametro_balanca\n"
    " WHERE t.id_linha_producao_processo = :id_linha_producao_processo AND t.tipo = :tipo\n"
    " ORDER BY t.id_linha_producao_proc_term");

const QString kProdutos =
    QStringLiteral("SELECT tp.*, p.codigo_produto, p.descricao, p.codigo_unidade_medida\n"
                   "  FROM korva_pcp.linha_proc_terminal_produto tp\n"
                   "  JOIN korva_ven.produto p ON p.sequencial_produto = tp.sequencial_produto\n"
                   " WHERE tp.id_linha_producao_proc_term = :id_linha_producao_proc_term\n"
                   " ORDER BY p.codigo_produto");

const QString kContabil = QStringLiteral(
    "SELECT c.*, f.descricao AS desc_familia, g.descricao AS desc_grupo, cc.conta AS conta,\n"
    "       cc.descricao AS desc_conta\n"
    "  FROM korva_pcp.linha_producao_contabil c\n"
    "  JOIN korva_mat.familia f ON f.codigo_familia = c.codigo_familia\n"
    "  JOIN korva_mat.grupo g ON g.codigo_familia = c.codigo_familia AND g.codigo_grupo = c.codigo_grupo\n"
    "  JOIN korva_fis.conta_contabil cc ON cc.codigo_conta_contabil = c.codigo_conta_debito\n"
    " WHERE c.id_linha_producao = :id_linha_producao\n"
    " ORDER BY c.codigo_familia, c.codigo_grupo, cc.conta");

const QString kIndicadores =
    QStringLiteral("SELECT li.*, v.descricao_indicador, v.descricao_tipo, v.tipo\n"
                   "  FROM korva_pcp.linha_producao_indicador li\n"
                   "  JOIN korva_pcp.v_indicador v ON v.id_indicador = li.id_indicador\n"
                   " WHERE li.id_linha_producao = :id_linha_producao\n"
                   " ORDER BY li.id_indicador");

const QString kItens = QStringLiteral("SELECT it.* FROM korva_pcp.linha_producao_indicador_item it\n"
                                      " WHERE it.id_linha_producao_indicador = :id_linha_producao_indicador\n"
                                      " ORDER BY it.limite_inicial, it.limite_final");

QString chave(const QVariant& v) {
    return v.isNull() ? QString() : QString::number(v.toLongLong());
}

} // namespace

TFilhosLinha::TFilhosLinha(QObject* parent) : QObject(parent) {
    Q_Usuarios =
        novo(QStringLiteral("Q_Usuarios"), kUsuarios,
             QStringLiteral("INSERT INTO KORVA_PCP.USUARIO_LINHA_PRODUCAO (ID_USUARIO_LINHA_PRODUCAO, "
                            "ID_LINHA_PRODUCAO, USUARIO, TIPO_USUARIO, TURNO1, TURNO2, TURNO3, TURNO4)\n"
                            "VALUES (:ID_USUARIO_LINHA_PRODUCAO, :ID_LINHA_PRODUCAO, :USUARIO, "
                            ":TIPO_USUARIO, :TURNO1, :TURNO2, :TURNO3, :TURNO4)"),
             QStringLiteral("UPDATE KORVA_PCP.USUARIO_LINHA_PRODUCAO SET TIPO_USUARIO = :TIPO_USUARIO, "
                            "TURNO1 = :TURNO1, TURNO2 = :TURNO2, TURNO3 = :TURNO3, TURNO4 = :TURNO4\n"
                            "WHERE ID_USUARIO_LINHA_PRODUCAO = :OLD_ID_USUARIO_LINHA_PRODUCAO"),
             QStringLiteral("DELETE FROM KORVA_PCP.USUARIO_LINHA_PRODUCAO "
                            "WHERE ID_USUARIO_LINHA_PRODUCAO = :OLD_ID_USUARIO_LINHA_PRODUCAO"));
    Q_Processos = novo(
        QStringLiteral("Q_Processos"), kProcessos,
        QStringLiteral(
            "INSERT INTO KORVA_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO_PROCESSO, ID_LINHA_PRODUCAO, "
            "ID_PROCESSO, SEQUENCIA, PESAGEM_ENTRADA, PESAGEM_SAIDA, AGRUPAR, IMPRIMIR_ETIQUETA, "
            "CODIGO_ALMOXARIFADO, GERAR_RESULTADO_CUSTO)\n"
            "VALUES (:ID_LINHA_PRODUCAO_PROCESSO, :ID_LINHA_PRODUCAO, :ID_PROCESSO, :SEQUENCIA, "
            ":PESAGEM_ENTRADA, :PESAGEM_SAIDA, :AGRUPAR, :IMPRIMIR_ETIQUETA, :CODIGO_ALMOXARIFADO, "
            ":GERAR_RESULTADO_CUSTO)"),
        QStringLiteral(
            "UPDATE KORVA_PCP.LINHA_PRODUCAO_PROCESSO SET ID_PROCESSO = :ID_PROCESSO, SEQUENCIA = "
            ":SEQUENCIA, "
            "PESAGEM_ENTRADA = :PESAGEM_ENTRADA, PESAGEM_SAIDA = :PESAGEM_SAIDA, AGRUPAR = :AGRUPAR, "
            "IMPRIMIR_ETIQUETA = :IMPRIMIR_ETIQUETA, CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, "
            "GERAR_RESULTADO_CUSTO = :GERAR_RESULTADO_CUSTO\n"
            "WHERE ID_LINHA_PRODUCAO_PROCESSO = :OLD_ID_LINHA_PRODUCAO_PROCESSO"),
        QStringLiteral("DELETE FROM KORVA_PCP.LINHA_PRODUCAO_PROCESSO "
                       "WHERE ID_LINHA_PRODUCAO_PROCESSO = :OLD_ID_LINHA_PRODUCAO_PROCESSO"));
    Q_Contabil = novo(
        QStringLiteral("Q_Contabil"), kContabil,
        QStringLiteral(
            "INSERT INTO KORVA_PCP.LINHA_PRODUCAO_CONTABIL (ID_LINHA_PRODUCAO_CONTABIL, ID_LINHA_PRODUCAO, "
            "CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_CONTA_DEBITO)\n"
            "VALUES (:ID_LINHA_PRODUCAO_CONTABIL, :ID_LINHA_PRODUCAO, :CODIGO_FAMILIA, :CODIGO_GRUPO, "
            ":CODIGO_CONTA_DEBITO)"),
        QStringLiteral("UPDATE KORVA_PCP.LINHA_PRODUCAO_CONTABIL SET CODIGO_FAMILIA = :CODIGO_FAMILIA, "
                       "CODIGO_GRUPO = :CODIGO_GRUPO, CODIGO_CONTA_DEBITO = :CODIGO_CONTA_DEBITO\n"
                       "WHERE ID_LINHA_PRODUCAO_CONTABIL = :old_id_linha_producao_contabil"),
        QStringLiteral("DELETE FROM KORVA_PCP.LINHA_PRODUCAO_CONTABIL "
                       "WHERE ID_LINHA_PRODUCAO_CONTABIL = :old_id_linha_producao_contabil"));
    Q_Indicadores = novo(
        QStringLiteral("Q_Indicadores"), kIndicadores,
        QStringLiteral(
            "INSERT INTO KORVA_PCP.LINHA_PRODUCAO_INDICADOR (ID_LINHA_PRODUCAO_INDICADOR, ID_INDICADOR, "
            "ID_LINHA_PRODUCAO)\nVALUES (:ID_LINHA_PRODUCAO_INDICADOR, :ID_INDICADOR, :ID_LINHA_PRODUCAO)"),
        QStringLiteral("UPDATE KORVA_PCP.LINHA_PRODUCAO_INDICADOR SET ID_INDICADOR = :ID_INDICADOR\n"
                       "WHERE ID_LINHA_PRODUCAO_INDICADOR = :OLD_ID_LINHA_PRODUCAO_INDICADOR"),
        QStringLiteral("DELETE FROM KORVA_PCP.LINHA_PRODUCAO_INDICADOR "
                       "WHERE ID_LINHA_PRODUCAO_INDICADOR = :OLD_ID_LINHA_PRODUCAO_INDICADOR"));
}

CachedDataSet* TFilhosLinha::novo(const QString& nome, const QString& sql, const QString& insere,
                                  const QString& altera, const QString& exclui) {
    auto* ds = new CachedDataSet(this);
    ds->setObjectName(nome);
    ds->setSql(sql);
    auto* upd = new platform::UpdateSql(ds);
    upd->setInsertSql(insere);
    if (!altera.isEmpty())
        upd->setModifySql(altera);
    upd->setDeleteSql(exclui);
    ds->setUpdateObject(upd);
    return ds;
}

CachedDataSet* TFilhosLinha::Terminais(const QVariant& idProcesso, const QString& tipo) {
    const QString k = chave(idProcesso) + QLatin1Char('/') + tipo;
    if (CachedDataSet* ds = m_terminais.value(k))
        return ds;
    CachedDataSet* ds = novo(
        QStringLiteral("Q_Terminais"), kTerminais,
        QStringLiteral("INSERT INTO KORVA_PCP.LINHA_PRODUCAO_PROC_TERMINAL (ID_LINHA_PRODUCAO_PROC_TERM, "
                       "ID_LINHA_PRODUCAO_PROCESSO, TIPO, ID_PARAMETRO_BALANCA)\n"
                       "VALUES (:ID_LINHA_PRODUCAO_PROC_TERM, :ID_LINHA_PRODUCAO_PROCESSO, :TIPO, "
                       ":ID_PARAMETRO_BALANCA)"),
        QStringLiteral("UPDATE KORVA_PCP.LINHA_PRODUCAO_PROC_TERMINAL SET TIPO = :TIPO, "
                       "ID_PARAMETRO_BALANCA = :ID_PARAMETRO_BALANCA\n"
                       "WHERE ID_LINHA_PRODUCAO_PROC_TERM = :OLD_ID_LINHA_PRODUCAO_PROC_TERM"),
        QStringLiteral("DELETE FROM KORVA_PCP.LINHA_PRODUCAO_PROC_TERMINAL "
                       "WHERE ID_LINHA_PRODUCAO_PROC_TERM = :OLD_ID_LINHA_PRODUCAO_PROC_TERM"));
    ds->setDisplayFormat(QStringLiteral("QUANTIDADE_PRODUTOS"), QStringLiteral("##,###,##0"));
    ds->setParam(QStringLiteral("id_linha_producao_processo"),
                 idProcesso.isNull() ? QVariant(-1) : idProcesso);
    ds->setParam(QStringLiteral("tipo"), tipo);
    ds->open();
    m_terminais.insert(k, ds);
    return ds;
}

CachedDataSet* TFilhosLinha::Produtos(const QVariant& idTerminal) {
    const QString k = chave(idTerminal);
    if (CachedDataSet* ds = m_produtos.value(k))
        return ds;
    CachedDataSet* ds = novo(
        QStringLiteral("Q_Produtos"), kProdutos,
        QStringLiteral(
            "INSERT INTO KORVA_PCP.LINHA_PROC_TERMINAL_PRODUTO (ID_LINHA_PROC_TERMINAL_PRODUTO, "
            "SEQUENCIAL_PRODUTO, ID_LINHA_PRODUCAO_PROC_TERM)\n"
            "VALUES (:ID_LINHA_PROC_TERMINAL_PRODUTO, :SEQUENCIAL_PRODUTO, :ID_LINHA_PRODUCAO_PROC_TERM)"),
        {},
        QStringLiteral("DELETE FROM KORVA_PCP.LINHA_PROC_TERMINAL_PRODUTO "
                       "WHERE ID_LINHA_PROC_TERMINAL_PRODUTO = :OLD_ID_LINHA_PROC_TERMINAL_PRODUTO"));
    ds->setParam(QStringLiteral("id_linha_producao_proc_term"),
                 idTerminal.isNull() ? QVariant(-1) : idTerminal);
    ds->open();
    m_produtos.insert(k, ds);
    return ds;
}

CachedDataSet* TFilhosLinha::Itens(const QVariant& idLinhaIndicador) {
    const QString k = chave(idLinhaIndicador);
    if (CachedDataSet* ds = m_itens.value(k))
        return ds;
    CachedDataSet* ds = novo(
        QStringLiteral("Q_Itens"), kItens,
        QStringLiteral(
            "INSERT INTO KORVA_PCP.LINHA_PRODUCAO_INDICADOR_ITEM (ID_LINHA_PRODUCAO_INDICADOR_IT, "
            "ID_LINHA_PRODUCAO_INDICADOR, DESCRICAO_SEGMENTO, LIMITE_INICIAL, LIMITE_FINAL, COR)\n"
            "VALUES (:ID_LINHA_PRODUCAO_INDICADOR_IT, :ID_LINHA_PRODUCAO_INDICADOR, :DESCRICAO_SEGMENTO, "
            ":LIMITE_INICIAL, :LIMITE_FINAL, :COR)"),
        QStringLiteral(
            "UPDATE KORVA_PCP.LINHA_PRODUCAO_INDICADOR_ITEM SET DESCRICAO_SEGMENTO = :DESCRICAO_SEGMENTO, "
            "LIMITE_INICIAL = :LIMITE_INICIAL, LIMITE_FINAL = :LIMITE_FINAL, COR = :COR\n"
            "WHERE ID_LINHA_PRODUCAO_INDICADOR_IT = :OLD_ID_LINHA_PRODUCAO_INDICADOR_IT"),
        QStringLiteral("DELETE FROM KORVA_PCP.LINHA_PRODUCAO_INDICADOR_ITEM "
                       "WHERE ID_LINHA_PRODUCAO_INDICADOR_IT = :OLD_ID_LINHA_PRODUCAO_INDICADOR_IT"));
    ds->setDisplayFormat(QStringLiteral("LIMITE_INICIAL"), QStringLiteral("##,###,##0.000"));
    ds->setDisplayFormat(QStringLiteral("LIMITE_FINAL"), QStringLiteral("##,###,##0.000"));
    ds->setParam(QStringLiteral("id_linha_producao_indicador"),
                 idLinhaIndicador.isNull() ? QVariant(-1) : idLinhaIndicador);
    ds->open();
    m_itens.insert(k, ds);
    return ds;
}

void TFilhosLinha::descarta(QHash<QString, CachedDataSet*>& mapa) {
    for (CachedDataSet* ds : std::as_const(mapa))
        ds->deleteLater();
    mapa.clear();
}

void TFilhosLinha::Abre(const QVariant& idLinha) {
    descarta(m_terminais);
    descarta(m_produtos);
    descarta(m_itens);
    const QVariant id = idLinha.isNull() ? QVariant(-1) : idLinha;
    for (CachedDataSet* ds : {Q_Usuarios, Q_Processos, Q_Contabil, Q_Indicadores}) {
        ds->close();
        ds->setParam(QStringLiteral("id_linha_producao"), id);
        ds->open();
    }
}

QList<CachedDataSet*> TFilhosLinha::todos() const {
    // Parents before children: the order the rows must reach the database in.
    QList<CachedDataSet*> lista{Q_Usuarios, Q_Processos};
    lista += m_terminais.values();
    lista += m_produtos.values();
    lista << Q_Contabil << Q_Indicadores;
    lista += m_itens.values();
    return lista;
}

bool TFilhosLinha::Pendentes() const {
    for (CachedDataSet* ds : todos())
        if (ds->isActive() && (ds->updatesPending() || ds->isEditing()))
            return true;
    return false;
}

void TFilhosLinha::Aplica() {
    for (CachedDataSet* ds : todos())
        if (ds->isActive())
            ds->applyUpdates();
}

void TFilhosLinha::Confirma() {
    for (CachedDataSet* ds : todos())
        if (ds->isActive())
            ds->commitUpdates();
}

void TFilhosLinha::Cancela() {
    for (CachedDataSet* ds : todos())
        if (ds->isActive())
            ds->cancelUpdates();
    descarta(m_terminais);
    descarta(m_produtos);
    descarta(m_itens);
}

void TFilhosLinha::ExcluiDaLinha(const QVariant& idLinha) {
    // Children of children first: the statements do not rely on the database's cascades.
    static const char* const comandos[] = {
        "DELETE FROM korva_pcp.linha_producao_indicador_item WHERE id_linha_producao_indicador IN "
        "(SELECT i.id_linha_producao_indicador FROM korva_pcp.linha_producao_indicador i "
        "WHERE i.id_linha_producao = :id)",
        "DELETE FROM korva_pcp.linha_producao_indicador WHERE id_linha_producao = :id",
        "DELETE FROM korva_pcp.linha_proc_terminal_produto WHERE id_linha_producao_proc_term IN "
        "(SELECT t.id_linha_producao_proc_term FROM korva_pcp.linha_producao_proc_terminal t "
        "JOIN korva_pcp.linha_producao_processo p ON p.id_linha_producao_processo = "
        "t.id_linha_producao_processo "
        "WHERE p.id_linha_producao = :id)",
        "DELETE FROM korva_pcp.linha_producao_proc_terminal WHERE id_linha_producao_processo IN "
        "(SELECT p.id_linha_producao_processo FROM korva_pcp.linha_producao_processo p "
        "WHERE p.id_linha_producao = :id)",
        "DELETE FROM korva_pcp.linha_producao_processo WHERE id_linha_producao = :id",
        "DELETE FROM korva_pcp.linha_producao_contabil WHERE id_linha_producao = :id",
        "DELETE FROM korva_pcp.usuario_linha_producao WHERE id_linha_producao = :id",
    };
    const QSqlDatabase db = platform::Connections::database(QStringLiteral("Data_Base"));
    for (const char* sql : comandos)
        platform::Query::execute(db, QString::fromLatin1(sql), {{QStringLiteral("id"), idLinha}});
}

void TFilhosLinha::EsqueceTerminal(const QVariant& idTerminal) {
    if (CachedDataSet* ds = m_produtos.take(chave(idTerminal)))
        ds->deleteLater();
}

void TFilhosLinha::EsqueceProcesso(const QVariant& idProcesso) {
    for (const char* tipo : {"E", "S"}) {
        CachedDataSet* ds = m_terminais.take(chave(idProcesso) + QLatin1Char('/') + QLatin1String(tipo));
        if (!ds)
            continue;
        for (int r = 0; r < ds->recordCount(); ++r)
            EsqueceTerminal(ds->valueAt(r, ds->fieldIndex(QStringLiteral("id_linha_producao_proc_term"))));
        ds->deleteLater();
    }
}

void TFilhosLinha::EsqueceIndicador(const QVariant& idLinhaIndicador) {
    if (CachedDataSet* ds = m_itens.take(chave(idLinhaIndicador)))
        ds->deleteLater();
}

} // namespace korva
