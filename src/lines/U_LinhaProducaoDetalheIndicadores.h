#pragma once

#include "U_DetalheFilho.h"

#include <QVariant>

class QToolButton;

namespace korva::platform {
class DataSource;
class DBComboBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace korva::platform

namespace korva {

class TF_LinhaProducaoDetalhe;
class TF_LinhaProducaoDetalheIndicadoresItens;

// The editor of one indicator of a line, with its segments or weight ranges.
class TF_LinhaProducaoDetalheIndicadores : public TF_DetalheFilho {
    Q_OBJECT
public:
    explicit TF_LinhaProducaoDetalheIndicadores(TF_LinhaProducaoDetalhe* linha);

    platform::DBLookupComboBox* cmbIndicadores = nullptr;
    platform::DBGrid* DBGridItens = nullptr;
    QToolButton* b_IncluiItem = nullptr;
    QToolButton* b_ExcluiItem = nullptr;
    QToolButton* b_AlteraItem = nullptr;
    // The indicators the line may still take (the current one included).
    platform::CachedDataSet* Q_Disponiveis = nullptr;
    platform::DataSource* DS_Indicador = nullptr;
    platform::DataSource* DS_Itens = nullptr;
    TF_LinhaProducaoDetalheIndicadoresItens* F_Itens = nullptr;

    // 1 segments, 2 weight ranges (others behave as ranges without the automatic checks).
    int TipoAtual() const;

private:
    void FormShowIndicador();
    void IndicadorEscolhido();
    void AplicaColunas();
    void AbreItens();
    void IncluiItem();
    void AlteraItem();
    void ExcluiItem();
    void GuardaIndicador();
    void PreparaItens(platform::CachedDataSet* itens);

    TF_LinhaProducaoDetalhe* m_linha;
};

// The editor of one item of a line's indicator: a segment or a weight range, and its colour.
class TF_LinhaProducaoDetalheIndicadoresItens : public TF_DetalheFilho {
    Q_OBJECT
public:
    explicit TF_LinhaProducaoDetalheIndicadoresItens(TF_LinhaProducaoDetalheIndicadores* indicador);

    QWidget* pnlSegmento = nullptr;
    QWidget* pnlFaixa = nullptr;
    platform::DBEdit* edtSegmento = nullptr;
    platform::DBEdit* edtLimiteInferior = nullptr;
    platform::DBEdit* edtFaixaInicial = nullptr;
    platform::DBEdit* edtFaixaFinal = nullptr;
    platform::DBComboBox* cmbCor = nullptr;
    platform::DataSource* DS_Item = nullptr;

    // The colours offered, as names and stored '#rrggbb' values.
    static const QList<QPair<QString, QString>>& Cores();

private:
    TF_LinhaProducaoDetalheIndicadores* m_indicador;
};

} // namespace korva
