#pragma once

#include <QString>
#include <stdexcept>

namespace korva::platform {

// A failure while sending a job to a printer port. The stage tells the caller which step failed, so that
// it can show the operator the message of that step; detail() is the system's own text, for logs.
// NotMapped: a port name of the original ("LPT1", "COM2", a printer share) that the workstation's port map
// does not name; it is never opened as a file of that name.
class PrinterError : public std::runtime_error {
public:
    enum class Stage { Resolve, NotMapped, Open, Write, Close };

    PrinterError(Stage stage, const QString& detail)
        : std::runtime_error(detail.toStdString()), m_stage(stage), m_detail(detail) {}

    Stage stage() const { return m_stage; }
    const QString& detail() const { return m_detail; }

private:
    Stage m_stage;
    QString m_detail;
};

} // namespace korva::platform
