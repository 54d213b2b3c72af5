#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace korva {

// How the users grid of a line shows and takes a user's type and shifts: the type by its name, each
// shift as a check box. Both change the row through the grid's model, so the shift rules of the line
// editor run as for any other change; a read-only grid changes nothing.

// A column of codes shown by their names and chosen from a drop-down list of the names.
class TDelegateLista : public QStyledItemDelegate {
public:
    TDelegateLista(const QStringList& textos, const QStringList& codigos, QObject* pai);

    QString displayText(const QVariant& valor, const QLocale& local) const override;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;

private:
    QStringList m_textos;
    QStringList m_codigos;
};

// A 1/0 column shown as a check box: a click on the cell or the space bar turns it.
class TDelegateMarca : public QStyledItemDelegate {
public:
    explicit TDelegateMarca(QObject* pai) : QStyledItemDelegate(pai) {}

    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override {
        return nullptr;
    }
    // The cell's background, and the box in its middle.
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcao,
                     const QModelIndex& indice) override;
};

} // namespace korva
