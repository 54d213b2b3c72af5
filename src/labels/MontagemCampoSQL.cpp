#include "MontagemCampoSQL.h"

#include "TextoValor.h"

namespace {

const QString nls = QStringLiteral("'NLS_NUMERIC_CHARACTERS='',.'''");

enum class Especie { Constante, Numero, Data, Texto, Nenhuma };

Especie especieDe(const CampoLayout& campo, const std::optional<ColunaDados>& coluna) {
    if (!campoDeValor(campo))
        return Especie::Constante;
    if (!coluna)
        return Especie::Nenhuma;
    switch (coluna->tipo) {
    case TipoColuna::Inteiro:
    case TipoColuna::Flutuante:
        return Especie::Numero;
    case TipoColuna::DataHora:
        return Especie::Data;
    case TipoColuna::Texto:
    case TipoColuna::TextoLongo:
        return Especie::Texto;
    case TipoColuna::Outro:
        break;
    }
    return Especie::Nenhuma;
}

bool um(const QVariant& v) {
    return textoValor(v).trimmed() == QLatin1String("1");
}

} // namespace

QString literalSQL(const QString& texto) {
    QString t = texto;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QString identificadorSQL(const QString& nome) {
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

bool campoDeValor(const CampoLayout& campo) {
    const QString tipo = textoValor(campo.tipo).trimmed();
    return tipo == QLatin1String("V") || tipo == QLatin1String("U");
}

void montarCampoSQL(const CampoLayout& campo, const std::optional<ColunaDados>& coluna, QString& select,
                    bool& impressaodll) {
    const bool fixo = um(campo.fixo);
    const bool aparar = um(campo.eliminaEspacoVazio);
    const QString T = textoValor(campo.tamanho);
    const QString alias = QStringLiteral(" AS X") + textoValor(campo.ordemRegistro);
    const bool unicode = textoValor(campo.tipo).trimmed() == QLatin1String("U");
    const QString U = unicode ? QStringLiteral("UNICODE") : QString();
    const QString F = literalSQL(textoValor(campo.formato));
    const QString Q = literalSQL(textoValor(campo.conteudo));
    const QString C = coluna ? identificadorSQL(coluna->nome) : QString();

    QString e;
    switch (especieDe(campo, coluna)) {
    case Especie::Constante:
        if (aparar)
            e = QStringLiteral(" TRIM(") + Q + QStringLiteral(")") + alias;
        else if (fixo)
            e = QStringLiteral(" RPAD(") + Q + QStringLiteral(", ") + T + QStringLiteral(")") + alias;
        else
            e = Q + alias;
        break;
    case Especie::Numero: {
        const QString numero = QStringLiteral("TO_CHAR(") + C + QStringLiteral(", ") + F +
                               QStringLiteral(", ") + nls + QStringLiteral(")");
        if (fixo && !aparar)
            e = QStringLiteral(" RPAD(TRIM(") + numero + QStringLiteral("), ") + T + QStringLiteral(")");
        else if (fixo)
            e = QStringLiteral(" TRIM(") + numero + QStringLiteral(")");
        else if (aparar)
            e = QStringLiteral(" TRIM( ") + numero + QStringLiteral(")");
        else
            e = QStringLiteral(" ") + numero;
        e += alias + U;
        break;
    }
    case Especie::Data: {
        const QString data = QStringLiteral("TO_CHAR(") + C + QStringLiteral(" , ") + F + QStringLiteral(")");
        if (fixo && !aparar)
            e = QStringLiteral(" RPAD(") + data + QStringLiteral(", ") + T + QStringLiteral(")");
        else if (fixo)
            e = QStringLiteral(" TRIM(") + data + QStringLiteral(")");
        else if (aparar)
            e = QStringLiteral(" TRIM( ") + data + QStringLiteral(")");
        else
            e = QStringLiteral(" ") + data;
        e += alias + U;
        break;
    }
    case Especie::Texto:
        if (fixo && !aparar)
            e = QStringLiteral(" RPAD(") + C + QStringLiteral(", ") + T + QStringLiteral(")");
        else if (aparar)
            e = QStringLiteral(" TRIM(") + C + QStringLiteral(")");
        else
            e = QStringLiteral(" ") + C;
        e += alias + U;
        break;
    case Especie::Nenhuma:
        break;
    }

    if (unicode)
        impressaodll = true;
    if (e.trimmed().isEmpty())
        return;
    select += select.isEmpty() ? QStringLiteral("SELECT ") + e : QStringLiteral(", \r") + e;
}

QString completarSelectLayout(const QString& select, const QString& sqlDados) {
    // The derived table needs a name on PostgreSQL; the name is never referred to.
    const QString dados = QStringLiteral("(") + sqlDados + QStringLiteral(") DADOS_LAYOUT");
    if (select.isEmpty())
        return QStringLiteral("SELECT NULL LINHA FROM ") + dados;
    return select + QStringLiteral("   FROM ") + dados;
}
