#pragma once

class QString;
class QToolBar;
class QToolButton;

namespace korva {

// Adds a button to a form's tool bar. The buttons share one row inside the tool bar, so that a screen
// hides or shows one like any other control (a widget placed straight on a tool bar ignores that).
QToolButton* AdicionaBotao(QToolBar* barra, const char* nome, const QString& texto, const QString& dica);

} // namespace korva
