#include "ReexecucaoPendencias.h"

#include "ErroIntegracao.h"
#include "U_BrivantaAPI.h"

#include <hostdb/ProductionRoutines.h>

namespace korva {

namespace {

QString grupo(const EntradaPendente& e) {
    return e.idRecurso.toString() + QLatin1Char('|') + e.chave;
}

// The operations after a failed one of a group wait behind it, in their order: each is logged again after
// the failed one's new entry and takes the place of its pending entry, so the next run takes them in the
// same order (left where they were, the older ones would run before the failed one).
void mantemNaOrdem(const QSqlDatabase& db, const QList<EntradaPendente>& operacoes, qsizetype falhou) {
    for (qsizetype j = falhou + 1; j < operacoes.size(); ++j) {
        const EntradaPendente& e = operacoes[j];
        platform::hostdb::IntegracaoLogEntrada entrada;
        entrada.idIntegracaoRecurso = e.idRecurso;
        entrada.identificador = e.identificador;
        entrada.chave = e.chave;
        entrada.situacao = QStringLiteral("Falha na Execução");
        entrada.jsonEnvio = e.jsonEnvio;
        entrada.mensagemRetorno =
            QStringLiteral("Não reexecutada: falhou uma operação anterior da mesma chave");
        // Operations alternate within a group: the failed one's entry replaced the pending entries of its
        // own kind, the first one after it replaces those of the other kind; the rest are new entries.
        entrada.resolvePendencia = j == falhou + 1 ? 1 : 0;
        entrada.idBrivantaApiContingencia = e.idContingencia;
        platform::hostdb::inserirLog(db, entrada);
    }
}

} // namespace

QList<QList<EntradaPendente>> ReexecucaoPendencias::planejar(const QList<EntradaPendente>& pendentes) {
    QList<QList<EntradaPendente>> grupos;
    QHash<QString, qsizetype> indice;
    for (const EntradaPendente& e : pendentes) {
        const QString g = grupo(e);
        if (!indice.contains(g)) {
            indice.insert(g, grupos.size());
            grupos.append(QList<EntradaPendente>());
        }
        QList<EntradaPendente>& lista = grupos[indice.value(g)];
        if (!lista.isEmpty() && lista.last().identificador == e.identificador)
            lista.last() = e;
        else
            lista.append(e);
    }
    return grupos;
}

RelatorioReexecucao ReexecucaoPendencias::executar(tBrivantaApi& api, const QSqlDatabase& db,
                                                   const QList<EntradaPendente>& pendentes,
                                                   const Progresso& progresso,
                                                   const std::function<bool()>& parar) {
    RelatorioReexecucao relatorio;
    const int total = int(pendentes.size());
    int feitas = 0;
    const QList<QList<EntradaPendente>> grupos = planejar(pendentes);
    // Entries left out of the plan (repeats) count as done with their group.
    QHash<QString, int> tamanhoGrupo;
    for (const EntradaPendente& e : pendentes)
        ++tamanhoGrupo[grupo(e)];
    if (progresso)
        progresso(0, total);

    for (const QList<EntradaPendente>& operacoes : grupos) {
        if (relatorio.interrompida || (parar && parar()))
            break;
        const int base = feitas;
        for (qsizetype i = 0; i < operacoes.size(); ++i) {
            const EntradaPendente& e = operacoes[i];
            if (progresso && i > 0)
                progresso(std::min(base + int(i), total), total);
            TResultado resultado;
            bool falhou = false;
            try {
                api.resolverIntegracao(resultado, e.id);
                falhou = !resultado.result;
            } catch (const ErroIntegracao& erro) {
                falhou = true;
                if (resultado.semResposta) {
                    relatorio.interrompida = true;
                    relatorio.motivo = erro.mensagem();
                }
            }
            if (!falhou) {
                ++relatorio.resolvidas;
                continue;
            }
            ++relatorio.falhas;
            mantemNaOrdem(db, operacoes, i);
            break;
        }
        feitas = base + tamanhoGrupo.value(grupo(operacoes.first()));
        if (progresso)
            progresso(feitas, total);
    }
    return relatorio;
}

} // namespace korva
