#include "U_Listagem5.h"

#include <db/CachedDataSet.h>
#include <widgets/DBGrid.h>

#include <QHeaderView>
#include <QPainter>

namespace korva {

using platform::DBGrid;
using platform::FieldType;

TF_Listagem5::TF_Listagem5(QObject* parent) : TF_Relatorio_Default5(parent) {}

void TF_Listagem5::CriaRelatorio(DBGrid* grid) {
    Colunas.clear();
    m_indices.clear();
    m_dados = grid->dataSet();
    const bool visao = grid->kind() != DBGrid::Kind::DataGrid;
    const QHeaderView* cabecalho = grid->horizontalHeader();
    int x = 0;
    for (int visual = 0; visual < cabecalho->count(); ++visual) {
        const int coluna = cabecalho->logicalIndex(visual);
        if (grid->isColumnHidden(coluna))
            continue;
        const int indice = m_dados ? m_dados->fieldIndex(grid->fieldAt(coluna)) : -1;
        const FieldType tipo = indice >= 0 ? m_dados->field(indice).type : FieldType::String;
        const bool direita = tipo == FieldType::Integer || tipo == FieldType::Float ||
                             (visao && (tipo == FieldType::String || tipo == FieldType::DateTime));
        const int largura = grid->columnWidth(coluna);
        if (x + largura > LarguraBanda() && Orientacao == QPageLayout::Portrait)
            Paisagem();
        if (x + largura > LarguraBanda())
            continue; // still too wide: left out
        Colunas << Coluna{grid->columnTitle(coluna), grid->fieldAt(coluna), x, largura,
                          direita ? Qt::AlignRight : Qt::AlignLeft};
        m_indices << indice;
        x += largura;
    }
}

void TF_Listagem5::DesenhaCabecalhoColunas(QPainter& p, int y) {
    p.setFont(Fonte(8, true));
    for (const Coluna& c : std::as_const(Colunas))
        p.drawText(QRect(c.Esquerda + 2, y, c.Largura - 4, AlturaCabecalhoColunas()),
                   c.Alinhamento | Qt::AlignVCenter, c.Titulo);
    p.drawLine(0, y + AlturaCabecalhoColunas() - 1, LarguraBanda(), y + AlturaCabecalhoColunas() - 1);
}

int TF_Listagem5::QuantidadeLinhas() const {
    return m_dados && m_dados->isActive() ? m_dados->recordCount() : 0;
}

void TF_Listagem5::DesenhaLinha(QPainter& p, int linha, int y) {
    p.setFont(Fonte(8));
    for (int i = 0; i < Colunas.size(); ++i) {
        const Coluna& c = Colunas[i];
        const int indice = m_indices[i];
        if (indice < 0)
            continue;
        const QString texto = m_dados->field(indice).displayText(m_dados->valueAt(linha, indice));
        const QRect caixa(c.Esquerda + 2, y, c.Largura - 4, AlturaLinha());
        p.save();
        p.setClipRect(caixa);
        p.drawText(caixa, c.Alinhamento | Qt::AlignVCenter, texto);
        p.restore();
    }
}

} // namespace korva
