#pragma once

#include <QString>
#include <QStringList>

// The markers list queries carry so that sorting, searching and filtering can rewrite their optional
// parts, and the rewrites themselves.
namespace korva {

inline const QString kClausulaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Index of the last line that contains the text; -1 when none does.
int UltimaLinhaCom(const QStringList& linhas, const QString& texto);

// An identifier that came from data, in double quotes (a quote inside is doubled).
QString NomeEntreAspas(const QString& identificador);

// The list's sort on a column title: a previous sort is dropped (from the last ORDER BY marker, when it
// is not the first line), the WHERE marker is added when the text has none, then the ORDER BY marker and
// "ORDER BY" with the quoted field and, when given, the direction.
QStringList OrdenaListaSQL(QStringList linhas, const QString& campo, const QString& direcao = {});
// The editor's variant: the WHERE marker is added whenever no ORDER BY marker line was found.
QStringList OrdenaDetalheSQL(QStringList linhas, const QString& campo);

} // namespace korva
