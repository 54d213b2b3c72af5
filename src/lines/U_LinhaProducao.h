#pragma once

#include "forms/base/C_EntryGrid5.h"

class QToolButton;

namespace korva::platform {
class DBGrid;
class RadioGroup;
} // namespace korva::platform

namespace korva {

class TF_LinhaProducaoDetalhe;

// The production line list: the lines of the companies the user may work for, active or inactive, handed to
// the detail editor for insertion, alteration and deletion. Owns the rules of the line record: the
// defaults of a new line and the checks before a line is stored.
class TF_LinhaProducao : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_LinhaProducao(QWidget* parent = nullptr);

    platform::DBGrid* DBGrid1 = nullptr;
    platform::RadioGroup* rgAtivosInativos = nullptr;
    TF_LinhaProducaoDetalhe* F_LinhaProducaoDetalhe = nullptr;

    // The stored columns of korva_pcp.linha_producao, in table order.
    static const QStringList& ColunasGravadas();

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void FormShow() override;

    // Reopens the list with the chosen "Ativos" (1) or "Inativos" (0).
    void AtualizaAtivos();

private:
    void CriaDados();
    void CriaControles();
    void MainTableAfterInsert(platform::CachedDataSet& ds);
    void MainTableBeforePost(platform::CachedDataSet& ds);
};

} // namespace korva
