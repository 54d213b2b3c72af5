#pragma once

#include "ImpressoraTeste.h"
#include "ProcessoSimulador.h"
#include "TestDatabase.h"

#include <widgets/UiSeam.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace korva {
class TF_ImpressaoEtiquetas;
}

namespace korva::test {

// A weighing station as an operator meets it: the demo plant in the test database (deboning line 1 with
// today's order, product 1001 "Picanha" on its item 1, lot 101 without weight validation; the other demo
// lines, such as the carcass rail 3), this
// workstation with one scale of the given model, reached over a pseudo-terminal or a TCP port where
// balanca-sim plays a weight script, and its printer port LPT1 mapped to a TCP label printer inside the
// test. The operator is a database user of the test's own with a password.
//
// The station is driven only by what an operator does (the password and Enter at the login, F1, the
// product code and Enter, a click on "Pesagem Automática", F5) and by the scale's script, whose "hold"
// steps the test releases as the next box is put on the scale.
class CenarioOperador {
public:
    enum class Canal { Pty, Tcp };

    // modelo: GENERICA, TOLEDO, LIDER, LIBRATEK or DIGITRON. polled: the polled protocol (generic, ENQ).
    CenarioOperador(const QString& modelo, Canal canal, bool polled = false);
    ~CenarioOperador();

    // Starts the scale on this workstation's port with a weight script, a reading every `intervalo` ms
    // (the previous scale, if any, ends).
    void ligaBalanca(const QString& roteiro, int intervalo = 20);
    ProcessoSimulador& balanca() { return *m_balanca; }
    void desligaBalanca() { m_balanca.reset(); }

    // The operator logs in on a line of the demo plant (chosen in the login's line list with the arrow
    // keys) and starts production of a product of its order with automatic weighing ticked or not; then
    // `turno` runs with the station open, which is closed after it.
    void opera(const std::function<void(TF_ImpressaoEtiquetas&)>& turno, bool automatica = true,
               int linha = 1, const QString& produto = QStringLiteral("1001"));

    ImpressoraTeste& impressora() { return *m_impressora; }
    // The net weights on the labels printed so far, and those of the boxes recorded, in their order.
    QList<double> pesosImpressos() const;
    QList<double> pesosGravados() const;
    int caixas() const;
    platform::UiSeam::Script& script() { return m_script; }
    // What was shown to the operator (sounds left out).
    QStringList mensagens() const;
    TestDatabase& db() { return *m_db; }

    // The limit under which the scale counts as empty for product 1001 on its order item (kg).
    static constexpr double kLimite = 14.4;

private:
    QStringList ondeBalanca() const;

    QString m_modelo;
    Canal m_canal;
    bool m_polled;
    QTemporaryDir m_tmp;
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<ImpressoraTeste> m_impressora;
    std::unique_ptr<ProcessoSimulador> m_balanca;
    QString m_operador;
    quint16 m_portaBalanca = 0;
    qint64 m_caixaAnterior = 0; // boxes of the demo plant itself are left out
    platform::UiSeam::Script m_script;
    std::unique_ptr<platform::UiSeam::ScriptGuard> m_guarda;
};

} // namespace korva::test
