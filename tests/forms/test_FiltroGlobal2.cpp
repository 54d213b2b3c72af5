#include "CadastroTeste.h"
#include "FormsTestSupport.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "forms/base/C_FiltroGlobal2.h"

#include <db/CachedDataSet.h>
#include <widgets/DBGrid.h>

#include <QTest>

using namespace korva;
using namespace korva::test;
using korva::platform::CachedDataSet;
using korva::platform::UiSeam;

// The filter dialog of the list: criteria typed in its grid become bound conditions of the list's query.
class TestFiltroGlobal2 : public QObject {
    Q_OBJECT

    struct Criterio {
        QString conector, campo, operador, valor1, valor2;
    };

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<UiSeam::Script> m_script;
    std::unique_ptr<UiSeam::ScriptGuard> m_guard;
    std::unique_ptr<TF_CadastroLista> m_lista;

    CachedDataSet& tabela() { return *m_lista->MainTable; }
    QStringList nomes() {
        QStringList n;
        for (int r = 0; r < tabela().recordCount(); ++r)
            n << tabela().valueAt(r, tabela().fieldIndex(QStringLiteral("nome"))).toString();
        return n;
    }

    // Opens the filter of the list, replaces its criteria (through the navigator and the grid's data) and
    // presses OK; the dialog is left open when it refuses, and then cancelled.
    bool filtra(const QList<Criterio>& criterios, bool* ficouAberto = nullptr) {
        bool aberto = false;
        aoAbrirModal(*m_script, [&](QDialog& d) {
            auto* q = d.findChild<CachedDataSet*>(QStringLiteral("Q_Criterio"));
            QVERIFY(q);
            while (!q->isEmpty())
                clica(&d, "nbDelete");
            auto* grade = d.findChild<platform::DBGrid*>(QStringLiteral("DBGrid1"));
            for (const Criterio& c : criterios) {
                if (q->isEmpty()) {
                    clica(&d, "nbInsert");
                } else { // Down on the last row adds one after it
                    QVERIFY(foca(grade));
                    q->last();
                    QTest::keyClick(grade, Qt::Key_Down);
                }
                QCOMPARE(q->state(), CachedDataSet::State::Insert);
                QCOMPARE(q->currentRow(), q->recordCount() - 1);
                QCOMPARE(q->value(QStringLiteral("CONECTOR")).toString(), QStringLiteral("E"));
                QCOMPARE(q->value(QStringLiteral("OPERADOR")).toString(), QStringLiteral("IGUAL"));
                QCOMPARE(q->value(QStringLiteral("CAMPO")).toString(),
                         QStringLiteral("id")); // the first column
                if (!c.conector.isEmpty())
                    q->setValue(QStringLiteral("CONECTOR"), c.conector);
                q->setValue(QStringLiteral("CAMPO"), c.campo);
                q->setValue(QStringLiteral("OPERADOR"), c.operador);
                if (!c.valor1.isEmpty())
                    q->setValue(QStringLiteral("VALOR1"), c.valor1);
                if (!c.valor2.isEmpty())
                    q->setValue(QStringLiteral("VALOR2"), c.valor2);
                clica(&d, "nbPost");
            }
            clica(&d, "SpeedButton2");
            aberto = d.isVisible();
            if (aberto) {
                clica(&d, "SpeedButton1");
                m_script->answers << QDialog::Rejected;
            }
        });
        clica(m_lista.get(), "B_Filtro");
        if (ficouAberto)
            *ficouAberto = aberto;
        return !aberto;
    }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        criaCadastro(m_db->db());
        defineDireitos(m_db->db(), false, false, false);
        m_script = std::make_unique<UiSeam::Script>();
        m_guard = std::make_unique<UiSeam::ScriptGuard>(*m_script);
        m_lista = std::make_unique<TF_CadastroLista>();
        QVERIFY(mostra(m_lista.get()));
    }
    void cleanup() {
        m_lista.reset();
        m_guard.reset();
        m_script.reset();
        m_db.reset();
    }

    void startsWithKeepsTheListParameter() {
        QVERIFY(filtra({{{}, "nome", "INICIADO", "Pe", {}}}));
        QCOMPARE(nomes(), QStringList{QStringLiteral("Pernil")});
        QVERIFY(filtra({{{}, "nome", "INICIADO", "Pi", {}}}));
        QCOMPARE(nomes(), QStringList{QStringLiteral("Picanha")});
        QVERIFY(filtra({{{}, "nome", "INICIADO", "P", {}}}));
        QCOMPARE(nomes(), (QStringList{"Picanha", "Pernil"})); // Paleta is inactive
        QCOMPARE(tabela().param(QStringLiteral("ativo")).toInt(), 1);
        QVERIFY(tabela().text().contains(
            QStringLiteral("/* Clausula WHERE */\nWHERE \n\"nome\" LIKE :filtro_1")));
        // The criteria are kept for the next filter.
        QCOMPARE(m_lista->Q_Criterio_Filtro2->recordCount(), 1);
        QCOMPARE(m_lista->Q_Criterio_Filtro2->value(QStringLiteral("valor1")).toString(),
                 QStringLiteral("P"));
        aoAbrirModal(*m_script, [&](QDialog& d) {
            auto* q = d.findChild<CachedDataSet*>(QStringLiteral("Q_Criterio"));
            QCOMPARE(q->recordCount(), 1);
            QCOMPARE(q->value(QStringLiteral("OPERADOR")).toString(), QStringLiteral("INICIADO"));
            clica(&d, "SpeedButton1");
            m_script->answers << QDialog::Rejected;
        });
        clica(m_lista.get(), "B_Filtro");
        QCOMPARE(nomes(), (QStringList{"Picanha", "Pernil"}));
    }

    void noCriteriaRemovesTheFilter() {
        QVERIFY(filtra({{{}, "nome", "CONTENDO", "el", {}}}));
        QCOMPARE(nomes(), QStringList{QStringLiteral("Costela")});
        QVERIFY(filtra({}));
        QCOMPARE(nomes().size(), 4);
        QVERIFY(!tabela().text().contains(QStringLiteral("WHERE \n")));
        QVERIFY(tabela().isEmpty() == false);
        QCOMPARE(m_lista->Q_Criterio_Filtro2->recordCount(), 0);
    }

    void inListAndConnectors() {
        QVERIFY(filtra({{{}, "id", "DENTRO", "1, 3,4", {}}, {"OU", "nome", "IGUAL", "Picanha", {}}}));
        QCOMPARE(nomes(), (QStringList{"Alcatra", "Picanha", "Costela", "Pernil"}));
        QVERIFY(filtra({{{}, "id", "DENTRO", "1, 3,4", {}}, {"E", "valor", "MAIOR", "10", {}}}));
        QCOMPARE(nomes(), (QStringList{"Alcatra", "Pernil"}));
    }

    void betweenDates() {
        QVERIFY(filtra({{{}, "data", "ENTRE", "01/03/2024", "05/03/2024"}}));
        QCOMPARE(nomes(), (QStringList{"Alcatra", "Picanha"}));
    }

    void badDateLeavesTheListAsItWas() {
        QVERIFY(filtra({{{}, "nome", "FINALIZADO", "a", {}}}));
        const QStringList antes = nomes();
        const QString sql = tabela().text();
        bool aberto = false;
        QVERIFY(!filtra({{{}, "data", "ENTRE", "01/03/2024", "31/02/2024"}}, &aberto));
        QVERIFY(aberto);
        QCOMPARE(m_script->texts().last(), QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
        QCOMPARE(nomes(), antes);
        QCOMPARE(tabela().text(), sql);
        QCOMPARE(m_lista->Q_Criterio_Filtro2->value(QStringLiteral("operador")).toString(),
                 QStringLiteral("FINALIZADO"));
    }

    void refusedCriterionIsReported() {
        QVERIFY(!filtra({{{}, "nao_existe", "IGUAL", "1", {}}}));
        QCOMPARE(m_script->texts().last(), QStringLiteral("Erro no Critério de Seleção!"));
        QCOMPARE(nomes().size(), 4);
    }

    void operatorRulesOfTheValues() {
        aoAbrirModal(*m_script, [&](QDialog& d) {
            auto* q = d.findChild<CachedDataSet*>(QStringLiteral("Q_Criterio"));
            clica(&d, "nbInsert");
            QVERIFY(q->field(QStringLiteral("VALOR2")).readOnly);
            q->setValue(QStringLiteral("OPERADOR"), QStringLiteral("ENTRE"));
            QVERIFY(!q->field(QStringLiteral("VALOR2")).readOnly);
            q->setValue(QStringLiteral("VALOR1"), QStringLiteral("1"));
            q->setValue(QStringLiteral("VALOR2"), QStringLiteral("2"));
            q->setValue(QStringLiteral("OPERADOR"), QStringLiteral("NULO"));
            QVERIFY(q->isNull(QStringLiteral("VALOR1")));
            QVERIFY(q->isNull(QStringLiteral("VALOR2")));
            QVERIFY(q->field(QStringLiteral("VALOR1")).readOnly);
            clica(&d, "SpeedButton1");
            m_script->answers << QDialog::Rejected;
        });
        clica(m_lista.get(), "B_Filtro");
    }
};

KORVA_TEST_CLASS(TestFiltroGlobal2);
#include "test_FiltroGlobal2.moc"
