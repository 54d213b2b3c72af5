#pragma once

#include <QDialog>

class QAction;
class QMenu;

namespace korva {

// A small tool window that stays on top of the screen that opened it: Esc leaves, F9 runs the window's
// search.
class TF_Pesquisa5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pesquisa5(QWidget* parent = nullptr);

    QMenu* PopupMenu1 = nullptr;
    QAction* Sair1 = nullptr;      // "&Sair", Esc
    QAction* Localizar1 = nullptr; // "&Localizar", F9

    void Sair1Click() { close(); }
    virtual void Localizar1Click() {}
};

} // namespace korva
