/*
 * Works out a box label's weights from the weighing and the product's tares. taraEtiqueta derives
 * the label tare, and calcular either keeps the box totals or, for per-piece raw-material return,
 * divides every weight by the piece count.
 */
#include "PesosCaixa.h"

#include "labels/Pesos.h"

#include <cmath>

namespace korva {

namespace {

double r(double kg) {
    return arredondarPeso(kg);
}

} // namespace

double PesosCaixa::taraEtiqueta(const Entrada& e) {
    return r(r(r(r(e.p_tara) - r(e.p_pesoCarretilha)) - r(e.p_pesoGancheira)) -
             r(e.peso_embalagem_agregado)) +
           r(e.taraAgregada);
}

PesosCaixa::Resultado PesosCaixa::calcular(const Entrada& e) {
    Resultado s;
    const double tara = taraEtiqueta(e);
    const int pecas = int(std::trunc(e.p_quantidade));
    // Pieces are truncated, so 2.7 counts as 2; with 12.3 kg over 3 pieces, each label gets 4.1 kg
    // and one piece, while 1 or fewer pieces give the whole-box result.
    if (e.retornoPorPeca && pecas > 1) {
        const double n = pecas;
        s.pesoLiquido = r(e.Peso_Gravar / n);
        s.pesoBruto = r((e.Peso_Gravar + e.taraAgregada) / n);
        s.tara = r(tara / n);
        s.taraEmbalagem = r(e.tara_embalagem / n);
        s.taraCaixa = r(e.peso_embalagem_externa / n);
        s.qtdPC = 1;
        s.etiquetaRetornoMateriaPrima = true;
        s.pesoRetornoMateriaPrima = e.Peso_Gravar;
        return s;
    }
    s.pesoLiquido = e.Peso_Gravar;
    s.pesoBruto = r(e.Peso_Gravar + e.taraAgregada);
    s.tara = tara;
    s.taraEmbalagem = e.tara_embalagem;
    s.taraCaixa = e.peso_embalagem_externa;
    s.qtdPC = pecas;
    return s;
}

} // namespace korva
