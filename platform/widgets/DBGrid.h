#pragma once

#include <db/DataSetModel.h>
#include <db/DataSource.h>

#include <QPointer>
#include <QSet>
#include <QTableView>

namespace korva::platform {

class CachedDataSet;

// A grid over a data source: one row per row of the dataset, the dataset's current row is the grid's
// current row, and the columns are the chosen fields (all when none are chosen). An editable grid edits
// the current row in place (auto-edit; the row is posted when the operator leaves it, Esc cancels, Down
// on the last row appends one, Insert inserts one, Ctrl+Del deletes one after a question). A click on a
// column title emits titleClicked. The kind says which grid of the original screens it stands for: a
// plain data grid, a table view or a banded table view (columns under band captions).
class DBGrid : public QTableView {
    Q_OBJECT
public:
    enum class Kind { DataGrid, TableView, BandedTableView };
    struct Band {
        QString caption;
        int firstColumn = 0;
        int columnCount = 1;
    };

    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataSource(DataSource* source) { m_link.setDataSource(source); }
    CachedDataSet* dataSet() const { return m_model.dataSet(); }
    DataSetModel* dataModel() { return &m_model; }

    // Columns: field, title (the field's label when empty), width in pixels (-1: the default).
    void addColumn(const QString& field, const QString& title = {}, int width = -1);
    void clearColumns();
    int columnCount() const { return m_model.columnCount(); }
    QString fieldAt(int column) const { return m_model.fieldNameOf(column); }
    int columnOf(const QString& field) const { return m_model.columnOf(field); }
    QString columnTitle(int column) const;
    // Texts offered in a drop-down list when the column's cell is edited.
    void setPickList(const QString& field, const QStringList& items);
    QStringList pickList(int column) const;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    void setBands(const QList<Band>& bands);
    const QList<Band>& bands() const { return m_bands; }

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool on);
    // Whole-row selection, as list grids show it.
    void setRowSelect(bool on);

    int selectedColumn() const;
    void setSelectedColumn(int column);

    // The sort mark shown on a column title (table views); -1: none.
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void setSortMark(int column, Qt::SortOrder order);
    void clearSortMark();

signals:
    void titleClicked(int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Link : public DataLink {
    public:
        explicit Link(DBGrid& grid) : m_grid(grid) {}

    protected:
        void activeChanged() override { m_grid.followDataSet(); }

    private:
        DBGrid& m_grid;
    };

    void followDataSet();
    void syncFromDataSet();
    void fitColumns();
    void applyEditTriggers();

    Link m_link;
    DataSetModel m_model;
    QPointer<CachedDataSet> m_followed;
    QList<QMetaObject::Connection> m_connections;
    QList<DataSetModel::Column> m_columns;
    QList<int> m_widths;
    QHash<QString, QStringList> m_pickLists; // lower-case field names
    QList<Band> m_bands;
    Kind m_kind = Kind::DataGrid;
    bool m_readOnly = false;
    bool m_syncing = false;
    bool m_fitting = false;
    QSet<int> m_userSized; // columns whose width was set from outside since the last reset
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace korva::platform
