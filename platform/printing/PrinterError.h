#pragma once

#include <QString>
#include <stdexcept>

namespace korva::platform {

// A failure while sending a job to a printer port. The stage tells the caller which step failed, so that
// it can show the operator the message of that step; detail() is the system's own text, for logs.
class PrinterError : public std::runtime_error {
public:
    enum class Stage { Resolve, Open, Write, Close };

    PrinterError(Stage stage, const QString& detail)
        : std::runtime_error(detail.toStdString()), m_stage(stage), m_detail(detail) {}

    Stage stage() const { return m_stage; }
    const QString& detail() const { return m_detail; }

private:
    Stage m_stage;
    QString m_detail;
};

} // namespace korva::platform
