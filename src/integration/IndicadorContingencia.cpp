#include "IndicadorContingencia.h"

#include <db/CachedDataSet.h>
#include <db/Query.h>
#include <widgets/EventGuard.h>

#include <QTimer>

namespace korva {

using platform::guarded;

IndicadorContingencia::IndicadorContingencia(platform::CachedDataSet* linhas, QWidget* parent)
    : QLabel(parent), m_linhas(linhas) {
    setObjectName(QStringLiteral("lblContingenciaIntegracao"));
    setStyleSheet(QStringLiteral("background:#c62828;color:white;font-weight:bold;padding:2px 8px;"));
    setVisible(false);
    m_timer = new QTimer(this);
    m_timer->setInterval(30000);
    connect(m_timer, &QTimer::timeout, this, [this] { platform::EventGuard::run([this] { atualizar(); }); });
    m_timer->start();
    if (linhas) {
        connect(linhas, &platform::CachedDataSet::currentChanged, this,
                guarded([this](int) { atualizar(); }));
        connect(linhas, &platform::CachedDataSet::opened, this, guarded([this] { atualizar(); }));
    }
    // The station's line is already chosen when the station builds its screen.
    QTimer::singleShot(0, this, [this] { platform::EventGuard::run([this] { atualizar(); }); });
}

void IndicadorContingencia::atualizar() {
    const QVariant linha =
        m_linhas && m_linhas->isActive() ? m_linhas->value(QStringLiteral("ID_LINHA_PRODUCAO")) : QVariant();
    if (linha.isNull()) {
        setVisible(false);
        return;
    }
    platform::Query q(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral(
        "SELECT lp.utiliza_integ_api_brivanta, lp.modo_operacao_integracao,\n"
        "       (SELECT MAX(c.data_inicio) FROM korva_pcp.brivantaapi_contingencia c\n"
        "         WHERE c.id_linha_producao = lp.id_linha_producao AND c.data_fim IS NULL) AS desde\n"
        "  FROM korva_pcp.linha_producao lp\n"
        " WHERE lp.id_linha_producao = :id_linha_producao"));
    q.bind(QStringLiteral("id_linha_producao"), linha);
    q.exec();
    const bool emContingencia = q.next() && q.value(0).toInt() == 1 && q.value(1).toInt() != 0;
    if (emContingencia) {
        const QDateTime desde = platform::toDateTime(q.value(2));
        setText(desde.isValid() ? tr("Integração em contingência (Offline) desde %1")
                                      .arg(desde.toString(QStringLiteral("dd/MM/yyyy HH:mm")))
                                : tr("Integração em contingência (Offline)"));
    }
    setVisible(emContingencia);
}

} // namespace korva
