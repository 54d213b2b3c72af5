#pragma once

#include "U_DetalheFilho.h"

class QToolButton;

namespace korva::platform {
class DataSource;
class DBEdit;
} // namespace korva::platform

namespace korva {

class TF_LinhaProducaoDetalhe;

// The editor of one inputs accounting row of a line: the debit account of a material family and group.
class TF_LinhaProducaoDetalheInsumos : public TF_DetalheFilho {
    Q_OBJECT
public:
    explicit TF_LinhaProducaoDetalheInsumos(TF_LinhaProducaoDetalhe* linha);

    platform::DBEdit* edtConta = nullptr;
    QToolButton* btnConta = nullptr;
    platform::DBEdit* edtFamilia = nullptr;
    QToolButton* btnFamilia = nullptr;
    platform::DBEdit* edtGrupo = nullptr;
    QToolButton* btnGrupo = nullptr;
    platform::DataSource* DS_Contabil = nullptr;

private:
    void LigaCodigos();
    void BeforePost(platform::CachedDataSet& ds);
    // The description of the active group of that family; invalid when there is none.
    static QVariant GrupoAtivo(const QVariant& familia, const QVariant& grupo);

    TF_LinhaProducaoDetalhe* m_linha;
};

} // namespace korva
