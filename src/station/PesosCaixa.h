#pragma once

namespace korva {

// The weights of a box's label request, from the weighing and the tares of the product.
class PesosCaixa {
public:
    struct Entrada {
        double Peso_Gravar = 0;             // net weight to record
        double p_tara = 0;                  // tare in use (trolley, hook and recipient included)
        double p_pesoCarretilha = 0;        // trolley tare
        double p_pesoGancheira = 0;         // hook tare
        double peso_embalagem_agregado = 0; // plastic of plastic-packed products
        double taraAgregada = 0;            // the packaging added back for plastic-packed products
        double tara_embalagem = 0;
        double peso_embalagem_externa = 0;
        double p_quantidade = 0; // pieces
        // Each piece gets a label of its own (raw-material return per piece) over `p_quantidade` pieces.
        bool retornoPorPeca = false;
    };
    struct Resultado {
        double pesoLiquido = 0;
        double pesoBruto = 0;
        double tara = 0;
        double taraEmbalagem = 0;
        double taraCaixa = 0;
        int qtdPC = 0;
        bool etiquetaRetornoMateriaPrima = false;
        double pesoRetornoMateriaPrima = 0;
    };

    // Trolley, hook and plastic are not box tare, so they leave the label's tare; the packaging of
    // plastic-packed products is added back. Every step is rounded to grams.
    static double taraEtiqueta(const Entrada& e);
    static Resultado calcular(const Entrada& e);
};

} // namespace korva
