// "API Integração": the line's contingency screen and its integration log.
#include "U_LinhaProducaoDetalhe.h"
#include "integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.h"
#include "integration/U_LogIntegracaoLinha.h"

#include <db/CachedDataSet.h>
#include <widgets/UiSeam.h>

namespace korva {

void TF_LinhaProducaoDetalhe::GerenciaIntegracao() {
    platform::CachedDataSet* L = MainTable;
    if (!L)
        return;
    const QVariant id = L->value(QStringLiteral("ID_LINHA_PRODUCAO"));
    TF_LinhaProducaoDetalheBrivantaAPIContingencia contingencia(this);
    contingencia.fIdLinhaProducao = id;
    contingencia.fdescricaoLinhaProducao =
        id.toString() + QLatin1Char('-') + L->value(QStringLiteral("DESCRICAO")).toString();
    platform::UiSeam::execModal(contingencia);
    // The screen stored the mode with its period; the editor shows it (the line's own save leaves it alone).
    if (L->isEditing())
        L->setValue(QStringLiteral("MODO_OPERACAO_INTEGRACAO"), contingencia.femContingencia ? 1 : 0);
    LogIntegracao->MostraLinha(id);
}

} // namespace korva
