#pragma once

#include <QString>

// What the station's code reader handling (TLeitorCodigoEstacao) asks of the station main form: the
// product entry steps a code feeds. The main form implements it.
class IEstacaoLeitor {
public:
    virtual ~IEstacaoLeitor() = default;

    // The scale switch b_Liga off.
    virtual void desligarBalanca() = 0;
    // Clears the product field Edit2 and the description Label5; the piece count VemticSpinEdit1 := 0.
    virtual void limparProduto() = 0;
    virtual bool campoProdutoHabilitado() const = 0;
    // The product comes from a barcode (the line's LOCALIZA_OP_SAID_PROD_CODBARRA 0 and
    // IDENTIFICA_PRODUTO_PRODUZIR "B"); with a serial reader this also makes the product field read-only.
    virtual bool produtoPorCodigoBarras() = 0;
    // Clears codigo_produto_old and looks the code up as a GTIN-13 code.
    virtual void localizarCodigoEAN13(const QString& codigo) = 0;
    // Puts the code into the product field and runs the field's exit handler (the product entry).
    virtual void informarCodigoProduto(const QString& codigo) = 0;
    // A keyboard entry too slow for a reader: clears codigo_produto_old, codigoEAN13LidoOld and Edit2.
    virtual void limparLeituraTeclado() = 0;
};
