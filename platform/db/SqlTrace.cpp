#include "SqlTrace.h"

#include <QDebug>
#include <QMutex>
#include <QRegularExpression>

#include <atomic>

namespace korva::platform::sqltrace {

namespace {

// Without an observer a statement pays one relaxed load.
std::atomic<bool> observed{false};
QMutex mutex;
Observer current;

} // namespace

void setObserver(Observer observer) {
    QMutexLocker lock(&mutex);
    current = std::move(observer);
    observed.store(bool(current), std::memory_order_relaxed);
}

void observe(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    if (!observed.load(std::memory_order_relaxed))
        return;
    QMutexLocker lock(&mutex);
    if (current)
        current(db, sql, values);
}

QString forLog(const QString& sql, const QVariantList& values) {
    static const QRegularExpression secretColumn(QStringLiteral("senha|password|verifier|secret"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression passwordLiteral(QStringLiteral("(PASSWORD\\s+)'(?:[^']|'')*'"),
                                                    QRegularExpression::CaseInsensitiveOption);
    QString text = sql;
    QVariantList shown = values;
    if (secretColumn.match(sql).hasMatch()) {
        text.replace(passwordLiteral, QStringLiteral("\\1'***'"));
        for (QVariant& v : shown)
            v = QStringLiteral("***");
    }
    QString line;
    QDebug(&line).noquote() << text << shown;
    return line;
}

} // namespace korva::platform::sqltrace
