#include "ConsultaEtiqueta.h"

#include "NumeroCaixaEstacao.h"
#include "labels/Pesos.h"

#include <db/Query.h>

#include <QRegularExpression>
#include <QSet>

namespace korva {

using platform::Query;

QString EtiquetaConsultada::codigoProduto() const {
    const QString codigo = texto(QStringLiteral("cod_produto"));
    return codigo.isEmpty() ? codigo : codigo.rightJustified(8, QLatin1Char('0'));
}

double EtiquetaConsultada::pesoBruto() const {
    return arredondarPeso(valor(QStringLiteral("peso_liquido")).toDouble() +
                          valor(QStringLiteral("tara_total")).toDouble());
}

QDateTime EtiquetaConsultada::dataEtiqueta() const {
    return platform::toDateTime(valor(QStringLiteral("data_etiqueta")));
}

NumeracaoCaixa NumeracaoCaixa::daEmpresa(int codigoEmpresa) {
    Query q;
    q.setSql(
        QStringLiteral("SELECT /*PRG# 4903*/ formato_numero_caixa, imprime_empresa\n"
                       "  FROM korva_pcp.parametro_numero_etiqueta WHERE codigo_empresa = :codigo_empresa"));
    q.bind(QStringLiteral("codigo_empresa"), codigoEmpresa);
    q.exec();
    NumeracaoCaixa n;
    if (q.next()) {
        n.formato = q.value(0).toString().trimmed();
        n.imprimeEmpresa = q.value(1).toInt() == 1;
    }
    return n;
}

namespace ConsultaEtiqueta {

namespace {

// Numbers as the columns hold them: at most 18 digits (a 64-bit key).
const QRegularExpression& soDigitos() {
    static const QRegularExpression re(QStringLiteral("^\\d{1,18}$"));
    return re;
}

// What a label row is read with, whatever found it.
const char* const kColunas =
    "SELECT /*PRG# 4903*/ l.id_lote_entrada, l.numero_caixa, l.data_producao, l.data_etiqueta,\n"
    "       l.data_validade, pl.numero_lote, l.quantidade, p.codigo_produto AS cod_produto, p.descricao,\n"
    "       l.peso AS peso_liquido, l.tara_total, l.tara_embalagem, i.id_idioma, l.usuario_criacao,\n"
    "       COALESCE(l.cancelado, 0) AS cancelado, COALESCE(l.estorno, 0) AS estorno,\n"
    "       COALESCE(l.segunda_via, 0) AS segunda_via, l.tipo_movimento, l.especie_movimento,\n"
    "       l.id_linha_producao, l.id_lote_anterior, l.id_tabela_pcp, l.id_item_tabela_pcp,\n"
    "       t.situacao AS situacao_ordem,\n"
    "       COALESCE(pd.pesagem_gerada_processo_autom, 0) AS pesagem_gerada_processo_autom,\n"
    "       COALESCE(lp.codigo_empresa, t.codigo_empresa) AS codigo_empresa,\n"
    "       (SELECT COUNT(*) FROM korva_pcp.segunda_via sv\n"
    "         WHERE sv.id_lote_entrada = l.id_lote_entrada) AS segundas_vias,\n"
    "       (SELECT COUNT(*) FROM korva_pcp.lote_entrada_estorno_pendente ep\n"
    "         WHERE ep.id_lote_entrada = l.id_lote_entrada AND ep.situacao = 'P') AS estorno_pendente,\n";

const char* const kJuncoes =
    "  JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto\n"
    "  LEFT JOIN korva_mat.material m ON m.codigo_material = p.codigo_material\n"
    "  LEFT JOIN korva_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote\n"
    "  LEFT JOIN korva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp\n"
    "  LEFT JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp\n"
    "  LEFT JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao\n"
    "  LEFT JOIN korva_pec.pesagem_desossa pd ON pd.id_pesagem_desossa = l.id_pesagem_desossa\n";

// Only boxes of production still in the plant.
const char* const kEmEstoque =
    "   AND COALESCE(l.expedido, 0) = 0 AND l.id_item_lote_devolucao IS NULL\n"
    "   AND l.id_item_recepcao_produto IS NULL AND l.id_item_pedido_lote IS NULL\n";

// Several rows may share a number: a live box before a reversed one, the newest first.
const char* const kOrdem = " ORDER BY COALESCE(l.estorno, 0), l.id_lote_entrada DESC LIMIT 1";

EtiquetaConsultada abre(Chave chave, const QVariantMap& valores) {
    Query q;
    q.setSql(sql(chave));
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    EtiquetaConsultada e;
    if (!q.next())
        return e;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        e.campos.insert(r.fieldName(i).toLower(), q.value(i));
    return e;
}

QVariant descricao(const QString& sqlTexto, const QString& texto) {
    const QVariant id = idMotivo(texto);
    if (id.isNull())
        return {};
    const QVariant d = Query::scalar(Query().database(), sqlTexto, {{QStringLiteral("id"), id}});
    return d.isValid() ? d : QVariant();
}

} // namespace

QString sql(Chave chave) {
    QString s = QString::fromUtf8(kColunas);
    switch (chave) {
    case Chave::PreEtiqueta:
        s += QStringLiteral("       pa.mensagem_erro, pa.id_pre_etiqueta\n"
                            "  FROM korva_pcp.producao_automatica pa\n"
                            "  JOIN korva_pcp.lote_entrada l ON l.id_lote_entrada = pa.id_lote_entrada\n") +
             QString::fromUtf8(kJuncoes) + QStringLiteral(" WHERE pa.id_pre_etiqueta = :id_pre_etiqueta\n") +
             QString::fromUtf8(kEmEstoque);
        break;
    case Chave::Numero:
    case Chave::Id:
    case Chave::Produto:
        s += QStringLiteral(
                 "       CAST(NULL AS TEXT) AS mensagem_erro, CAST(NULL AS INTEGER) AS id_pre_etiqueta\n"
                 "  FROM korva_pcp.lote_entrada l\n") +
             QString::fromUtf8(kJuncoes);
        if (chave == Chave::Numero)
            s += QStringLiteral(
                " WHERE l.numero_caixa IN (:numero_caixa, :numero_impresso, :numero_sem_zeros)\n");
        else if (chave == Chave::Id)
            s += QStringLiteral(" WHERE l.id_lote_entrada = :id_lote_entrada\n");
        else
            s += QStringLiteral(" WHERE p.codigo_produto = :codigo_produto AND l.producao = 1\n"
                                "   AND COALESCE(lp.codigo_empresa, t.codigo_empresa) = :codigo_empresa\n");
        s += QString::fromUtf8(kEmEstoque);
        break;
    }
    return s + QString::fromUtf8(kOrdem);
}

QStringList numerosCaixa(const QString& texto, const NumeracaoCaixa& numeracao) {
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 30)
        return {};
    // The picture's own characters ("00-0000") may be part of a number as printed.
    QSet<QChar> literais;
    for (const QChar c : numeracao.formato)
        if (!c.isDigit() && c != u'#' && c != u',' && c != u'.')
            literais.insert(c);
    for (const QChar c : t)
        if (!c.isDigit() && !literais.contains(c))
            return {};
    QStringList numeros{t};
    if (!soDigitos().match(t).hasMatch())
        return numeros;
    // Typed without the picture's zeros (or the factory code's): the number as the label prints it.
    bool ok = false;
    QString impresso;
    if (numeracao.imprimeEmpresa) {
        if (t.size() > 3) {
            const qint64 sequencia = t.left(t.size() - 3).toLongLong(&ok);
            if (ok)
                impresso = NumeroCaixaEstacao::montar(sequencia, numeracao.formato, true, t.right(3));
        }
    } else {
        const qint64 sequencia = t.toLongLong(&ok);
        if (ok)
            impresso = NumeroCaixaEstacao::montar(sequencia, numeracao.formato, false, QString());
    }
    if (!impresso.isEmpty() && !numeros.contains(impresso))
        numeros << impresso;
    QString semZeros = t;
    while (semZeros.size() > 1 && semZeros.startsWith(u'0'))
        semZeros.remove(0, 1);
    if (!numeros.contains(semZeros))
        numeros << semZeros;
    return numeros;
}

std::optional<qint64> idPreEtiqueta(const QString& texto) {
    const QString t = texto.trimmed();
    if (!soDigitos().match(t).hasMatch())
        return std::nullopt;
    return t.toLongLong();
}

EtiquetaConsultada porNumero(const QString& texto, const NumeracaoCaixa& numeracao) {
    const QStringList numeros = numerosCaixa(texto, numeracao);
    if (numeros.isEmpty())
        return {};
    return abre(Chave::Numero, {{QStringLiteral("numero_caixa"), numeros.value(0)},
                                {QStringLiteral("numero_impresso"), numeros.value(1)},
                                {QStringLiteral("numero_sem_zeros"), numeros.value(2)}});
}

EtiquetaConsultada porPreEtiqueta(const QString& texto) {
    const std::optional<qint64> id = idPreEtiqueta(texto);
    if (!id)
        return {};
    return abre(Chave::PreEtiqueta, {{QStringLiteral("id_pre_etiqueta"), *id}});
}

EtiquetaConsultada porId(qint64 idLoteEntrada) {
    return abre(Chave::Id, {{QStringLiteral("id_lote_entrada"), idLoteEntrada}});
}

EtiquetaConsultada ultimaDoProduto(const QString& codigoProduto, int codigoEmpresa) {
    const QString t = codigoProduto.trimmed();
    if (!soDigitos().match(t).hasMatch() || t.size() > 9)
        return {};
    return abre(Chave::Produto, {{QStringLiteral("codigo_produto"), t.toLongLong()},
                                 {QStringLiteral("codigo_empresa"), codigoEmpresa}});
}

QVariant idMotivo(const QString& texto) {
    const QString t = texto.trimmed();
    if (!soDigitos().match(t).hasMatch() || t.size() > 9)
        return {};
    return t.toLongLong();
}

QVariant descricaoMotivoEstorno(const QString& texto) {
    return descricao(QStringLiteral("SELECT /*PRG# 4903*/ descricao FROM korva_pcp.motivo_estorno_producao "
                                    "WHERE id_motivo_estorno = :id"),
                     texto);
}

QVariant descricaoMotivoSegundaVia(const QString& texto) {
    return descricao(QStringLiteral("SELECT /*PRG# 4903*/ descricao FROM korva_pcp.motivo_segunda_via "
                                    "WHERE id_motivo_segunda_via = :id"),
                     texto);
}

QVariant descricaoProduto(const QString& codigoProduto) {
    const QString t = codigoProduto.trimmed();
    if (!soDigitos().match(t).hasMatch() || t.size() > 9)
        return {};
    const QVariant d = Query::scalar(Query().database(),
                                     QStringLiteral("SELECT /*PRG# 4903*/ descricao FROM korva_ven.produto "
                                                    "WHERE codigo_produto = :codigo_produto "
                                                    "ORDER BY sequencial_produto LIMIT 1"),
                                     {{QStringLiteral("codigo_produto"), t.toLongLong()}});
    return d.isValid() ? d : QVariant();
}

QString situacaoOrdem(const QVariant& idTabelaPcp) {
    if (idTabelaPcp.isNull())
        return {};
    return Query::scalar(Query().database(),
                         QStringLiteral("SELECT /*PRG# 4903*/ situacao FROM korva_pcp.tabela_pcp "
                                        "WHERE id_tabela_pcp = :id_tabela_pcp"),
                         {{QStringLiteral("id_tabela_pcp"), idTabelaPcp.toLongLong()}})
        .toString()
        .trimmed();
}

} // namespace ConsultaEtiqueta

} // namespace korva
