#pragma once

#include <QLabel>
#include <QPointer>

class QTimer;

namespace korva::platform {
class CachedDataSet;
}

namespace korva {

// The station's sign that its line's integration is in contingency (offline): its production data is
// only logged until the line goes back online. It follows the station's current line and reads the line's
// state again every half minute; hidden while the line is online or does not use the integration.
class IndicadorContingencia : public QLabel {
    Q_OBJECT
public:
    // linhas: the station's line list (the current row is the station's line).
    IndicadorContingencia(platform::CachedDataSet* linhas, QWidget* parent = nullptr);

    void atualizar();

private:
    QPointer<platform::CachedDataSet> m_linhas;
    QTimer* m_timer = nullptr;
};

} // namespace korva
