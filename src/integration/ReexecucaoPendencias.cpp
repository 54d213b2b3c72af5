#include "ReexecucaoPendencias.h"

#include "ErroIntegracao.h"
#include "U_BrivantaAPI.h"

#include <db/Query.h>
#include <hostdb/ProductionRoutines.h>

namespace korva {

namespace {

QString grupo(const EntradaPendente& e) {
    return e.idRecurso.toString() + QLatin1Char('|') + e.chave;
}

bool aindaPendente(const QSqlDatabase& db, qint64 id) {
    return platform::Query::scalar(
               db,
               QStringLiteral("SELECT COUNT(*) FROM korva_mat.integracao_log\n"
                              " WHERE id_integracao_log = :id\n"
                              "   AND (upper(situacao) LIKE '%OFFLINE%' OR upper(situacao) "
                              "LIKE '%FALHA%')"),
               {{QStringLiteral("id"), id}})
               .toInt() > 0;
}

// A later operation of a group that stopped must stay pending; re-running an earlier entry of the same
// operation settled it with that one, so it is logged again as still to be done.
void mantemPendente(const QSqlDatabase& db, const EntradaPendente& e) {
    platform::hostdb::IntegracaoLogEntrada entrada;
    entrada.idIntegracaoRecurso = e.idRecurso;
    entrada.identificador = e.identificador;
    entrada.chave = e.chave;
    entrada.situacao = QStringLiteral("Falha na Execução");
    entrada.jsonEnvio = e.jsonEnvio;
    entrada.mensagemRetorno = QStringLiteral("Não reexecutada: falhou uma operação anterior da mesma chave");
    entrada.idBrivantaApiContingencia = e.idContingencia;
    platform::hostdb::inserirLog(db, entrada);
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
            for (qsizetype j = i + 1; j < operacoes.size(); ++j)
                if (!aindaPendente(db, operacoes[j].id))
                    mantemPendente(db, operacoes[j]);
            break;
        }
        feitas = base + tamanhoGrupo.value(grupo(operacoes.first()));
        if (progresso)
            progresso(feitas, total);
    }
    return relatorio;
}

} // namespace korva
