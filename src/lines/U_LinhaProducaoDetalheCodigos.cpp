// The code fields of the line editor: lookups (F3 and the search buttons) and exit checks.
#include "U_CodigoPesquisa.h"
#include "U_LinhaProducaoDetalhe.h"

#include <db/CachedDataSet.h>
#include <db/Query.h>
#include <widgets/DBEdit.h>

#include <QToolButton>

namespace korva {

using namespace linhas;
using platform::CachedDataSet;
using platform::DBEdit;

namespace {

// Builds the bind parameters of a lookup from name/value pairs; for example, P({{"c", 10}, {"e",
// 1}}) gives {"c": 10, "e": 1}. A repeated name keeps its last value, because QVariantMap::insert
// replaces the entry.
QVariantMap P(std::initializer_list<std::pair<const char*, QVariant>> pares) {
    QVariantMap m;
    for (const auto& [k, v] : pares)
        m.insert(QLatin1String(k), v);
    return m;
}

} // namespace

// Each code field gets two pieces: a picker, which LigaPesquisa ties to the edit and its search
// button, and an exit check, which looks up the typed code and fills the description column. The
// widgets are dereferenced here, so they must already have been created.
void TF_LinhaProducaoDetalhe::LigaCodigos() {
    // MainTable is read again on every call rather than captured, so closures that run later see
    // the table current at that moment. V yields an invalid QVariant when there is no table.
    const auto L = [this]() -> CachedDataSet* { return MainTable.data(); };
    const auto V = [L](const char* coluna) { return L() ? L()->value(QLatin1String(coluna)) : QVariant(); };
    const auto A = [L](const char* coluna, const QVariant& v) { Atribui(L(), QLatin1String(coluna), v); };
    // A pick lands in the column and the edit's exit check runs.
    const auto escolhe = [this](DBEdit* edit, const char* coluna, std::function<QString()> select, int op,
                                int col) {
        // The SELECT is built by calling select at click time, so filters such as the company use
        // the row's values as they are when the picker opens. op and col are handed to Pesquisa
        // unchanged.
        return [this, edit, coluna, select, op, col] {
            const QVariant v = Pesquisa(select(), op, col);
            if (v.isNull())
                return;
            Atribui(MainTable, QLatin1String(coluna), v);
            // After a pick, the edit's exit check runs, so a picked code gets the same description
            // fill and validation as a typed one.
            ExecutaSaida(edit);
        };
    };

    // Company: only the companies the user may work for.
    LigaPesquisa(DBEdit2, b_empresa,
                 escolhe(
                     DBEdit2, "CODIGO_EMPRESA",
                     [] {
                         // The picker and the exit check both filter on
                         // permissao_empresa(codigo_empresa) = 1. A company the user could not
                         // pick is therefore also rejected when its code is typed.
                         return QStringLiteral(
                             "SELECT codigo_empresa AS \"Código\", razao_social AS \"Razão Social\"\n"
                             "  FROM korva_fis.empresa WHERE permissao_empresa(codigo_empresa) = 1");
                     },
                     1, 2));
    // A null code clears the company name and skips the lookup. This check tests isNull, where
    // several others use Vazio.
    DBEdit2->setOnExit([V, A](QWidget*) {
        const QVariant codigo = V("CODIGO_EMPRESA");
        if (codigo.isNull()) {
            A("RAZAO_SOCIAL", QVariant());
            return;
        }
        const QVariant nome =
            Consulta(QStringLiteral("SELECT razao_social FROM korva_fis.empresa WHERE codigo_empresa = :c "
                                    "AND permissao_empresa(codigo_empresa) = 1"),
                     P({{"c", codigo}}));
        // The name is assigned before the check, so an unknown company blanks the shown name.
        // Unlike the cost object check, the typed code is not cleared here.
        A("RAZAO_SOCIAL", nome);
        if (!nome.isValid())
            Recusa(tr("Empresa não cadastrada ou não permitida para o usuário."));
    });

    // Cost object.
    LigaPesquisa(DBEdit3, SpeedButton6,
                 escolhe(
                     DBEdit3, "CODIGO_OBJETO_CUSTO",
                     [] {
                         // The picker offers active cost objects only. The exit check repeats the
                         // ativo = 1 filter, so an inactive code is treated as unknown.
                         return QStringLiteral(
                             "SELECT codigo_objeto_custo AS \"Código\", descricao AS \"Objeto de Custo\"\n"
                             "  FROM korva_ger.objeto_custo WHERE ativo = 1");
                     },
                     1, 2));
    DBEdit3->setOnExit([V, A](QWidget*) {
        const QVariant codigo = V("CODIGO_OBJETO_CUSTO");
        if (Vazio(codigo)) {
            A("DESC_OBJETO_CUSTO", QVariant());
            return;
        }
        const QVariant d = Consulta(QStringLiteral("SELECT descricao FROM korva_ger.objeto_custo "
                                                   "WHERE codigo_objeto_custo = :c AND ativo = 1"),
                                    P({{"c", codigo}}));
        // An unknown or inactive cost object has its code cleared before Recusa is called. The
        // description is then assigned from the empty lookup result.
        if (!d.isValid()) {
            A("CODIGO_OBJETO_CUSTO", QVariant());
            Recusa(tr("Objeto de Custo inválido ou não cadastrado."));
        }
        A("DESC_OBJETO_CUSTO", d);
    });

    // Production warehouse, of the line's company.
    const auto almoxarifados = [V] {
        // This warehouse SELECT is shared by the production warehouse and the inputs warehouse.
        // Its IN list is built by ListaIn from ListaEmpresaLinha and the row's CODIGO_EMPRESA.
        return QStringLiteral("SELECT codigo_almoxarifado AS \"Código\", nome AS \"Almoxarifado\"\n"
                              "  FROM korva_mat.v_almoxarifado WHERE codigo_empresa IN ") +
               ListaIn(ListaEmpresaLinha, {V("CODIGO_EMPRESA")});
    };
    LigaPesquisa(DBEdit5, SpeedButton2,
                 escolhe(DBEdit5, "CODIGO_ALMOXARIFADO_PRODUCAO", almoxarifados, 1, 2));
    // The exit check matches the warehouse against the row's own CODIGO_EMPRESA with an equality,
    // rather than against the IN list the picker uses.
    DBEdit5->setOnExit([V, A](QWidget*) {
        const QVariant codigo = V("CODIGO_ALMOXARIFADO_PRODUCAO");
        if (Vazio(codigo)) {
            A("NOME_ALMOXARIFADO_PRODUCAO", QVariant());
            return;
        }
        const QVariant nome =
            Consulta(QStringLiteral("SELECT nome FROM korva_mat.v_almoxarifado "
                                    "WHERE codigo_almoxarifado = :c AND codigo_empresa = :e"),
                     P({{"c", codigo}, {"e", V("CODIGO_EMPRESA")}}));
        // Both the code and the name are cleared. Recusa is given QMessageBox::Information as the
        // icon, where the other checks use its default.
        if (!nome.isValid()) {
            A("CODIGO_ALMOXARIFADO_PRODUCAO", QVariant());
            A("NOME_ALMOXARIFADO_PRODUCAO", QVariant());
            Recusa(tr("Almoxarifado não cadastrado ou inativo no Sistema!"), QMessageBox::Information);
        }
        A("NOME_ALMOXARIFADO_PRODUCAO", nome);
    });

    // Address of the production warehouse; S.I.F. and the production place share its check and F3.
    const auto enderecos = [V] {
        // Addresses are listed for the chosen production warehouse only. With no warehouse, the IN
        // list depends on what ListaIn builds from an empty value.
        return QStringLiteral("SELECT id_endereco_almoxarifado AS \"Código\", descricao AS \"Descrição\"\n"
                              "  FROM KORVA_MAT.ENDERECO_ALMOXARIFADO WHERE codigo_almoxarifado IN ") +
               ListaIn(ListaEmpresaLinha, {V("CODIGO_ALMOXARIFADO_PRODUCAO")});
    };
    LigaPesquisa(DBEdit7, SpeedButton7, escolhe(DBEdit7, "ID_ENDERECO_ALMOXARIFADO", enderecos, 3, 2));
    // One exit check serves three edits. An empty address returns without touching the
    // description. When the address is set but the warehouse is empty, the operator is warned and
    // focus moves to the warehouse edit, so an address is never looked up without its warehouse.
    const auto saidaEndereco = [this, V, A](QWidget*) {
        const QVariant endereco = V("ID_ENDERECO_ALMOXARIFADO");
        if (Vazio(endereco))
            return;
        if (Vazio(V("CODIGO_ALMOXARIFADO_PRODUCAO"))) {
            Avisa(tr("Informe o Almoxarifado Produção!"));
            DBEdit5->setFocus(Qt::OtherFocusReason);
            return;
        }
        const QVariant d =
            Consulta(QStringLiteral("SELECT descricao FROM korva_mat.endereco_almoxarifado "
                                    "WHERE id_endereco_almoxarifado = :id AND codigo_almoxarifado = :a"),
                     P({{"id", endereco}, {"a", V("CODIGO_ALMOXARIFADO_PRODUCAO")}}));
        // The description is written whether or not the lookup found a row. On failure the address
        // code itself is left in place.
        A("DESC_ENDERECO_ALMOXARIFADO", d);
        if (!d.isValid())
            Recusa(tr(
                "Endereço almoxarifado não cadastrado ou não pertence ao Almoxarifado Produção informado!"));
    };
    DBEdit7->setOnExit(saidaEndereco);
    // S.I.F. and the production place run the address check on exit, and F3 on either opens the
    // address search button.
    for (DBEdit* e : {DBEdit6, DBEdit10}) {
        e->setOnExit(saidaEndereco);
        LigaTeclaF3(e, SpeedButton7);
    }

    // Label layouts: the order label, and the three pre-label layouts (new layouts only).
    const auto layouts = [](bool novo) {
        // layouts(novo) returns a SELECT factory. With novo set, the filter NOVO_LAYOUT = 1 is
        // added. The order label passes false; the three pre-label layouts pass true.
        return [novo] {
            return QStringLiteral("SELECT ID_LAYOUT_EXP AS \"Código\", DESCRICAO AS \"Descrição\"\n"
                                  "  FROM KORVA_VEN.LAYOUT_EXP WHERE ATIVO = 1") +
                   (novo ? QStringLiteral(" AND NOVO_LAYOUT = 1") : QString());
        };
    };
    // This builds the exit check for one layout column and its description column. coluna and
    // descricao point at string literals, which live for the whole program, so the closures may
    // keep the raw pointers.
    const auto saidaLayout = [V, A](const char* coluna, const char* descricao) {
        return [V, A, coluna, descricao](QWidget*) {
            const QVariant id = V(coluna);
            // An empty layout id clears the description and skips the lookup.
            if (Vazio(id)) {
                A(descricao, QVariant());
                return;
            }
            const QVariant d = Consulta(QStringLiteral("SELECT L.DESCRICAO FROM KORVA_VEN.LAYOUT_EXP L "
                                                       "WHERE L.ID_LAYOUT_EXP = :id AND L.ATIVO = 1"),
                                        P({{"id", id}}));
            if (!d.isValid()) {
                // A refused code never reaches the line, even when the save skips this check.
                A(coluna, QVariant());
                Recusa(tr("Etiqueta não Cadastrada no Sistema!"));
            }
            A(descricao, d);
        };
    };
    // F3 and the button on the order-label edit open the full list of active layouts. The exit
    // check accepts any active layout, new or not.
    LigaPesquisa(edtLayoutEtq, btnEtiqueta,
                 escolhe(edtLayoutEtq, "ID_LAYOUT_ETQ_ENTRADA_DESOSSA", layouts(false), 3, 2));
    edtLayoutEtq->setOnExit(saidaLayout("ID_LAYOUT_ETQ_ENTRADA_DESOSSA", "DESCRICAO_ETIQUETA"));
    // For the pre-label layouts, the picker offers new layouts only, but saidaLayout checks just
    // ATIVO = 1. An active old layout typed by hand is therefore accepted.
    LigaPesquisa(DBEdit1etqprod, SpeedButton10etqprod,
                 escolhe(DBEdit1etqprod, "ID_LAYOUT_PRE_ETQ_PRODUTO", layouts(true), 3, 2));
    DBEdit1etqprod->setOnExit(saidaLayout("ID_LAYOUT_PRE_ETQ_PRODUTO", "DESCRICAO_ETQPROD"));
    LigaPesquisa(DBEdit1etqquantd, SpeedButtonbtetqquantd,
                 escolhe(DBEdit1etqquantd, "ID_LAYOUT_PRE_ETQ_QUANTIDADE", layouts(true), 3, 2));
    DBEdit1etqquantd->setOnExit(saidaLayout("ID_LAYOUT_PRE_ETQ_QUANTIDADE", "DESCRICAO_ETQQTD"));
    LigaPesquisa(DBEdit1etqerro, SpeedButtonetqerro,
                 escolhe(DBEdit1etqerro, "ID_LAYOUT_PRE_ETQ_ERRO", layouts(true), 3, 2));
    DBEdit1etqerro->setOnExit(saidaLayout("ID_LAYOUT_PRE_ETQ_ERRO", "DESCRICAO_ETQERRO"));
    // "Código Linha" and "Porta Automação" share the checks and F3 of the error and quantity layouts.
    dbeCodigoLinha->setOnExit(saidaLayout("ID_LAYOUT_PRE_ETQ_ERRO", "DESCRICAO_ETQERRO"));
    // F3 on "Código Linha" opens the error-layout search, and a pick there lands in
    // ID_LAYOUT_PRE_ETQ_ERRO.
    LigaTeclaF3(dbeCodigoLinha, SpeedButtonetqerro);
    dbePortAutomacao->setOnExit(saidaLayout("ID_LAYOUT_PRE_ETQ_QUANTIDADE", "DESCRICAO_ETQQTD"));
    // F3 on the automation port opens the quantity-layout search, and a pick there lands in
    // ID_LAYOUT_PRE_ETQ_QUANTIDADE.
    LigaTeclaF3(dbePortAutomacao, SpeedButtonbtetqquantd);

    // Lot parameter, typed by its number.
    LigaPesquisa(edtLote, btnLote,
                 escolhe(
                     edtLote, "NUMERO_LOTE",
                     [V] {
                         // Lot parameters are listed with their origin and operation for the
                         // line's company list. The trailing true is the flag LigaContas names
                         // soHabilitado.
                         return QStringLiteral(
                                    "SELECT numero_lote AS \"Número do Lote\", descricao AS \"Descrição\", "
                                    "origem AS \"Origem\", operacao AS \"Operação\"\n"
                                    "  FROM korva_pcp.parametro_lote WHERE codigo_empresa IN ") +
                                ListaIn(ListaEmpresaLinha, {V("CODIGO_EMPRESA")});
                     },
                     3, 2),
                 true);
    // The exit check matches the lot number together with the row's CODIGO_EMPRESA. A null number
    // clears the description only.
    edtLote->setOnExit([V, A](QWidget*) {
        const QVariant numero = V("NUMERO_LOTE");
        if (numero.isNull()) {
            A("DESCRICAO_LOTE", QVariant());
            return;
        }
        const QVariant d = Consulta(QStringLiteral("SELECT descricao FROM korva_pcp.parametro_lote "
                                                   "WHERE numero_lote = :n AND codigo_empresa = :e"),
                                    P({{"n", numero}, {"e", V("CODIGO_EMPRESA")}}));
        A("DESCRICAO_LOTE", d.isValid() ? d : QVariant());
        if (!d.isValid())
            Recusa(tr("ATENÇÃO! Lote não localizado. Por favor verfique."));
    });

    // Origin.
    LigaPesquisa(edtProcedencia, btnProcedencia,
                 escolhe(
                     edtProcedencia, "ID_PROCEDENCIA",
                     [] {
                         // Origins are listed with no filter, and 1, 1 is passed where most
                         // pickers pass 1, 2.
                         return QStringLiteral(
                             "SELECT id_procedencia AS \"Código\", descricao AS \"Descrição\"\n"
                             "  FROM KORVA_PCP.PROCEDENCIA");
                     },
                     1, 1),
                 true);
    // An unknown origin blanks its description and calls Recusa, but the typed ID_PROCEDENCIA is
    // kept.
    edtProcedencia->setOnExit([V, A](QWidget*) {
        const QVariant id = V("ID_PROCEDENCIA");
        if (id.isNull()) {
            A("DESCRICAO_PROCEDENCIA", QVariant());
            return;
        }
        const QVariant d = Consulta(
            QStringLiteral(
                "SELECT DESCRICAO FROM KORVA_PCP.PROCEDENCIA WHERE ID_PROCEDENCIA = :ID_PROCEDENCIA"),
            P({{"ID_PROCEDENCIA", id}}));
        A("DESCRICAO_PROCEDENCIA", d.isValid() ? d : QVariant());
        if (!d.isValid())
            Recusa(tr("ATENÇÃO! Procedência não localizada. Por favor verifique."));
    });

    // Integration settings.
    LigaPesquisa(edtApiBrivanta, btnApiBrivanta,
                 escolhe(
                     edtApiBrivanta, "ID_INTEGRACAO_API",
                     [] {
                         return QStringLiteral(
                             "SELECT id_integracao_api AS \"Código\", nome AS \"Descrição\"\n"
                             "  FROM korva_mat.integracao_api");
                     },
                     1, 2));
    // The integration setting has no refusal. A null id clears DESCRICAO_API; otherwise the
    // description is whatever Consulta returns for the id.
    edtApiBrivanta->setOnExit([V, A](QWidget*) {
        const QVariant id = V("ID_INTEGRACAO_API");
        A("DESCRICAO_API", id.isNull() ? QVariant()
                                       : Consulta(QStringLiteral("SELECT nome FROM korva_mat.integracao_api "
                                                                 "WHERE id_integracao_api = :id"),
                                                  P({{"id", id}})));
    });

    // Stock movements of the inputs and of a raw-material return.
    LigaPesquisa(edtTipoMov, btnTipoMov,
                 escolhe(
                     edtTipoMov, "TIPO_MOVIMENTACAO_REQUISICAO",
                     [] {
                         // The picker lists movement types with classificacao 'R' and operacao
                         // 'S', sorted by description. The exit check applies the same two
                         // filters.
                         return QStringLiteral(
                             "SELECT codigo_tipo_movimentacao AS \"Código\", descricao AS \"Descrição\"\n"
                             "  FROM korva_mat.tipo_movimentacao\n"
                             " WHERE classificacao = 'R' AND operacao = 'S' ORDER BY descricao");
                     },
                     1, 2),
                 true);
    // A null movement type returns early without clearing DESC_TIPO_MOVIMENTACAO, so a stale
    // description can stay shown.
    edtTipoMov->setOnExit([V, A](QWidget*) {
        const QVariant codigo = V("TIPO_MOVIMENTACAO_REQUISICAO");
        if (codigo.isNull())
            return;
        const QVariant d = Consulta(QStringLiteral("SELECT descricao FROM korva_mat.tipo_movimentacao "
                                                   "WHERE codigo_tipo_movimentacao = :c "
                                                   "AND classificacao = 'R' AND operacao = 'S'"),
                                    P({{"c", codigo}}));
        // On failure, both the code and the description are cleared before Recusa.
        if (!d.isValid()) {
            A("TIPO_MOVIMENTACAO_REQUISICAO", QVariant());
            A("DESC_TIPO_MOVIMENTACAO", QVariant());
            Recusa(tr("Tipo Movimentação inválida ou não cadastrada."));
        }
        A("DESC_TIPO_MOVIMENTACAO", d);
    });
    LigaPesquisa(edtAlmInsumos, btnAlmInsumos,
                 escolhe(edtAlmInsumos, "CODIGO_ALMOXARIFADO_INSUMO", almoxarifados, 1, 2));
    // The inputs warehouse reuses the production warehouse SELECT. A null code returns without
    // clearing NOME_ALMOXARIFADO_INSUMO.
    edtAlmInsumos->setOnExit([V, A](QWidget*) {
        const QVariant codigo = V("CODIGO_ALMOXARIFADO_INSUMO");
        if (codigo.isNull())
            return;
        const QVariant nome =
            Consulta(QStringLiteral("SELECT nome FROM korva_mat.v_almoxarifado "
                                    "WHERE codigo_almoxarifado = :c AND CODIGO_EMPRESA = :e"),
                     P({{"c", codigo}, {"e", V("CODIGO_EMPRESA")}}));
        if (!nome.isValid()) {
            A("CODIGO_ALMOXARIFADO_INSUMO", QVariant());
            A("NOME_ALMOXARIFADO_INSUMO", QVariant());
            Recusa(tr("Almoxarifado inválido ou não cadastrado para essa empresa."));
        }
        A("NOME_ALMOXARIFADO_INSUMO", nome);
    });
    LigaPesquisa(edtTipoMovEstoqueRetorno, btnRetornoMateriaPrima,
                 escolhe(
                     edtTipoMovEstoqueRetorno, "TP_MOV_ENTRADA_RETORNO_DES",
                     [] {
                         // Raw-material returns take entry movements (operacao 'E'), and the
                         // picker adds the related species as a third column.
                         return QStringLiteral(
                             "SELECT codigo_tipo_movimentacao AS \"Código\", descricao AS \"Descrição\", "
                             "especie_relacionada AS \"Espécie\"\n"
                             "  FROM KORVA_MAT.TIPO_MOVIMENTACAO WHERE operacao = 'E'");
                     },
                     3, 2),
                 true);
    edtTipoMovEstoqueRetorno->setOnExit([V, A](QWidget*) {
        const QVariant codigo = V("TP_MOV_ENTRADA_RETORNO_DES");
        if (Vazio(codigo)) {
            A("DESC_MOV_ENTRADA_RETORNO_DES", QVariant());
            return;
        }
        const QVariant d = Consulta(QStringLiteral("SELECT descricao FROM korva_mat.tipo_movimentacao "
                                                   "WHERE codigo_tipo_movimentacao = :c AND operacao = 'E'"),
                                    P({{"c", codigo}}));
        // On failure, the description is cleared and then the code. The two separate tests on d
        // run in that order before Recusa.
        A("DESC_MOV_ENTRADA_RETORNO_DES", d.isValid() ? d : QVariant());
        if (!d.isValid())
            A("TP_MOV_ENTRADA_RETORNO_DES", QVariant());
        if (!d.isValid())
            Recusa(tr("Tipo de Movimentação não Cadastrado no Sistema ou não Informada como Entrada!"));
    });
}

// Accounts are typed by their number and stored by their internal code; histories are typed by their code
// and stored by their id.
void TF_LinhaProducaoDetalhe::LigaContas() {
    // These are the same L, V and A helpers as in LigaCodigos, but they take QString column names,
    // because conta and historico pass names built as QStrings.
    const auto L = [this]() -> CachedDataSet* { return MainTable.data(); };
    const auto V = [L](const QString& coluna) { return L() ? L()->value(coluna) : QVariant(); };
    const auto A = [L](const QString& coluna, const QVariant& v) { Atribui(L(), coluna, v); };

    // mostrada is the column the edit shows (the account number), gravada the column stored (the
    // internal code), and descricao the description column. ultimoNivel restricts to accounts
    // without children, and soHabilitado is forwarded to LigaPesquisa.
    const auto conta = [this, V, A](DBEdit* edit, QToolButton* botao, const QString& mostrada,
                                    const QString& gravada, const QString& descricao, const QString& mensagem,
                                    bool ultimoNivel, bool soHabilitado) {
        // semFilhos is appended to both the picker and the exit check, so the last-level rule
        // holds for picked and typed accounts alike.
        const QString semFilhos =
            ultimoNivel ? QStringLiteral(" AND possui_filhos(c.codigo_conta_contabil) = 0") : QString();
        LigaPesquisa(
            edit, botao,
            [this, edit, V, A, mostrada, gravada, semFilhos] {
                // With ultimoNivel set, the picker also requires visivel_financeiro = 1, which the
                // exit check does not. For the consumption account the filter reads: ativa = 1 AND
                // visivel_financeiro = 1 AND possui_filhos(...) = 0 AND codigo_empresa IN the
                // line's companies.
                const QString select =
                    QStringLiteral("SELECT c.codigo_conta_contabil AS \"Código\", c.conta AS \"Conta\", "
                                   "c.descricao AS \"Descrição\", c.codigo_empresa AS \"Empresa\"\n"
                                   "  FROM korva_fis.conta_contabil c\n"
                                   " WHERE c.ativa = 1") +
                    (semFilhos.isEmpty() ? QString()
                                         : QStringLiteral(" AND c.visivel_financeiro = 1") + semFilhos) +
                    QStringLiteral(" AND c.codigo_empresa IN ") +
                    EmpresasDaLinha(V(QStringLiteral("CODIGO_EMPRESA")));
                const QVariant codigo = Pesquisa(select, 1, 2);
                if (codigo.isNull())
                    return;
                // The picked internal code is stored, then its account number is fetched into the
                // shown column. ExecutaSaida then looks that number up again and fills the
                // description.
                A(gravada, codigo);
                A(mostrada, Consulta(QStringLiteral("SELECT conta FROM KORVA_FIS.CONTA_CONTABIL "
                                                    "WHERE CODIGO_CONTA_CONTABIL = :c"),
                                     {{QStringLiteral("c"), codigo}}));
                ExecutaSaida(edit);
            },
            soHabilitado);
        edit->setOnExit([V, A, mostrada, gravada, descricao, mensagem, semFilhos](QWidget*) {
            const QVariant numero = V(mostrada);
            // A null, empty or all-blank number clears the shown, stored and description columns
            // together, so no stored code outlives its number.
            if (numero.isNull() || numero.toString().trimmed().isEmpty()) {
                A(gravada, QVariant());
                A(descricao, QVariant());
                A(mostrada, QVariant());
                return;
            }
            bool ok = false;
            // The trimmed text is parsed as an integer. For example, " 3101 " gives 3101 with ok
            // true, while "31.01" gives ok false.
            const qlonglong n = numero.toString().trimmed().toLongLong(&ok);
            platform::Query q(Base());
            q.setSql(
                QStringLiteral(
                    "SELECT c.CODIGO_CONTA_CONTABIL, c.CONTA, c.DESCRICAO FROM KORVA_FIS.CONTA_CONTABIL c\n"
                    " WHERE c.CONTA = :conta AND c.ATIVA = 1 AND c.CODIGO_EMPRESA IN ") +
                EmpresasDaLinha(V(QStringLiteral("CODIGO_EMPRESA"))) + semFilhos);
            // A non-numeric entry binds -1 so the query still has a value. The !ok test below
            // sends that case to Recusa regardless of the result.
            q.bind(QStringLiteral("conta"), ok ? QVariant(n) : QVariant(-1));
            q.exec();
            if (!ok || !q.next()) {
                A(gravada, QVariant());
                A(descricao, QVariant());
                Recusa(mensagem);
            }
            // The columns are read by SELECT position: 2 is DESCRICAO and 0 is
            // CODIGO_CONTA_CONTABIL.
            A(descricao, q.value(2));
            A(gravada, q.value(0));
        });
    };
    // This message is shared by every account except consumption, which has its own last-level
    // message.
    const QString inativa = tr("Conta Contabil não está ativa ou não está cadastrada.");
    // The consumption account is the only one passed ultimoNivel true, so it alone must be a
    // last-level, finance-visible account.
    conta(edtContaContabilConsumo, btnContaContabilConsumo, QStringLiteral("CONTA"),
          QStringLiteral("CODIGO_CONTA_CONTABIL_CONSUMO"), QStringLiteral("DESC_CONTA_CONTABIL_CONSUMO"),
          tr("Conta Contabil não é de ultimo nível ou não cadastrada."), true, true);
    // Buttons without a member pointer are found by objectName among the editor's children. A name
    // with no matching child yields nullptr from findChild.
    const auto botao = [this](const char* nome) { return findChild<QToolButton*>(QLatin1String(nome)); };
    conta(DBEditContaDebMo, botao("btnContaDbMO"), QStringLiteral("CONTA_DEBITO_MO"),
          QStringLiteral("CONTA_DEBITO_MAO_OBRA"), QStringLiteral("DESC_DEBITO_MO"), inativa, false, false);
    conta(DBEditContaCrMo, botao("btnContaCrMo"), QStringLiteral("CONTA_CREDITO_MO"),
          QStringLiteral("CONTA_CREDITO_MAO_OBRA"), QStringLiteral("DESC_CREDITO_MO"), inativa, false, false);
    // soHabilitado is true for the overhead (CIF) and elaboration accounts, and false for labour,
    // consumption aside, and finished product.
    conta(DBEdit1DbCIF, botao("btnDBCIf"), QStringLiteral("CONTA_DEBITO_CIF"),
          QStringLiteral("CONTA_DEBITO_CUSTOS_INDIRETOS"), QStringLiteral("DESC_DEBITO_CIF"), inativa, false,
          true);
    conta(DBEditCRCIF, botao("btnCRCIF"), QStringLiteral("CONTA_CREDITO_CIF"),
          QStringLiteral("CONTA_CREDITO_CUSTOS_INDIRETOS"), QStringLiteral("DESC_CREDITO_CIF"), inativa,
          false, true);
    conta(DBEditCRAcab, botao("btnCredProdAcab"), QStringLiteral("CONTA_CREDITO_PA"),
          QStringLiteral("CONTA_CREDITO_PRODUTO_ACABADO"), QStringLiteral("DESC_CREDITO_PA"), inativa, false,
          false);
    conta(edtContaDebitoElabo, btnContaDebitoEla, QStringLiteral("CONTA_DEBITO_ELABORA"),
          QStringLiteral("CONTA_DEBITO_PRODUTO_ELABORA"), QStringLiteral("DESC_DEBITO_ELABORA"), inativa,
          false, true);
    conta(edtContaCreditoElabo, btnContaCreditoEla, QStringLiteral("CONTA_CREDITO_ELABORA"),
          QStringLiteral("CONTA_CREDITO_PRODUTO_ELABORA"), QStringLiteral("DESC_CREDITO_ELABORA"), inativa,
          false, true);

    // Histories follow the same shape as accounts. The shown column holds CODIGO_HISTORICO and the
    // stored column holds ID_HISTORICO.
    const auto historico = [V, A](DBEdit* edit, QToolButton* botao, const QString& mostrada,
                                  const QString& gravada, const QString& descricao, bool soHabilitado) {
        LigaPesquisa(
            edit, botao,
            [edit, A, mostrada, gravada] {
                // The history picker lists every history, sorted by description, with no company
                // filter.
                const QVariant id =
                    Pesquisa(QStringLiteral("SELECT id_historico AS \"Código\", codigo_historico AS "
                                            "\"Histórico\", descricao AS \"Descrição\"\n"
                                            "  FROM korva_fis.historico ORDER BY descricao"),
                             1, 2);
                if (id.isNull())
                    return;
                A(gravada, id);
                // After a pick, the shown code is fetched by the picked id, then the exit check
                // runs and resolves the description.
                A(mostrada, Consulta(QStringLiteral("SELECT codigo_historico FROM KORVA_FIS.historico "
                                                    "WHERE id_historico = :id"),
                                     {{QStringLiteral("id"), id}}));
                ExecutaSaida(edit);
            },
            soHabilitado);
        edit->setOnExit([V, A, mostrada, gravada, descricao](QWidget*) {
            const QVariant codigo = V(mostrada);
            // A blank code clears all three history columns.
            if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) {
                A(mostrada, QVariant());
                A(descricao, QVariant());
                A(gravada, QVariant());
                return;
            }
            platform::Query q(Base());
            q.setSql(
                QStringLiteral("SELECT CODIGO_HISTORICO, ID_HISTORICO, DESCRICAO FROM KORVA_FIS.HISTORICO "
                               "WHERE CODIGO_HISTORICO = :codigo"));
            bool ok = false;
            // Codes are parsed like account numbers. Non-numeric text binds -1 and goes to Recusa
            // through the !ok test.
            const qlonglong n = codigo.toString().trimmed().toLongLong(&ok);
            q.bind(QStringLiteral("codigo"), ok ? QVariant(n) : QVariant(-1));
            q.exec();
            if (!ok || !q.next()) {
                A(gravada, QVariant());
                A(descricao, QVariant());
                Recusa(tr("Histórico não está cadastrado."));
            }
            // Column 2 is DESCRICAO and column 1 is ID_HISTORICO, the value stored in gravada.
            A(descricao, q.value(2));
            A(gravada, q.value(1));
        });
    };
    historico(DBEditHistMo, botao("btnHistMo"), QStringLiteral("CODIGO_HISTORICO_MO"),
              QStringLiteral("ID_HISTORICO_MAO_OBRA"), QStringLiteral("DESC_HIST_MO"), false);
    // Only the CIF and elaboration histories pass soHabilitado true, matching their accounts
    // above.
    historico(DBEditHisCIF, botao("btnHisCIF"), QStringLiteral("CODIGO_HISTORICO_CIF"),
              QStringLiteral("ID_HISTORICO_CUSTOS_INDIRETOS"), QStringLiteral("DESC_HIST_CIF"), true);
    historico(DBEdithistInsumos, botao("btnhistInsumos"), QStringLiteral("CODIGO_HISTORICO_INS"),
              QStringLiteral("ID_HISTORICO_INSUMOS"), QStringLiteral("DESC_HIST_INS"), false);
    historico(DBEdithistAcab, botao("btnHistProdAcab"), QStringLiteral("CODIGO_HISTORICO_PA"),
              QStringLiteral("ID_HISTORICO_PRODUTO_ACABADO"), QStringLiteral("DESC_HIST_PA"), false);
    historico(edtHistoricoElabo, btnHistoricoEla, QStringLiteral("CODIGO_HISTORICO_ELABORA"),
              QStringLiteral("ID_HISTORICO_PRODUTO_ELABORA"), QStringLiteral("DESC_HIST_ELABORA"), true);
}

} // namespace korva
