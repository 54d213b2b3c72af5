#include "ProbeInput.h"

#include "labels/TextoValor.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

std::optional<TipoColuna> tipoColuna(const QString& nome) {
    static const QList<QPair<QString, TipoColuna>> nomes = {
        {"integer", TipoColuna::Inteiro},     {"float", TipoColuna::Flutuante},
        {"datetime", TipoColuna::DataHora},   {"text", TipoColuna::Texto},
        {"longtext", TipoColuna::TextoLongo}, {"other", TipoColuna::Outro}};
    for (const auto& [texto, tipo] : nomes) {
        if (texto == nome)
            return tipo;
    }
    return std::nullopt;
}

QVariant campo(const QStringList& campos, int i) {
    const QString v = campos.value(i);
    return v.isEmpty() ? QVariant() : QVariant(v);
}

} // namespace

std::optional<LinhaCampo> lerLinhaCampo(const QString& linha, QString* erro) {
    const QStringList c = linha.split(QLatin1Char('\t'));
    if (c.size() > 9) {
        *erro = QStringLiteral("%1 fields, at most 9 expected").arg(c.size());
        return std::nullopt;
    }
    LinhaCampo r;
    r.campo = {campo(c, 0), campo(c, 1), campo(c, 2), campo(c, 3), campo(c, 4), campo(c, 5), campo(c, 6)};
    if (!campoDeValor(r.campo))
        return r;
    const QString tipo = c.value(7).trimmed();
    const QString nome = c.value(8);
    if (nome.isEmpty()) {
        *erro = QStringLiteral("value field %1 names no column of the data select")
                    .arg(textoValor(r.campo.conteudo));
        return std::nullopt;
    }
    const auto t = tipoColuna(tipo);
    if (!t) {
        *erro = QStringLiteral("unknown column type \"%1\" (integer, float, datetime, text, longtext, other)")
                    .arg(tipo);
        return std::nullopt;
    }
    r.coluna = ColunaDados{nome, *t};
    return r;
}

std::optional<LinhaModeloZPL> lerLinhaModelo(const QByteArray& linha, QString* erro) {
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(linha, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isArray()) {
        *erro = parse.error != QJsonParseError::NoError ? parse.errorString()
                                                        : QStringLiteral("not a JSON array");
        return std::nullopt;
    }
    LinhaModeloZPL colunas;
    for (const QJsonValue& par : doc.array()) {
        const QJsonArray a = par.toArray();
        if (!par.isArray() || a.size() != 2 || !a.at(0).isString()) {
            *erro = QStringLiteral("each column must be [\"NAME\", value]");
            return std::nullopt;
        }
        const QJsonValue v = a.at(1);
        colunas.append({a.at(0).toString(), v.isNull() ? QString() : textoValor(v.toVariant())});
    }
    return colunas;
}

QString escapar(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == QLatin1Char('\\'))
            r += QLatin1String("\\\\");
        else if (c == QLatin1Char('\r'))
            r += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            r += QLatin1String("\\n");
        else
            r += c;
    }
    return r;
}
