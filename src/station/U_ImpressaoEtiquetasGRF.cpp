// The station's GRF graphic packages: the layouts of the current order (Q_GRF), the button that appears
// once they are known, and the package selection it opens.
#include "GRFSQL.h"
#include "U_ImpressaoEtiquetaInternaGRF.h"
#include "U_ImpressaoEtiquetas.h"
#include "core/U_KORVA.h"

#include <db/Query.h>
#include <widgets/UiSeam.h>

#include <QSqlRecord>
#include <QToolButton>

namespace korva {

using platform::Query;

// Q_GRF for the current order; once it has items, Q_CarregaGRF is opened and the button shown.
void TF_ImpressaoEtiquetas::AbreListaGRFInterna() {
    const qint64 ordem =
        ordemSelecionada().isNull() ? qint64(estado.vIdTabelaPcP) : ordemSelecionada().toLongLong();
    LimpaClausulaIn(88);
    InsereClausulaIn(88, double(ordem));
    Q_GRF.clear();
    Query q;
    q.setSql(GRFSQL::Q_GRF());
    q.exec();
    const QSqlRecord colunas = q.record();
    while (q.next()) {
        QVariantMap r;
        for (int i = 0; i < colunas.count(); ++i)
            r.insert(colunas.fieldName(i).toLower(), q.value(i));
        Q_GRF << r;
    }
    if (Q_GRF.isEmpty())
        return;
    Query c;
    c.setSql(GRFSQL::Q_CarregaGRF());
    c.bind(QStringLiteral("id_tabela_pcp"), Q_GRF.first().value(QStringLiteral("id_tabela_pcp")));
    c.exec();
    MostraBotaoBarra(btnCarregarGRF, true);
}

void TF_ImpressaoEtiquetas::CarregarGRF() {
    TF_ImpressaoEtiquetaInternaGRF pacotes(this);
    LimpaClausulaIn(99);
    static const char* const layouts[] = {"id_layout_exp", "id_layout_exp_secundario",
                                          "id_layout_exp_reprocesso", "id_layout_etiqueta_pallet",
                                          "layout_pallet_homogeneo"};
    for (const QVariantMap& item : std::as_const(Q_GRF))
        for (const char* coluna : layouts)
            InsereClausulaIn(99, item.value(QLatin1String(coluna)).toDouble());
    platform::UiSeam::execModal(pacotes);
}

} // namespace korva
