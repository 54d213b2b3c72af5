/*
 * Runs ReexecucaoPendencias on a worker thread with a connection of its own. The constructor runs
 * on the owner's thread; it resolves the source connection and copies its session state. run()
 * opens a like connection under a name unique to each run and stores either the report or the
 * message of the failure that ended the run. The destructor requests interruption and waits, so
 * deleting the object ends the run at its next interruption check.
 */
#include "TrabalhadorReexecucao.h"

#include "ErroIntegracao.h"
#include "U_BrivantaAPI.h"

#include <db/Connections.h>
#include <db/Errors.h>

#include <atomic>

namespace korva {

using platform::Connections;

TrabalhadorReexecucao::TrabalhadorReexecucao(const QString& origem, QList<EntradaPendente> pendentes,
                                             QObject* parent)
    : QThread(parent), m_origem(Connections::resolve(origem)),
      m_estado(Connections::sessionState(Connections::database(m_origem))),
      m_pendentes(std::move(pendentes)) {}

TrabalhadorReexecucao::~TrabalhadorReexecucao() {
    requestInterruption();
    wait();
}

void TrabalhadorReexecucao::run() {
    static std::atomic<int> contador{0};
    // The process-wide counter keeps two workers alive at once from sharing a connection name.
    const QString nome = QStringLiteral("korva_integracao_%1").arg(++contador);
    try {
        QSqlDatabase db = Connections::openLike(m_origem, nome, m_estado);
        // Failures are caught here so the connection is still closed below; the outer handlers
        // take failures of opening or closing it.
        try {
            tBrivantaApi api(db);
            m_relatorio = ReexecucaoPendencias::executar(
                api, db, m_pendentes, [this](int feitas, int total) { emit progresso(feitas, total); },
                [this] { return isInterruptionRequested(); });
        } catch (const ErroIntegracao& e) {
            m_erro = e.mensagem();
        } catch (const platform::DbError& e) {
            m_erro = e.message();
        } catch (const std::exception& e) {
            m_erro = QString::fromUtf8(e.what());
        }
        // The handle is released first, so the named connection is no longer in use when it is
        // removed.
        db = QSqlDatabase();
        Connections::close(nome);
    } catch (const platform::DbError& e) {
        m_erro = e.message();
    } catch (const std::exception& e) {
        m_erro = QString::fromUtf8(e.what());
    }
}

} // namespace korva
