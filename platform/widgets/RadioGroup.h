#pragma once

#include <QGroupBox>
#include <QStringList>
#include <QVariantList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace korva::platform {

// A framed group of radio buttons, one per item, each with the value it stands for (its position when no
// values are given). changed() reports a choice made by the operator.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);
    RadioGroup(const QString& title, QWidget* parent = nullptr);

    void setItems(const QStringList& captions, const QVariantList& values = {});
    void setColumns(int columns);
    int count() const { return int(m_buttons.size()); }
    QRadioButton* button(int index) const { return m_buttons.value(index); }

    int itemIndex() const;
    void setItemIndex(int index); // -1: none
    QVariant value() const;       // null when none is chosen
    void setValue(const QVariant& value);
    int indexOf(const QVariant& value) const;

signals:
    void changed(int index);

private:
    void layoutButtons();

    QButtonGroup* m_group = nullptr;
    QGridLayout* m_layout = nullptr;
    QList<QRadioButton*> m_buttons;
    QVariantList m_values;
    int m_columns = 1;
};

} // namespace korva::platform
