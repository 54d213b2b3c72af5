#pragma once

#include "ImpressoraTeste.h"
#include "ProcessoSimulador.h"
#include "TestDatabase.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace korva::test {

// A line of the demo plant as its operator labels a box on it: the line and, on a line with stages, the
// stage chosen at the login; the line's scale in the station's scale list; the product typed; and the
// slaughter lots typed (daily sequence, pieces) where the order asks for them.
struct LinhaDemo {
    int id = 0;
    QString processo;
    QString balanca;
    QString produto;
    QList<std::pair<int, int>> lotes;
};

// The demo plant installed on the engine under test and run as ./run demo runs it: every line's scale is
// balanca-sim playing the demo's own weights (tools/demo/korva-demo.ini), the printer port LPT1 goes to a
// test printer, and an operator holds the demo operator's rights (a name of its own: the server's roles
// belong to the whole cluster).
class PlantaDemo {
public:
    static constexpr const char* kSenha = "operador-teste";

    PlantaDemo();
    ~PlantaDemo();
    PlantaDemo(const PlantaDemo&) = delete;
    PlantaDemo& operator=(const PlantaDemo&) = delete;

    TestDatabase& db() { return *m_db; }
    const QString& operador() const { return m_operador; }
    ImpressoraTeste& impressora() { return *m_impressora; }

    // The demo's lines, each with a product of its current order.
    static QList<LinhaDemo> linhas();

    // One box labelled as the operator does it: the login (password, line, stage), the line's scale
    // chosen in the scale list, F1, the product typed, the slaughter lots typed (F3, F5), and F5 once the
    // scale's weight is stable and the confirmation lamp lit. The station is closed afterwards. `gravando`
    // is told when the program's work starts (true) and ends (false), around the test's own reads.
    struct Caixa {
        qint64 id = 0;  // the new box row; 0 when none was recorded
        QString numero; // its number as printed
        QStringList mensagens;
    };
    Caixa etiqueta(const LinhaDemo& linha, const std::function<void(bool)>& gravando = {});

private:
    QTemporaryDir m_tmp;
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<ImpressoraTeste> m_impressora;
    std::vector<std::unique_ptr<ProcessoSimulador>> m_balancas;
    QString m_operador;
};

} // namespace korva::test
