#include "ParametrosLayout.h"

#include "ErroEtiqueta.h"
#include "Etiqueta.h"
#include "TextoValor.h"

#include <db/Query.h>
#include <hostdb/Routines.h>

#include <QDateTime>
#include <QRegularExpression>
#include <functional>
#include <limits>

using korva::platform::Query;

namespace {

using Tipo = TipoDadosParametro;
using Valor = std::function<QVariant(const TEtiqueta&, FonteValoresEtiqueta&, UsoParametros)>;

struct ParametroConhecido {
    const char* nome;
    Tipo tipoCampos; // type for field layouts
    Tipo tipoModelo; // type for template layouts
    bool emCampos;
    bool emModelo;
    Valor valor;
};

QVariant dataHora(const QDateTime& d) {
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime));
}

QVariant empresaDaLinha(const TEtiqueta& e, FonteValoresEtiqueta& fonte, UsoParametros uso) {
    if (e.idLinhaProducao == 0)
        return e.codigoEmpresa;
    const QVariant daLinha = fonte.codigoEmpresaLinha(e.idLinhaProducao);
    // Field layouts fall back to the request's company when the line has none.
    if (uso == UsoParametros::CamposLayout && textoValor(daLinha).isEmpty())
        return e.codigoEmpresa;
    return daLinha;
}

// The named label parameters, in the order they are added to a list.
const std::vector<ParametroConhecido>& tabela() {
    using U = UsoParametros;
    static const std::vector<ParametroConhecido> t = {
        {"ID_LOTE_ENTRADA", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return e.idLoteEntrada; }},
        {"NUMERO_CAIXA", Tipo::Texto, Tipo::Texto, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.numeroCaixa); }},
        {"ID_IDIOMA", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return e.idIdioma; }},
        {"MAQUINA", Tipo::Texto, Tipo::Texto, true, true,
         [](const TEtiqueta&, FonteValoresEtiqueta& f, U) { return f.maquina(); }},
        {"DATA_IMPRESSA", Tipo::DataHora, Tipo::DataHora, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return dataHora(e.dataImpressa); }},
        {"DATA_PRODUCAO", Tipo::DataHora, Tipo::DataHora, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return dataHora(e.dataProducao); }},
        {"DATA", Tipo::DataHora, Tipo::DataHora, false, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return dataHora(e.dataProducao); }},
        {"PESO", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.pesoLiquido); }},
        {"NUMERO_LOTE", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.numeroLote); }},
        {"DATA_VALIDADE", Tipo::Data, Tipo::DataHora, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return dataHora(e.dataValidade); }},
        {"QUANTIDADE", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.qtdPC); }},
        {"CODIGO_PRODUTO", Tipo::Texto, Tipo::Texto, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.codigoProduto); }},
        {"TARA_CAIXA", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.taraCaixa); }},
        {"TARA_EMBALAGEM", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.taraEmbalagem); }},
        {"PESO_BRUTO", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.pesoBruto); }},
        {"PESO_LIQUIDO", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.pesoLiquido); }},
        {"SEQUENCIAL_PRODUTO", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.sequencialProduto); }},
        {"CODIGO_EMPRESA", Tipo::Flutuante, Tipo::Flutuante, true, true, empresaDaLinha},
        {"EMPRESA", Tipo::Flutuante, Tipo::Flutuante, true, true, empresaDaLinha},
        {"CLIENTE", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return e.codigoCliente; }},
        {"CODIGO_FABRICA", Tipo::Texto, Tipo::Texto, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.codigoFabricaCodBar); }},
        {"PRODUTO_SIMILAR", Tipo::Texto, Tipo::Texto, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return e.codigoProdutoSimilar; }},
        {"SEQUENCIAL_PRODUTO_SIMILAR", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return e.sequencialProdutoSimilar; }},
        {"ID_CARCACA_PESAGEM", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return e.idCarcacaPesagem; }},
        {"CRACHA", Tipo::Texto, Tipo::Texto, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.cracha); }},
        {"DATA_ABATE", Tipo::DataHora, Tipo::DataHora, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return e.dataAbate; }},
        {"EMPRESA_CONECTADA", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta&, FonteValoresEtiqueta& f, U) { return f.empresaConectada(); }},
        {"ID_PALLET", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return e.idPallet; }},
        {"ID_GANCHEIRA", Tipo::Flutuante, Tipo::Flutuante, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return e.idGancheira; }},
        {"BANDA", Tipo::Inteiro, Tipo::Inteiro, true, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.banda); }},
        {"RASTREABILIDADE", Tipo::Texto, Tipo::Texto, false, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return QVariant(e.rastreabilidade); }},
        {"ID_TABELA_PCP", Tipo::Flutuante, Tipo::Flutuante, false, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return e.idTabelaPcp; }},
        {"ID_ITEM_TABELA_PCP", Tipo::Flutuante, Tipo::Flutuante, false, true,
         [](const TEtiqueta& e, FonteValoresEtiqueta&, U) { return e.idItemTabelaPcp; }},
    };
    return t;
}

QVariant nulo(Tipo tipo) {
    switch (tipo) {
    case Tipo::Inteiro:
        return QVariant(QMetaType(QMetaType::Int));
    case Tipo::Flutuante:
        return QVariant(QMetaType(QMetaType::Double));
    case Tipo::Data:
    case Tipo::DataHora:
        return QVariant(QMetaType(QMetaType::QDateTime));
    case Tipo::Texto:
        break;
    }
    return QVariant(QMetaType(QMetaType::QString));
}

std::optional<double> numero(const QVariant& v) {
    bool ok = false;
    const double d =
        v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<QDateTime> dataDe(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime().isValid() ? std::optional(v.toDateTime()) : std::nullopt;
    case QMetaType::QDate:
        return v.toDate().isValid() ? std::optional(v.toDate().startOfDay()) : std::nullopt;
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        for (const char* formato :
             {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
            const QDateTime d = QDateTime::fromString(s, QLatin1String(formato));
            if (d.isValid())
                return d;
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

bool vazio(const QVariant& v) {
    return !v.isValid() || v.isNull() ||
           (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

} // namespace

QVariant ValoresEtiquetaBanco::maquina() {
    return Query::scalar(
        m_db,
        QStringLiteral("SELECT id_parametro_balanca FROM korva_pcp.parametro_balanca "
                       "WHERE UPPER(estacao) = UPPER(:estacao) ORDER BY id_parametro_balanca"),
        {{QStringLiteral("estacao"), m_estacao}});
}

QVariant ValoresEtiquetaBanco::codigoEmpresaLinha(double idLinhaProducao) {
    return Query::scalar(m_db,
                         QStringLiteral("SELECT codigo_empresa FROM korva_pcp.linha_producao "
                                        "WHERE id_linha_producao = :id_linha_producao"),
                         {{QStringLiteral("id_linha_producao"), idLinhaProducao}});
}

QVariant ValoresEtiquetaBanco::empresaConectada() {
    return korva::platform::hostdb::getEmpresa(m_db);
}

TParametrosEtiquetaList montarParametrosEtiqueta(const TEtiqueta& etiqueta, const QStringList& nomesNoSQL,
                                                 UsoParametros uso, FonteValoresEtiqueta& fonte) {
    TParametrosEtiquetaList lista;
    for (const ParametroConhecido& p : tabela()) {
        const bool usado = uso == UsoParametros::CamposLayout ? p.emCampos : p.emModelo;
        const QString nome = QLatin1String(p.nome);
        if (!usado || !nomesNoSQL.contains(nome, Qt::CaseInsensitive))
            continue;
        lista.Add({nome, p.valor(etiqueta, fonte, uso),
                   uso == UsoParametros::CamposLayout ? p.tipoCampos : p.tipoModelo});
    }
    return lista;
}

QStringList parametrosDoSQL(const QString& sql) {
    QStringList nomes;
    for (const QString& minusculo : Query::placeholders(sql)) {
        // The placeholder scan gives names in lower case; messages show them as the layout wrote them.
        const QRegularExpression escrito(
            QStringLiteral(":(%1)(?![\\w$#])").arg(QRegularExpression::escape(minusculo)),
            QRegularExpression::CaseInsensitiveOption);
        const auto m = escrito.match(sql);
        nomes << (m.hasMatch() ? m.captured(1) : minusculo);
    }
    return nomes;
}

QVariant valorConvertido(const TParametrosEtiqueta& p) {
    const auto problema = [&p] {
        return ErroEtiqueta(QStringLiteral("Atenção Problemas no parâmetro ") + p.nome +
                            QStringLiteral(" com valor ") + textoValor(p.valor) +
                            QStringLiteral(" e tipo de dados ") + QString::number(int(p.tipoDados)));
    };
    if (vazio(p.valor))
        return nulo(p.tipoDados);
    switch (p.tipoDados) {
    case Tipo::Texto:
        return textoValor(p.valor);
    case Tipo::Flutuante:
        if (const auto d = numero(p.valor))
            return *d;
        throw problema();
    case Tipo::Inteiro:
        if (const auto d = numero(p.valor);
            d && *d >= std::numeric_limits<qint32>::min() && *d <= std::numeric_limits<qint32>::max())
            return qint32(qRound64(*d));
        throw problema();
    case Tipo::Data:
        if (const auto d = dataDe(p.valor))
            return d->date().startOfDay();
        throw problema();
    case Tipo::DataHora:
        if (const auto d = dataDe(p.valor))
            return *d;
        throw problema();
    }
    throw problema();
}

void vincularParametros(Query& query, const TParametrosEtiquetaList& parametros) {
    for (const TParametrosEtiqueta& p : parametros.Items())
        query.bind(p.nome, valorConvertido(p));
}
