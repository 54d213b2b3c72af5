#pragma once

#include "PlantaProducao.h"

namespace korva::test {

// The production plant (PlantaProducao, clock at 2026-12-15 10:00) with the products of the product entry
// and tare tests, each on its own item of the deboning order 100 unless told otherwise:
//
//   1101 (item 1101) box 0.500 + collective 0.100 + 0.010 a piece; 4 pieces; 30 days from its label date
//                    2026-12-13; a GTIN of company 2 too (7894900099999)
//   1102 (item 1102) plastic packaging (box 0.600, plastic 0.050), automatic standard weight, 10 kg net;
//                    order tare 0.400
//   1103 (item 1103) its material is blocked (the latest block record)
//   1104 (item 1104) no GTIN code
//   1105 (item 1105) 1 to 3 pieces, freezing 180 days, no label date, 0 validity days (the product's 120)
//   1106             a rail-line product only on order 102 of line 10, whose origin is the rail: no
//                    details for the deboning area
//   3101 (item 3101) bone-in on trolley and hooks, of the rail line 11 (order 101), hook tare 0.300
// Recipients: 1 "Carrinho" 12.000 kg, 2 "Bandeja" 1.500 kg. The company's trolley tare 2.5, hook 0.2.
class PlantaProduto {
public:
    explicit PlantaProduto(AmbienteEstacao& amb);

    static QDate hoje() { return PlantaProducao::hoje(); }
    PlantaProducao& planta() { return m_planta; }

private:
    PlantaProducao m_planta;
};

} // namespace korva::test
