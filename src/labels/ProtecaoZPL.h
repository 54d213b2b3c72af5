#pragma once

#include <QString>

// Field data placed into a ZPL program (a product name, a lot text, a request's value) must print as text
// and never become part of the program: "A^XZ~JA" would otherwise end the label and cancel the printer's
// jobs. The data is marked where it is placed (marcarDado) and the finished program is then protected
// (protegerDadosZPL), which knows each piece's field.

// `valor` marked as field data (marks it may already hold are dropped).
QString marcarDado(const QString& valor);

// The program without its marks. Inside a field's data (after its ^FD or ^FV, before its ^FS) the
// characters that would start a command (^ and ~) and the field's hex indicator go in as ^FH hex escapes
// ("_5E"), and a field that needs them and has no ^FH gets one before its ^FD, with an indicator its own
// text does not use. Marked data outside any field's data (a command's parameter) loses ^ and ~. Data that
// needs no escape leaves the program unchanged.
QString protegerDadosZPL(const QString& marcado);

// The program without its marks, nothing escaped (a label that is not ZPL).
QString semMarcas(const QString& marcado);

// Whether a label's text is a ZPL program (it starts a label with ^XA).
bool programaZPL(const QString& texto);
