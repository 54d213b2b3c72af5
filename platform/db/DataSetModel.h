#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

namespace korva::platform {

class CachedDataSet;

// A dataset as a table for grid views: one row per row of the dataset, one column per chosen field (all
// fields when none were chosen). Display text follows each field's display format; a cell edit puts the
// dataset on that row in edit state and stores the value (a read-only model or field refuses).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(QObject* parent = nullptr);

    CachedDataSet* dataSet() const { return m_dataSet; }
    void setDataSet(CachedDataSet* dataSet);

    // The fields shown, in order, with their titles (a field's label when the title is empty).
    struct Column {
        QString field;
        QString title;
    };
    void setColumns(const QList<Column>& columns);
    const QList<Column>& columns() const { return m_columns; }
    // Field index in the dataset of a column, -1 when the dataset has no such field.
    int fieldOf(int column) const;
    QString fieldNameOf(int column) const;
    int columnOf(const QString& field) const;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Errors of the value (a text that is not a number) propagate as DbError.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void connectDataSet();
    void rebuildColumns();

    QPointer<CachedDataSet> m_dataSet;
    QList<Column> m_columns;   // as chosen
    QList<Column> m_effective; // what is shown
    QList<int> m_fieldIndex;
    QList<QMetaObject::Connection> m_connections;
    bool m_readOnly = false;
    bool m_resetting = false;
};

} // namespace korva::platform
