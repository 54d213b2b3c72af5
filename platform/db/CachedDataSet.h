#pragma once

#include "Field.h"

#include <QBitArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <functional>

namespace korva::platform {

class DataSource;
class UpdateSql;

// The rows of a select held in memory with a current row, edited in place and stored later: a query with
// cached updates. insert / edit change the current row in a buffer; post puts the buffer into the cache
// (keeping the values the row was read with); applyUpdates runs the update object's statements for every
// cached change, in the order the changes were made, on the dataset's connection; commitUpdates forgets
// the changes once the caller's transaction committed, cancelUpdates undoes them in memory.
//
// Without SQL text and with fields given by setFields, the dataset is an in-memory table (nothing to
// apply). Field names compare without regard to case. Parameters are the ":name" placeholders of the
// text; their values survive reopening and a change of the text when the new text has the same name.
//
// Hooks are the screen's handlers; they may throw (Abort included) to stop the operation they precede.
// Signals tell views and data-aware controls what changed; they never throw.
class CachedDataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
    enum LocateOption { NoLocateOptions = 0, CaseInsensitive = 1, PartialKey = 2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    using Hook = std::function<void(CachedDataSet&)>;
    using FieldHook = std::function<void(CachedDataSet&, const QString& field)>;

    explicit CachedDataSet(QObject* parent = nullptr);
    explicit CachedDataSet(const QString& connection, QObject* parent = nullptr);
    ~CachedDataSet() override;

    // The connection by name or alias ("Data_Base" by default).
    const QString& connectionName() const { return m_connection; }
    void setConnectionName(const QString& name) { m_connection = name; }
    QSqlDatabase database() const;

    // SQL text, one element per line.
    const QStringList& sql() const { return m_sql; }
    QString text() const;
    void setSql(const QStringList& lines);
    void setSql(const QString& text);

    // Parameters of the text (lower-case names, in order of appearance).
    QStringList paramNames() const { return m_paramNames; }
    bool hasParam(const QString& name) const;
    // Throws DbError when the text has no such placeholder (a misspelt name fails at once).
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    QVariantMap params() const;
    // Restores saved values; names the current text does not hold are skipped.
    void setParams(const QVariantMap& values);

    // An in-memory table with these columns (no SQL).
    void setFields(const QList<Field>& fields);

    bool cachedUpdates() const { return m_cachedUpdates; }
    // Off: every post and delete is stored at once (as its own statement, in the connection's mode).
    void setCachedUpdates(bool on) { m_cachedUpdates = on; }
    UpdateSql* updateObject() const { return m_update; }
    void setUpdateObject(UpdateSql* update) { m_update = update; }

    void open();
    void close();
    // Closes every open dataset of the calling thread whose connection name is this one (any case).
    static void closeAll(const QString& connection);
    // Reopens and returns to the same row number when it still exists.
    void refresh();
    bool isActive() const { return m_state != State::Inactive; }

    // Columns.
    int fieldCount() const { return int(m_fields.size()); }
    const Field& field(int index) const { return m_fields.at(index); }
    const Field& field(const QString& name) const;
    int fieldIndex(const QString& name) const; // -1 when missing
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    QStringList fieldNames() const;
    // Column attributes, kept across reopening; they may be set before the first open.
    void setDisplayLabel(const QString& field, const QString& label);
    void setDisplayFormat(const QString& field, const QString& format);
    void setFieldReadOnly(const QString& field, bool readOnly);

    // Rows and the current row.
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int currentRow() const { return m_current; }
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    int findRow(const QString& field, const QVariant& value, LocateOptions options = NoLocateOptions,
                int from = 0) const;
    bool locate(const QString& field, const QVariant& value, LocateOptions options = NoLocateOptions);

    // Values of the current row (the edit buffer while editing); null when there is no current row.
    QVariant value(const QString& field) const;
    QVariant value(int field) const;
    QVariant valueAt(int row, int field) const;
    bool isNull(const QString& field) const;
    QString displayText(const QString& field) const;
    // The value the current row had when it was read or last committed (null for a new row).
    QVariant oldValue(const QString& field) const;
    QVariant oldValue(int field) const;
    // Needs edit or insert state; converts to the field's kind; throws DbError otherwise.
    void setValue(const QString& field, const QVariant& value);
    void setValue(int field, const QVariant& value);

    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }
    void insert(); // a new row before the current one
    void append(); // a new row at the end
    void edit();   // on an empty dataset: insert
    void post();
    void cancel();
    void deleteRecord();
    // Posts a changed row, cancels an unchanged one.
    void checkBrowseMode();
    // True when the edit buffer differs from the row.
    bool modified() const { return isEditing() && m_modified; }
    bool blobModified(int field) const;

    bool updatesPending() const;
    UpdateStatus updateStatus() const;
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();

    // Asks the bound controls to store what the operator typed (post does this first). May throw.
    void updateRecord();
    // While disabled, views and controls are not refreshed (loops over the rows); nestable.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

    // The screen's handlers.
    Hook beforeOpen, afterOpen, beforeInsert, afterInsert, beforeEdit, afterEdit, beforePost, afterPost,
        afterCancel, beforeDelete, afterDelete, afterScroll;
    FieldHook onFieldChange;

signals:
    void activeChanged(bool active);
    void stateChanged();
    void currentChanged(int row);
    void valueChanged(int row, int field);
    void rowChanged(int row);
    void rowsAboutToBeReset();
    void rowsReset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    // After the fact, for forms that update their buttons.
    void opened();
    void posted();
    void deleted();

private:
    friend class DataSource;

    struct Row {
        QVector<QVariant> values;
        QVector<QVariant> original;
        QBitArray blobChanged;
        UpdateStatus status = UpdateStatus::Unmodified;
        quint64 changeOrder = 0;
        int position = 0; // where a deleted row stood, to put it back
    };
    struct FieldSettings {
        QString displayLabel;
        QString displayFormat;
        bool readOnly = false;
        bool hasLabel = false, hasFormat = false, hasReadOnly = false;
    };

    void run(const Hook& hook) {
        if (hook)
            hook(*this);
    }
    bool notifying() const { return m_disabled == 0; }
    void requireActive() const;
    void requireCurrent() const;
    int requireField(const QString& name) const;
    void applySettings(Field& field) const;
    void readQuery();
    void insertAt(int position);
    void setCurrent(int row);
    void applyRow(const Row& row);
    void removeRowAt(int row);
    void postNow();

    QString m_connection;
    QStringList m_sql;
    QStringList m_paramNames;
    QVariantMap m_params; // lower-case names
    QList<Field> m_fields;
    QList<Field> m_memoryFields;
    QHash<QString, FieldSettings> m_settings; // lower-case names
    bool m_cachedUpdates = true;
    UpdateSql* m_update = nullptr;

    QVector<Row> m_rows;
    QVector<Row> m_deleted;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    State m_state = State::Inactive;
    QVector<QVariant> m_buffer;
    QBitArray m_bufferBlob;
    bool m_modified = false;
    quint64 m_changeCounter = 0;
    int m_disabled = 0;
    QList<DataSource*> m_sources;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CachedDataSet::LocateOptions)

} // namespace korva::platform
