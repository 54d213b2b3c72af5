#pragma once

#include <db/DataSource.h>

#include <QWidget>

class QToolButton;

namespace korva::platform {

// The row of buttons that moves through a dataset and adds, deletes, posts and cancels rows. Each button
// is enabled only when its action makes sense in the dataset's state.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh, ButtonCount };

    explicit DBNavigator(QWidget* parent = nullptr);

    DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataSource(DataSource* source) { m_link.setDataSource(source); }
    void setVisibleButtons(const QList<Button>& buttons);
    QToolButton* button(Button b) const { return m_buttons[b]; }
    // Asks "Excluir registro?" before a delete (on by default).
    void setConfirmDelete(bool on) { m_confirmDelete = on; }

private:
    class Link : public DataLink {
    public:
        explicit Link(DBNavigator& nav) : m_nav(nav) {}

    protected:
        void activeChanged() override { m_nav.updateButtons(); }
        void recordChanged(int) override { m_nav.updateButtons(); }
        void editingChanged() override { m_nav.updateButtons(); }

    private:
        DBNavigator& m_nav;
    };

    void clicked(Button b);
    void updateButtons();

    Link m_link;
    QToolButton* m_buttons[ButtonCount] = {};
    bool m_confirmDelete = true;
};

} // namespace korva::platform
