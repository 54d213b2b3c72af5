#pragma once

#include <QString>

namespace korva {

// The box number inside a scanned label code. The barcode layouts of korva_pcp.parametro_codigo_barras
// say, for codes of one length (campo_chave), where each field lies: the NUMERO_CAIXA item gives the
// position (from 1) and the digits of the box number; when the company's box numbers carry the factory
// (imprime_empresa), the CODIGO_FABRICA item's digits follow it and belong to the number.
namespace LeituraCodigoBarras {

enum class Resultado {
    SemLayout,     // no layout reads codes of this length: not a label code
    TamanhoErrado, // a layout matched, but the piece cut from the code is not the number's length
    Numero,        // the box number was cut out
};

struct Leitura {
    Resultado resultado = Resultado::SemLayout;
    QString numero;
};

Leitura numeroCaixa(const QString& codigo, bool imprimeEmpresa);

} // namespace LeituraCodigoBarras

} // namespace korva
