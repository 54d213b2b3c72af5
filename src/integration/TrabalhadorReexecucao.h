#pragma once

#include "ReexecucaoPendencias.h"

#include <QThread>
#include <QVariantMap>

namespace korva {

// Re-runs pending integration calls on a thread of its own, with its own database connection (the
// session's state copied), so the screen that started it keeps painting and the stations keep writing
// while the service answers. Progress and the end come back as signals; once finished, relatorio() and
// erro() hold the outcome.
class TrabalhadorReexecucao : public QThread {
    Q_OBJECT
public:
    // Must be created on the thread that owns the connection named by origem.
    TrabalhadorReexecucao(const QString& origem, QList<EntradaPendente> pendentes, QObject* parent = nullptr);
    ~TrabalhadorReexecucao() override;

    const RelatorioReexecucao& relatorio() const { return m_relatorio; }
    // A failure that ended the run (the connection, the configuration, the database); empty otherwise.
    const QString& erro() const { return m_erro; }

signals:
    void progresso(int feitas, int total);

protected:
    void run() override;

private:
    QString m_origem;
    QVariantMap m_estado;
    QList<EntradaPendente> m_pendentes;
    RelatorioReexecucao m_relatorio;
    QString m_erro;
};

} // namespace korva
