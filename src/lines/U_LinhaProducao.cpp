/*
 * Lists production lines in a read-only grid and stores them through SQL built here, while a
 * separate detail editor bound to the same data source does the editing. The list query is
 * reopened whenever the active/inactive choice changes, with :ativa taken from that choice.
 * Storing runs through two hooks on the dataset. After an insert, a new id from the sequence and a
 * set of defaults are written. Before a post, MainTableBeforePost checks and adjusts the row in a
 * fixed order, and the first check that fails cancels the post. Deleting first looks for the
 * line's records in four tables, then relies on the database's foreign keys for any others.
 */
#include "U_LinhaProducao.h"

#include "U_CodigoPesquisa.h"
#include "U_LinhaProducaoDetalhe.h"
#include "core/U_KORVA.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/Errors.h>
#include <db/UpdateSql.h>
#include <widgets/DBGrid.h>
#include <widgets/EventGuard.h>
#include <widgets/RadioGroup.h>

#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

using platform::CachedDataSet;
using namespace linhas;

namespace {

// Only the company is an inner join, so a line whose company row is missing, or is not permitted
// for the user by permissao_empresa, is not listed. Every other reference is a LEFT JOIN, so an
// unset reference only leaves its description null. The list is ordered by company, then by line
// id.
const QString kListaSql = QStringLiteral(
    "/*PRG#7200*/ SELECT * FROM (SELECT l.*, e.razao_social, o.descricao AS desc_objeto_custo,\n"
    "       p.nome AS nome_almoxarifado_producao, m.nome AS nome_almoxarifado_mp, i.nome AS "
    "nome_almoxarifado_insumo,\n"
    "       ea.descricao AS desc_endereco_almoxarifado, mo.descricao AS desc_tipo_movimentacao,\n"
    "       cc.conta AS conta, cc.descricao AS desc_conta_contabil_consumo,\n"
    "       tmr.descricao AS desc_mov_entrada_retorno_des, le.descricao AS descricao_etiqueta,\n"
    "       lepr.descricao AS descricao_etqprod, lepq.descricao AS descricao_etqqtd, lepe.descricao AS "
    "descricao_etqerro,\n"
    "       pl.numero_lote AS numero_lote, pl.descricao AS descricao_lote, pd.descricao AS "
    "descricao_procedencia,\n"
    "       dbmo.conta AS conta_debito_mo, dbmo.descricao AS desc_debito_mo,\n"
    "       crmo.conta AS conta_credito_mo, crmo.descricao AS desc_credito_mo,\n"
    "       dbcif.conta AS conta_debito_cif, dbcif.descricao AS desc_debito_cif,\n"
    "       crcif.conta AS conta_credito_cif, crcif.descricao AS desc_credito_cif,\n"
    "       crpa.conta AS conta_credito_pa, crpa.descricao AS desc_credito_pa,\n"
    "       hmo.codigo_historico AS codigo_historico_mo, hmo.descricao AS desc_hist_mo,\n"
    "       hcif.codigo_historico AS codigo_historico_cif, hcif.descricao AS desc_hist_cif,\n"
    "       hpa.codigo_historico AS codigo_historico_pa, hpa.descricao AS desc_hist_pa,\n"
    "       hins.codigo_historico AS codigo_historico_ins, hins.descricao AS desc_hist_ins,\n"
    "       api.nome AS descricao_api,\n"
    "       crela.conta AS conta_credito_elabora, crela.descricao AS desc_credito_elabora,\n"
    "       dbela.conta AS conta_debito_elabora, dbela.descricao AS desc_debito_elabora,\n"
    "       hela.codigo_historico AS codigo_historico_elabora, hela.descricao AS desc_hist_elabora\n"
    "  FROM korva_pcp.linha_producao l\n"
    "  JOIN korva_fis.empresa e ON e.codigo_empresa = l.codigo_empresa\n"
    "  LEFT JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = l.codigo_objeto_custo\n"
    "  LEFT JOIN korva_mat.almoxarifado p ON p.codigo_almoxarifado = l.codigo_almoxarifado_producao\n"
    "  LEFT JOIN korva_mat.almoxarifado m ON m.codigo_almoxarifado = l.codigo_almoxarifado_mp\n"
    "  LEFT JOIN korva_mat.almoxarifado i ON i.codigo_almoxarifado = l.codigo_almoxarifado_insumo\n"
    "  LEFT JOIN korva_mat.endereco_almoxarifado ea ON ea.id_endereco_almoxarifado = "
    "l.id_endereco_almoxarifado\n"
    "  LEFT JOIN korva_mat.tipo_movimentacao mo ON mo.codigo_tipo_movimentacao = "
    "l.tipo_movimentacao_requisicao\n"
    "  LEFT JOIN korva_fis.conta_contabil cc ON cc.codigo_conta_contabil = l.codigo_conta_contabil_consumo\n"
    "  LEFT JOIN korva_mat.tipo_movimentacao tmr ON tmr.codigo_tipo_movimentacao = "
    "l.tp_mov_entrada_retorno_des\n"
    "  LEFT JOIN korva_ven.layout_exp le ON le.id_layout_exp = l.id_layout_etq_entrada_desossa\n"
    "  LEFT JOIN korva_ven.layout_exp lepr ON lepr.id_layout_exp = l.id_layout_pre_etq_produto\n"
    "  LEFT JOIN korva_ven.layout_exp lepq ON lepq.id_layout_exp = l.id_layout_pre_etq_quantidade\n"
    "  LEFT JOIN korva_ven.layout_exp lepe ON lepe.id_layout_exp = l.id_layout_pre_etq_erro\n"
    "  LEFT JOIN korva_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote\n"
    "  LEFT JOIN korva_pcp.procedencia pd ON pd.id_procedencia = l.id_procedencia\n"
    "  LEFT JOIN korva_fis.conta_contabil dbmo ON dbmo.codigo_conta_contabil = l.conta_debito_mao_obra\n"
    "  LEFT JOIN korva_fis.conta_contabil crmo ON crmo.codigo_conta_contabil = l.conta_credito_mao_obra\n"
    "  LEFT JOIN korva_fis.conta_contabil dbcif ON dbcif.codigo_conta_contabil = "
    "l.conta_debito_custos_indiretos\n"
    "  LEFT JOIN korva_fis.conta_contabil crcif ON crcif.codigo_conta_contabil = "
    "l.conta_credito_custos_indiretos\n"
    "  LEFT JOIN korva_fis.conta_contabil crpa ON crpa.codigo_conta_contabil = "
    "l.conta_credito_produto_acabado\n"
    "  LEFT JOIN korva_fis.historico hmo ON hmo.id_historico = l.id_historico_mao_obra\n"
    "  LEFT JOIN korva_fis.historico hcif ON hcif.id_historico = l.id_historico_custos_indiretos\n"
    "  LEFT JOIN korva_fis.historico hpa ON hpa.id_historico = l.id_historico_produto_acabado\n"
    "  LEFT JOIN korva_fis.historico hins ON hins.id_historico = l.id_historico_insumos\n"
    "  LEFT JOIN korva_mat.integracao_api api ON api.id_integracao_api = l.id_integracao_api\n"
    "  LEFT JOIN korva_fis.conta_contabil crela ON crela.codigo_conta_contabil = "
    "l.conta_credito_produto_elabora\n"
    "  LEFT JOIN korva_fis.conta_contabil dbela ON dbela.codigo_conta_contabil = "
    "l.conta_debito_produto_elabora\n"
    "  LEFT JOIN korva_fis.historico hela ON hela.id_historico = l.id_historico_produto_elabora\n"
    " WHERE l.ativa = :ativa AND permissao_empresa(l.codigo_empresa) = 1) T\n"
    "/* Clausula WHERE */\n"
    "/* Clausula ORDER BY */ ORDER BY codigo_empresa, id_linha_producao");

// The defaults of a new line, after its number.
const QList<QPair<const char*, QVariant>>& Padroes() {
    // Built once, on the first call, and applied in this order by MainTableAfterInsert. Fields not
    // listed here, such as CODIGO_EMPRESA and CODIGO_FABRICA, start empty, so MainTableBeforePost
    // makes the user fill them. DIAS_PRODUCAO, REABERTURA_PRODUCAO and DIAS_FUTURO_DATA_ETIQUETA
    // start at 1, 2 and 0, and so pass their required checks, because 0 is not empty to Nulo.
    static const QList<QPair<const char*, QVariant>> padroes{
        {"TIPO_PROCESSO", QStringLiteral("D")},
        {"ATIVA", 1},
        {"UTILIZA_PLANO_ARMAZENAGEM", 0},
        {"DIAS_PRODUCAO", 1},
        {"REABERTURA_PRODUCAO", 2},
        {"VALIDA_DATA_ENCERRAMENTO_OP", QStringLiteral("M")},
        {"IDENTIFICA_PRODUTO_PRODUZIR", QStringLiteral("P")},
        {"DIAS_FUTURO_DATA_ETIQUETA", 0},
        {"DESATIVAR_CONTROLE_PC_PRODUZ", 0},
        {"PERMITE_SELECIONAR_OP", 0},
        {"DATA_PRODUCAO_IGUAL_PROGRAM", 0},
        {"INFORMAR_QTDE_PECAS", 1},
        {"POSSUI_ETAPAS_PRODUCAO", 0},
        {"LOCALIZA_OP_SAID_PROD_CODBARRA", 0},
        {"UTILIZA_TURNO_PRODUCAO", 0},
        {"OPERACAO_PRODUCAO", 1},
        {"OPERACAO_REPROCESSO", 1},
        {"OPERACAO_RECLASSIFICACAO", 0},
        {"PERMITE_ALT_DT_IMPRES_SD_PRD", 1},
        {"ATIVAR_CONTROLE_QTD_ETQ_INT", 0},
        {"LOTE_ABATE_CONDENACOES", 0},
        {"ATIVA_RECEBIMENTO_PRODUCAO", 0},
        {"UTILIZA_MIX_CORTE", 0},
        {"EDITAR_MODIFICAR_TARA", 0},
        {"UTILIZA_RETORNO_MATERIA_PRIMA", 0},
        {"FORMA_ENTRADA_PADRAO", QStringLiteral("B")},
        {"CONTROLAR_INSUMO", 0},
        {"GERA_REQUISICAO_AUTOMATICA", 0},
        {"PESAGEM", 1},
        {"PRODUCAO_CONJUNTA", 0},
        {"UTILIZA_UN_MEDIDA_INSUMO_CONS", 0},
        {"GERA_MATERIA_PRIMA_PRODUTO", 0},
        {"EXIBIR_QNTD_PROG_ENT_PROD", 1},
        {"PERMITIR_SUBST_MP_ENT_PROD", 0},
        {"BLOQUEIA_MATERIA_PRIMA_VENCIDA", 0},
        {"ATIVAR_VALIDACAO_PROCEDENCIA", 0},
        {"DIAS_LIMITE_DATA_ABATE", 5},
        {"OBRIGA_ORDEM_RECEBIMENTO_OP", 0},
        {"LOTE_ABATE_ETIQUETA", 0},
        {"LOTE_ABATE_ETIQUETA_OP", 0},
        {"LOTE_ABATE_ETIQUETA_OP_DEFAULT", 0},
        {"LOTE_ABATE_ETIQUETA_OP_DESTINO", 0},
        {"PERMITE_FECHAR_OP_ELABORACAO", 0},
        {"UTILIZA_INTEG_API_BRIVANTA", 0},
        {"MODO_OPERACAO_INTEGRACAO", 0},
        {"UTILIZA_ESTEIRA_AUTOMATIZADA", 0},
        {"IMPRIME_ETIQUETA_ERRO", 1},
        {"PRE_ETIQUETA_SAIDA_PRODUCAO", 0},
        {"PRE_ETIQUETA_QTD_PRODUTOS", 0},
        {"UTILIZA_PRE_ETQ_QUANTIDADE", 0},
        {"PRE_ETIQUETA_IDALFANUMERICO", 0},
        {"PRE_ETIQUETA_ID_TABELA_PCP", 0},
        {"FORMACAO_LOTE_PESO_LIQUIDO", 0},
        {"CONFIRMAR_PECAS_SECUNDARIA", 0},
    };
    return padroes;
}

// An error box ("Erro") that cancels the store.
[[noreturn]] void Erro(const QString& texto) {
    // Erro is declared not to return, so every check in MainTableBeforePost that calls it ends the
    // post at that point. The message box uses the Critical icon.
    Recusa(texto, QMessageBox::Critical);
}

// What the plant recorded on a line: while any of it exists the line stays (its boxes belong to its
// production orders).
QStringList UsosDaLinha(const QVariant& id) {
    // The labels are marked for translation under the TF_LinhaProducao context and are translated
    // below with TF_LinhaProducao::tr, so both sides use the same context.
    static const QList<QPair<const char*, const char*>> usos{
        {"korva_pcp.tabela_pcp", QT_TRANSLATE_NOOP("TF_LinhaProducao", "ordens de produção")},
        {"korva_pcp.controle_parada_producao", QT_TRANSLATE_NOOP("TF_LinhaProducao", "paradas de produção")},
        {"korva_pcp.brivantaapi_contingencia",
         QT_TRANSLATE_NOOP("TF_LinhaProducao", "períodos de contingência da integração")},
        {"korva_pec.ordem_compra_gado", QT_TRANSLATE_NOOP("TF_LinhaProducao", "ordens de compra de gado")},
    };
    QStringList achados;
    // Runs one LIMIT 1 query per table. The table name is a constant placed into the text; only
    // the id is bound. For a line with production orders and stops, the result is {"ordens de
    // produção", "paradas de produção"}, which B_ExcluiClick joins with ", " into its warning.
    for (const auto& [tabela, texto] : usos)
        if (Existe(QStringLiteral("SELECT 1 FROM %1 WHERE id_linha_producao = :id LIMIT 1")
                       .arg(QLatin1String(tabela)),
                   {{QStringLiteral("id"), id}}))
            achados << TF_LinhaProducao::tr(texto);
    return achados;
}

// A foreign key refused the statement (SQLite's extended code, PostgreSQL's SQLSTATE).
bool ViolacaoDeReferencia(const platform::DbError& e) {
    // The codes are compared as text. B_ExcluiClick passes on any error with another code.
    const QString codigo = e.nativeCode();
    return codigo == QLatin1String("787") || codigo == QLatin1String("23503");
}

int Flag(const CachedDataSet& ds, const char* campo) {
    // A null or non-numeric value reads as 0, so an unset flag counts as off.
    return ds.value(QLatin1String(campo)).toInt();
}

bool Nulo(const CachedDataSet& ds, const char* campo) {
    // The value is trimmed first, so blanks count as empty; a numeric 0 reads as "0" and is not
    // empty.
    return ds.value(QLatin1String(campo)).toString().trimmed().isEmpty();
}

} // namespace

const QStringList& TF_LinhaProducao::ColunasGravadas() {
    // The order here is the column order of the INSERT and of its VALUES. Each name is also the
    // parameter name, so each one must be both a column of the table and a field of the dataset.
    // SkipEmptyParts keeps stray spaces from producing empty names.
    static const QStringList colunas =
        QStringLiteral(
            "id_linha_producao codigo_empresa descricao tipo_processo ativa codigo_objeto_custo tipo_abate "
            "utiliza_plano_armazenagem codigo_almoxarifado_producao id_endereco_almoxarifado sif "
            "dias_producao "
            "reabertura_producao local_producao codigo_fabrica valida_data_encerramento_op "
            "identifica_produto_produzir "
            "dias_futuro_data_etiqueta desativar_controle_pc_produz permite_selecionar_op "
            "data_producao_igual_program "
            "informar_qtde_pecas possui_etapas_producao localiza_op_said_prod_codbarra "
            "id_layout_etq_entrada_desossa "
            "utiliza_turno_producao operacao_producao operacao_reprocesso operacao_reclassificacao "
            "permite_alt_dt_impres_sd_prd ativar_controle_qtd_etq_int permite_informar_dias_validade "
            "lote_abate_condenacoes ativa_recebimento_producao utiliza_mix_corte editar_modificar_tara "
            "utiliza_retorno_materia_prima tp_mov_entrada_retorno_des forma_entrada_padrao "
            "tipo_movimentacao_requisicao "
            "codigo_conta_contabil_consumo codigo_almoxarifado_insumo controlar_insumo "
            "gera_requisicao_automatica "
            "pesagem producao_conjunta inicio_producao_conjunta utiliza_un_medida_insumo_cons "
            "gera_materia_prima_produto "
            "id_parametro_lote id_procedencia exibir_qntd_prog_ent_prod permitir_subst_mp_ent_prod "
            "bloqueia_materia_prima_vencida ativar_validacao_procedencia dias_limite_data_abate "
            "obriga_ordem_recebimento_op local_recebimento_animais codigo_almoxarifado_mp "
            "lote_abate_etiqueta "
            "lote_abate_etiqueta_op lote_abate_etiqueta_op_default lote_abate_etiqueta_op_destino "
            "conta_debito_mao_obra "
            "conta_credito_mao_obra id_historico_mao_obra conta_debito_custos_indiretos "
            "conta_credito_custos_indiretos "
            "id_historico_custos_indiretos id_historico_insumos conta_credito_produto_acabado "
            "id_historico_produto_acabado conta_debito_produto_elabora conta_credito_produto_elabora "
            "id_historico_produto_elabora permite_fechar_op_elaboracao utiliza_integ_api_brivanta "
            "id_integracao_api "
            "modo_operacao_integracao utiliza_esteira_automatizada fornecedor_esteira_automat "
            "timeout_pesagem "
            "host_automatizacao port_automatizacao id_layout_pre_etq_produto id_layout_pre_etq_quantidade "
            "id_layout_pre_etq_erro pre_etiqueta_linhaproducao imprime_etiqueta_erro "
            "pre_etiqueta_saida_producao "
            "pre_etiqueta_qtd_produtos utiliza_pre_etq_quantidade pre_etiqueta_idalfanumerico "
            "pre_etiqueta_id_tabela_pcp "
            "formacao_lote_peso_liquido confirmar_pecas_secundaria")
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return colunas;
}

TF_LinhaProducao::TF_LinhaProducao(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_LinhaProducao"));
    setWindowTitle(tr("Linha de Produção"));
    resize(900, 560);
    CriaDados();
    CriaControles();
    // CriaDados installs the dataset hooks before this editor exists, which is why those hooks
    // check F_LinhaProducaoDetalhe for null. The editor is bound to the same data source that the
    // grid shows.
    F_LinhaProducaoDetalhe = new TF_LinhaProducaoDetalhe(this);
    F_LinhaProducaoDetalhe->LigaDados(DS_MainTable);
}

void TF_LinhaProducao::CriaDados() {
    // The list opens on active lines until AtualizaAtivos sets :ativa from the radio group.
    MainTable->setSql(kListaSql);
    MainTable->setParam(QStringLiteral("ativa"), 1);

    const QStringList& colunas = ColunasGravadas();
    QStringList parametros, atribuicoes;
    // With c = "descricao", this adds ":descricao" to the VALUES list and "descricao = :descricao"
    // to the SET list.
    for (const QString& c : colunas) {
        parametros << QLatin1Char(':') + c;
        // The integration's operation mode belongs to the contingency screen, which stores it with its
        // period: a line saved from an editor opened earlier must not put it back.
        if (c != QLatin1String("id_linha_producao") && c != QLatin1String("codigo_empresa") &&
            c != QLatin1String("modo_operacao_integracao"))
            atribuicoes << c + QStringLiteral(" = :") + c;
    }
    // The INSERT takes every column, including the id and the company.
    UPD_MainTable->setInsertSql(QStringLiteral("INSERT INTO KORVA_PCP.LINHA_PRODUCAO (") +
                                colunas.join(QStringLiteral(", ")) + QStringLiteral(")\nVALUES (") +
                                parametros.join(QStringLiteral(", ")) + QLatin1Char(')'));
    // The row is found by its old id. Because the id and the company are left out of SET, neither
    // one changes once the line is stored.
    UPD_MainTable->setModifySql(QStringLiteral("UPDATE KORVA_PCP.LINHA_PRODUCAO SET ") +
                                atribuicoes.join(QStringLiteral(",\n  ")) +
                                QStringLiteral("\nWHERE ID_LINHA_PRODUCAO = :OLD_ID_LINHA_PRODUCAO"));
    UPD_MainTable->setDeleteSql(QStringLiteral(
        "DELETE FROM KORVA_PCP.LINHA_PRODUCAO where ID_LINHA_PRODUCAO = :OLD_ID_LINHA_PRODUCAO"));

    // These hooks run on the inserts and posts of MainTable, whichever form starts them.
    MainTable->afterInsert = [this](CachedDataSet& ds) { MainTableAfterInsert(ds); };
    MainTable->beforePost = [this](CachedDataSet& ds) { MainTableBeforePost(ds); };
}

void TF_LinhaProducao::CriaControles() {
    rgAtivosInativos = new platform::RadioGroup(body());
    rgAtivosInativos->setObjectName(QStringLiteral("rgAtivosInativos"));
    // The items carry the values 1 and 0, but AtualizaAtivos reads the index, not the value. Index
    // 0, Ativos, is selected first.
    rgAtivosInativos->setItems({tr("Ativos"), tr("Inativos")}, {1, 0});
    rgAtivosInativos->setColumns(2);
    rgAtivosInativos->setItemIndex(0);
    rgAtivosInativos->setMaximumWidth(260);
    bodyLayout()->addWidget(rgAtivosInativos);
    connect(rgAtivosInativos, &platform::RadioGroup::changed, this,
            platform::guarded([this](int) { AtualizaAtivos(); }));

    DBGrid1 = new platform::DBGrid(body());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid only lists lines; editing goes through the detail editor.
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->addColumn(QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 80);
    DBGrid1->addColumn(QStringLiteral("ID_LINHA_PRODUCAO"), tr("Linha"), 80);
    DBGrid1->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição"), 560);
    DBGrid1->setDataSource(DS_MainTable);
    bodyLayout()->addWidget(DBGrid1);
    Grid = DBGrid1;
    B_Localiza->setVisible(false);
    connect(DBGrid1, &platform::DBGrid::titleClicked, this,
            platform::guarded([this](int coluna) { CliqueTitulo(DBGrid1, coluna); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, platform::guarded([this](const QModelIndex&) {
                // A double-click acts like the alter button, so it does nothing while that button
                // is disabled, for example without the right.
                if (B_Altera->isEnabled())
                    B_Altera->click();
            }));
}

void TF_LinhaProducao::FormShow() {
    // The list is reopened after the base show, so it follows the radio group's current choice.
    TF_EntryGrid5::FormShow();
    AtualizaAtivos();
}

void TF_LinhaProducao::AtualizaAtivos() {
    // The query is closed first so the new :ativa takes effect when it reopens. Index 1 (Inativos)
    // gives 0 and any other index gives 1. The buttons are reset afterwards because the reopened
    // list may be empty.
    MainTable->close();
    MainTable->setParam(QStringLiteral("ativa"), rgAtivosInativos->itemIndex() == 1 ? 0 : 1);
    MainTable->open();
    Ativa_Desativa_Botoes();
}

void TF_LinhaProducao::B_NovoClick() {
    F_LinhaProducaoDetalhe->NovoRegistro(MainTable);
}

void TF_LinhaProducao::B_AlteraClick() {
    F_LinhaProducaoDetalhe->AlteraRegistro(MainTable);
}

void TF_LinhaProducao::B_ExcluiClick() {
    // With no current row, as in an empty list, there is nothing to delete.
    if (MainTable->currentRow() < 0)
        return;
    const QStringList usos = UsosDaLinha(MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO")));
    // When a use is found it is reported by name, and the delete is not attempted.
    if (!usos.isEmpty()) {
        Avisa(tr("A linha de produção não pode ser excluída, pois possui: %1.")
                  .arg(usos.join(QStringLiteral(", "))));
        return;
    }
    try {
        // A foreign-key refusal from any other table comes back as a DbError. Only that code
        // becomes a warning; any other error is rethrown to the caller.
        F_LinhaProducaoDetalhe->ExcluiRegistro(MainTable, true);
    } catch (const platform::DbError& e) {
        // A record of another program that refers to the line (the transaction was undone).
        if (!ViolacaoDeReferencia(e))
            throw;
        Avisa(tr("A linha de produção não pode ser excluída, pois outros registros do sistema a utilizam."));
    }
}

void TF_LinhaProducao::MainTableAfterInsert(CachedDataSet& ds) {
    // The id comes from korva_pcp.sq_linha_producao as soon as the row is inserted. The defaults
    // do not include the id, so they leave it in place.
    ds.setValue(QStringLiteral("id_linha_producao"),
                ProximaSequencia(QStringLiteral("korva_pcp.sq_linha_producao")));
    // Each default overwrites whatever the insert left in that field.
    for (const auto& [campo, valor] : Padroes())
        ds.setValue(QLatin1String(campo), valor);
    // This is null while the constructor is still building the form.
    if (F_LinhaProducaoDetalhe)
        F_LinhaProducaoDetalhe->HabilitaEtiquetaErro(false);
}

// The checks run in the numbered order, and the first one that fails ends the post, so the message
// shown is for the earliest problem. Steps 1, 10, 11 and 12 also change the row before it is
// stored.
void TF_LinhaProducao::MainTableBeforePost(CachedDataSet& ds) {
    // A line belongs to a company the user may work for (the list and every lookup of the line follow it).
    if (Nulo(ds, "CODIGO_EMPRESA"))
        Erro(tr("É Necessário informar a Empresa!"));
    // The company must exist and pass the same permission test the list uses, so a line cannot be
    // stored under a company that would hide it. In the address check that follows, a null
    // production warehouse never matches in SQL, so any address given without a warehouse is
    // refused; leaving the address empty skips that check.
    if (!Existe(QStringLiteral("SELECT 1 FROM korva_fis.empresa WHERE codigo_empresa = :c "
                               "AND permissao_empresa(codigo_empresa) = 1"),
                {{QStringLiteral("c"), ds.value(QStringLiteral("CODIGO_EMPRESA"))}}))
        Erro(tr("Empresa não cadastrada ou não permitida para o usuário."));
    // 1. A mixed cut is a deboning line.
    if (Flag(ds, "UTILIZA_MIX_CORTE") == 1)
        ds.setValue(QStringLiteral("TIPO_PROCESSO"), QStringLiteral("D"));
    // 2. The address belongs to the production warehouse.
    if (!Nulo(ds, "ID_ENDERECO_ALMOXARIFADO") &&
        !Existe(QStringLiteral(" select 1 \n"
                               "   from korva_mat.endereco_almoxarifado e \n"
                               "  where e.id_endereco_almoxarifado = :id_endereco_almoxarifado \n"
                               "    and e.codigo_almoxarifado = :codigo_almoxarifado "),
                {{QStringLiteral("id_endereco_almoxarifado"),
                  ds.value(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"))},
                 {QStringLiteral("codigo_almoxarifado"),
                  ds.value(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"))}}))
        Erro(tr("Endereço Almoxarifado não cadastrado ou não pertence ao Almoxarifado informado"));
    // 3 to 6. Required values.
    if (Nulo(ds, "CODIGO_FABRICA"))
        Erro(tr("É Necessário informar o Código Fábrica!"));
    // A value of 0 passes these checks; only empty or blank values fail.
    if (Nulo(ds, "DIAS_PRODUCAO"))
        Erro(tr("É Necessário informar os Dias de duração da Produção!"));
    if (Nulo(ds, "DIAS_FUTURO_DATA_ETIQUETA"))
        Erro(tr("É Necessário informar o Limite Dias Futuro para Data Etiqueta!"));
    if (Nulo(ds, "REABERTURA_PRODUCAO"))
        Erro(tr("É Necessário informar o Limite Dias Reabertura Produção!"));
    // 7. Slaughter lots are counted by pieces.
    if (Flag(ds, "INFORMAR_QTDE_PECAS") == 0 && Flag(ds, "LOTE_ABATE_ETIQUETA") == 1)
        Erro(tr("Atenção! Não é possível desmarcar opção para informar a quantidade de peças na pesagem da "
                "produção quando Controle de Lote Abate na OP estiver ativado!"));
    // 8. A raw-material return needs its movement type.
    if (Flag(ds, "UTILIZA_RETORNO_MATERIA_PRIMA") == 1 &&
        Vazio(ds.value(QStringLiteral("TP_MOV_ENTRADA_RETORNO_DES")))) {
        // This uses Avisa and then Abort instead of Erro, so that the detail editor's
        // MostraTipoMovimentoRetorno runs after the message and before the post is cancelled.
        Avisa(tr("É necessário Informar o Tipo de Movimentação de Entrada do Estoque, (Retorno de "
                 "Materiais)! "),
              QMessageBox::Critical);
        if (F_LinhaProducaoDetalhe)
            F_LinhaProducaoDetalhe->MostraTipoMovimentoRetorno();
        throw platform::Abort();
    }
    // 9. Finding the order by its label needs the label's layout.
    if (Nulo(ds, "ID_LAYOUT_ETQ_ENTRADA_DESOSSA") && Flag(ds, "LOCALIZA_OP_SAID_PROD_CODBARRA") == 1)
        Erro(tr("Atenção! Caso Marcado o campo \"Permite Localizar O.P na Saída da Produção com Código de "
                "Barras\", é Obrigatório informar o Layout de Etiqueta!"));
    // 10. Raw material from the technical sheet: lot and origin.
    if (Flag(ds, "GERA_MATERIA_PRIMA_PRODUTO") != 1) {
        // With the option off, lot and origin are cleared so that earlier choices are not stored
        // with the line.
        ds.setValue(QStringLiteral("ID_PROCEDENCIA"), QVariant());
        ds.setValue(QStringLiteral("ID_PARAMETRO_LOTE"), QVariant());
    } else {
        // NUMERO_LOTE comes from the list query and is not one of the stored columns. The number
        // typed here is turned below into ID_PARAMETRO_LOTE, looked up within the line's company.
        if (Nulo(ds, "NUMERO_LOTE"))
            Recusa(tr("O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está "
                      "marcado, portanto é obrigatório informar o Número do Lote. Por favor verifique."));
        const QVariant lote =
            Consulta(QStringLiteral("SELECT P.ID_PARAMETRO_LOTE \n"
                                    "  FROM KORVA_PCP.PARAMETRO_LOTE P \n"
                                    " WHERE P.NUMERO_LOTE = :NUMERO_LOTE \n"
                                    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA "),
                     {{QStringLiteral("NUMERO_LOTE"), ds.value(QStringLiteral("NUMERO_LOTE"))},
                      {QStringLiteral("CODIGO_EMPRESA"), ds.value(QStringLiteral("CODIGO_EMPRESA"))}});
        // An invalid QVariant from Consulta is taken to mean that no lot matched.
        if (!lote.isValid())
            Recusa(tr("ATENÇÃO! Lote não localizado. Por favor verfique."));
        ds.setValue(QStringLiteral("ID_PARAMETRO_LOTE"), lote);
        if (Nulo(ds, "ID_PROCEDENCIA"))
            Recusa(tr("O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está "
                      "marcado, portanto é obrigatório informar a Procedência. Por favor verifique."));
        if (!Existe(QStringLiteral("SELECT P.ID_PROCEDENCIA \n"
                                   "  FROM KORVA_PCP.PROCEDENCIA P \n"
                                   " WHERE P.ID_PROCEDENCIA = :ID_PROCEDENCIA "),
                    {{QStringLiteral("ID_PROCEDENCIA"), ds.value(QStringLiteral("ID_PROCEDENCIA"))}}))
            Recusa(tr("ATENÇÃO! Procedencia não localizada. Por favor verfique."));
    }
    // 11. Joint production.
    const QVariant conjunta = ds.value(QStringLiteral("PRODUCAO_CONJUNTA"));
    // There are three cases. A value of 1 requires a start date. A value of 0 is refused while any
    // order of the line is joint, and otherwise clears the start date. A null value does neither
    // and keeps any date.
    if (conjunta.toInt() == 1 && !conjunta.isNull()) {
        if (Nulo(ds, "INICIO_PRODUCAO_CONJUNTA"))
            Recusa(tr("ATENÇÃO! Informe a Data Início da Produção Conjunta."));
    } else if (!conjunta.isNull() && conjunta.toInt() == 0) {
        if (Existe(QStringLiteral("SELECT 1 \n"
                                  "  FROM KORVA_PCP.TABELA_PCP T \n"
                                  " WHERE T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO \n"
                                  "   and T.PRODUCAO_CONJUNTA = 1 "),
                   {{QStringLiteral("ID_LINHA_PRODUCAO"), ds.value(QStringLiteral("ID_LINHA_PRODUCAO"))}}))
            Recusa(tr("ATENÇÃO! Esta Linha de Produção já possui O.P com produção conjunta."));
        // The start date is cleared only once the check on existing orders has passed.
        ds.setValue(QStringLiteral("INICIO_PRODUCAO_CONJUNTA"), QVariant());
    }
    // 12. Aplipack reads alphanumeric ids.
    if (ds.value(QStringLiteral("FORNECEDOR_ESTEIRA_AUTOMAT")).toString() == QLatin1String("Aplipack"))
        ds.setValue(QStringLiteral("PRE_ETIQUETA_IDALFANUMERICO"), 1);
}

} // namespace korva
