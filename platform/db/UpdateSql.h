#pragma once

#include <QObject>
#include <QStringList>

namespace korva::platform {

// The statements that store a cached dataset's changes: one for a new row, one for a changed row and one
// for a deleted row. A parameter named after a column takes the row's new value; OLD_ followed by a
// column's name takes the value the row had when it was read (the key of the row to change or delete).
class UpdateSql : public QObject {
    Q_OBJECT
public:
    enum class Kind { Modify, Insert, Delete };

    explicit UpdateSql(QObject* parent = nullptr) : QObject(parent) {}

    const QStringList& sql(Kind kind) const { return m_sql[int(kind)]; }
    void setSql(Kind kind, const QStringList& lines) { m_sql[int(kind)] = lines; }
    void setSql(Kind kind, const QString& text) { m_sql[int(kind)] = text.split(QLatin1Char('\n')); }

    void setInsertSql(const QString& text) { setSql(Kind::Insert, text); }
    void setModifySql(const QString& text) { setSql(Kind::Modify, text); }
    void setDeleteSql(const QString& text) { setSql(Kind::Delete, text); }

    // A statement must touch exactly one row (a row that vanished or changed key under us is an error).
    // Statements that write several rows on purpose switch this off.
    bool checkRowsAffected() const { return m_checkRowsAffected; }
    void setCheckRowsAffected(bool on) { m_checkRowsAffected = on; }

private:
    QStringList m_sql[3];
    bool m_checkRowsAffected = true;
};

} // namespace korva::platform
