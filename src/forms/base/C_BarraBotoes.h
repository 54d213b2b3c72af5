#pragma once

#include <QIcon>

class QString;
class QToolBar;
class QToolButton;

namespace korva {

// Adds a button to a form's tool bar: its caption under the icon the desktop's theme has for it (Qt's own
// when the desktop has no theme). The buttons share one row inside the tool bar, so that a screen hides or
// shows one like any other control (a widget placed straight on a tool bar ignores that).
QToolButton* AdicionaBotao(QToolBar* barra, const char* nome, const QString& texto, const QString& dica);

// The icon of a framework button by its name (B_Novo, B_Grava, B_Sair, ...); null for other names.
QIcon IconeDoBotao(const QString& nome);

} // namespace korva
