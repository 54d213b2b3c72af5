// Production order selection: the order and item of the product being produced, the order list of the
// selector, another order when the current one is finished, and the production day.
#include "U_ImpressaoEtiquetas.h"

#include "Lampada.h"
#include "OrdemProducaoSQL.h"
#include "U_ImpressaoEtiquetaQuantidade.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "core/U_KORVA.h"
#include "core/U_MensagemPadrao.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/Query.h>
#include <widgets/LineEdit.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolButton>

namespace korva {

using platform::Query;
namespace sql = OrdemProducaoSQL;

namespace {

// A product code as the order queries compare it: digits only; anything else matches no product.
qint64 codigoNumerico(const QString& codigo) {
    // Example: " 123 " gives 123, while "12A" or "" gives -1.
    bool ok = false;
    const qint64 n = codigo.trimmed().toLongLong(&ok);
    return ok ? n : -1;
}

// Order-selection messages are black, with font size 13 unless another is given.
void mensagemEstacao(const QString& texto, int fonte = 13) {
    TF_ImpressaoEtiquetasMensagem::mostra(texto, Qt::black, false, fonte);
}

} // namespace

// Gives the line's process id only when the line has production stages and the process query is
// open and not empty. Otherwise it gives 0, and 0 is what the order queries then receive.
int TF_ImpressaoEtiquetas::processoAtual() const {
    if (linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() != 1 || !m_login.Q_Processo ||
        !m_login.Q_Processo->isActive() || m_login.Q_Processo->isEmpty())
        return 0;
    return m_login.Q_Processo->value(QStringLiteral("ID_PROCESSO")).toInt();
}

// Before the company's start hour, the server's time still belongs to the previous day. Example:
// with a start of "05:00", 03:40 gives yesterday and 05:00 gives today. With no start configured,
// the calendar date is used. Plain text comparison works because both strings are zero-padded
// "HH:mm".
QDate TF_ImpressaoEtiquetas::DiaProducao() {
    const QDateTime agora = DataHoraServidor();
    const QString inicio = Query::scalar(Query().database(), sql::HoraInicioDia(),
                                         {{QStringLiteral("codigo_empresa"), empresaLinha()}})
                               .toString();
    const QString hora = agora.time().toString(QStringLiteral("HH:mm"));
    // Compared as texts "HH24:MI", as the production parameters keep it.
    if (!inicio.isEmpty() && hora < inicio)
        return agora.date().addDays(-1);
    return agora.date();
}

// The selector's rows use lower-case keys, so the column name is lowered first. No selection, or
// an index past the list, gives an invalid QVariant.
QVariant TF_ImpressaoEtiquetas::ordemProducao(const QString& coluna) const {
    const int i = cmbPrioridadeOP->currentIndex();
    if (i < 0 || i >= Q_OrdemProducao.size())
        return {};
    return Q_OrdemProducao.at(i).value(coluna.toLower());
}

QVariant TF_ImpressaoEtiquetas::ordemSelecionada() const {
    return ordemProducao(QStringLiteral("id_tabela_pcp"));
}

QVariant TF_ImpressaoEtiquetas::itemSelecionado() const {
    return ordemProducao(QStringLiteral("id_item_tabela_pcp"));
}

// Ids are compared as doubles, and a null item matches any item of the order. Returns the first
// match, or -1 when nothing matches or the order is null.
int TF_ImpressaoEtiquetas::IndiceOrdem(const QVariant& ordem, const QVariant& item) const {
    if (ordem.isNull())
        return -1;
    for (int i = 0; i < Q_OrdemProducao.size(); ++i) {
        const QVariantMap& r = Q_OrdemProducao.at(i);
        if (r.value(QStringLiteral("id_tabela_pcp")).toDouble() == ordem.toDouble() &&
            (item.isNull() || r.value(QStringLiteral("id_item_tabela_pcp")).toDouble() == item.toDouble()))
            return i;
    }
    return -1;
}

// Clears the noted order and label date, then searches the default orders for the product and the
// production day. Except on origin "I", a non-empty default list supplies the order. Otherwise the
// priority list does, and when that is also empty the next order is looked up. The selector's own
// order then replaces the first row, and the lot panel is adjusted before its lots are loaded.
void TF_ImpressaoEtiquetas::LocalizaOrdemProducao(const QString& codigo_produto) {
    estado.vIdTabelaPcP = -1;
    estado.data_etiqueta_informada_op = QVariant();
    // Both the field and the argument must be filled; otherwise the searches run with product "0".
    const QString produto = Edit2->text().trimmed().isEmpty() || codigo_produto.trimmed().isEmpty()
                                ? QStringLiteral("0")
                                : codigo_produto.trimmed();
    const QDate hoje = DataHoraServidor().date();

    Query padrao;
    padrao.setSql(sql::Q_OrdemProducaoDefault());
    padrao.bind(QStringLiteral("codigo_empresa"), empresaLinha());
    padrao.bind(QStringLiteral("codigo_produto"),
                produto == QLatin1String("0") ? 0 : codigoNumerico(produto));
    // Two dates are bound: the production day, which may be yesterday, and the server's calendar
    // date.
    padrao.bind(QStringLiteral("data"), DiaProducao());
    padrao.bind(QStringLiteral("hoje"), hoje);
    padrao.bind(QStringLiteral("id_linha_producao"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    padrao.bind(QStringLiteral("id_processo"), processoAtual());
    padrao.exec();
    const QList<QVariantMap> ordensPadrao = sql::linhas(padrao);

    QList<QVariantMap> fonte;
    bool prioridadeVazia = true;
    const auto tomaOrdem = [this](const QVariantMap& r) { TomaOrdem(r); };
    // On processed-goods lines the priority decides, whatever the programmed days say.
    if (!ordensPadrao.isEmpty() && m_login.v_origem != QLatin1String("I")) {
        fonte = ordensPadrao;
        tomaOrdem(fonte.first());
    } else {
        fonte = PrioridadeOP(produto);
        prioridadeVazia = fonte.isEmpty();
        if (!fonte.isEmpty())
            tomaOrdem(fonte.first());
        else
            LocalizaProximaOrdem();
    }

    const bool produtoMudou = estado.codigo_produto_new != estado.codigo_produto_old ||
                              estado.id_item_tabela_pcp_new != estado.id_item_tabela_pcp_old;
    // The selector is reopened only when product or item changed and a product was given. The old
    // values are noted first, so an unchanged product with the same item skips the reload.
    if (produtoMudou && !codigo_produto.trimmed().isEmpty()) {
        estado.codigo_produto_old = estado.codigo_produto_new;
        estado.id_item_tabela_pcp_old = estado.id_item_tabela_pcp_new;
        // Clause 9 is emptied and then refilled with each source row's order id before the
        // selector reopens.
        LimpaClausulaIn(9);
        for (const QVariantMap& r : std::as_const(fonte))
            InsereClausulaIn(9, r.value(QStringLiteral("id_tabela_pcp")).toDouble());
        // The order noted before stays selected when the new list has it (AbreOrdensProducao keeps it).
        AbreOrdensProducao();
    }
    // The order in the selector is the one the boxes go to: its row of the search gives the order, its
    // kind and its label date (the operator may have chosen another than the first).
    const int escolhida = IndiceFonte(fonte, ordemSelecionada());
    // Row 0 was already taken above, so only a later row is taken again. An empty source or an
    // order missing from it gives -1 and changes nothing.
    if (escolhida > 0)
        tomaOrdem(fonte.at(escolhida));
    if (!itemSelecionado().isNull())
        estado.id_item_tabela_pcp_new = itemSelecionado().toString();

    if (!ordemSelecionada().isNull()) {
        Query situacao;
        situacao.setSql(sql::SituacaoOrdem());
        situacao.bind(QStringLiteral("id_tabela_pcp"), ordemSelecionada());
        situacao.bind(QStringLiteral("codigo_produto"), codigoNumerico(produto));
        situacao.exec();
        // An inactive order ("I") gets a warning and the production and reversal buttons are
        // disabled. The summary is still refreshed afterwards.
        if (situacao.next() && situacao.value(0).toString() == QLatin1String("I")) {
            mensagemEstacao(tr("A Ordem de Produção escolhida como padrão (%1) está Inativa! ")
                                .arg(cmbPrioridadeOP->currentText()));
            Habilita_Desabilita_Botoes(0);
            B_SegundaVia->setEnabled(false);
            B_Estorno->setEnabled(false);
            b_EstornaUltimaEtiqueta->setEnabled(false);
        }
        AtualizaResumo();
    }

    cmbPrioridadeOP->setEnabled(linha(QStringLiteral("PERMITE_SELECIONAR_OP")).toInt() == 1);
    AjustaPainelLoteAbate();
    CarregaLotesAbateOrdem();

    // The warning appears only when the default search, the selector's list and the priority
    // search all came back empty. Otherwise a filled selector without a current row is set to its
    // first row.
    if (ordensPadrao.isEmpty() && Q_OrdemProducao.isEmpty() && prioridadeVazia) {
        mensagemEstacao(tr("Não existe Ordem de Produção ativa para o Produto %1!").arg(produto));
        Habilita_Desabilita_Botoes(0);
    } else if (!Q_OrdemProducao.isEmpty() && cmbPrioridadeOP->currentIndex() < 0) {
        cmbPrioridadeOP->setCurrentIndex(0);
    }
}

// Notes the order kind, order id and label date from one search row. A missing or null date is
// stored as null.
void TF_ImpressaoEtiquetas::TomaOrdem(const QVariantMap& r) {
    estado.generica = r.value(QStringLiteral("generica")).toDouble();
    estado.vIdTabelaPcP = r.value(QStringLiteral("id_tabela_pcp")).toDouble();
    const QVariant data = r.value(QStringLiteral("data_etiqueta"));
    estado.data_etiqueta_informada_op = data.isNull() || !data.isValid() ? QVariant() : data;
}

// Finds the position of the order in a search result by id alone, compared as doubles. Returns -1
// when the order is absent or null.
int TF_ImpressaoEtiquetas::IndiceFonte(const QList<QVariantMap>& fonte, const QVariant& ordem) {
    if (ordem.isNull())
        return -1;
    for (int i = 0; i < fonte.size(); ++i)
        if (fonte.at(i).value(QStringLiteral("id_tabela_pcp")).toDouble() == ordem.toDouble())
            return i;
    return -1;
}

// A non-numeric product is bound as -1, so it matches no product.
QList<QVariantMap> TF_ImpressaoEtiquetas::PrioridadeOP(const QString& produto) {
    Query q;
    q.setSql(sql::Q_Prioridade_OP());
    q.bind(QStringLiteral("codigo_produto"), codigoNumerico(produto));
    q.bind(QStringLiteral("id_linha_producao"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    q.bind(QStringLiteral("id_processo"), processoAtual());
    q.bind(QStringLiteral("hoje"), DataHoraServidor().date());
    q.exec();
    return sql::linhas(q);
}

void TF_ImpressaoEtiquetas::LocalizaProximaOrdem() {
    // The product entry this may start runs it again for the product found: once is enough.
    if (m_localizandoProximaOrdem)
        return;
    m_localizandoProximaOrdem = true;
    // The guard clears the flag on every return and also when an exception leaves the function.
    const auto fim = qScopeGuard([this] { m_localizandoProximaOrdem = false; });

    const QString texto = Edit2->text().trimmed();
    // The field's text is first tried as a barcode. When that yields a product code, the code is
    // searched; otherwise the text itself is.
    const QVariant doEan = texto.isEmpty() ? QVariant()
                                           : Query::scalar(Query().database(), sql::Q_CodigoBarra(),
                                                           {{QStringLiteral("codigo_barra"), texto}});
    const QString produto = doEan.isValid() && !doEan.isNull() ? doEan.toString() : texto;
    const QList<QVariantMap> ordens = PrioridadeOP(produto);
    const QString encerrado = tr("Produto encerrado e não existente em outra Ordem de Produção!");
    if (!ordens.isEmpty()) {
        const QVariantMap& r = ordens.first();
        TomaOrdem(r);
        // With multiple labels, the found item is set and the details are reopened. If no product
        // loads, the lamp goes off and the closed-product message is shown. Otherwise the field
        // gets the product and the product entry runs again, which the guard keeps to one call.
        if (estado.multiplas_etiquetas) {
            estado.id_item_tabela_pcp_new = r.value(QStringLiteral("id_item_tabela_pcp")).toString();
            ReabreDetalhesProduto();
            if (!detalheProduto.carregado) {
                LedConfirma->setLigada(false);
                mensagemEstacao(encerrado);
            }
        } else if (!produto.isEmpty()) {
            Edit2->setText(produto);
            ExecutaEntradaProduto();
        }
        return;
    }
    // With no order left, only a multiple-label product replicated more than once clears the
    // entry: quantity window, lamp, product, label, pieces and weights. Focus then returns to the
    // product field. In every other case nothing visible happens.
    if (estado.multiplas_etiquetas && estado.replicar > 1) {
        if (F_Quantidade)
            F_Quantidade->hide();
        LedConfirma->setLigada(false);
        Edit2->clear();
        Label5->clear();
        VemticSpinEdit1->setValue(0);
        MostraPesos(0, 0, 0);
        Edit2->setFocus(Qt::OtherFocusReason);
        mensagemEstacao(encerrado);
    }
}

void TF_ImpressaoEtiquetas::AbreOrdensProducao() {
    Query q;
    q.setSql(sql::Q_OrdemProducao());
    const QString produto = estado.codigo_produto_new.trimmed();
    // An empty product is bound as -1 and a non-numeric one also becomes -1, so neither matches
    // any order.
    q.bind(QStringLiteral("codigo_produto"), produto.isEmpty() ? -1 : codigoNumerico(produto));
    q.bind(QStringLiteral("id_processo"), processoAtual());
    q.bind(QStringLiteral("hoje"), DataHoraServidor().date());
    q.exec();
    QList<QVariantMap> ordens = sql::linhas(q);
    // A line that does not let the operator choose keeps the first item by priority alone.
    if (linha(QStringLiteral("PERMITE_SELECIONAR_OP")).toInt() != 1 && ordens.size() > 1)
        ordens = ordens.mid(0, 1);
    // The order (and item) the operator chose stays chosen while it is in the list: every box goes to it.
    const QVariant ordemEscolhida = ordemSelecionada();
    const QVariant itemEscolhido = itemSelecionado();
    Q_OrdemProducao = ordens;
    // Signals are blocked while the list is refilled, so clear, addItem and setCurrentIndex reach
    // none of the selector's connected handlers.
    const QSignalBlocker bloqueio(cmbPrioridadeOP);
    cmbPrioridadeOP->clear();
    for (const QVariantMap& r : std::as_const(Q_OrdemProducao))
        cmbPrioridadeOP->addItem(r.value(QStringLiteral("descricao")).toString());
    // The choice falls through in order: same order and item, then same order with any item, then
    // the searched order id, then the first row. It is -1 only for an empty list.
    int atual = IndiceOrdem(ordemEscolhida, itemEscolhido);
    if (atual < 0)
        atual = IndiceOrdem(ordemEscolhida, {});
    // Otherwise the order the search found (the day's order before older ones), else the first.
    if (atual < 0 && estado.vIdTabelaPcP > 0)
        atual = IndiceOrdem(qint64(estado.vIdTabelaPcP), {});
    if (atual < 0 && !Q_OrdemProducao.isEmpty())
        atual = 0;
    cmbPrioridadeOP->setCurrentIndex(atual);
    // No row: no item either (a finished item is not the next box's).
    estado.id_item_tabela_pcp_new =
        atual >= 0 ? Q_OrdemProducao.at(atual).value(QStringLiteral("id_item_tabela_pcp")).toString()
                   : QString();
    AposAbrirOrdens();
}

// Shows the pallet button for the current row; an empty list stops here. An item without pallet
// labels turns pallet control off. Otherwise a layout is needed: the row's own, or else the
// company's homogeneous-pallet layout when it is active. With neither, a message is shown, every
// button is disabled and the steps abort.
void TF_ImpressaoEtiquetas::AposAbrirOrdens() {
    MostraBotaoPallet();
    if (Q_OrdemProducao.isEmpty())
        return;
    if (ordemProducao(QStringLiteral("imprime_etiqueta_pallet")).toInt() != 1) {
        AtivaControlePallet(false);
        return;
    }
    bool layout = !ordemProducao(QStringLiteral("id_layout_etiqueta_pallet")).isNull();
    if (!layout) {
        const QVariant ativo = Query::scalar(
            Query().database(),
            QStringLiteral("SELECT /*PRG# 4902*/ l.ativo FROM korva_pcp.parametros p\n"
                           "  JOIN korva_ven.layout_exp l ON l.id_layout_exp = p.layout_pallet_homogeneo\n"
                           " WHERE p.codigo_empresa = :codigo_empresa"),
            {{QStringLiteral("codigo_empresa"), empresaLinha()}});
        layout = ativo.isValid() && ativo.toInt() == 1;
    }
    if (!layout) {
        ExibeMensagemPadrao(tr("Não existe Layout Pallet Homogêneo configurado nos parametros de "
                               "produção ou o mesmo encontra-se Inativo!"),
                            15, false);
        Habilita_Desabilita_Botoes(0);
        // The exception skips AtivaControlePallet and the rest of whatever called
        // AbreOrdensProducao or cmbPrioridadeOPCloseUp.
        throw platform::Abort();
    }
    AtivaControlePallet(true);
}

void TF_ImpressaoEtiquetas::MostraBotaoPallet() {
    MostraBotaoBarra(btnEtqPallet, ordemProducao(QStringLiteral("imprime_etiqueta_pallet")).toInt() == 1);
}

void TF_ImpressaoEtiquetas::AtivaControlePallet(bool ativo) {
    // Pallet assembly shows its panel for items that print pallet labels; the current pallet belongs to
    // the item, so it is forgotten when the item prints none.
    PnlPallet->setVisible(ativo);
}

void TF_ImpressaoEtiquetas::cmbPrioridadeOPEnter() {
    // The order noted on entering the selector is kept as text.
    estado.id_tabela_pcp_old = ordemSelecionada().toString();
}

// The product entry comes first so that the chosen item's product is current. The panel is
// adjusted before the lots load because CarregaLotesAbateOrdem returns early for a hidden panel.
// Dates and their permissions come last.
void TF_ImpressaoEtiquetas::cmbPrioridadeOPClick() {
    // The chosen order's item is a new entry of the product: its lot, limits and dates apply.
    ExecutaEntradaProduto();
    ReabreDetalhesProduto();
    AjustaPainelLoteAbate();
    CarregaLotesAbateOrdem();
    CalculaDatas();
    PermissoesData();
}

void TF_ImpressaoEtiquetas::cmbPrioridadeOPCloseUp() {
    // The process grid is refreshed only when its panel is shown. The pallet checks that follow
    // can abort.
    if (pnlProcesso->isVisible())
        AtualizaGridProdutosProcessos();
    AposAbrirOrdens();
}

// Does nothing when the field has no exit handler.
void TF_ImpressaoEtiquetas::ExecutaEntradaProduto() {
    // The product field's exit is the product entry.
    if (const auto& entrada = Edit2->onExit())
        entrada(Edit2);
}

void TF_ImpressaoEtiquetas::ReabreDetalhesProduto() {
    AbreDetalhesProduto();
}

} // namespace korva
