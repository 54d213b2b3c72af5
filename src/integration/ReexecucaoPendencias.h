#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>

namespace korva {

class tBrivantaApi;

// A pending log entry (offline, or failed) to be run again.
struct EntradaPendente {
    qint64 id = 0;
    QVariant idRecurso;
    QString identificador;
    QString chave;
    QString jsonEnvio;
    QVariant idContingencia;
};

struct RelatorioReexecucao {
    int resolvidas = 0;        // calls the service took
    int falhas = 0;            // calls it refused, still pending
    bool interrompida = false; // stopped at a call that got no answer at all
    QString motivo;            // that call's message
};

// Re-runs pending integration calls. Entries of one resource and key run in the order they were logged,
// so the latest operation decides what the service ends with; a run of the same operation on one key
// goes once (the data sent is read when it goes). A group stops at its first failure, leaving its later
// operations pending behind it in their order; the whole run stops at the first call that gets no answer, as
// the next ones would meet the same. Every call commits its own log entry: nothing is held open while the
// service answers.
class ReexecucaoPendencias {
public:
    // The entries (in the order they were logged) grouped by resource and key, each group in that order and
    // the groups in the order of their first entry. Repeats of one operation in a row keep the last.
    static QList<QList<EntradaPendente>> planejar(const QList<EntradaPendente>& pendentes);

    using Progresso = std::function<void(int feitas, int total)>;
    // Stops before the next call when parar returns true.
    static RelatorioReexecucao executar(tBrivantaApi& api, const QSqlDatabase& db,
                                        const QList<EntradaPendente>& pendentes, const Progresso& progresso,
                                        const std::function<bool()>& parar = {});
};

} // namespace korva
