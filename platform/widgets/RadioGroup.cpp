#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace korva::platform {

RadioGroup::RadioGroup(QWidget* parent) : RadioGroup(QString(), parent) {}

RadioGroup::RadioGroup(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    // The screens' control routines treat a radio group as one input control.
    setProperty("radioGroup", true);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_layout = new QGridLayout(this);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { emit changed(id); });
}

void RadioGroup::setItems(const QStringList& captions, const QVariantList& values) {
    for (QRadioButton* b : std::as_const(m_buttons)) {
        m_group->removeButton(b);
        delete b;
    }
    m_buttons.clear();
    m_values = values;
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], this);
        b->setObjectName(objectName() + QStringLiteral("_item") + QString::number(i));
        m_group->addButton(b, i);
        m_buttons << b;
    }
    layoutButtons();
}

void RadioGroup::setColumns(int columns) {
    m_columns = std::max(1, columns);
    layoutButtons();
}

void RadioGroup::layoutButtons() {
    const int rows = int((m_buttons.size() + m_columns - 1) / m_columns);
    for (int i = 0; i < m_buttons.size(); ++i)
        m_layout->addWidget(m_buttons[i], rows ? i % rows : 0, rows ? i / rows : 0);
}

int RadioGroup::itemIndex() const {
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0 && index < m_buttons.size()) {
        m_buttons[index]->setChecked(true);
        return;
    }
    // An exclusive group never unticks its last button by itself.
    m_group->setExclusive(false);
    for (QRadioButton* b : std::as_const(m_buttons))
        b->setChecked(false);
    m_group->setExclusive(true);
}

QVariant RadioGroup::value() const {
    const int i = itemIndex();
    if (i < 0)
        return {};
    return i < m_values.size() ? m_values[i] : QVariant(i);
}

int RadioGroup::indexOf(const QVariant& value) const {
    if (value.isNull() || !value.isValid())
        return -1;
    if (m_values.isEmpty()) {
        bool ok = false;
        const int i = value.toInt(&ok);
        return ok && i >= 0 && i < m_buttons.size() ? i : -1;
    }
    for (int i = 0; i < m_values.size(); ++i)
        if (m_values[i].toString() == value.toString())
            return i;
    return -1;
}

void RadioGroup::setValue(const QVariant& value) {
    setItemIndex(indexOf(value));
}

} // namespace korva::platform
