/*
 * Runs one label's checks on the given connection; a refusal clears m_valida through recusar and
 * hands the text to the caller's callback. Nearly every later check tests m_valida, so checking
 * stops at the first refusal; only the raw-material return balance runs regardless. validar resets
 * the state, reads the server clock and picks the checks by the line's area (T, D or any other)
 * and by whether the label is a raw-material return. quantidadeProgramada only raises
 * m_fecharItem; closing the item is the separate update fecharItemTabelaPcp.
 */
#include "ValidacaoEtiqueta.h"

#include "Etiqueta.h"
#include "FormatoNumero.h"
#include "Pesos.h"
#include "SaldosProducao.h"
#include "TextoValor.h"

#include <db/Errors.h>
#include <db/Query.h>

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcValidacao, "korva.etiquetas.validacao")

using korva::platform::Query;

namespace {

// Prefixed to most statements here; the clock read and the order-state call go without it.
const QString kTag = QStringLiteral("/*PRG #8214*/ ");

// A return changes what several checks compare: the label count instead of pieces, the return
// weight instead of the net weight.
bool retorno(const TEtiqueta& e) {
    return e.etiquetaRetornoMateriaPrima;
}

} // namespace

// Only a reference to the label is kept, so the label must outlive this object.
ValidacaoEtiqueta::ValidacaoEtiqueta(const TEtiqueta& etiqueta, const QSqlDatabase& db, Recusa recusar)
    : m_etiqueta(etiqueta), m_db(db), m_recusar(std::move(recusar)) {}

// Clearing the flag first makes every later guarded check skip.
void ValidacaoEtiqueta::recusar(const QString& texto, int tamanhoFonte) {
    m_valida = false;
    m_recusar(texto, tamanhoFonte);
}

bool ValidacaoEtiqueta::validar() {
    const TEtiqueta& e = m_etiqueta;
    // Both flags are reset, so the same object can validate again; the expiry is compared with the
    // server's clock, not the workstation's.
    m_valida = true;
    m_fecharItem = false;
    m_agora = korva::platform::toDateTime(Query::scalar(m_db, QStringLiteral("SELECT sysdate()")));

    // Runs before anything can have refused.
    if (e.validaPcPrdRastreabilidade)
        rastreabilidadePecas();

    // The area is compared trimmed and uppercase, so " t" also counts as T.
    const bool areaT = e.origemProcessoLinha.trimmed().toUpper() == QLatin1String("T");
    if (m_valida && areaT && e.imprimeCodigoFabricaCodBar && e.codigoFabricaCodBar.trimmed().isEmpty())
        recusar(
            QStringLiteral("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! "
                           "Linha código => ") +
                textoValor(e.idLinhaProducao),
            20);
    // ordemLoteProduto tests m_valida at each of its own steps, so it is called unguarded.
    if (!areaT)
        ordemLoteProduto();
    // A carcass-rail box skips the order and lot checks, but never goes out without weight.
    else if (m_valida && arredondarPeso(e.pesoLiquido) == 0)
        recusar(QStringLiteral("Peso inválido!\rPeso 0(zerado)!"), 30);

    // Expiry: never earlier than the server's clock.
    if (m_valida && (!e.dataValidade.isValid() || e.dataValidade < m_agora))
        recusar(QStringLiteral("Data de Validade(") +
                    e.dataValidade.date().toString(QStringLiteral("dd/MM/yyyy")) +
                    QStringLiteral(") inválida!!"),
                20);

    // In area D with yield enabled the order must have started, and the yield parameter is only
    // required when producao is 1.
    const bool areaD = e.origemProcessoLinha.trimmed().toUpper() == QLatin1String("D");
    if (m_valida && e.utilizaRendimento && areaD)
        ordemIniciada();
    if (m_valida && e.utilizaRendimento && areaD && e.producao == 1)
        parametroRendimento();
    // The reception balance applies only to a label with a traceability origin.
    if (m_valida && !e.idRastreioOrigem.isNull())
        saldoRecepcao();
    // A return needs a started order whatever its area.
    if (m_valida && retorno(e))
        ordemIniciada();
    // The raw-material balance of a return is checked even after another refusal.
    if (retorno(e))
        saldoRetornoMateriaPrima();
    return m_valida;
}

// Compares the pieces still allowed by the raw material entered with the label's quantity: label
// count for a return, pieces otherwise. Equal passes: restante 10 with qtdPC 10 passes, qtdPC 12
// refuses.
void ValidacaoEtiqueta::rastreabilidadePecas() {
    const TEtiqueta& e = m_etiqueta;
    double restante = 0;
    try {
        restante = quantidadePcRestante(m_db, e.idItemTabelaPcp, e.codigoProduto);
    } catch (const std::exception& erro) {
        qCWarning(lcValidacao) << "remaining pieces:" << erro.what();
        m_valida = false;
        return;
    }
    const auto mensagem = [restante](double informada) {
        return QStringLiteral("Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (") +
               textoValor(informada) + QStringLiteral(") ultrapassou a quantidade restante possível(") +
               textoValor(restante) + QStringLiteral(") em Relação a Matéria Prima que Entrou na Produção!");
    };
    if (retorno(e)) {
        if (restante < e.qtdEtiquetas)
            recusar(mensagem(e.qtdEtiquetas), 18);
        return;
    }
    if (restante < e.qtdPC)
        recusar(mensagem(e.qtdPC), 18);
}

// Order and lot are taken as missing when their lookup gives a null value.
void ValidacaoEtiqueta::ordemLoteProduto() {
    const TEtiqueta& e = m_etiqueta;
    if (m_valida &&
        Query::scalar(
            m_db,
            kTag + QStringLiteral("SELECT 1 FROM korva_pcp.tabela_pcp WHERE id_tabela_pcp = :id_tabela_pcp"),
            {{QStringLiteral("id_tabela_pcp"), e.idTabelaPcp}})
            .isNull())
        recusar(QStringLiteral("Ordem de Produção não informada!\rÉ necessário Informar!"), 24);
    if (m_valida &&
        Query::scalar(
            m_db,
            kTag + QStringLiteral(
                       "SELECT 1 FROM korva_pcp.parametro_lote WHERE numero_lote = :numero_lote LIMIT 1"),
            {{QStringLiteral("numero_lote"), e.numeroLote}})
            .isNull())
        recusar(QStringLiteral("Informe o Lote!"), 35);
    if (m_valida && e.codigoProduto.trimmed().isEmpty())
        recusar(QStringLiteral("Informe o Produto!"), 35);
    if (m_valida && e.qtdPC == 0)
        recusar(QStringLiteral("Informe a Quantidade de Peças!"), 35);
    // Tare and weight are compared after arredondarPeso, so a weight whose rounded value is zero
    // is refused as zero.
    if (m_valida && e.validaTara && arredondarPeso(e.tara) < 0)
        recusar(QStringLiteral("Tara inválida, não pode ser negativa!"), 30);
    if (m_valida && e.validaPeso && arredondarPeso(e.pesoLiquido) == 0)
        recusar(QStringLiteral("Peso inválido!\rPeso 0(zerado)!"), 30);
    // The limits are inclusive: qtdPC equal to qtdPcMinima or qtdPcMaxima passes.
    if (m_valida && e.validaQtdMinima && e.qtdPC < e.qtdPcMinima)
        recusar(
            QStringLiteral("Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: ") +
                QString::number(e.qtdPcMinima) + QStringLiteral(" )"),
            20);
    if (m_valida && e.validaQtdMaxima && e.qtdPC > e.qtdPcMaxima)
        recusar(
            QStringLiteral("Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: ") +
                QString::number(e.qtdPcMaxima) + QStringLiteral(" )"),
            20);
    if (m_valida)
        situacaoItem();
    if (m_valida && e.OrdemProducaoGenerica)
        quantidadeProgramada();
    // Both bounds and the weight are rounded before comparing; a weight equal to either bound
    // passes.
    if (m_valida && e.validaPesoMinimoMaximo) {
        const double peso = arredondarPeso(e.pesoLiquido);
        if (peso < arredondarPeso(e.pesoMinimo) || peso > arredondarPeso(e.pesoMaximo))
            recusar(QStringLiteral("Peso inválido!\rDeve estar entre ") +
                        formatarNumero(QStringLiteral("0.000 Kg"), e.pesoMinimo) + QStringLiteral(" e ") +
                        formatarNumero(QStringLiteral("0.000 Kg"), e.pesoMaximo),
                    23);
    }
}

// No row for this item and product means no refusal. P refuses as paused, C as concluded;
// otherwise any rounded manual production above zero refuses. A query error refuses with the
// error's own text.
void ValidacaoEtiqueta::situacaoItem() {
    const TEtiqueta& e = m_etiqueta;
    try {
        Query q(m_db);
        q.setSql(
            kTag +
            QStringLiteral(
                "SELECT i.situacao, COALESCE(i.quantidade_produzida, 0) AS quantidade_produzida "
                "FROM korva_pcp.item_tabela_pcp i "
                "JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
                "WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp AND p.codigo_produto = :codigo_produto"));
        q.bind(QStringLiteral("id_item_tabela_pcp"), e.idItemTabelaPcp);
        q.bind(QStringLiteral("codigo_produto"), e.codigoProduto.trimmed());
        q.exec();
        if (!q.next())
            return;
        const QString situacao = q.value(0).toString().trimmed().toUpper();
        if (situacao == QLatin1String("P"))
            recusar(QStringLiteral("Item em Pausa!"), 35);
        else if (situacao == QLatin1String("C"))
            recusar(QStringLiteral("Item já concluído!"), 35);
        else if (arredondarPeso(q.value(1).toDouble()) > 0)
            recusar(
                QStringLiteral(
                    "Operação não permitida! Já existe lançamento de produção manual para este produto ") +
                    e.codigoProduto + QStringLiteral(" e OP ") + textoValor(e.idTabelaPcp) +
                    QStringLiteral(" !"),
                18);
    } catch (const std::exception& erro) {
        recusar(QString::fromUtf8(erro.what()), 12);
    }
}

// The target is the quantity to produce plus its tolerance percent: 1000 with 5 gives 1050.
void ValidacaoEtiqueta::quantidadeProgramada() {
    const TEtiqueta& e = m_etiqueta;
    try {
        // A reversed box is no longer part of what the item produced.
        Query q(m_db);
        q.setSql(
            kTag +
            QStringLiteral(
                "SELECT COUNT(l.id_lote_entrada) AS caixas, COALESCE(SUM(l.peso), 0) AS peso, i.situacao, "
                "COALESCE(i.quantidade_produzir, 0) + COALESCE(i.quantidade_produzir, 0) * "
                "COALESCE(i.tolerancia, 0) / 100 AS quantidade_produzir "
                "FROM korva_pcp.item_tabela_pcp i "
                "LEFT JOIN korva_pcp.lote_entrada l ON l.id_item_tabela_pcp = i.id_item_tabela_pcp "
                "AND l.id_tabela_pcp = i.id_tabela_pcp AND COALESCE(l.estorno, 0) = 0 "
                "WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp "
                "GROUP BY i.situacao, i.quantidade_produzir, i.tolerancia"));
        q.bind(QStringLiteral("id_item_tabela_pcp"), e.idItemTabelaPcp);
        q.exec();
        if (!q.next())
            return;
        const double caixas = q.value(0).toDouble();
        // With no unreversed box yet, or an item whose state is not A, nothing is checked.
        if (caixas <= 0 || q.value(2).toString().trimmed().toUpper() != QLatin1String("A"))
            return;
        const bool porUnidade = e.unidadeMedidaProduto.trimmed().toUpper() == QLatin1String("U");
        double produzido = 0;
        // By unit the count grows by the return's labels or by one box; by weight the rounded box
        // weights gain this label's rounded return or net weight. Example: target 1050, boxes
        // 1040, net 12 gives 1052, above the target.
        if (porUnidade)
            produzido = caixas + (retorno(e) ? e.qtdEtiquetas : 1);
        else
            produzido =
                arredondarPeso(arredondarPeso(q.value(1).toDouble()) +
                               arredondarPeso(retorno(e) ? e.pesoRetornoMateriaPrima : e.pesoLiquido));
        if (arredondarPeso(q.value(3).toDouble()) < produzido) {
            // Passing the target marks the item to close; only a return is also refused, and the
            // mark stays set even then. A query error is only logged and leaves the label valid.
            m_fecharItem = true;
            if (retorno(e))
                recusar(QStringLiteral("Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!"),
                        35);
        }
    } catch (const std::exception& erro) {
        qCWarning(lcValidacao) << "programmed quantity:" << erro.what();
    }
}

// The state text, cut to 30 characters, must equal Iniciada exactly. An error is only logged, so
// the label stays valid.
void ValidacaoEtiqueta::ordemIniciada() {
    try {
        const QVariant situacao =
            Query::scalar(m_db, QStringLiteral("SELECT situacao_tabela_pcp(:id_tabela_pcp)"),
                          {{QStringLiteral("id_tabela_pcp"), m_etiqueta.idTabelaPcp}});
        if (situacao.toString().left(30) != QLatin1String("Iniciada"))
            recusar(QStringLiteral("Ordem de Produção não Iniciada pelo Controle de Produção!"), 25);
    } catch (const std::exception& erro) {
        qCWarning(lcValidacao) << "order state:" << erro.what();
    }
}

// Refuses when no chain links the product through its group and family to a raw material that is
// itself a product. Query errors are not caught here and leave validar.
void ValidacaoEtiqueta::parametroRendimento() {
    const QVariant existe = Query::scalar(
        m_db,
        kTag + QStringLiteral("SELECT 1 FROM korva_ven.produto p "
                              "JOIN korva_pcp.grupo g ON g.id_grupo = p.id_grupo_pcp "
                              "JOIN korva_pcp.familia f ON f.id_familia = g.id_familia "
                              "JOIN korva_pcp.familia_materia_prima fm ON fm.id_familia = f.id_familia "
                              "JOIN korva_mat.material m ON m.codigo_material = fm.codigo_material "
                              "JOIN korva_ven.produto pm ON pm.codigo_material = m.codigo_material "
                              "WHERE p.sequencial_produto = :sequencial_produto LIMIT 1"),
        {{QStringLiteral("sequencial_produto"), m_etiqueta.sequencialProduto}});
    if (existe.isNull())
        recusar(QStringLiteral("Rendimento ativado!!!\rProduto ") + m_etiqueta.codigoProduto.trimmed() +
                    QStringLiteral(" não possui \"parâmetro de rendimento\" cadastrado.\rProcesso abortado!"),
                25);
}

// Only kilogram balances are checked. A return refuses when the balance is below its rounded
// return weight, any other label when its rounded net weight is above the balance: balance 5 with
// net 6 refuses, net 5 passes.
void ValidacaoEtiqueta::saldoRecepcao() {
    const TEtiqueta& e = m_etiqueta;
    const SaldoRecepcao saldo = consultarSaldoRecepcao(m_db, e.idRastreioOrigem);
    if (saldo.unidade.trimmed().toUpper() != QLatin1String("KG"))
        return;
    const bool insuficiente = retorno(e) ? saldo.saldo < arredondarPeso(e.pesoRetornoMateriaPrima)
                                         : arredondarPeso(e.pesoLiquido) > saldo.saldo;
    if (!insuficiente)
        return;
    const QString peso = QStringLiteral("#####0.00");
    recusar(QStringLiteral("Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: ") +
                formatarNumero(peso, saldo.recepcionado) + QStringLiteral(" Kg, Quantidade Produzida ") +
                formatarNumero(peso, saldo.produzido) + QStringLiteral(" Kg. Ordem de Recebimento ") +
                textoValor(saldo.idRecepcao) + QStringLiteral(" de ") + textoValor(saldo.dataRecepcao) +
                QStringLiteral(" ID. Rastreio: ") + textoValor(saldo.idRastreio),
            18);
}

// An empty optional means no balance to check. Runs even after another refusal, so its message may
// follow that one. The text shows the shortfall: balance 8, return 10 shows 2.
void ValidacaoEtiqueta::saldoRetornoMateriaPrima() {
    const TEtiqueta& e = m_etiqueta;
    const std::optional<double> saldo = saldoRetorno(m_db, e.idTabelaPcp, e.sequencialProduto);
    if (!saldo)
        return;
    const double pedido = arredondarPeso(e.pesoRetornoMateriaPrima);
    if (arredondarPeso(*saldo - pedido) < 0)
        recusar(
            QStringLiteral("Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é "
                           "necessário que exista ao menos ") +
                formatarNumero(QStringLiteral("#,##0.000"), arredondarPeso(pedido - *saldo)) +
                QStringLiteral("Kg lançados na Entrada da Produção !"),
            25);
}

// Matches only when the item belongs to the label's product. The checks never call it; itemAFechar
// tells when it applies.
void fecharItemTabelaPcp(const QSqlDatabase& db, const TEtiqueta& etiqueta) {
    Query::execute(db,
                   kTag + QStringLiteral("UPDATE korva_pcp.item_tabela_pcp SET situacao = 'C' "
                                         "WHERE id_item_tabela_pcp = :id_item_tabela_pcp "
                                         "AND sequencial_produto = :sequencial_produto"),
                   {{QStringLiteral("id_item_tabela_pcp"), etiqueta.idItemTabelaPcp},
                    {QStringLiteral("sequencial_produto"), etiqueta.sequencialProduto}});
}
