#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One result row of a field layout's select: column name (alias X + record order, possibly with a suffix)
// and the column's text, in select order.
using LinhaResultado = QList<QPair<QString, QString>>;

// The label file lines of one row: consecutive columns of one layout record (same name up to the first
// "_") are joined into one line; each line is trimmed.
QStringList linhasDoArquivo(const LinhaResultado& colunas);

// The whole row as one Unicode text: every column joined, those whose name contains "UNICODE" decoded from
// hexadecimal UTF-16LE first.
QString textoUnicode(const LinhaResultado& colunas);

// The same, with the columns that hold field data (`dados`, by position) marked (marcarDado), so that the
// finished label can keep that data from changing its program (protegerDadosZPL).
QStringList linhasDoArquivo(const LinhaResultado& colunas, const QList<bool>& dados);
QString textoUnicode(const LinhaResultado& colunas, const QList<bool>& dados);

// Trim as label lines always were: every character up to the blank is cut at both ends.
QString aparado(const QString& texto);
