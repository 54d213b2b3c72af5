#pragma once

#include <QDialog>

class QFrame;
class QToolBar;
class QVBoxLayout;

namespace korva {

// The root of every screen: a centred window with the white tool bar panel on top and the screen's own
// controls below it.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QFrame* Bevel_Panel = nullptr;

    // Where derived screens put their controls.
    QWidget* body() const { return m_body; }
    QVBoxLayout* bodyLayout() const { return m_bodyLayout; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    bool m_centred = false;
};

} // namespace korva
