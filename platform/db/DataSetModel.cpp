#include "DataSetModel.h"

#include "CachedDataSet.h"

namespace korva::platform {

namespace {
// An editor that closes without a change must not put the row into edit state.
bool sameText(const QVariant& typed, const Field& field, const QVariant& current) {
    if (typed.typeId() == QMetaType::QString)
        return typed.toString() ==
               (field.type == FieldType::String ? current.toString() : field.editText(current));
    return typed == current;
}
} // namespace

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataSetModel::setDataSet(CachedDataSet* dataSet) {
    beginResetModel();
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_dataSet = dataSet;
    m_resetting = false;
    if (m_dataSet)
        connectDataSet();
    rebuildColumns();
    endResetModel();
}

void DataSetModel::setColumns(const QList<Column>& columns) {
    beginResetModel();
    m_columns = columns;
    rebuildColumns();
    endResetModel();
}

void DataSetModel::rebuildColumns() {
    m_effective.clear();
    m_fieldIndex.clear();
    if (!m_columns.isEmpty()) {
        m_effective = m_columns;
    } else if (m_dataSet) {
        for (const QString& name : m_dataSet->fieldNames())
            m_effective << Column{name, {}};
    }
    for (const Column& c : std::as_const(m_effective))
        m_fieldIndex << (m_dataSet ? m_dataSet->fieldIndex(c.field) : -1);
}

void DataSetModel::connectDataSet() {
    CachedDataSet* ds = m_dataSet;
    m_connections << connect(ds, &CachedDataSet::rowsAboutToBeReset, this, [this] {
        if (!m_resetting) {
            m_resetting = true;
            beginResetModel();
        }
    });
    m_connections << connect(ds, &CachedDataSet::rowsReset, this, [this] {
        if (!m_resetting)
            beginResetModel();
        rebuildColumns();
        m_resetting = false;
        endResetModel();
    });
    m_connections << connect(ds, &CachedDataSet::rowAboutToBeInserted, this,
                             [this](int row) { beginInsertRows({}, row, row); });
    m_connections << connect(ds, &CachedDataSet::rowInserted, this, [this] { endInsertRows(); });
    m_connections << connect(ds, &CachedDataSet::rowAboutToBeRemoved, this,
                             [this](int row) { beginRemoveRows({}, row, row); });
    m_connections << connect(ds, &CachedDataSet::rowRemoved, this, [this] { endRemoveRows(); });
    m_connections << connect(ds, &CachedDataSet::rowChanged, this, [this](int row) {
        if (row >= 0 && !m_effective.isEmpty())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    m_connections << connect(ds, &CachedDataSet::valueChanged, this, [this](int row, int field) {
        for (int c = 0; c < m_fieldIndex.size(); ++c)
            if (m_fieldIndex[c] == field)
                emit dataChanged(index(row, c), index(row, c));
    });
    m_connections << connect(ds, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_connections.clear();
        m_resetting = false;
        rebuildColumns();
        endResetModel();
    });
}

int DataSetModel::fieldOf(int column) const {
    return m_fieldIndex.value(column, -1);
}

QString DataSetModel::fieldNameOf(int column) const {
    const int f = fieldOf(column);
    if (f >= 0 && m_dataSet)
        return m_dataSet->field(f).name;
    return column >= 0 && column < m_effective.size() ? m_effective[column].field : QString();
}

int DataSetModel::columnOf(const QString& field) const {
    for (int c = 0; c < m_effective.size(); ++c)
        if (m_effective[c].field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_dataSet || m_resetting)
        return 0;
    return m_dataSet->recordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_effective.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!m_dataSet || !index.isValid())
        return {};
    const int f = fieldOf(index.column());
    if (f < 0)
        return {};
    const Field& field = m_dataSet->field(f);
    const QVariant value = m_dataSet->valueAt(index.row(), f);
    switch (role) {
    case Qt::DisplayRole:
        return field.displayText(value);
    case Qt::EditRole:
        return field.type == FieldType::String ? value : QVariant(field.editText(value));
    case Qt::TextAlignmentRole:
        return field.isNumeric() ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                 : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_effective.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (!m_effective[section].title.isEmpty())
        return m_effective[section].title;
    const int f = fieldOf(section);
    return f >= 0 ? m_dataSet->field(f).label() : m_effective[section].field;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const int f = fieldOf(index.column());
    if (!m_readOnly && m_dataSet && f >= 0 && !m_dataSet->field(f).readOnly && !m_dataSet->field(f).isBlob())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !m_dataSet || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int f = fieldOf(index.column());
    const int row = index.row();
    if (sameText(value, m_dataSet->field(f), m_dataSet->valueAt(row, f)))
        return true;
    if (m_dataSet->currentRow() != row)
        m_dataSet->moveTo(row);
    m_dataSet->edit();
    m_dataSet->setValue(f, value);
    return true;
}

} // namespace korva::platform
