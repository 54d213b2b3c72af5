#include "DataBinding.h"

#include <QApplication>

#include <db/CachedDataSet.h>

namespace korva::platform {

DataBinding::DataBinding() : m_link(*this) {}

void DataBinding::bind(DataSource* source, const QString& field) {
    m_field = field;
    if (m_link.dataSource() == source)
        refresh();
    else
        m_link.setDataSource(source);
}

void DataBinding::setDataField(const QString& field) {
    m_field = field;
    refresh();
}

const Field* DataBinding::boundField() const {
    const CachedDataSet* ds = dataSet();
    if (!ds || !ds->isActive() || m_field.isEmpty())
        return nullptr;
    const int i = ds->fieldIndex(m_field);
    return i < 0 ? nullptr : &ds->field(i);
}

QVariant DataBinding::fieldValue() const {
    const CachedDataSet* ds = dataSet();
    if (!boundField())
        return {};
    return ds->value(m_field);
}

bool DataBinding::fieldWritable() const {
    const Field* f = boundField();
    return f && !f->readOnly;
}

bool DataBinding::beginChange() {
    if (!fieldWritable())
        return false;
    return dataSource()->edit();
}

void DataBinding::refuseChange() {
    QApplication::beep();
    showValue();
}

void DataBinding::writeValue(const QVariant& value) {
    if (!beginChange())
        return;
    dataSet()->setValue(m_field, value);
}

void DataBinding::refresh() {
    m_showing = true;
    showValue();
    m_showing = false;
}

void DataBinding::Link::recordChanged(int field) {
    if (field >= 0) {
        const CachedDataSet* ds = dataSet();
        if (!ds || ds->fieldIndex(m_owner.m_field) != field)
            return;
    }
    m_owner.refresh();
}

} // namespace korva::platform
