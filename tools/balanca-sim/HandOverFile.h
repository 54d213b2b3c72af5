#pragma once

#include <QByteArray>
#include <QString>

namespace korva::sim {

// The scale hand-over file that another program writes for the station: the latest reading replaces the
// file whole (written beside it and renamed), so the station never reads half a line. The station deletes
// the file after reading it; the next reading writes it again.
class HandOverFile {
public:
    explicit HandOverFile(QString path) : filePath(std::move(path)) {}

    bool write(const QByteArray& line, QString* error) const;
    void remove() const;
    QString description() const { return QStringLiteral("file %1").arg(filePath); }

private:
    QString filePath;
};

} // namespace korva::sim
