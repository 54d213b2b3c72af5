/*
 * Writes the database rows of one label's box and finds boxes by number, each function running
 * parameterised statements on the connection it is given. A box is written by drawing its keys
 * with reservarChavesCaixa, then calling inserirLoteEntrada, vincularLotesAbate and
 * alocarPrateleira with the box id from those keys. registrarCaixaNaoGravada and desfazerCaixa
 * cover a box whose insert failed or that must be undone. condicaoNumeroCaixa names two parameters
 * that parametrosNumeroCaixa fills, and caixaDoNumero and marcarSegundaVia use the pair. Weights
 * pass through arredondarPeso and some dates lose their time of day before binding.
 */
#include "GravacaoCaixa.h"

#include "Etiqueta.h"
#include "Pesos.h"

#include <db/Errors.h>
#include <db/Query.h>
#include <hostdb/ProductionRoutines.h>

#include <QRegularExpression>

using korva::platform::DbError;
using korva::platform::Query;

namespace {

// An SQL comment put in front of the statements of this file, though not the sequence draw; the
// server does not run it as part of the statement.
const QString kTag = QStringLiteral("/*PRG #8214*/ ");
// How often a shelf position is chosen again when other workstations keep taking the chosen one.
constexpr int kTentativasPrateleira = 5;

// The sequence name goes in as a bound parameter, so one statement serves every sequence. A null
// result is taken as a missing sequence and thrown as DbError rather than handed back as key 0.
qint64 proximo(const QSqlDatabase& db, const QString& sequencia) {
    const QVariant valor = Query::scalar(db, QStringLiteral("SELECT nextval(:sequencia)"),
                                         {{QStringLiteral("sequencia"), sequencia}});
    if (valor.isNull())
        throw DbError(QStringLiteral("Sequence ") + sequencia + QStringLiteral(" não existe!"));
    return valor.toLongLong();
}

// Sets the time to midnight, so two boxes of the same day store equal dates; an invalid date binds
// as SQL NULL.
QVariant soData(const QDateTime& data) {
    return data.isValid() ? QVariant(QDateTime(data.date(), QTime(0, 0))) : QVariant();
}

// Zero becomes NULL, so the three columns bound through here store nothing rather than 0. The
// comparison is exact, so 0.0001 is kept.
QVariant naoZero(double valor) {
    return valor != 0 ? QVariant(valor) : QVariant();
}

} // namespace

// Matches either form of the number, as printed or with its leading zeros dropped; both
// placeholders must be bound from parametrosNumeroCaixa.
QString condicaoNumeroCaixa(const QString& coluna) {
    return QStringLiteral("%1 IN (:numero_caixa, :numero_caixa_digitos)").arg(coluna);
}

// Example: " 000000001101 " trims to "000000001101" and gives digits "1101"; "0000" gives "0", so
// an all-zero number still has a digit; "A-12" is not all digits and is bound unchanged under both
// names.
QVariantMap parametrosNumeroCaixa(const QString& numeroCaixa) {
    const QString numero = numeroCaixa.trimmed();
    QString digitos = numero;
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]+$"));
    if (soDigitos.match(numero).hasMatch()) {
        digitos.remove(QRegularExpression(QStringLiteral("^0+")));
        if (digitos.isEmpty())
            digitos = QStringLiteral("0");
    }
    return {{QStringLiteral("numero_caixa"), numero}, {QStringLiteral("numero_caixa_digitos"), digitos}};
}

// Draws one box id every time. It draws an automatic-production id only for a pre-label request.
// It draws one key per slaughter lot, in list order, only when atualizaLoteAbate is 1 and a list
// exists. Three lots give three keys, and each key's index matches its lot's index in
// vincularLotesAbate.
ChavesCaixa reservarChavesCaixa(const QSqlDatabase& db, const TEtiqueta& etiqueta) {
    ChavesCaixa chaves;
    chaves.idLoteEntrada = proximo(db, QStringLiteral("korva_pcp.sq_lote_entrada"));
    if (etiqueta.geraProducaoAutomatica)
        chaves.idProducaoAutomatica = proximo(db, QStringLiteral("korva_pcp.sq_producao_automatica"));
    if (etiqueta.atualizaLoteAbate == 1 && etiqueta.listaLoteAbate)
        for (qsizetype i = 0; i < etiqueta.listaLoteAbate->size(); ++i)
            chaves.idsLoteEntradaLoteAbate.append(
                proximo(db, QStringLiteral("korva_pcp.sq_lote_entrada_lote_abate")));
    return chaves;
}

// Inserts the box row with the drawn id, then points each internal label at it, then adds the
// automatic production row for a pre-label. Everything runs on the given connection, so a rollback
// there takes all of it back.
void inserirLoteEntrada(const QSqlDatabase& db, const TEtiqueta& e, const ChavesCaixa& chaves,
                        const QList<QVariant>& etiquetasInternas) {
    Query q(db);
    q.setSql(
        kTag +
        QStringLiteral(
            "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, "
            "sequencial_produto, peso, tipo_movimento, especie_movimento, id_parametro_lote, data_validade, "
            "quantidade, tipo_embalagem, tara_total, tara_embalagem, tara_caixa, reimpressao, producao, "
            "reprocessamento, id_tabela_pcp, id_item_tabela_pcp, id_ordem_venda, sequencial_pedido, "
            "id_idioma, data_impressa, data_abate, data_congelamento, sexo, id_lote_anterior, codigo_sif, "
            "id_local_producao, id_linha_producao, id_pallet, nome_terminal, peso_padrao_real, id_processo, "
            "agruparprocesso, utiliza_processo_producao, qtde_vara, id_recipiente_industrial, "
            "tara_total_vara, peso_recipiente, id_recepcao_origem, id_rastreio_origem) "
            "VALUES (:id_lote_entrada, :numero_caixa, :data_producao, :sequencial_produto, :peso, "
            ":tipo_movimento, :especie_movimento, :id_parametro_lote, :data_validade, :quantidade, "
            ":tipo_embalagem, :tara_total, :tara_embalagem, :tara_caixa, :reimpressao, :producao, "
            ":reprocessamento, :id_tabela_pcp, :id_item_tabela_pcp, :id_ordem_venda, :sequencial_pedido, "
            ":id_idioma, :data_impressa, :data_abate, :data_congelamento, :sexo, :id_lote_anterior, "
            ":codigo_sif, :id_local_producao, :id_linha_producao, :id_pallet, :nome_terminal, "
            ":peso_padrao_real, :id_processo, :agruparprocesso, :utiliza_processo_producao, :qtde_vara, "
            ":id_recipiente_industrial, :tara_total_vara, :peso_recipiente, :id_recepcao_origem, "
            ":id_rastreio_origem)"));
    // Shorthand binder; each name must match a placeholder of the INSERT above.
    const auto b = [&q](const char* nome, const QVariant& valor) {
        q.bind(QString::fromLatin1(nome), valor);
    };
    b("id_lote_entrada", chaves.idLoteEntrada);
    b("numero_caixa", e.numeroCaixa);
    // data_producao, data_validade and data_impressa are stored without time, while data_abate and
    // data_congelamento go in as the label holds them.
    b("data_producao", soData(e.dataProducao));
    b("sequencial_produto", e.sequencialProduto);
    b("peso", arredondarPeso(e.pesoLiquido));
    b("tipo_movimento", e.tipoMovimento);
    b("especie_movimento", e.especieMovimento);
    b("id_parametro_lote", e.idParametroLote);
    b("data_validade", soData(e.dataValidade));
    b("quantidade", e.qtdPC);
    b("tipo_embalagem", e.tipoEmbalagem);
    b("tara_total", arredondarPeso(e.tara));
    b("tara_embalagem", arredondarPeso(e.taraEmbalagem));
    b("tara_caixa", arredondarPeso(e.taraCaixa));
    b("reimpressao", e.reimpressao);
    b("producao", e.producao);
    b("reprocessamento", e.reprocessamento);
    b("id_tabela_pcp", e.idTabelaPcp);
    b("id_item_tabela_pcp", e.idItemTabelaPcp);
    b("id_ordem_venda", e.idOrdemVenda);
    b("sequencial_pedido", e.sequencialPedido);
    b("id_idioma", e.idIdioma);
    b("data_impressa", soData(e.dataImpressa));
    b("data_abate", e.dataAbate);
    b("data_congelamento", e.dataCongelamento);
    b("sexo", e.sexo);
    b("id_lote_anterior", e.idLoteAnteriorRep);
    b("codigo_sif", e.codigoSif);
    b("id_local_producao", e.idLocalProducao);
    b("id_linha_producao", e.idLinhaProducao);
    b("id_pallet", e.idPallet);
    b("nome_terminal", e.nomeTerminal);
    // Rounded first and then turned to NULL if zero, so a standard weight that rounds to 0 also
    // stores NULL.
    b("peso_padrao_real", naoZero(arredondarPeso(e.pesoPadraoReal)));
    b("id_processo", naoZero(e.idProcesso));
    b("agruparprocesso", e.agruparProcesso);
    // Stored as 1 or 0, not as a boolean.
    b("utiliza_processo_producao", e.utilizaProcessoProducao ? 1 : 0);
    b("qtde_vara", e.qtdeVara);
    b("id_recipiente_industrial", naoZero(e.idRecipienteIndustrial));
    b("tara_total_vara", arredondarPeso(e.taraTotalVara));
    b("peso_recipiente", arredondarPeso(e.pesoRecipiente));
    b("id_recepcao_origem", e.idRecepcaoOrigem);
    b("id_rastreio_origem", e.idRastreioOrigem);
    q.exec();

    // Links each internal label id given to the new box; an empty list skips this step.
    for (const QVariant& id : etiquetasInternas)
        Query::execute(
            db,
            kTag + QStringLiteral("UPDATE korva_pcp.etiqueta_interna SET id_lote_entrada = :id_lote_entrada "
                                  "WHERE id_etiqueta_interna = :id"),
            {{QStringLiteral("id_lote_entrada"), chaves.idLoteEntrada}, {QStringLiteral("id"), id}});

    // reservarChavesCaixa draws the automatic production id under this same flag, so without it
    // there is no key and no row.
    if (!e.geraProducaoAutomatica)
        return;
    // The conveyor's record: text, pieces and weight in grams as it would have reported them.
    const QString stringPlc =
        e.PreEtiquetasLeitura + QStringLiteral("%") +
        QStringLiteral("%1").arg(qRound64(e.PreEtiquetaQtdePecas), 2, 10, QLatin1Char('0')) +
        QStringLiteral("%") + QString::number(arredondarPeso(e.pesoLiquido) * 1000, 'g', 15) +
        QStringLiteral("g");
    // The record string joins reading text, pieces and grams with "%". Reading "X", 3 pieces and a
    // rounded weight of 12.345 give "X%03%12345g". The piece count pads to at least two digits, so
    // 120 stays "120", and 15 significant digits hide binary noise from the multiplication.
    // Creation time and user come from server functions, and origem_automatica is 0.
    Query::execute(
        db,
        kTag + QStringLiteral("INSERT INTO korva_pcp.producao_automatica (id_producao_automatica, "
                              "id_linha_producao, id_pre_etiqueta, id_lote_entrada, data_producao, "
                              "data_criacao, usuario_criacao, string_plc, mensagem_erro, id_tabela_pcp, "
                              "origem_automatica) VALUES (:id_producao_automatica, :id_linha_producao, "
                              ":id_pre_etiqueta, :id_lote_entrada, :data_producao, sysdate(), "
                              "usuario_sessao(), :string_plc, :mensagem_erro, :id_tabela_pcp, 0)"),
        {{QStringLiteral("id_producao_automatica"), chaves.idProducaoAutomatica},
         {QStringLiteral("id_linha_producao"), e.idLinhaProducao},
         {QStringLiteral("id_pre_etiqueta"), e.PreEtiquetaID},
         {QStringLiteral("id_lote_entrada"), chaves.idLoteEntrada},
         {QStringLiteral("data_producao"), e.dataProducao},
         {QStringLiteral("string_plc"), stringPlc},
         {QStringLiteral("mensagem_erro"), QStringLiteral("Gerado Lote Entrada (Saída de Produção)")},
         {QStringLiteral("id_tabela_pcp"), e.idTabelaPcp}});
}

// For each lot, adds its pieces to the row pairing it with the box when that row exists, else
// inserts the row with the key drawn for the same index. Updating first means a lot listed twice
// finds the row its first pass inserted and sums into it, leaving its own key unused. Without a
// list there is nothing to do.
void vincularLotesAbate(const QSqlDatabase& db, const TEtiqueta& e, const ChavesCaixa& chaves) {
    if (!e.listaLoteAbate)
        return;
    for (qsizetype i = 0; i < e.listaLoteAbate->size(); ++i) {
        const TLoteAbate& lote = e.listaLoteAbate->at(i);
        Query somar(db);
        somar.setSql(
            kTag +
            QStringLiteral("UPDATE korva_pcp.lote_entrada_lote_abate "
                           "SET quantidade_peca = COALESCE(quantidade_peca, 0) + :quantidade_peca "
                           "WHERE id_lote_entrada = :id_lote_entrada AND id_lote_abate = :id_lote_abate"));
        somar.bind(QStringLiteral("quantidade_peca"), lote.quantidadePeca);
        somar.bind(QStringLiteral("id_lote_entrada"), chaves.idLoteEntrada);
        somar.bind(QStringLiteral("id_lote_abate"), lote.idLoteAbate);
        somar.exec();
        if (somar.numRowsAffected() > 0)
            continue;
        Query::execute(
            db,
            kTag + QStringLiteral(
                       "INSERT INTO korva_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, "
                       "id_lote_entrada, id_lote_abate, quantidade_peca) VALUES "
                       "(:id_lote_entrada_lote_abate, :id_lote_entrada, :id_lote_abate, :quantidade_peca)"),
            {{QStringLiteral("id_lote_entrada_lote_abate"), chaves.idsLoteEntradaLoteAbate.value(i)},
             {QStringLiteral("id_lote_entrada"), chaves.idLoteEntrada},
             {QStringLiteral("id_lote_abate"), lote.idLoteAbate},
             {QStringLiteral("quantidade_peca"), lote.quantidadePeca}});
    }
}

// A null box id returns false before any query. Kind "A" (any case, spaces ignored) means general
// shelves with no product; any other value restricts the search to shelves of the box's product,
// the only case that binds sequencial_produto.
bool alocarPrateleira(const QSqlDatabase& db, const TEtiqueta& e, const QVariant& idLoteEntrada) {
    if (idLoteEntrada.isNull())
        return false;
    const bool geral = e.tipoPrateleira.trimmed().toUpper() == QLatin1String("A");
    // The shelves of the kind, under a given alias.
    const auto doTipo = [geral](const QString& alias) {
        // The same kind condition is applied under three aliases, so the outer pick and both
        // subqueries look at the same set of shelves.
        return alias + (geral ? QStringLiteral(".sequencial_produto IS NULL")
                              : QStringLiteral(".sequencial_produto = :sequencial_produto"));
    };
    QVariantMap parametros;
    if (!geral)
        parametros.insert(QStringLiteral("sequencial_produto"), e.sequencialProduto);

    // One statement, so the whole choice reads one state of the shelves on the server too: read apart,
    // another workstation's commit between the reads could make a position the rule never picks, or none at
    // all. When a shelf of the kind is full (its position of highest id holds a box), the free position of
    // lowest ordem of each shelf; otherwise a free position one ordem above the highest occupied one. The
    // first by corridor and shelf.
    const QString escolha =
        kTag +
        QStringLiteral("SELECT ip.id_item_prateleira FROM korva_pcp.prateleira pr "
                       "JOIN korva_pcp.item_prateleira ip ON ip.id_prateleira = pr.id_prateleira WHERE ") +
        doTipo(QStringLiteral("pr")) +
        QStringLiteral(" AND ip.id_lote_entrada IS NULL AND ip.ordem = CASE WHEN EXISTS (SELECT 1 "
                       "FROM korva_pcp.prateleira pc "
                       "JOIN korva_pcp.item_prateleira ic ON ic.id_prateleira = pc.id_prateleira WHERE ") +
        doTipo(QStringLiteral("pc")) +
        QStringLiteral(" AND ic.id_lote_entrada IS NOT NULL AND ic.id_item_prateleira = "
                       "(SELECT MAX(x.id_item_prateleira) FROM korva_pcp.item_prateleira x "
                       "WHERE x.id_prateleira = pc.id_prateleira)) "
                       "THEN (SELECT MIN(x.ordem) FROM korva_pcp.item_prateleira x "
                       "WHERE x.id_prateleira = pr.id_prateleira AND x.id_lote_entrada IS NULL) "
                       "ELSE (SELECT COALESCE(MAX(io.ordem), 0) + 1 FROM korva_pcp.prateleira po "
                       "JOIN korva_pcp.item_prateleira io ON io.id_prateleira = po.id_prateleira WHERE ") +
        doTipo(QStringLiteral("po")) +
        QStringLiteral(" AND io.id_lote_entrada IS NOT NULL) END "
                       "ORDER BY pr.corredor, pr.numero_prateleira LIMIT 1");

    // Another workstation may take the chosen position first (its box not yet committed when this one
    // chose): the position is taken only while it is still free, else the choice is made again.
    for (int tentativa = 0; tentativa < kTentativasPrateleira; ++tentativa) {
        // Null means no free position of the kind fits the rule, which ends the search with false
        // rather than an error.
        const QVariant posicao = Query::scalar(db, escolha, parametros);
        if (posicao.isNull())
            return false;
        Query ocupar(db);
        // The IS NULL guard makes the take conditional: if another workstation filled the position
        // after the select, no row changes.
        ocupar.setSql(kTag + QStringLiteral("UPDATE korva_pcp.item_prateleira SET id_lote_entrada = "
                                            ":id_lote_entrada WHERE id_item_prateleira = :id_item_prateleira "
                                            "AND id_lote_entrada IS NULL"));
        ocupar.bind(QStringLiteral("id_lote_entrada"), idLoteEntrada);
        ocupar.bind(QStringLiteral("id_item_prateleira"), posicao);
        ocupar.exec();
        // Exactly one changed row means the box now holds the position; zero sends the loop back
        // to choose again, up to kTentativasPrateleira times in all.
        if (ocupar.numRowsAffected() == 1)
            return true;
    }
    // Losing every choice to other workstations throws, which the caller sees apart from the false
    // returned when no position is free.
    throw DbError(QStringLiteral("As posições livres da prateleira foram ocupadas por outras caixas."));
}

// MAX over the matching ids gives the newest row when both forms of the number match several rows,
// and NULL when none matches.
QVariant caixaDoNumero(const QSqlDatabase& db, const QString& numeroCaixa) {
    return Query::scalar(db,
                         kTag +
                             QStringLiteral("SELECT MAX(l.id_lote_entrada) FROM korva_pcp.lote_entrada l "
                                            "WHERE ") +
                             condicaoNumeroCaixa(QStringLiteral("l.numero_caixa")),
                         parametrosNumeroCaixa(numeroCaixa));
}

// Writes the undone-box record from the request's values, keyed by the id drawn for a box whose
// row does not exist. The station is the session's 'estacao' value when set, else the terminal
// name. The label and undo times both come from the server clock.
void registrarCaixaNaoGravada(const QSqlDatabase& db, const TEtiqueta& e, const ChavesCaixa& chaves,
                              const QString& motivo) {
    Query::execute(
        db,
        kTag +
            QStringLiteral(
                "INSERT INTO korva_pcp.lote_entrada_estornado (id_lote_entrada, numero_caixa, "
                "sequencial_produto, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, peso, tara_total, "
                "quantidade, data_producao, data_etiqueta, id_pallet, motivo, usuario, estacao, "
                "data_estorno) "
                "VALUES (:id_lote_entrada, :numero_caixa, :sequencial_produto, :id_tabela_pcp, "
                ":id_item_tabela_pcp, :id_linha_producao, :peso, :tara_total, :quantidade, :data_producao, "
                "sysdate(), :id_pallet, :motivo, usuario_sessao(), COALESCE(valor_sessao('estacao'), "
                ":nome_terminal), sysdate())"),
        {{QStringLiteral("id_lote_entrada"), chaves.idLoteEntrada},
         {QStringLiteral("numero_caixa"), e.numeroCaixa},
         {QStringLiteral("sequencial_produto"), e.sequencialProduto},
         {QStringLiteral("id_tabela_pcp"), e.idTabelaPcp},
         {QStringLiteral("id_item_tabela_pcp"), e.idItemTabelaPcp},
         {QStringLiteral("id_linha_producao"), e.idLinhaProducao},
         {QStringLiteral("peso"), arredondarPeso(e.pesoLiquido)},
         {QStringLiteral("tara_total"), arredondarPeso(e.tara)},
         {QStringLiteral("quantidade"), e.qtdPC},
         {QStringLiteral("data_producao"), soData(e.dataProducao)},
         {QStringLiteral("id_pallet"), e.idPallet},
         {QStringLiteral("motivo"), motivo},
         {QStringLiteral("nome_terminal"), e.nomeTerminal}});
}

// Hands the id, converted to double, to the host routine that undoes the box.
void desfazerCaixa(const QSqlDatabase& db, qint64 idLoteEntrada, const QString& motivo) {
    korva::platform::hostdb::cancelarImpressaoLoteEntrada(db, double(idLoteEntrada), motivo);
}

// Sets the mark on every row matching either form of the number, so a digits-only row and a
// printed-form row both change.
void marcarSegundaVia(const QSqlDatabase& db, const QString& numeroCaixa, int segundaVia) {
    QVariantMap parametros = parametrosNumeroCaixa(numeroCaixa);
    parametros.insert(QStringLiteral("segunda_via"), segundaVia);
    Query::execute(db,
                   kTag +
                       QStringLiteral("UPDATE korva_pcp.lote_entrada SET segunda_via = :segunda_via WHERE ") +
                       condicaoNumeroCaixa(QStringLiteral("numero_caixa")),
                   parametros);
}

// Records the copy against the request's box id; a null reason id is stored as 0.
void registrarSegundaVia(const QSqlDatabase& db, const TEtiqueta& e) {
    Query::execute(
        db,
        kTag + QStringLiteral(
                   "INSERT INTO korva_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao) "
                   "VALUES (:id_lote_entrada, :id_motivo_segunda_via, :estacao)"),
        {{QStringLiteral("id_lote_entrada"), e.idLoteEntrada},
         {QStringLiteral("id_motivo_segunda_via"),
          e.idMotivoSegundaVia.isNull() ? QVariant(0) : e.idMotivoSegundaVia},
         {QStringLiteral("estacao"), e.nomeTerminal}});
}
