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

// Fills a demo database with a plant's history, as its stations would have made it: `boxes` labelled boxes
// spread over past days (boxesPerLineAndDay a line a day; a deboning line labels about 1,500), one closed
// production order per line and day with the items of the line's current order and its finished working
// hours, two slaughter lots a day. Boxes follow their item: weights within its limits (or the product's
// standard weight), pieces within its limits (one on a carcass rail), the company's production movement type
// and species, the slaughter date and sex the item gives, slaughter-lot rows on the lines whose orders
// carry them, closed pallets ('C') of the items that print pallet labels, as many boxes each as the item
// programs. The storage shelves keep their positions: the first half of each holds the newest boxes of its
// product (general shelves those of the stored products without a shelf), the rest stay free. Box numbers
// and keys come from the sequences. Needs the demo data (an active order per line). Rows go in with the
// engine's bulk path (COPY on the server) inside one transaction; progress is called with the boxes done.
VolumeReport seedBoxes(const QSqlDatabase& db, qint64 boxes, const std::function<void(qint64)>& progress = {},
                       qint64 boxesPerLineAndDay = 1500);

} // namespace korva::platform::hostdb
