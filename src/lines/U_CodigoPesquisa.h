#pragma once

#include <QMessageBox>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class QToolButton;
class QWidget;

namespace korva::platform {
class CachedDataSet;
class DBEdit;
} // namespace korva::platform

// What every code field of the line setup shares: F3 and the search button open the shared lookup, a
// pick lands in the field and runs its exit check; the exit checks look codes up with bound values and
// refuse with a message.
namespace korva::linhas {

QSqlDatabase Base();

// First column of the first row, or an invalid QVariant when there is none.
QVariant Consulta(const QString& sql, const QVariantMap& parametros = {});
bool Existe(const QString& sql, const QVariantMap& parametros = {});

// The shared lookup in word-search style, returning the first column; null when cancelled.
QVariant Pesquisa(const QString& select, int operadorPadrao, int colunaPadrao);

// F3 in the edit clicks the button (only while it is enabled when soHabilitado); the button moves the
// focus to the edit and runs escolhe, which opens the lookup and stores the pick.
void LigaPesquisa(platform::DBEdit* edit, QToolButton* botao, std::function<void()> escolhe,
                  bool soHabilitado = false);
// Only F3: an edit that shares another field's search button (the button stays connected to its own edit).
void LigaTeclaF3(platform::DBEdit* edit, QToolButton* botao, bool soHabilitado = false);

// Runs the edit's exit check now (after a pick).
void ExecutaSaida(platform::DBEdit* edit);

// Puts the dataset into edit state when needed and sets the field.
void Atribui(platform::CachedDataSet* ds, const QString& campo, const QVariant& valor);
// Null or zero.
bool Vazio(const QVariant& valor);

// Shows the message and stops the action silently (the exit check keeps the focus in its field).
[[noreturn]] void Recusa(const QString& texto, QMessageBox::Icon icone = QMessageBox::Warning);
void Avisa(const QString& texto, QMessageBox::Icon icone = QMessageBox::Warning);

} // namespace korva::linhas

namespace korva::linhas {
// Scratch-list keys of korva.clausula_in used by the line setup's lookups.
enum ListaLookup {
    ListaEmpresaLinha = 70,
    ListaEstacoes = 71,
    ListaProdutos = 72,
    ListaUsuarios = 73,
    ListaGrupos = 74,
    ListaFamilia = 75,
    ListaIndicadores = 76
};
// Fills the scratch list and returns the subselect of its numbers (texts with texto), for a lookup's IN.
QString ListaIn(ListaLookup chave, const QVariantList& valores, bool texto = false);
// The line's company and the companies that keep their books under it.
QString EmpresasDaLinha(const QVariant& empresa);
} // namespace korva::linhas
