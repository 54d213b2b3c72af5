#include "SqlDialect.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace korva::platform {

namespace {

// The host's functions are called in the SQL as the host spells them, with their schema and package
// ("KORVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.situacao_tabela_pcp(...)"): both engines have them under the
// bare name (a three-part name is a cross-database reference on the server, a syntax error on SQLite).
QString unqualifyHostFunctions(const QString& sql) {
    static const QStringList hints{QStringLiteral("pkg_"), QStringLiteral("peso_bruto_produto"),
                                   QStringLiteral("permissao_empresa"), QStringLiteral("so_numero")};
    if (std::none_of(hints.cbegin(), hints.cend(),
                     [&](const QString& h) { return sql.contains(h, Qt::CaseInsensitive); }))
        return sql;
    static const QRegularExpression qualified(
        QStringLiteral(
            "\\b(?:korva\\w*\\s*\\.\\s*(?:pkg_\\w+\\s*\\.\\s*)?|pkg_\\w+\\s*\\.\\s*)"
            "(permissao_empresa|peso_bruto_produto|visualizaopturno|situacao_tabela_pcp|situacao_historico|"
            "possui_filhos|so_numero|mensagem_erro|get_no_insert|get_no_update|get_no_delete)\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression currentCompany(
        QStringLiteral("\\bkorva\\s*\\.\\s*pkg_korva\\s*\\.\\s*get_empresa\\b(?:\\s*\\(\\s*\\))?"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    out.replace(qualified, QStringLiteral("\\1("));
    out.replace(currentCompany, QStringLiteral("empresa_atual()"));
    return out;
}

} // namespace

QString adaptSql(const QString& text, Engine engine) {
    const QString sql = unqualifyHostFunctions(text);
    static const QRegularExpression privateTable(
        QStringLiteral("\\bkorva\\s*\\.\\s*(clausula_in|korva_session)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (!sql.contains(QLatin1String("clausula_in"), Qt::CaseInsensitive) &&
        !sql.contains(QLatin1String("korva_session"), Qt::CaseInsensitive))
        return sql;
    QString out = sql;
    out.replace(privateTable, engine == Engine::SQLite ? QStringLiteral("temp.\\1") : QStringLiteral("pg_temp.\\1"));
    return out;
}

QStringList splitScript(const QString& script) {
    static const QRegularExpression blockStart(QStringLiteral("\\bBEGIN\\b"), QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString current;
    bool inBlock = false;
    bool inDollar = false;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (current.isEmpty() && (line.isEmpty() || (line.startsWith(QLatin1String("--")) &&
                                                     !line.startsWith(QLatin1String("-- @")))))
            continue;
        current += rawLine + QLatin1Char('\n');
        if (line.count(QLatin1String("$$")) % 2 == 1)
            inDollar = !inDollar;
        if (inDollar)
            continue;
        if (!inBlock && blockStart.match(line).hasMatch() && current.contains(QLatin1String("TRIGGER"), Qt::CaseInsensitive))
            inBlock = true;
        const bool ends = line.endsWith(QLatin1Char(';'));
        if (!ends)
            continue;
        if (inBlock) {
            if (line.compare(QLatin1String("END;"), Qt::CaseInsensitive) != 0)
                continue;
            inBlock = false;
        }
        statements << current.trimmed();
        current.clear();
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

} // namespace korva::platform
