#pragma once

#include "ImpressoraTeste.h"
#include "TestDatabase.h"
#include "labels/Etiqueta.h"

#include <widgets/UiSeam.h>

#include <QTemporaryDir>
#include <memory>

// One line (10, factory code 7) of company 1 with an order (50) and its item (60) of product 1010, lot 7,
// two ZPL template layouts (1 main, printing the box number and the net weight; 2 secondary, the box
// number), and the workstation's port LPT1 mapped to the test's own TCP printer. Messages to the operator
// are recorded, not shown.
class CenarioGerador {
public:
    CenarioGerador();
    ~CenarioGerador();

    korva::test::TestDatabase& banco() { return *m_db; }
    ImpressoraTeste& impressora() { return *m_impressora; }
    QString pasta() const { return m_tmp.path(); }

    // A new box of one label, as the station asks for it after a weighing.
    TEtiqueta etiqueta() const;
    // Maps LPT1 to another target (for example a port nobody listens on).
    void mapearLpt1(const QString& destino);

    // Runs a request to its end; false when it did not end in time.
    static bool executar(const TEtiqueta& etiqueta, TEtiqueta* final = nullptr);

    // Operator messages shown so far: text, font size and whether the error sound followed.
    struct Mensagem {
        QString texto;
        int tamanho = 0;
        bool som = false;
    };
    QList<Mensagem> mensagens() const;

    int caixas() const;
    // Undone boxes recorded with a reason that starts with `motivo`.
    int desfeitas(const QString& motivo) const;
    // Makes a statement on `tabela` (korva_pcp) fail with "falha de teste": "BEFORE INSERT", "BEFORE
    // UPDATE", or "COMMIT" for a box transaction whose commit fails after its rows were written.
    void falharEm(const QString& tabela, const QString& momento);
    // Whether the database records undone boxes (the box row's delete trigger).
    bool registraEstornos() const;

private:
    std::unique_ptr<korva::test::TestDatabase> m_db;
    std::unique_ptr<ImpressoraTeste> m_impressora;
    QTemporaryDir m_tmp;
    korva::platform::UiSeam::Script m_script;
    std::unique_ptr<korva::platform::UiSeam::ScriptGuard> m_guarda;
    QList<int> m_tamanhos;
};
