#pragma once

#include <db/DataSource.h>
#include <db/Field.h>

#include <QString>
#include <QVariant>

namespace korva::platform {

class CachedDataSet;

// The part every data-aware control shares: the data source and field it shows, told when to show the
// field again, and the steps to change it (auto-edit first, then the value).
class DataBinding {
public:
    DataBinding();
    virtual ~DataBinding() = default;
    DataBinding(const DataBinding&) = delete;
    DataBinding& operator=(const DataBinding&) = delete;

    void bind(DataSource* source, const QString& field);
    DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataSource(DataSource* source) { m_link.setDataSource(source); }
    const QString& dataField() const { return m_field; }
    void setDataField(const QString& field);
    CachedDataSet* dataSet() const { return m_link.dataSet(); }

    // The bound field, or null when the dataset is closed or has no such column.
    const Field* boundField() const;
    QVariant fieldValue() const;
    // True while the field can be changed by the operator: an open dataset, a column that is not
    // read-only.
    bool fieldWritable() const;

protected:
    // Shows the field's current value (called on every change of the row or of this field).
    virtual void showValue() = 0;
    virtual void editingChanged() {}
    // Stores pending typing (data-aware edits); may throw.
    virtual void storePending() {}

    // For a change by the operator: puts the dataset into edit state (auto-edit). False when the field
    // cannot be changed now; the control then shows the field's value again.
    bool beginChange();
    // beginChange, then the value into the field (converted to its kind; may throw).
    void writeValue(const QVariant& value);

    // The operator changed the control's content: puts the dataset into edit state (auto-edit) and
    // marks the change pending until the control stores it. Entering edit state refreshes the controls,
    // so what was typed is read first and put back with restore when the refresh replaced it.
    template <typename Read, typename Restore> void beginTyping(Read read, Restore restore) {
        if (m_showing || m_pending)
            return;
        if (!fieldWritable()) {
            refuseChange();
            return;
        }
        const auto typed = read();
        bool editing = false;
        try {
            editing = beginChange();
        } catch (...) {
            showValue();
            throw;
        }
        if (!editing) {
            showValue();
            return;
        }
        if (read() != typed) {
            m_showing = true;
            restore(typed);
            m_showing = false;
        }
        m_pending = true;
    }
    // A change the field cannot take: a beep, and the field's value shown again.
    void refuseChange();

    bool m_showing = false; // set while showValue runs, so the control's own change signals are ignored
    bool m_pending = false; // the operator's change waits to be stored in the field

private:
    class Link : public DataLink {
    public:
        explicit Link(DataBinding& owner) : m_owner(owner) {}

    protected:
        void activeChanged() override {}
        void recordChanged(int field) override;
        void editingChanged() override { m_owner.editingChanged(); }
        void updateData() override { m_owner.storePending(); }

    private:
        DataBinding& m_owner;
    };

    void refresh();

    Link m_link;
    QString m_field;
};

} // namespace korva::platform
