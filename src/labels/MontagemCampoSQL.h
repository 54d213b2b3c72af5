#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// The kind of a column of a layout's data select, as the database reports it.
enum class TipoColuna { Inteiro, Flutuante, DataHora, Texto, TextoLongo, Outro };

// One field row of a field layout (the layout's records joined with their fields).
struct CampoLayout {
    QVariant ordemRegistro;
    QVariant fixo;
    QVariant tipo;
    QVariant formato;
    QVariant tamanho;
    QVariant conteudo;
    QVariant eliminaEspacoVazio;
};

// The data select's column that a value field names: its name as the select reports it, and its kind.
struct ColunaDados {
    QString nome;
    TipoColuna tipo = TipoColuna::Outro;
};

// A value field ("V", or "U" for hexadecimal UTF-16 text) takes its value from a column of the data select;
// any other field is constant text.
bool campoDeValor(const CampoLayout& campo);

// Appends the column expression of one field row to the select under construction: "SELECT " + expression
// for the first, ", " + CR + expression for the others. A value field needs its column; one whose kind is
// not a number, a date or a text adds nothing. A "U" field sets impressaodll (the label then goes out as
// one Unicode text).
void montarCampoSQL(const CampoLayout& campo, const std::optional<ColunaDados>& coluna, QString& select,
                    bool& impressaodll);

// The statement that runs: the built select over the data select, or one null column LINHA per row of the
// data select when the layout has no fields.
QString completarSelectLayout(const QString& select, const QString& sqlDados);

// x as an SQL string literal, and as a quoted identifier.
QString literalSQL(const QString& texto);
QString identificadorSQL(const QString& nome);
