#include "HandOverFile.h"

#include <QFile>
#include <QSaveFile>

namespace korva::sim {

bool HandOverFile::write(const QByteArray& line, QString* error) const {
    QSaveFile file(filePath);
    if (file.open(QIODevice::WriteOnly) && file.write(line) == line.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1: %2").arg(filePath, file.errorString());
    return false;
}

void HandOverFile::remove() const {
    QFile::remove(filePath);
}

} // namespace korva::sim
