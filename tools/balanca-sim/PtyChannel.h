#pragma once

#include "Channel.h"

#include <QString>

class QSocketNotifier;

namespace korva::sim {

// A serial scale: a pseudo-terminal pair created here; the station opens the slave side as its serial port.
// The slave stays open here too, in raw mode, so the pair survives the station closing and reopening it.
class PtyChannel : public Channel {
    Q_OBJECT
public:
    explicit PtyChannel(QObject* parent = nullptr);
    ~PtyChannel() override;

    // link: optional path of a symbolic link to the slave device, so settings can name a fixed path.
    bool open(const QString& link, QString* error);

    void send(const QByteArray& message) override;
    void close() override;
    QString description() const override;
    QString devicePath() const { return slavePath; }

private:
    void receive();
    void write(const QByteArray& bytes);

    int master = -1;
    int slave = -1;
    QString slavePath;
    QString linkPath;
    QSocketNotifier* notifier = nullptr;
    bool warnedFull = false;
};

} // namespace korva::sim
