#include "SqlTrace.h"

#include <QMutex>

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

} // namespace korva::platform::sqltrace
