#include "DataSource.h"

#include "CachedDataSet.h"

namespace korva::platform {

DataLink::~DataLink() {
    if (m_source)
        m_source->removeLink(this);
}

void DataLink::setDataSource(DataSource* source) {
    if (m_source == source)
        return;
    if (m_source)
        m_source->removeLink(this);
    m_source = source;
    if (m_source)
        m_source->addLink(this);
    activeChanged();
    recordChanged(-1);
}

CachedDataSet* DataLink::dataSet() const {
    return m_source ? m_source->dataSet() : nullptr;
}

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::DataSource(CachedDataSet* dataSet, QObject* parent) : QObject(parent) {
    setDataSet(dataSet);
}

DataSource::~DataSource() {
    if (m_dataSet)
        m_dataSet->m_sources.removeAll(this);
    for (DataLink* link : std::as_const(m_links))
        link->m_source = nullptr;
}

void DataSource::setDataSet(CachedDataSet* dataSet) {
    if (m_dataSet == dataSet)
        return;
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (m_dataSet)
        m_dataSet->m_sources.removeAll(this);
    m_dataSet = dataSet;
    if (m_dataSet) {
        m_dataSet->m_sources.append(this);
        connectDataSet();
    }
    notifyActive();
    notifyRecord(-1);
}

void DataSource::connectDataSet() {
    CachedDataSet* ds = m_dataSet;
    m_connections << connect(ds, &CachedDataSet::activeChanged, this, [this] {
        notifyActive();
        notifyRecord(-1);
    });
    m_connections << connect(ds, &CachedDataSet::currentChanged, this, [this] { notifyRecord(-1); });
    m_connections << connect(ds, &CachedDataSet::rowsReset, this, [this] { notifyRecord(-1); });
    m_connections << connect(ds, &CachedDataSet::rowChanged, this, [this](int row) {
        if (m_dataSet && row == m_dataSet->currentRow())
            notifyRecord(-1);
    });
    m_connections << connect(ds, &CachedDataSet::valueChanged, this, [this](int row, int field) {
        if (m_dataSet && row == m_dataSet->currentRow())
            notifyRecord(field);
    });
    m_connections << connect(ds, &CachedDataSet::stateChanged, this, [this] {
        const QList<DataLink*> links = m_links;
        for (DataLink* link : links)
            link->editingChanged();
        emit stateChanged();
    });
    // A dataset that goes away leaves its controls empty.
    m_connections << connect(ds, &QObject::destroyed, this, [this] {
        m_dataSet = nullptr;
        m_connections.clear();
        notifyActive();
        notifyRecord(-1);
    });
}

bool DataSource::edit() {
    if (!m_dataSet || !m_dataSet->isActive())
        return false;
    if (m_dataSet->isEditing())
        return true;
    if (!m_autoEdit)
        return false;
    m_dataSet->edit();
    return true;
}

void DataSource::addLink(DataLink* link) {
    if (!m_links.contains(link))
        m_links.append(link);
}

void DataSource::removeLink(DataLink* link) {
    m_links.removeAll(link);
}

void DataSource::updateData() {
    const QList<DataLink*> links = m_links;
    for (DataLink* link : links)
        link->updateData();
}

void DataSource::notifyRecord(int field) {
    const QList<DataLink*> links = m_links;
    for (DataLink* link : links)
        link->recordChanged(field);
    emit dataChanged(field);
}

void DataSource::notifyActive() {
    const QList<DataLink*> links = m_links;
    for (DataLink* link : links)
        link->activeChanged();
}

} // namespace korva::platform
