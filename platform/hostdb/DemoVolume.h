#pragma once

#include <QSqlDatabase>

#include <functional>

namespace korva::platform::hostdb {

struct VolumeReport {
    qint64 boxes = 0;
    qint64 orders = 0;
    qint64 lotRows = 0;
    qint64 pallets = 0;
    qint64 shelfPositions = 0;
    double seconds = 0;
};

// Fills a demo database with a plant's history: `boxes` labelled boxes spread over past days, one closed
// production order per line and day (with the items of the line's current order), a slaughter lot per day,
// the boxes' slaughter-lot rows, closed pallets of one product per line and product-shelf positions
// holding the newest boxes. Box rows carry what
// the station writes (weights near the product's standard net, workstation, label time, lot, sequence
// numbers drawn in blocks). Needs the demo data (an active order per line). Rows go in with the engine's
// bulk path (COPY on the server) inside one transaction; progress is called with the boxes done so far.
VolumeReport seedBoxes(const QSqlDatabase& db, qint64 boxes,
                       const std::function<void(qint64)>& progress = {});

} // namespace korva::platform::hostdb
