#include "CachedDataSet.h"

#include "Connections.h"
#include "DataSource.h"
#include "Errors.h"
#include "Query.h"
#include "UpdateSql.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSet>
#include <QSqlField>
#include <QSqlRecord>
#include <QThread>
#include <algorithm>

namespace korva::platform {

namespace {

bool sameValue(const QVariant& a, const QVariant& b) {
    const bool nullA = a.isNull() || !a.isValid();
    const bool nullB = b.isNull() || !b.isValid();
    if (nullA || nullB)
        return nullA == nullB;
    return a == b;
}

QString kindName(UpdateSql::Kind kind) {
    switch (kind) {
    case UpdateSql::Kind::Insert:
        return QStringLiteral("inclusão");
    case UpdateSql::Kind::Delete:
        return QStringLiteral("exclusão");
    case UpdateSql::Kind::Modify:
        break;
    }
    return QStringLiteral("alteração");
}

// Every dataset alive, so that a connection can close the ones that address it.
QMutex& registryMutex() {
    static QMutex m;
    return m;
}
QSet<CachedDataSet*>& registry() {
    static QSet<CachedDataSet*> all;
    return all;
}

} // namespace

CachedDataSet::CachedDataSet(QObject* parent) : CachedDataSet(QStringLiteral("Data_Base"), parent) {}

CachedDataSet::CachedDataSet(const QString& connection, QObject* parent)
    : QObject(parent), m_connection(connection) {
    QMutexLocker lock(&registryMutex());
    registry().insert(this);
}

CachedDataSet::~CachedDataSet() {
    {
        QMutexLocker lock(&registryMutex());
        registry().remove(this);
    }
    const QList<DataSource*> sources = m_sources;
    for (DataSource* s : sources)
        s->m_dataSet = nullptr;
}

QSqlDatabase CachedDataSet::database() const {
    return Connections::database(m_connection);
}

QString CachedDataSet::text() const {
    return m_sql.join(QLatin1Char('\n'));
}

void CachedDataSet::setSql(const QStringList& lines) {
    m_sql = lines;
    m_paramNames = Query::placeholders(text());
    // Values of names the new text still holds are kept; the rest go.
    QVariantMap kept;
    for (const QString& name : std::as_const(m_paramNames))
        if (m_params.contains(name))
            kept.insert(name, m_params.value(name));
    m_params = kept;
}

void CachedDataSet::setSql(const QString& text) {
    setSql(text.split(QLatin1Char('\n')));
}

bool CachedDataSet::hasParam(const QString& name) const {
    QString key = name.toLower();
    if (key.startsWith(QLatin1Char(':')))
        key.remove(0, 1);
    return m_paramNames.contains(key);
}

void CachedDataSet::setParam(const QString& name, const QVariant& value) {
    QString key = name.toLower();
    if (key.startsWith(QLatin1Char(':')))
        key.remove(0, 1);
    if (!m_paramNames.contains(key))
        throw DbError(QStringLiteral("Parâmetro :%1 não existe no comando SQL").arg(key));
    m_params.insert(key, value);
}

QVariant CachedDataSet::param(const QString& name) const {
    QString key = name.toLower();
    if (key.startsWith(QLatin1Char(':')))
        key.remove(0, 1);
    return m_params.value(key);
}

QVariantMap CachedDataSet::params() const {
    return m_params;
}

void CachedDataSet::setParams(const QVariantMap& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (hasParam(it.key()))
            setParam(it.key(), it.value());
}

void CachedDataSet::setFields(const QList<Field>& fields) {
    m_memoryFields = fields;
}

// --- opening -------------------------------------------------------------------------------------------

void CachedDataSet::open() {
    if (isActive())
        return;
    run(beforeOpen);
    QList<Field> fields;
    QVector<Row> rows;
    if (m_sql.join(QString()).trimmed().isEmpty()) {
        if (m_memoryFields.isEmpty())
            throw DbError(QStringLiteral("Conjunto de dados sem comando SQL."));
        fields = m_memoryFields;
    } else {
        Query q(database());
        q.setSql(m_sql);
        for (const QString& name : std::as_const(m_paramNames)) {
            if (!m_params.contains(name))
                throw DbError(QStringLiteral("Parâmetro sem valor no comando SQL: :%1").arg(name));
            q.bind(name, m_params.value(name));
        }
        q.exec();
        const QSqlRecord record = q.record();
        const QStringList declared = q.declaredTypes();
        for (int i = 0; i < record.count(); ++i) {
            Field f;
            f.name = record.fieldName(i);
            const QSqlField sqlField = record.field(i);
            f.type = fieldTypeOf(declared.value(i), sqlField.metaType());
            if (f.type == FieldType::String && sqlField.length() > 0)
                f.size = sqlField.length();
            fields << f;
        }
        while (q.next()) {
            Row row;
            row.values.resize(fields.size());
            for (int i = 0; i < fields.size(); ++i) {
                const QVariant v = q.value(i);
                if (v.isNull())
                    row.values[i] = QVariant();
                else if (fields[i].type == FieldType::DateTime)
                    row.values[i] = toDateTime(v);
                else if (fields[i].type == FieldType::Float && v.typeId() != QMetaType::Double)
                    row.values[i] = v.toDouble();
                else
                    row.values[i] = v;
            }
            row.original = row.values;
            row.blobChanged.resize(fields.size());
            rows << row;
        }
    }
    for (Field& f : fields)
        applySettings(f);

    if (notifying())
        emit rowsAboutToBeReset();
    m_fields = fields;
    m_rows = rows;
    m_deleted.clear();
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    m_state = State::Browse;
    m_modified = false;
    if (notifying()) {
        emit rowsReset();
        emit activeChanged(true);
        emit stateChanged();
        emit currentChanged(m_current);
    }
    run(afterOpen);
    emit opened();
    run(afterScroll);
}

void CachedDataSet::closeAll(const QString& connection) {
    QList<QPointer<CachedDataSet>> open;
    {
        QMutexLocker lock(&registryMutex());
        for (CachedDataSet* ds : std::as_const(registry()))
            if (ds->thread() == QThread::currentThread() && ds->isActive() &&
                ds->m_connection.compare(connection, Qt::CaseInsensitive) == 0)
                open << ds;
    }
    for (const QPointer<CachedDataSet>& ds : std::as_const(open))
        if (ds)
            ds->close();
}

void CachedDataSet::close() {
    if (!isActive())
        return;
    if (notifying())
        emit rowsAboutToBeReset();
    m_rows.clear();
    m_deleted.clear();
    m_buffer.clear();
    m_current = -1;
    m_bof = m_eof = true;
    m_state = State::Inactive;
    m_modified = false;
    if (notifying()) {
        emit rowsReset();
        emit activeChanged(false);
        emit stateChanged();
        emit currentChanged(-1);
    }
}

void CachedDataSet::refresh() {
    const int row = m_current;
    close();
    open();
    if (row > 0 && row < recordCount())
        moveTo(row);
}

// --- fields --------------------------------------------------------------------------------------------

int CachedDataSet::fieldIndex(const QString& name) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int CachedDataSet::requireField(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Campo \"%1\" não encontrado no conjunto de dados").arg(name));
    return i;
}

const Field& CachedDataSet::field(const QString& name) const {
    return m_fields.at(requireField(name));
}

QStringList CachedDataSet::fieldNames() const {
    QStringList names;
    for (const Field& f : m_fields)
        names << f.name;
    return names;
}

void CachedDataSet::applySettings(Field& field) const {
    const auto it = m_settings.constFind(field.name.toLower());
    if (it == m_settings.cend())
        return;
    if (it->hasLabel)
        field.displayLabel = it->displayLabel;
    if (it->hasFormat)
        field.displayFormat = it->displayFormat;
    if (it->hasReadOnly)
        field.readOnly = it->readOnly;
}

void CachedDataSet::setDisplayLabel(const QString& field, const QString& label) {
    FieldSettings& s = m_settings[field.toLower()];
    s.displayLabel = label;
    s.hasLabel = true;
    if (const int i = fieldIndex(field); i >= 0)
        m_fields[i].displayLabel = label;
}

void CachedDataSet::setDisplayFormat(const QString& field, const QString& format) {
    FieldSettings& s = m_settings[field.toLower()];
    s.displayFormat = format;
    s.hasFormat = true;
    if (const int i = fieldIndex(field); i >= 0) {
        m_fields[i].displayFormat = format;
        if (notifying() && !m_rows.isEmpty()) {
            emit rowsAboutToBeReset();
            emit rowsReset();
        }
    }
}

void CachedDataSet::setFieldReadOnly(const QString& field, bool readOnly) {
    FieldSettings& s = m_settings[field.toLower()];
    s.readOnly = readOnly;
    s.hasReadOnly = true;
    if (const int i = fieldIndex(field); i >= 0 && m_fields[i].readOnly != readOnly) {
        m_fields[i].readOnly = readOnly;
        if (notifying() && m_current >= 0)
            emit rowChanged(m_current);
    }
}

// --- moving --------------------------------------------------------------------------------------------

void CachedDataSet::requireActive() const {
    if (!isActive())
        throw DbError(QStringLiteral("Operação não permitida em um conjunto de dados fechado."));
}

void CachedDataSet::requireCurrent() const {
    requireActive();
    if (m_current < 0)
        throw DbError(QStringLiteral("O conjunto de dados não tem registro corrente."));
}

void CachedDataSet::setCurrent(int row) {
    const bool moved = row != m_current;
    m_current = row;
    if (moved && notifying())
        emit currentChanged(m_current);
    run(afterScroll);
}

void CachedDataSet::moveTo(int row) {
    requireActive();
    if (m_rows.isEmpty())
        return;
    row = std::clamp(row, 0, int(m_rows.size()) - 1);
    if (row == m_current && !isEditing())
        return;
    if (m_state == State::Insert && !m_modified && m_bufferBlob.count(true) == 0) {
        // Leaving an untouched new row drops it, and the rows after it move up.
        const int dropped = m_current;
        cancel();
        if (row > dropped)
            --row;
    } else {
        checkBrowseMode();
    }
    if (m_rows.isEmpty())
        return;
    m_bof = m_eof = false;
    row = std::clamp(row, 0, int(m_rows.size()) - 1);
    if (row != m_current)
        setCurrent(row);
}

void CachedDataSet::first() {
    requireActive();
    checkBrowseMode();
    m_bof = true;
    m_eof = m_rows.isEmpty();
    if (!m_rows.isEmpty() && m_current != 0)
        setCurrent(0);
}

void CachedDataSet::last() {
    requireActive();
    checkBrowseMode();
    m_eof = true;
    m_bof = m_rows.isEmpty();
    if (!m_rows.isEmpty() && m_current != m_rows.size() - 1)
        setCurrent(int(m_rows.size()) - 1);
}

void CachedDataSet::next() {
    requireActive();
    checkBrowseMode();
    m_bof = false;
    if (m_current + 1 >= m_rows.size()) {
        m_eof = true;
        return;
    }
    m_eof = false;
    setCurrent(m_current + 1);
}

void CachedDataSet::prior() {
    requireActive();
    checkBrowseMode();
    m_eof = false;
    if (m_current <= 0) {
        m_bof = true;
        return;
    }
    m_bof = false;
    setCurrent(m_current - 1);
}

int CachedDataSet::findRow(const QString& field, const QVariant& value, LocateOptions options,
                           int from) const {
    const int f = requireField(field);
    const Field& def = m_fields[f];
    const Qt::CaseSensitivity cs =
        options.testFlag(CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString wanted = value.toString();
    for (int r = std::max(from, 0); r < m_rows.size(); ++r) {
        const QVariant v = valueAt(r, f);
        if (def.type == FieldType::String || options.testFlag(PartialKey) ||
            options.testFlag(CaseInsensitive)) {
            const QString text = def.type == FieldType::String ? v.toString() : def.editText(v);
            if (options.testFlag(PartialKey) ? text.startsWith(wanted, cs) : text.compare(wanted, cs) == 0)
                return r;
        } else if (sameValue(v, def.coerce(value))) {
            return r;
        }
    }
    return -1;
}

bool CachedDataSet::locate(const QString& field, const QVariant& value, LocateOptions options) {
    requireActive();
    const int row = findRow(field, value, options);
    if (row < 0)
        return false;
    moveTo(row);
    return true;
}

// --- values --------------------------------------------------------------------------------------------

QVariant CachedDataSet::valueAt(int row, int field) const {
    if (row < 0 || row >= m_rows.size() || field < 0 || field >= m_fields.size())
        return {};
    if (row == m_current && isEditing())
        return m_buffer.value(field);
    return m_rows[row].values.value(field);
}

QVariant CachedDataSet::value(int field) const {
    return valueAt(m_current, field);
}

QVariant CachedDataSet::value(const QString& field) const {
    return valueAt(m_current, requireField(field));
}

bool CachedDataSet::isNull(const QString& field) const {
    const QVariant v = value(field);
    return v.isNull() || !v.isValid();
}

QString CachedDataSet::displayText(const QString& field) const {
    const int f = requireField(field);
    return m_fields[f].displayText(valueAt(m_current, f));
}

QVariant CachedDataSet::oldValue(int field) const {
    if (m_current < 0 || field < 0 || field >= m_fields.size())
        return {};
    return m_rows[m_current].original.value(field);
}

QVariant CachedDataSet::oldValue(const QString& field) const {
    return oldValue(requireField(field));
}

void CachedDataSet::setValue(const QString& field, const QVariant& value) {
    setValue(requireField(field), value);
}

void CachedDataSet::setValue(int field, const QVariant& value) {
    if (!isEditing())
        throw DbError(QStringLiteral("O conjunto de dados não está em modo de edição ou inclusão."));
    if (field < 0 || field >= m_fields.size())
        throw DbError(QStringLiteral("Campo inexistente no conjunto de dados"));
    const Field& def = m_fields[field];
    if (def.readOnly)
        throw DbError(QStringLiteral("O campo %1 não pode ser modificado.").arg(def.label()));
    const QVariant coerced = def.coerce(value);
    if (sameValue(coerced, m_buffer[field]))
        return;
    m_buffer[field] = coerced;
    m_modified = true;
    if (def.isBlob())
        m_bufferBlob.setBit(field);
    if (notifying())
        emit valueChanged(m_current, field);
    if (onFieldChange)
        onFieldChange(*this, def.name);
}

bool CachedDataSet::blobModified(int field) const {
    if (m_current < 0 || field < 0 || field >= m_fields.size())
        return false;
    if (isEditing() && m_bufferBlob.testBit(field))
        return true;
    return m_rows[m_current].blobChanged.testBit(field);
}

// --- editing -------------------------------------------------------------------------------------------

void CachedDataSet::insertAt(int position) {
    requireActive();
    checkBrowseMode();
    run(beforeInsert);
    Row row;
    row.values.resize(m_fields.size());
    row.original.resize(m_fields.size());
    row.blobChanged.resize(m_fields.size());
    if (notifying())
        emit rowAboutToBeInserted(position);
    m_rows.insert(position, row);
    m_current = position;
    m_buffer = row.values;
    m_bufferBlob = QBitArray(m_fields.size());
    m_modified = false;
    m_state = State::Insert;
    m_bof = m_eof = false;
    if (notifying()) {
        emit rowInserted(position);
        emit stateChanged();
        emit currentChanged(m_current);
    }
    run(afterInsert);
}

void CachedDataSet::insert() {
    insertAt(m_current < 0 ? 0 : m_current);
}

void CachedDataSet::append() {
    insertAt(int(m_rows.size()));
}

void CachedDataSet::edit() {
    requireActive();
    if (isEditing())
        return;
    if (m_rows.isEmpty()) {
        insert();
        return;
    }
    run(beforeEdit);
    m_buffer = m_rows[m_current].values;
    m_bufferBlob = QBitArray(m_fields.size());
    m_modified = false;
    m_state = State::Edit;
    if (notifying())
        emit stateChanged();
    run(afterEdit);
}

void CachedDataSet::post() {
    if (!isEditing())
        return;
    updateRecord();
    run(beforePost);
    if (!m_cachedUpdates) {
        // Stored at once: the row is written first and only then becomes the cached row.
        Row row = m_rows[m_current];
        row.values = m_buffer;
        row.status = m_state == State::Insert ? UpdateStatus::Inserted : UpdateStatus::Modified;
        if (m_state == State::Insert || m_modified)
            applyRow(row);
    }
    postNow();
    if (!m_cachedUpdates)
        commitUpdates();
    emit posted();
    run(afterPost);
}

void CachedDataSet::postNow() {
    Row& row = m_rows[m_current];
    const bool inserting = m_state == State::Insert;
    row.values = m_buffer;
    row.blobChanged |= m_bufferBlob;
    if (inserting) {
        row.status = UpdateStatus::Inserted;
        row.changeOrder = ++m_changeCounter;
    } else if (m_modified || m_bufferBlob.count(true) > 0) {
        if (row.status == UpdateStatus::Unmodified) {
            row.status = UpdateStatus::Modified;
            row.changeOrder = ++m_changeCounter;
        }
    }
    m_buffer.clear();
    m_modified = false;
    m_state = State::Browse;
    if (notifying()) {
        emit rowChanged(m_current);
        emit stateChanged();
    }
}

void CachedDataSet::cancel() {
    if (!isEditing())
        return;
    const bool inserting = m_state == State::Insert;
    m_buffer.clear();
    m_modified = false;
    m_state = State::Browse;
    if (inserting) {
        removeRowAt(m_current);
        if (notifying())
            emit stateChanged();
    } else if (notifying()) {
        emit rowChanged(m_current);
        emit stateChanged();
    }
    run(afterCancel);
}

void CachedDataSet::removeRowAt(int row) {
    if (notifying())
        emit rowAboutToBeRemoved(row);
    m_rows.remove(row);
    if (notifying())
        emit rowRemoved(row);
    const int current = m_rows.isEmpty() ? -1 : std::min(row, int(m_rows.size()) - 1);
    m_current = -2; // forces the move notice
    m_eof = m_rows.isEmpty();
    m_bof = m_rows.isEmpty();
    setCurrent(current);
}

void CachedDataSet::deleteRecord() {
    requireActive();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_rows.isEmpty())
        throw DbError(QStringLiteral("Não há registro para excluir."));
    if (m_state == State::Edit)
        cancel();
    run(beforeDelete);
    Row row = m_rows[m_current];
    if (!m_cachedUpdates && row.status != UpdateStatus::Inserted) {
        Row gone = row;
        gone.status = UpdateStatus::Deleted;
        applyRow(gone);
    } else if (row.status != UpdateStatus::Inserted) {
        // A row that never reached the database just goes; any other waits for its delete statement.
        row.status = UpdateStatus::Deleted;
        row.changeOrder = ++m_changeCounter;
        row.position = m_current;
        m_deleted << row;
    }
    removeRowAt(m_current);
    emit deleted();
    run(afterDelete);
}

void CachedDataSet::checkBrowseMode() {
    if (!isEditing())
        return;
    if (m_modified || m_bufferBlob.count(true) > 0)
        post();
    else
        cancel();
}

void CachedDataSet::updateRecord() {
    if (!isEditing())
        return;
    const QList<DataSource*> sources = m_sources;
    for (DataSource* s : sources)
        s->updateData();
}

// --- cached updates ------------------------------------------------------------------------------------

bool CachedDataSet::updatesPending() const {
    if (!m_deleted.isEmpty())
        return true;
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [](const Row& r) { return r.status != UpdateStatus::Unmodified; });
}

CachedDataSet::UpdateStatus CachedDataSet::updateStatus() const {
    if (m_current < 0)
        return UpdateStatus::Unmodified;
    return m_rows[m_current].status;
}

void CachedDataSet::applyRow(const Row& row) {
    if (m_sql.join(QString()).trimmed().isEmpty())
        return; // an in-memory table has nowhere to go
    const UpdateSql::Kind kind = row.status == UpdateStatus::Inserted  ? UpdateSql::Kind::Insert
                                 : row.status == UpdateStatus::Deleted ? UpdateSql::Kind::Delete
                                                                       : UpdateSql::Kind::Modify;
    const QStringList lines = m_update ? m_update->sql(kind) : QStringList();
    if (lines.join(QString()).trimmed().isEmpty())
        throw DbError(
            QStringLiteral("Comando de %1 não definido para o conjunto de dados.").arg(kindName(kind)));
    Query q(database());
    q.setSql(lines);
    for (const QString& name : Query::placeholders(q.text())) {
        if (name.startsWith(QLatin1String("old_"))) {
            const int f = fieldIndex(name.mid(4));
            if (f >= 0) {
                q.bind(name, row.original.value(f));
                continue;
            }
        }
        const int f = fieldIndex(name);
        if (f >= 0)
            q.bind(name, row.values.value(f));
        // Anything else stays unbound and exec() names it.
    }
    q.exec();
    if (m_update->checkRowsAffected() && q.numRowsAffected() != 1)
        throw DbError(
            QStringLiteral("Falha na %1 do registro: %2 registros afetados em vez de 1 (o registro foi "
                           "alterado ou excluído por outro usuário?).")
                .arg(kindName(kind))
                .arg(q.numRowsAffected()));
}

void CachedDataSet::applyUpdates() {
    requireActive();
    if (isEditing())
        post();
    QVector<const Row*> pending;
    for (const Row& r : std::as_const(m_rows))
        if (r.status != UpdateStatus::Unmodified)
            pending << &r;
    for (const Row& r : std::as_const(m_deleted))
        pending << &r;
    std::sort(pending.begin(), pending.end(),
              [](const Row* a, const Row* b) { return a->changeOrder < b->changeOrder; });
    for (const Row* r : std::as_const(pending))
        applyRow(*r);
}

void CachedDataSet::commitUpdates() {
    m_deleted.clear();
    for (Row& r : m_rows) {
        r.original = r.values;
        r.status = UpdateStatus::Unmodified;
        r.blobChanged.fill(false);
        r.changeOrder = 0;
    }
}

void CachedDataSet::cancelUpdates() {
    if (!isActive())
        return;
    cancel();
    if (!updatesPending())
        return;
    if (notifying())
        emit rowsAboutToBeReset();
    QVector<Row> rows;
    for (Row& r : m_rows) {
        if (r.status == UpdateStatus::Inserted)
            continue;
        r.values = r.original;
        r.status = UpdateStatus::Unmodified;
        r.blobChanged.fill(false);
        rows << r;
    }
    std::sort(m_deleted.begin(), m_deleted.end(),
              [](const Row& a, const Row& b) { return a.changeOrder > b.changeOrder; });
    // Put deleted rows back where they stood, the last deletion first.
    for (Row& r : m_deleted) {
        r.values = r.original;
        r.status = UpdateStatus::Unmodified;
        r.blobChanged.fill(false);
        rows.insert(std::clamp(r.position, 0, int(rows.size())), r);
    }
    m_deleted.clear();
    m_rows = rows;
    const int current = m_rows.isEmpty() ? -1 : std::clamp(m_current, 0, int(m_rows.size()) - 1);
    m_current = current;
    m_bof = m_eof = m_rows.isEmpty();
    if (notifying()) {
        emit rowsReset();
        emit currentChanged(m_current);
    }
    run(afterScroll);
}

// --- controls ------------------------------------------------------------------------------------------

void CachedDataSet::disableControls() {
    if (m_disabled++ == 0)
        emit rowsAboutToBeReset();
}

void CachedDataSet::enableControls() {
    if (m_disabled == 0)
        return;
    if (--m_disabled == 0) {
        emit rowsReset();
        emit activeChanged(isActive());
        emit stateChanged();
        emit currentChanged(m_current);
    }
}

} // namespace korva::platform
