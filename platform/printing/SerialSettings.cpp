#include "SerialSettings.h"

#include "PrinterError.h"

#include <QUrlQuery>

#include <algorithm>

namespace korva::platform {
namespace {

speed_t speedOf(int baud) {
    switch (baud) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    default:
        return B0;
    }
}

[[noreturn]] void badValue(const QString& entry, const QString& what) {
    throw PrinterError(PrinterError::Stage::Resolve,
                       QStringLiteral("invalid serial setting %1 in %2").arg(what, entry));
}

int numberOf(const QString& text, std::initializer_list<int> allowed, const QString& entry) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || std::find(allowed.begin(), allowed.end(), value) == allowed.end())
        badValue(entry, text);
    return value;
}

} // namespace

SerialSettings SerialSettings::fromQuery(const QUrlQuery& query, const QString& entry) {
    SerialSettings s;
    const auto value = [&query](const char* key) { return query.queryItemValue(key).trimmed().toLower(); };
    if (const QString baud = value("baud"); !baud.isEmpty()) {
        s.baud = numberOf(baud, {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400}, entry);
    }
    if (const QString parity = value("parity"); !parity.isEmpty()) {
        if (parity == "none" || parity == "n")
            s.parity = Parity::None;
        else if (parity == "even" || parity == "e")
            s.parity = Parity::Even;
        else if (parity == "odd" || parity == "o")
            s.parity = Parity::Odd;
        else
            badValue(entry, parity);
    }
    if (const QString bits = value("bits"); !bits.isEmpty())
        s.dataBits = numberOf(bits, {7, 8}, entry);
    if (const QString stop = value("stop"); !stop.isEmpty())
        s.stopBits = numberOf(stop, {1, 2}, entry);
    if (const QString flow = value("flow"); !flow.isEmpty()) {
        if (flow == "none")
            s.flow = Flow::None;
        else if (flow == "rtscts" || flow == "hardware")
            s.flow = Flow::RtsCts;
        else if (flow == "xonxoff" || flow == "software")
            s.flow = Flow::XonXoff;
        else
            badValue(entry, flow);
    }
    return s;
}

termios printerTermios(termios t, const SerialSettings& s) {
    // Labels are bytes for the printer: nothing may be added, dropped or translated on the way.
    t.c_oflag &= ~tcflag_t(OPOST);
    t.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL);
    // Without CLOCAL a port with no carrier holds every write.
    t.c_cflag |= CLOCAL | CREAD;
    if (s.baud) {
        cfsetispeed(&t, speedOf(*s.baud));
        cfsetospeed(&t, speedOf(*s.baud));
    }
    if (s.dataBits) {
        t.c_cflag &= ~tcflag_t(CSIZE);
        t.c_cflag |= *s.dataBits == 7 ? CS7 : CS8;
    }
    if (s.parity) {
        t.c_cflag &= ~tcflag_t(PARENB | PARODD);
        if (*s.parity == SerialSettings::Parity::Even)
            t.c_cflag |= PARENB;
        else if (*s.parity == SerialSettings::Parity::Odd)
            t.c_cflag |= PARENB | PARODD;
    }
    if (s.stopBits) {
        if (*s.stopBits == 2)
            t.c_cflag |= CSTOPB;
        else
            t.c_cflag &= ~tcflag_t(CSTOPB);
    }
    if (s.flow) {
        t.c_cflag &= ~tcflag_t(CRTSCTS);
        t.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
        if (*s.flow == SerialSettings::Flow::RtsCts)
            t.c_cflag |= CRTSCTS;
        else if (*s.flow == SerialSettings::Flow::XonXoff)
            t.c_iflag |= IXON | IXOFF;
    }
    return t;
}

} // namespace korva::platform
