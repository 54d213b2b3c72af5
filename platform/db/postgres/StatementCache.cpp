#include "StatementCache.h"

#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <list>

namespace korva::platform::postgres {

namespace {

struct Entry {
    QString sql;
    std::shared_ptr<QSqlQuery> query;
};

// Per connection: most recently used first, and an index into that list by text.
struct PerConnection {
    const QSqlDriver* driver = nullptr;
    std::list<Entry> entries;
    QHash<QString, std::list<Entry>::iterator> index;
};

QMutex& cacheMutex() {
    static QMutex m;
    return m;
}

QHash<QString, PerConnection>& cache() {
    static QHash<QString, PerConnection> c;
    return c;
}

} // namespace

std::shared_ptr<QSqlQuery> StatementCache::acquire(const QSqlDatabase& db, const QString& sql, bool& prepared) {
    std::list<Entry> released; // statements dropped here are released outside the lock
    {
        QMutexLocker lock(&cacheMutex());
        PerConnection& c = cache()[db.connectionName()];
        if (c.driver != db.driver()) {
            // A connection reopened under the same name: what was kept belongs to the old one.
            released.splice(released.end(), c.entries);
            c.index.clear();
            c.driver = db.driver();
        }
        const auto found = c.index.constFind(sql);
        if (found != c.index.cend()) {
            const auto it = *found;
            if (it->query.use_count() == 1) {
                c.entries.splice(c.entries.begin(), c.entries, it);
                prepared = true;
                return it->query;
            }
        }
    }
    // Busy or new: prepare outside the lock (a round trip).
    auto query = std::make_shared<QSqlQuery>(db);
    prepared = query->prepare(sql);
    if (!prepared)
        return query;
    QMutexLocker lock(&cacheMutex());
    PerConnection& c = cache()[db.connectionName()];
    if (c.driver == db.driver() && !c.index.contains(sql)) {
        c.entries.push_front({sql, query});
        c.index.insert(sql, c.entries.begin());
        while (c.entries.size() > std::size_t(kCapacity)) {
            c.index.remove(c.entries.back().sql);
            released.splice(released.end(), c.entries, std::prev(c.entries.end()));
        }
    }
    return query;
}

void StatementCache::discard(const QSqlDatabase& db, const QString& sql) {
    std::list<Entry> released;
    QMutexLocker lock(&cacheMutex());
    const auto c = cache().find(db.connectionName());
    if (c == cache().end() || c->driver != db.driver())
        return;
    const auto found = c->index.constFind(sql);
    if (found == c->index.cend())
        return;
    released.splice(released.end(), c->entries, *found);
    c->index.erase(found);
}

void StatementCache::forget(const QString& connectionName) {
    PerConnection gone;
    {
        QMutexLocker lock(&cacheMutex());
        gone = cache().take(connectionName);
    }
}

} // namespace korva::platform::postgres
