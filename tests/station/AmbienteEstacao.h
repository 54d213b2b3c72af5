#pragma once

#include "TestDatabase.h"

#include <widgets/UiSeam.h>

#include <QString>
#include <memory>

namespace korva::test {

// A small plant for the station's tests: an operator with a password and label rights for deboning and
// carcass-rail lines, two lines of company 1 (deboning "Desossa A" with an active order, rail "Tendal B"
// without one), production parameters, box numbering, and the workstation ESTACAO01 with one network
// scale.
class AmbienteEstacao {
public:
    static constexpr const char* kEstacao = "ESTACAO01";
    static constexpr const char* kSenha = "segredo";

    AmbienteEstacao();
    ~AmbienteEstacao();

    TestDatabase& db() { return *m_db; }
    void exec(const QString& sql, const QVariantMap& params = {}) { m_db->exec(sql, params); }
    // The operator (a database user of its own: server roles belong to the whole cluster).
    const QString& operador() const { return m_operador; }
    // The last thing shown to the operator, sounds left out.
    static platform::UiSeam::Shown ultimaMensagem(const platform::UiSeam::Script& script);
    // Points the workstation's scale at a TCP port (a listening test server).
    void balancaEmPorta(int idItem, quint16 porta);

private:
    std::unique_ptr<TestDatabase> m_db;
    QString m_operador;
};

} // namespace korva::test
