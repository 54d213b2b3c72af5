#pragma once

#include "AmbienteEstacao.h"
#include "PlantaProducao.h"

#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include <QStringList>
#include <QTcpServer>
#include <memory>

namespace korva::test {

// The station main form with pallet assembly's part answered by the test: the pallets it was asked to
// label again, and how many boxes each held at that moment.
class EstacaoEstorno : public TF_ImpressaoEtiquetas {
public:
    using TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas;
    // Etiqueta: the label is printed; Estacao: the station's own answer; Recusa: pallet assembly refuses
    // the label after telling the operator (an abort).
    enum class Pallet { Etiqueta, Estacao, Recusa };
    Pallet pallet = Pallet::Etiqueta;
    QList<std::pair<qint64, int>> palletsEtiquetados;
    bool ImprimeEtiquetaPallet(double idPallet) override;
};

// Boxes to reverse over the station's production plant (PlantaProducao, clock 2026-12-15 10:00:00): the
// reversal reasons 1 "ESTORNO DA ULTIMA ETIQUETA" and 2 "PESO INCORRETO" (the company's last-label reason is
// 1), the operator's reversal rights ("T", manual entry), box numbers of nine digits and the factory code
// 001, and the barcode layouts of 12-character codes (the box number with the factory digits) and of
// 20-character codes ("01" + 2 digits, the number from position 5, then 4 more digits).
//
//   caixa(id, numero, ...): a box of order 100, item 1000 (product 1001, lot 101, area P) made at the
//   workstation, labelled `segundos` before the clock
//   caixaCompleta(id): a box holding a shelf slot, a process output, an internal label and the
//   automatic-production row of pre-label 777
class PlantaEstorno {
public:
    PlantaEstorno();
    ~PlantaEstorno();

    AmbienteEstacao& amb() { return *m_amb; }
    PlantaProducao& planta() { return *m_planta; }
    void exec(const QString& sql, const QVariantMap& params = {}) { m_amb->exec(sql, params); }
    QVariant scalar(const QString& sql, const QVariantMap& params = {}) {
        return m_amb->db().scalar(sql, params);
    }

    // The number the station prints for sequence value `sequencia` (nine digits and the factory code).
    static QString numero(qint64 sequencia);
    void caixa(qint64 id, const QString& numero, int segundos = 2, int ordem = 100, int item = 1000);
    void caixaCompleta(qint64 id);
    void direitos(const QString& tipo, const QVariant& formaLeitura);

    // Everything a reversal may change, as text, to compare before and after.
    QStringList retrato();

    // The station as the operator has it after the login on line 10.
    struct Estacao {
        TF_ImpressaoEtiquetasLogin login;
        std::unique_ptr<EstacaoEstorno> form;
    };
    std::unique_ptr<Estacao> abreEstacao();

private:
    std::unique_ptr<AmbienteEstacao> m_amb;
    std::unique_ptr<PlantaProducao> m_planta;
    QTcpServer m_balanca;
};

} // namespace korva::test
