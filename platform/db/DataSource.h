#pragma once

#include "CachedDataSet.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace korva::platform {

class DataSource;

// What a data-aware control implements to follow a dataset through a data source: it is told when the
// dataset opens or closes, when the current row or one of its values changes, and when the dataset wants
// the operator's pending typing stored (before a post).
class DataLink {
public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    DataSource* dataSource() const { return m_source; }
    void setDataSource(DataSource* source);
    CachedDataSet* dataSet() const;

protected:
    friend class DataSource;
    virtual void activeChanged() {}
    // field = -1: the whole row (a move, a reopen, a cancel, a post).
    virtual void recordChanged(int field) { Q_UNUSED(field); }
    virtual void editingChanged() {}
    // Store what the operator typed into the field; may throw (a text that is not a number).
    virtual void updateData() {}

private:
    DataSource* m_source = nullptr;
};

// The link between one dataset and the controls that show it: controls bind to the source, so that the
// source can be pointed at another dataset. Auto-edit puts the dataset into edit state as soon as the
// operator changes a bound control.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    explicit DataSource(CachedDataSet* dataSet, QObject* parent = nullptr);
    ~DataSource() override;

    CachedDataSet* dataSet() const { return m_dataSet; }
    void setDataSet(CachedDataSet* dataSet);
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool on) { m_autoEdit = on; }

    // For a control about to change a value: edit state when auto-edit is on. Returns false when the
    // dataset cannot be changed now (closed, or browsing without auto-edit).
    bool edit();

signals:
    void dataChanged(int field); // -1: the whole row
    void stateChanged();

private:
    friend class DataLink;
    friend class CachedDataSet;
    void addLink(DataLink* link);
    void removeLink(DataLink* link);
    void updateData();
    void notifyRecord(int field);
    void notifyActive();
    void connectDataSet();

    QPointer<CachedDataSet> m_dataSet;
    QList<DataLink*> m_links;
    QList<QMetaObject::Connection> m_connections;
    bool m_autoEdit = true;
};

} // namespace korva::platform
