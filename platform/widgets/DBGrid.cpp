#include "DBGrid.h"

#include "EventGuard.h"
#include "UiSeam.h"

#include <db/CachedDataSet.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace korva::platform {

namespace {

// Column titles under band captions: the header is two rows high, bands painted across their columns.
class BandedHeader : public QHeaderView {
public:
    explicit BandedHeader(DBGrid* grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {
        setSectionsClickable(true);
        setHighlightSections(false);
    }

    QSize sizeHint() const override {
        QSize s = QHeaderView::sizeHint();
        if (!m_grid->bands().isEmpty())
            s.setHeight(s.height() * 2);
        return s;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        if (m_grid->bands().isEmpty()) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        QHeaderView::paintSection(painter, rect.adjusted(0, rect.height() / 2, 0, 0), logicalIndex);
    }

    void paintEvent(QPaintEvent* event) override {
        QHeaderView::paintEvent(event);
        if (m_grid->bands().isEmpty())
            return;
        QPainter painter(viewport());
        const int half = height() / 2;
        for (const DBGrid::Band& band : m_grid->bands()) {
            int left = -1;
            int right = -1;
            for (int c = band.firstColumn; c < band.firstColumn + band.columnCount && c < count(); ++c) {
                if (isSectionHidden(c))
                    continue;
                const int x = sectionViewportPosition(c);
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x + sectionSize(c));
            }
            if (left < 0)
                continue;
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = QRect(left, 0, right - left, half);
            opt.text = band.caption;
            opt.textAlignment = Qt::AlignCenter;
            opt.section = band.firstColumn;
            style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
        }
    }

private:
    DBGrid* m_grid;
};

// Cell editors: a drop-down for columns with a pick list; every store passes through the event guard
// (a value the field refuses is shown to the operator, never thrown into the event loop).
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DBGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const QStringList items = m_grid->pickList(index.column());
        if (items.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->addItems(items);
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setCurrentIndex(
                combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchFixedString));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        EventGuard::run([&] {
            if (auto* combo = qobject_cast<QComboBox*>(editor))
                model->setData(index, combo->currentText(), Qt::EditRole);
            else
                QStyledItemDelegate::setModelData(editor, model, index);
        });
    }

private:
    DBGrid* m_grid;
};

} // namespace

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), m_link(*this) {
    setHorizontalHeader(new BandedHeader(this));
    setModel(&m_model);
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(14);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::titleClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int) {
        if (!m_fitting)
            m_userSized.insert(column);
    });
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_userSized.clear(); // the header starts its sections afresh
        fitColumns();
        syncFromDataSet();
    });
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, [this] { syncFromDataSet(); });
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this] { syncFromDataSet(); });
    applyEditTriggers();
}

DBGrid::~DBGrid() {
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
}

void DBGrid::followDataSet() {
    CachedDataSet* ds = m_link.dataSet();
    if (ds == m_followed)
        return;
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_followed = ds;
    m_model.setDataSet(ds);
    if (ds)
        m_connections << connect(ds, &CachedDataSet::currentChanged, this, [this] { syncFromDataSet(); });
    syncFromDataSet();
}

void DBGrid::addColumn(const QString& field, const QString& title, int width) {
    m_columns << DataSetModel::Column{field, title};
    m_widths << width;
    m_model.setColumns(m_columns);
}

void DBGrid::clearColumns() {
    m_columns.clear();
    m_widths.clear();
    m_model.setColumns(m_columns);
}

QString DBGrid::columnTitle(int column) const {
    return m_model.headerData(column, Qt::Horizontal).toString();
}

void DBGrid::setPickList(const QString& field, const QStringList& items) {
    m_pickLists.insert(field.toLower(), items);
}

QStringList DBGrid::pickList(int column) const {
    return m_pickLists.value(fieldAt(column).toLower());
}

// Every column as wide as its title and values need (the first rows tell), never narrower than the width
// the screen gave it, and never wider than two thirds of the grid, so that one long text leaves room for
// the rest. Widths the operator dragged stay as they are.
void DBGrid::fitColumns() {
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    const QFontMetrics metrics(font());
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 10;
    const int widest = std::max(150, viewport()->width() * 2 / 3);
    const int rows = std::min(m_model.rowCount(), 200);
    for (int c = 0; c < m_model.columnCount(); ++c) {
        if (isColumnHidden(c) || m_userSized.contains(c))
            continue;
        int wanted = horizontalHeader()->sectionSizeHint(c);
        for (int r = 0; r < rows; ++r)
            wanted =
                std::max(wanted, metrics.horizontalAdvance(m_model.index(r, c).data().toString()) + padding);
        const int given = c < m_widths.size() ? m_widths[c] : -1;
        setColumnWidth(c, std::max(given, std::min(wanted, widest)));
    }
}

void DBGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        fitColumns();
}

void DBGrid::setKind(Kind kind) {
    m_kind = kind;
    horizontalHeader()->setSortIndicatorShown(kind != Kind::DataGrid && m_sortColumn >= 0);
}

void DBGrid::setBands(const QList<Band>& bands) {
    m_bands = bands;
    if (!bands.isEmpty())
        m_kind = Kind::BandedTableView;
    horizontalHeader()->updateGeometry();
    updateGeometries();
    horizontalHeader()->viewport()->update();
}

void DBGrid::setReadOnly(bool on) {
    m_readOnly = on;
    m_model.setReadOnly(on);
    applyEditTriggers();
}

void DBGrid::applyEditTriggers() {
    setEditTriggers(m_readOnly ? QAbstractItemView::NoEditTriggers
                               : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

void DBGrid::setRowSelect(bool on) {
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

int DBGrid::selectedColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

void DBGrid::setSelectedColumn(int column) {
    const int row =
        currentIndex().isValid() ? currentIndex().row() : (dataSet() ? dataSet()->currentRow() : -1);
    if (row >= 0)
        setCurrentIndex(m_model.index(row, column));
}

void DBGrid::setSortMark(int column, Qt::SortOrder order) {
    m_sortColumn = column;
    m_sortOrder = order;
    horizontalHeader()->setSortIndicatorShown(m_kind != Kind::DataGrid);
    horizontalHeader()->setSortIndicator(column, order);
}

void DBGrid::clearSortMark() {
    m_sortColumn = -1;
    horizontalHeader()->setSortIndicatorShown(false);
}

void DBGrid::syncFromDataSet() {
    CachedDataSet* ds = dataSet();
    const int row = ds && ds->isActive() ? ds->currentRow() : -1;
    if (row < 0 || row >= m_model.rowCount())
        return;
    if (currentIndex().isValid() && currentIndex().row() == row)
        return;
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    m_syncing = true;
    setCurrentIndex(m_model.index(row, std::max(0, column)));
    m_syncing = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    CachedDataSet* ds = dataSet();
    if (m_syncing || !ds || !current.isValid() || current.row() == ds->currentRow())
        return;
    EventGuard::run([&] { ds->moveTo(current.row()); });
    // A row that could not be left (its post failed) keeps the cursor.
    if (ds->currentRow() != current.row())
        QMetaObject::invokeMethod(
            this, [this] { syncFromDataSet(); }, Qt::QueuedConnection);
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
    CachedDataSet* ds = dataSet();
    const bool editable = !m_readOnly && ds && ds->isActive() && state() != QAbstractItemView::EditingState;
    if (editable) {
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        if (event->key() == Qt::Key_Escape && ds->isEditing()) {
            EventGuard::run([&] { ds->cancel(); });
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Down && !ctrl &&
            (ds->isEmpty() || ds->currentRow() == ds->recordCount() - 1) &&
            ds->state() != CachedDataSet::State::Insert) {
            EventGuard::run([&] { ds->append(); });
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
            EventGuard::run([&] { ds->insert(); });
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Delete && ctrl && !ds->isEmpty()) {
            EventGuard::run([&] {
                if (UiSeam::message(QMessageBox::Question, QStringLiteral("Confirmação"),
                                    QStringLiteral("Excluir registro?"),
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                    ds->deleteRecord();
            });
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

} // namespace korva::platform
