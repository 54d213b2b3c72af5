#pragma once

#include <QObject>
#include <QVariant>

class QGroupBox;
class QLabel;

namespace korva::platform {
class CachedDataSet;
}

namespace korva {

// Piece traceability of the order item being produced (Q_Rastreabilidade), shown in the box
// "Rastreabilidade Peças": the pieces already boxed for the product ("Produzidas"), for the other products
// of its group and its composition ("Produzidas Grupo"), the heads that entered the order ("Peças Totais")
// and what is left ("Restante"), in heads through the item's traceability factor. The label generator
// reopens the query after every box; the figures follow every opening.
class RastreabilidadePecas : public QObject {
    Q_OBJECT
public:
    explicit RastreabilidadePecas(QGroupBox& quadro);

    platform::CachedDataSet* Q_Rastreabilidade() const { return m_dados; }

    // Reopens the figures of an order item and product (errors are the caller's to ignore).
    void abre(const QVariant& idItemTabelaPcp, const QString& codigoProduto);
    // The figure shown under a caption, for the screen's tests: "Produzidas", "Produzidas Grupo",
    // "Peças Totais", "Restante".
    QString figura(int indice) const;

    static QString sql();

private:
    void mostra();

    platform::CachedDataSet* m_dados = nullptr;
    QLabel* m_figuras[4] = {};
};

} // namespace korva
