/*
 * Two item delegates for the users grid. TDelegateLista shows a code as the text at the same
 * position in a parallel list, and edits it through a combo box of those texts that writes back
 * the code at the chosen index. TDelegateMarca draws a 1/0 value as a centred check box with no
 * editor widget, and flips the value on a left-button release inside the cell or on Space or
 * Select. Both write through the model's setData inside EventGuard::run.
 */
#include "U_GradeUsuarios.h"

#include <widgets/EventGuard.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

namespace korva {

TDelegateLista::TDelegateLista(const QStringList& textos, const QStringList& codigos, QObject* pai)
    : QStyledItemDelegate(pai), m_textos(textos), m_codigos(codigos) {}

QString TDelegateLista::displayText(const QVariant& valor, const QLocale& local) const {
    // The lists are matched by position: with codes {"A","B"}, the value "B" gives index 1 and
    // shows the second text. A code not in the list falls back to the plain value.
    const int i = m_codigos.indexOf(valor.toString());
    return i >= 0 ? m_textos.value(i) : QStyledItemDelegate::displayText(valor, local);
}

QWidget* TDelegateLista::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* combo = new QComboBox(pai);
    combo->addItems(m_textos);
    return combo;
}

void TDelegateLista::setEditorData(QWidget* editor, const QModelIndex& indice) const {
    // A code missing from the list gives index -1, which leaves the combo with nothing selected.
    static_cast<QComboBox*>(editor)->setCurrentIndex(m_codigos.indexOf(indice.data(Qt::EditRole).toString()));
}

void TDelegateLista::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                  const QModelIndex& indice) const {
    const int i = static_cast<QComboBox*>(editor)->currentIndex();
    // With nothing selected nothing is written, so an unknown code stays as it was.
    if (i < 0)
        return;
    platform::EventGuard::run([&] { modelo->setData(indice, m_codigos.value(i), Qt::EditRole); });
}

void TDelegateMarca::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opcao, indice);
    opcao->features |= QStyleOptionViewItem::HasCheckIndicator;
    // Only exactly 1 shows as checked; 0, null or any other number shows as unchecked.
    opcao->checkState = indice.data(Qt::EditRole).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
    // Clears the 1/0 text so that only the box is drawn.
    opcao->text.clear();
}

void TDelegateMarca::paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
                           const QModelIndex& indice) const {
    QStyleOptionViewItem o = opcao;
    initStyleOption(&o, indice);
    const QWidget* w = o.widget;
    QStyle* estilo = w ? w->style() : QApplication::style();
    QStyleOptionViewItem fundo = o;
    // The background is drawn without the indicator, so the style does not also put a box at its
    // default place. The box is then drawn on its own, centred in the cell, with its focus state
    // removed.
    fundo.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    estilo->drawControl(QStyle::CE_ItemViewItem, &fundo, pintor, w);
    QStyleOptionViewItem caixa = o;
    const QRect r = estilo->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, w);
    caixa.rect = QStyle::alignedRect(o.direction, Qt::AlignCenter, r.size(), o.rect);
    caixa.state &= ~QStyle::State_HasFocus;
    caixa.state |= o.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    estilo->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &caixa, pintor, w);
}

bool TDelegateMarca::editorEvent(QEvent* evento, QAbstractItemModel* modelo,
                                 const QStyleOptionViewItem& opcao, const QModelIndex& indice) {
    // Cells without the editable flag, as in a read-only grid, pass every event on and are never
    // toggled.
    if (!(indice.flags() & Qt::ItemIsEditable))
        return false;
    switch (evento->type()) {
    case QEvent::MouseButtonDblClick:
        return true; // two clicks: each release turns the mark (the press only chooses the cell)
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        // Other buttons, and releases outside the cell, do not toggle.
        if (mouse->button() != Qt::LeftButton || !opcao.rect.contains(mouse->position().toPoint()))
            return false;
        break;
    }
    case QEvent::KeyPress: {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla != Qt::Key_Space && tecla != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    // Any value other than 1, null included, becomes 1, and 1 becomes 0.
    const int novo = indice.data(Qt::EditRole).toInt() == 1 ? 0 : 1;
    platform::EventGuard::run([&] { modelo->setData(indice, novo, Qt::EditRole); });
    return true;
}

} // namespace korva
