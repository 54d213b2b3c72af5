#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <functional>

struct TEtiqueta;

// The checks of one label (validarEtiqueta) against the order, the lot, the product and the stock rules,
// in their fixed order, on the generator's connection. A refusal is reported at once through `recusar`
// (its text and font size; the error sound always plays) and makes the label invalid.
class ValidacaoEtiqueta {
public:
    using Recusa = std::function<void(const QString& texto, int tamanhoFonte)>;

    ValidacaoEtiqueta(const TEtiqueta& etiqueta, const QSqlDatabase& db, Recusa recusar);

    // Runs the checks; true when the label may be made.
    bool validar();
    // The programmed item reaches its quantity with this label: it is to be closed ('C').
    bool itemAFechar() const { return m_fecharItem; }

private:
    void recusar(const QString& texto, int tamanhoFonte);
    void rastreabilidadePecas();
    void ordemLoteProduto();
    void situacaoItem();
    void quantidadeProgramada();
    void ordemIniciada();
    void parametroRendimento();
    void saldoRecepcao();
    void saldoRetornoMateriaPrima();

    const TEtiqueta& m_etiqueta;
    QSqlDatabase m_db;
    Recusa m_recusar;
    QDateTime m_agora;
    bool m_valida = true;
    bool m_fecharItem = false;
};

// Closes an order item ('C') of a product.
void fecharItemTabelaPcp(const QSqlDatabase& db, const TEtiqueta& etiqueta);
