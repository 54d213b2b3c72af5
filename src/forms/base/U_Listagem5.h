#pragma once

#include "U_Relatorio_Default5.h"

#include <QPointer>

namespace korva::platform {
class CachedDataSet;
class DBGrid;
} // namespace korva::platform

namespace korva {

// The listing of a list's grid: one printed column per visible grid column, in grid order, with the
// column's title and width. Numbers are right-aligned (in table views, text and dates as well). A grid
// wider than a portrait page prints in landscape; columns that still do not fit are left out.
class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject* parent = nullptr);

    struct Coluna {
        QString Titulo;
        QString Campo;
        int Esquerda = 0;
        int Largura = 0;
        Qt::Alignment Alinhamento = Qt::AlignLeft;
    };
    QList<Coluna> Colunas;

    // Builds the columns from a data grid, a table view or a banded table view (the grid's kind).
    void CriaRelatorio(platform::DBGrid* grid);

protected:
    int AlturaCabecalhoColunas() const override { return 20; }
    void DesenhaCabecalhoColunas(QPainter& p, int y) override;
    int QuantidadeLinhas() const override;
    void DesenhaLinha(QPainter& p, int linha, int y) override;

private:
    QPointer<platform::CachedDataSet> m_dados;
    QList<int> m_indices; // field index per column
};

} // namespace korva
