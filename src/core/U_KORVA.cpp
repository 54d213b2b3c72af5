/*
 * Stateless helpers that screens call for session facts, single-value lookups, sequences, the
 * IN-list table, SQL text editing and widget locking. Most database helpers go through consulta,
 * which builds a Query on the "Data_Base" connection, binds named parameters, executes, and leaves
 * reading rows to the caller. Table and column names that are pasted into statements first pass
 * identificador or referenciaTabela, which throw DbError on anything but plain names. The text
 * helpers work on statement text and have Query overloads that rewrite a query's SQL in place. The
 * dataset and widget helpers work only on the objects passed in.
 */
#include "U_KORVA.h"

#include <db/CachedDataSet.h>
#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <hostdb/Routines.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextEdit>

namespace korva {

using platform::DbError;
using platform::Query;

namespace {

// Connection name for every Query built here except MarcaUsoLayout's, which uses the connection
// the caller names.
const QString kDataBase = QStringLiteral("Data_Base");

// Binds each map entry under its key before executing; callers that only write, such as
// LimpaClausulaIn, discard the returned query.
Query consulta(const QString& sql, const QVariantMap& params = {}) {
    Query q(kDataBase);
    q.setSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    return q;
}

// Table and column names are pasted into the statement: only plain (optionally schema-qualified) names.
QString identificador(const QString& nome) {
    // Accepts one identifier or schema.identifier: a letter or underscore first, then letters,
    // digits, _, $ or #. For example " korva.config_korva " passes and comes back trimmed, while
    // "a.b.c" or "x; y" throws.
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$"));
    const QString n = nome.trimmed();
    if (!re.match(n).hasMatch())
        throw DbError(QStringLiteral("Nome inválido no comando SQL: %1").arg(nome));
    return n;
}

// A table reference as the screens write it: a table, optionally schema-qualified, optionally followed by
// an alias ("KORVA_VEN.LAYOUT_EXP L"). Anything else (a second table, a clause, a keyword) is refused.
QString referenciaTabela(const QString& texto) {
    // Group 1 is the table, optionally schema-qualified, and group 2 is the optional alias after
    // whitespace. Only two tokens fit the pattern, so a clause can only slip in as the alias,
    // which the keyword list then catches.
    static const QRegularExpression re(QStringLiteral(
        "^([A-Za-z_][A-Za-z0-9_$#]*(?:\\.[A-Za-z_][A-Za-z0-9_$#]*)?)(?:\\s+([A-Za-z_][A-Za-z0-9_$#]*))?$"));
    static const QStringList palavrasReservadas{
        QStringLiteral("AS"),        QStringLiteral("CROSS"),  QStringLiteral("EXCEPT"),
        QStringLiteral("FETCH"),     QStringLiteral("FOR"),    QStringLiteral("FULL"),
        QStringLiteral("GROUP"),     QStringLiteral("HAVING"), QStringLiteral("INNER"),
        QStringLiteral("INTERSECT"), QStringLiteral("JOIN"),   QStringLiteral("LEFT"),
        QStringLiteral("LIMIT"),     QStringLiteral("MINUS"),  QStringLiteral("NATURAL"),
        QStringLiteral("OFFSET"),    QStringLiteral("ON"),     QStringLiteral("ORDER"),
        QStringLiteral("OUTER"),     QStringLiteral("RIGHT"),  QStringLiteral("UNION"),
        QStringLiteral("USING"),     QStringLiteral("WHERE"),  QStringLiteral("WINDOW")};
    const QString t = texto.trimmed();
    const QRegularExpressionMatch m = re.match(t);
    // Without an alias, captured(2) is empty and matches no keyword. With one, case is ignored, so
    // "t join" is refused just like "t JOIN".
    if (!m.hasMatch() || palavrasReservadas.contains(m.captured(2).toUpper()))
        throw DbError(QStringLiteral("Nome inválido no comando SQL: %1").arg(texto));
    // Rebuilds the reference with a single space, so "T<tab><tab>L" comes back as "T L".
    return m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + QLatin1Char(' ') + m.captured(2);
}

} // namespace

// The time comes from the database's sysdate(), not the workstation clock. The quoted alias keeps
// "Data" in that exact case for the lookup by name.
QDateTime DataHoraServidor() {
    Query q = consulta(QStringLiteral("SELECT sysdate() AS \"Data\""));
    q.next();
    return platform::toDateTime(q.value(QStringLiteral("Data")));
}

int EmpresaAtual() {
    Query q = consulta(QStringLiteral("SELECT empresa_atual() AS EMPRESA"));
    q.next();
    return q.value(QStringLiteral("EMPRESA")).toInt();
}

// Codes of zero or below mean all companies and return "<Todas>" without querying. An unknown code
// gives an empty string; a name that is found is upper-cased.
QString NomeEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    Query q = consulta(
        QStringLiteral("SELECT razao_social AS NOME FROM korva_fis.empresa WHERE codigo_empresa = :empresa"),
        {{QStringLiteral("empresa"), codigoEmpresa}});
    return q.next() ? q.value(QStringLiteral("NOME")).toString().toUpper() : QString();
}

// Every failure yields nullopt: no row, a null column, bytes QImage cannot decode, or any
// exception from the query. Callers therefore only test for presence.
std::optional<QImage> LogotipoEmpresa() {
    try {
        Query q(kDataBase);
        q.sql() << QStringLiteral("SELECT logotipo FROM korva_fis.empresa")
                << QStringLiteral(" WHERE codigo_empresa = empresa_atual()");
        q.exec();
        if (!q.next() || q.value(0).isNull())
            return std::nullopt;
        QImage image = QImage::fromData(q.value(0).toByteArray());
        if (image.isNull())
            return std::nullopt;
        return image;
    } catch (...) {
        return std::nullopt;
    }
}

// The alias is quoted because USER is a reserved SQL word; the quoting also keeps its case for the
// lookup by name.
QString UsuarioBanco() {
    Query q = consulta(QStringLiteral("SELECT usuario_sessao() AS \"USER\""));
    q.next();
    return q.value(QStringLiteral("USER")).toString();
}

// ClientName is used, upper-cased, unless it is empty, shorter than four characters, one of the
// two listed literal values, or contains '?' or U+00FF.
QString NomeMaquinaCliente() {
    const QString cliente = qEnvironmentVariable("ClientName").trimmed();
    const bool rejeitado = cliente.isEmpty() || cliente == QLatin1String("Console") ||
                           cliente == QLatin1String("MS Sans Serif") || cliente.size() < 4 ||
                           cliente.contains(QLatin1Char('?')) || cliente.contains(QChar(0x00FF));
    // Otherwise the host name is used. For example, "ws042.plant.local" yields "WS042": the first
    // dot-separated label, cut to 15 characters and upper-cased.
    if (!rejeitado)
        return cliente.toUpper();
    // The computer name as the original read it: at most 15 characters.
    return QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0).left(15).toUpper();
}

// The field and key column pass identificador, and the table passes referenciaTabela. The key
// value is left as the named parameter :1 for BuscaCampo to bind. condicaoExtra is added verbatim
// inside parentheses, so an OR in it stays grouped under the outer AND. For example, ("pessoa p",
// "nome", "codigo", "ativo = 1") gives "SELECT nome FROM pessoa p WHERE codigo = :1" and "AND
// (ativo = 1)".
QStringList BuscaCampoSQL(const QString& tabela, const QString& campo, const QString& campoChave,
                          const QString& condicaoExtra) {
    QStringList linhas{QStringLiteral("SELECT ") + identificador(campo) + QStringLiteral(" FROM ") +
                       referenciaTabela(tabela) + QStringLiteral(" WHERE ") + identificador(campoChave) +
                       QStringLiteral(" = :1")};
    if (!condicaoExtra.isEmpty())
        linhas << QStringLiteral("AND (") + condicaoExtra + QStringLiteral(")");
    return linhas;
}

// The key is bound as text whatever its type. The result is the first column of the first row, or
// an invalid QVariant when nothing matches; any further rows are ignored.
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QVariant& valorChave, const QString& condicaoExtra) {
    Query q(kDataBase);
    q.setSql(BuscaCampoSQL(tabela, campo, campoChave, condicaoExtra));
    q.bind(QStringLiteral("1"), valorChave.toString());
    q.exec();
    return q.next() ? q.value(0) : QVariant();
}

// The column name is validated because it is pasted into the statement. Only the first row of the
// table is read, and an empty table gives an invalid QVariant.
QVariant LeConfiguracaoGeral(const QString& campo) {
    Query q = consulta(QStringLiteral("SELECT ") + identificador(campo) +
                       QStringLiteral(" FROM korva.config_korva"));
    return q.next() ? q.value(0) : QVariant();
}

// The sequence name is trimmed and passed to nextval as a bound value, not pasted, so it needs no
// identifier check.
qint64 ProximaSequencia(const QString& sequencia) {
    const QString nome = sequencia.trimmed();
    try {
        Query q = consulta(QStringLiteral("SELECT nextval(:sequencia) AS SEQUENCIAL"),
                           {{QStringLiteral("sequencia"), nome}});
        if (!q.next() || q.value(0).isNull())
            throw DbError(QString());
        return q.value(QStringLiteral("SEQUENCIAL")).toLongLong();
    } catch (const std::exception&) {
        throw DbError(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

// Hands the named connection's database and the layout id to the host routine that records the
// layout's use.
void MarcaUsoLayout(const QString& conexao, double idLayoutExp) {
    platform::hostdb::setarDataUtilizacao(platform::Connections::database(conexao), idLayoutExp);
}

// Removes every value stored under chave, so that a caller can refill that IN list from empty with
// InsereClausulaIn.
void LimpaClausulaIn(int chave) {
    consulta(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = :Chave"),
             {{QStringLiteral("Chave"), chave}});
}

// Picks the NUMERO, DATA or CARACTER column from the variant's type. Each column string carries
// the closing parenthesis, so the statement reads "( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )".
// Every value is bound as text.
void InsereClausulaIn(int chave, const QVariant& valor) {
    QString coluna;
    QString dados;
    switch (valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        coluna = QStringLiteral("NUMERO ) ");
        // 17 significant digits reproduce any double exactly: 0.1 is written as
        // "0.10000000000000001", while 42 stays "42".
        dados = QString::number(valor.toDouble(), 'g', 17);
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA )");
        // The text the session's date format reads back: this layer's date text.
        dados = platform::dateTimeText(platform::toDateTime(valor));
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        coluna = QStringLiteral("CARACTER ) ");
        dados = valor.toString();
        break;
    // Any type not listed above, for example LongLong or Bool, throws before the statement is
    // built.
    default:
        throw DbError(QStringLiteral("Tipo de dado inválido!"));
    }
    // This check runs after the column is chosen. A null number or date is refused, but a null
    // string passes.
    if (valor.isNull() && valor.typeId() != QMetaType::QString)
        throw DbError(QStringLiteral("Tipo de dado inválido!"));
    Query q(kDataBase);
    q.sql() << QStringLiteral("INSERT INTO korva.clausula_in ( CHAVE , ") + coluna
            << QStringLiteral("VALUES ( :CHAVE , :DADOS )");
    q.bind(QStringLiteral("CHAVE"), chave);
    q.bind(QStringLiteral("DADOS"), dados);
    q.exec();
}

// An empty search text returns the input as it is, because QString::replace with an empty pattern
// would insert substituto between every character. Only a copy is altered.
QString SubstituiTexto(const QString& texto, const QString& procura, const QString& substituto) {
    if (procura.isEmpty())
        return texto;
    return QString(texto).replace(procura, substituto, Qt::CaseSensitive);
}

// Each SQL line is edited on its own, so a search text that spans two lines is not found.
void SubstituiNoSQL(Query& query, const QString& procura, const QString& substituto) {
    for (QString& linha : query.sql())
        linha = SubstituiTexto(linha, procura, substituto);
}

// For example, Peso "bruto" becomes "Peso ""bruto""" with the outer quotes added.
QString NomeColuna(const QString& titulo) {
    return QLatin1Char('"') + QString(titulo).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString AlternaSecaoSQL(const QString& sql, const QStringList& secoes, bool ativar) {
    QString texto = sql;
    for (const QString& nome : secoes) {
        const QString inicioAtivo = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
        const QString fimAtivo = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
        const QString inicioInativo = QStringLiteral("/*") + nome + QStringLiteral("(R)");
        const QString fimInativo = nome + QStringLiteral("(R)*/");
        const QString& abre = ativar ? inicioInativo : inicioAtivo;
        const QString& fecha = ativar ? fimInativo : fimAtivo;
        // Each pass converts the first matching pair, and converted markers no longer match abre
        // or fecha. The loop stops once either marker is missing, or when the first closing marker
        // comes before the first opening one.
        for (;;) {
            const qsizetype i = texto.indexOf(abre);
            const qsizetype f = texto.indexOf(fecha);
            if (i < 0 || f < 0 || f < i)
                break;
            QString trecho = texto.mid(i, f + fecha.size() - i);
            QString meio = trecho.mid(abre.size(), trecho.size() - abre.size() - fecha.size());
            if (ativar)
                meio.replace(QStringLiteral("::"), QStringLiteral(":"));
            else
                meio.replace(QStringLiteral(":"), QStringLiteral("::"));
            trecho = (ativar ? inicioAtivo : inicioInativo) + meio + (ativar ? fimAtivo : fimInativo);
            texto = texto.left(i) + trecho + texto.mid(f + fecha.size());
        }
    }
    return texto;
}

// The query's whole text, as joined by text(), is rewritten and stored back with setSql.
void AlternaSecaoSQL(Query& query, const QStringList& secoes, bool ativar) {
    query.setSql(AlternaSecaoSQL(query.text(), secoes, ativar));
}

// Returns true when the current record has changed: any modified blob field, an Edit field whose
// text differs from its old value, or any non-null field in Insert. Returns false for a null
// dataset, an inactive one, or an empty one that is not inserting.
bool RegistroAlterado(const platform::CachedDataSet* dataSet) {
    using State = platform::CachedDataSet::State;
    if (!dataSet || !dataSet->isActive() || (dataSet->isEmpty() && dataSet->state() != State::Insert))
        return false;
    for (int i = 0; i < dataSet->fieldCount(); ++i) {
        if (dataSet->field(i).isBlob()) {
            if (dataSet->blobModified(i))
                return true;
        } else if (dataSet->state() == State::Edit) {
            if (dataSet->value(i).toString() != dataSet->oldValue(i).toString())
                return true;
        } else if (dataSet->state() == State::Insert) {
            if (!dataSet->value(i).isNull())
                return true;
        }
    }
    return false;
}

// Returns true only when the flag column's text parses as the number 1. So "1" and "1.0" count,
// while null, "S" and "2" do not.
bool UtilizaIntegracaoApi(const platform::CachedDataSet& dataSet) {
    const QVariant v = dataSet.value(QStringLiteral("utiliza_integ_api_brivanta"));
    bool ok = false;
    return !v.isNull() && v.toString().toDouble(&ok) == 1 && ok;
}

// A null or non-numeric value reads as 0.
int ModoOperacaoIntegracao(const platform::CachedDataSet& dataSet) {
    return dataSet.value(QStringLiteral("modo_operacao_integracao")).toInt();
}

// Line edits are made read-only rather than disabled. Buttons, combos, date/time edits, item
// views, text edits, and group boxes whose radioGroup property is true are enabled or disabled.
// Any other widget keeps its own state and is only searched for children.
void HabilitaControles(QWidget* container, bool habilitar) {
    if (!container)
        return;
    const QList<QWidget*> filhos = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* filho : filhos) {
        // The recursion skips item views, combos, spin boxes and text edits, because their inner
        // widgets belong to them. It also skips widgets without children.
        if (!filho->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() &&
            !qobject_cast<QAbstractItemView*>(filho) && !qobject_cast<QComboBox*>(filho) &&
            !qobject_cast<QAbstractSpinBox*>(filho) && !qobject_cast<QTextEdit*>(filho) &&
            !qobject_cast<QPlainTextEdit*>(filho))
            HabilitaControles(filho, habilitar);
        // A line edit inside a combo or spin box is left alone and follows its owner.
        if (auto* edit = qobject_cast<QLineEdit*>(filho)) {
            if (!qobject_cast<QComboBox*>(edit->parentWidget()) &&
                !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                edit->setReadOnly(!habilitar);
        } else if (qobject_cast<QAbstractButton*>(filho) || qobject_cast<QComboBox*>(filho) ||
                   qobject_cast<QDateTimeEdit*>(filho) || qobject_cast<QAbstractItemView*>(filho) ||
                   qobject_cast<QTextEdit*>(filho) || qobject_cast<QPlainTextEdit*>(filho) ||
                   (qobject_cast<QGroupBox*>(filho) && filho->property("radioGroup").toBool())) {
            filho->setEnabled(habilitar);
        }
    }
}

// For example, "CHAVE=ABC" gives "ABC". Without '=', the first 22 characters are returned.
QString TextoAposIgual(const QString& texto) {
    const qsizetype igual = texto.indexOf(QLatin1Char('='));
    return igual < 0 ? texto.left(22) : texto.mid(igual + 1, 22);
}

// Hex digit pairs become bytes, and each two bytes then become one little-endian UTF-16 unit. For
// example, "41004200" gives bytes 41 00 42 00 and the text "AB". A trailing odd digit or odd byte
// is dropped.
QString HexParaTexto(const QString& hex) {
    QByteArray bytes;
    const qsizetype total = hex.size() / 2;
    for (qsizetype i = 0; i < total; ++i) {
        bool ok = false;
        const int b = hex.mid(i * 2, 2).toInt(&ok, 16);
        if (!ok)
            break; // a bad digit ends the conversion; what was read so far is kept
        bytes.append(char(b));
    }
    QString texto;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        texto.append(QChar(ushort(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8))));
    return texto;
}

// Returns the rows whose name starts with *BDE* as "name=value" lines, with that marker removed,
// in n_value order. The same rows are then deleted, so the next call only sees rows written since.
QStringList LeParametrosSessao() {
    QStringList linhas;
    Query q = consulta(
        QStringLiteral("SELECT * FROM korva.korva_session WHERE name LIKE '*BDE*%' ORDER BY n_value"));
    while (q.next())
        linhas
            << q.value(QStringLiteral("name")).toString().remove(QStringLiteral("*BDE*"), Qt::CaseSensitive) +
                   QLatin1Char('=') + q.value(QStringLiteral("c_value")).toString();
    // The delete runs as a separate statement, only after every row has been read.
    consulta(QStringLiteral("DELETE FROM korva.korva_session WHERE name LIKE '*BDE*%'"));
    return linhas;
}

} // namespace korva
