#pragma once

#include <QList>
#include <QPair>
#include <QString>

// One result row of a template layout's data select: column name and the column's text, in select order.
using LinhaModeloZPL = QList<QPair<QString, QString>>;

struct ZPLPreenchido {
    QString texto;
    bool unicode = false; // a "<<UNICODE COLUMN>>" placeholder was filled
};

// Fills a ZPL template with one row. For each column N, in order: when "<<N>>" occurs in the text as
// written (exact case), every occurrence, in any case, takes the column's text; when "<<UNICODE N>>"
// occurs, every occurrence takes the column's text decoded from hexadecimal UTF-16LE. Placeholders of
// columns the row lacks stay as they are. The values are field data, never program (protegerDadosZPL).
ZPLPreenchido preencherModeloZPL(const QString& modelo, const LinhaModeloZPL& colunas);
