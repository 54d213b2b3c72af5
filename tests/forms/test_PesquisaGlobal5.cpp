#include "FormsTestSupport.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "forms/base/C_PesquisaGlobal5.h"

#include <db/CachedDataSet.h>
#include <db/Errors.h>
#include <hostdb/Installer.h>
#include <widgets/DBGrid.h>
#include <widgets/LineEdit.h>

#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace korva;
using namespace korva::test;
using korva::platform::UiSeam;

// The shared lookup dialog, driven as an operator would: type, choose column, operator and case, search.
class TestPesquisaGlobal5 : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<UiSeam::Script> m_script;
    std::unique_ptr<UiSeam::ScriptGuard> m_guard;

    const QString m_select = QStringLiteral("SELECT codigo, descricao FROM korva.teste_produto");

    TF_PesquisaGlobal5& dialogo() { return *F_PesquisaGlobal5; }
    template <typename T> T* filho(const char* nome) { return dialogo().findChild<T*>(QLatin1String(nome)); }

    // Types a value and searches with Enter in the search field.
    void pesquisa(const QString& valor, const QString& campo, const QString& operador,
                  const char* caso = "RadioMaiuscula") {
        filho<QComboBox>("ComboBox1")->setCurrentText(campo);
        filho<QComboBox>("ComboBox2")->setCurrentText(operador);
        QTest::mouseClick(filho<QRadioButton>(caso), Qt::LeftButton);
        auto* palavra = filho<platform::LineEdit>("Word_Search");
        QVERIFY(foca(palavra));
        palavra->clear();
        QTest::keyClicks(palavra, valor);
        QTest::keyClick(palavra, Qt::Key_Return);
    }
    QStringList descricoes() {
        platform::CachedDataSet* q = dialogo().Query;
        QStringList d;
        for (int r = 0; r < q->recordCount(); ++r)
            d << q->valueAt(r, q->fieldIndex(QStringLiteral("descricao"))).toString();
        return d;
    }
    int linhasQueComecam(const QString& texto) {
        int n = 0;
        for (const QString& l : dialogo().Query->sql())
            n += l.startsWith(texto) ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase() { createSharedLookupDialogs(); }
    void cleanupTestCase() {
        freeSharedLookupDialogs();
        QVERIFY(!F_PesquisaGlobal5 && !F_PesquisaGlobal && !F_PesquisaGlobal2 && !F_PesquisaGlobal5Report);
    }
    void init() {
        m_db = std::make_unique<TestDatabase>();
        platform::hostdb::runScript(m_db->db(),
                                    QStringLiteral("CREATE TABLE korva.teste_produto (codigo INTEGER NOT "
                                                   "NULL PRIMARY KEY, descricao VARCHAR(40));"));
        m_db->exec(QStringLiteral(
            "INSERT INTO korva.teste_produto (codigo, descricao) VALUES (1, 'Picanha'), (2, 'Alcatra'), "
            "(3, 'Costela d''Agulha'), (4, 'PICANHA Fatiada'), (5, 'picanha moida'), (6, 'Cupim')"));
        m_script = std::make_unique<UiSeam::Script>();
        m_guard = std::make_unique<UiSeam::ScriptGuard>(*m_script);
    }
    void cleanup() {
        m_guard.reset();
        m_script.reset();
        m_db.reset();
    }

    void singleRowIsPickedAtOnce() {
        aoAbrirModal(*m_script, [&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Pesquisa "));
            QVERIFY(filho<platform::LineEdit>("Word_Search")->hasFocus());
            filho<platform::LineEdit>("Word_Search")->clear();
            QVERIFY(!dialogo().B_Localiza->isEnabled()); // nothing to search for yet
            pesquisa(QStringLiteral("alc"), QStringLiteral("descricao"), QStringLiteral("Iniciado"));
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(dialogo().Open(m_select, 1, {}, TF_PesquisaGlobal5::Estilo::WordSearch, 1, 2).toInt(), 2);
    }

    // Enter with nothing typed searches too: the previous search goes, every row is back, the grid
    // takes the focus.
    void enterInAnEmptySearchBringsEveryRowBack() {
        aoAbrirModal(*m_script, [&](QDialog& d) {
            pesquisa(QStringLiteral("picanha"), QStringLiteral("descricao"), QStringLiteral("Contendo"));
            QCOMPARE(descricoes().size(), 3);
            pesquisa(QString(), QStringLiteral("descricao"), QStringLiteral("Contendo"));
            QCOMPARE(descricoes().size(), 6);
            QCOMPARE(linhasQueComecam(QStringLiteral("WHERE ")), 0);
            QVERIFY(QTest::qWaitFor([&] { return dialogo().DBGrid1->hasFocus(); }, 2000));
            QVERIFY(d.isVisible());
            QTest::keyClick(&d, Qt::Key_Escape);
            m_script->answers << QDialog::Rejected;
        });
        QVERIFY(dialogo().Open(m_select, 1).isNull());
    }

    void cancelGivesNull() {
        aoAbrirModal(*m_script, [&](QDialog& d) {
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
            m_script->answers << QDialog::Rejected;
        });
        QVERIFY(dialogo().Open(m_select, 1).isNull());
    }

    void secondSearchReplacesTheFirstAndKeepsTheSort() {
        aoAbrirModal(*m_script, [&](QDialog& d) {
            QHeaderView* titulos = dialogo().DBGrid1->horizontalHeader();
            QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                              QPoint(titulos->sectionViewportPosition(1) + titulos->sectionSize(1) / 2,
                                     titulos->height() / 2));
            pesquisa(QStringLiteral("picanha"), QStringLiteral("descricao"), QStringLiteral("Contendo"));
            QCOMPARE(descricoes(), (QStringList{"PICANHA Fatiada", "Picanha", "picanha moida"}));
            pesquisa(QStringLiteral("c"), QStringLiteral("descricao"), QStringLiteral("Iniciado"));
            QCOMPARE(descricoes(), (QStringList{"Costela d'Agulha", "Cupim"}));
            QCOMPARE(linhasQueComecam(QStringLiteral("WHERE ")), 1);
            QCOMPARE(linhasQueComecam(QStringLiteral("ORDER BY \"descricao\"")), 1);
            QVERIFY(d.isVisible());
            // Enter on the grid picks the current row.
            QVERIFY(foca(dialogo().DBGrid1));
            QTest::keyClick(dialogo().DBGrid1, Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(dialogo().Open(m_select, 2).toString(), QStringLiteral("Costela d'Agulha"));
    }

    void apostropheIsSearchedLiterally() {
        aoAbrirModal(*m_script, [&](QDialog& d) {
            pesquisa(QStringLiteral("d'ag"), QStringLiteral("descricao"), QStringLiteral("Contendo"));
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(dialogo().Open(m_select, 1).toInt(), 3);
    }

    void letterCaseModes_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("upper finds any case")
            << "RadioMaiuscula"
            << "picanha" << QStringList{"Picanha", "PICANHA Fatiada", "picanha moida"};
        QTest::newRow("lower finds any case")
            << "RadioMinuscula"
            << "PICANHA" << QStringList{"Picanha", "PICANHA Fatiada", "picanha moida"};
        QTest::newRow("identical only as typed") << "RadioIdentico"
                                                 << "PICANHA" << QStringList{"PICANHA Fatiada"};
        QTest::newRow("no match") << "RadioIdentico"
                                  << "Maminha" << QStringList{};
    }
    void letterCaseModes() {
        QFETCH(QString, caso);
        QFETCH(QString, valor);
        QFETCH(QStringList, esperadas);
        QStringList achadas;
        aoAbrirModal(*m_script, [&](QDialog& d) {
            pesquisa(valor, QStringLiteral("descricao"), QStringLiteral("Contendo"), qPrintable(caso));
            if (d.isVisible()) {
                achadas = descricoes();
                QTest::keyClick(&d, Qt::Key_Escape);
                m_script->answers << QDialog::Rejected;
            }
        });
        const QVariant escolhida = dialogo().Open(m_select, 2, QStringLiteral("codigo"));
        if (esperadas.size() == 1)
            QCOMPARE(escolhida.toString(), esperadas.first());
        else
            QCOMPARE(achadas, esperadas);
    }

    void rowidIsNeitherShownNorOffered() {
        aoAbrirModal(*m_script, [&](QDialog& d) {
            platform::DBGrid* grade = dialogo().DBGrid1;
            QCOMPARE(grade->fieldAt(0).toUpper(), QStringLiteral("ROWID"));
            QVERIFY(grade->isColumnHidden(0));
            QVERIFY(!grade->isColumnHidden(1));
            auto* campos = filho<QComboBox>("ComboBox1");
            QCOMPARE(campos->count(), 2);
            QCOMPARE(campos->itemText(0).toLower(), QStringLiteral("descricao"));
            QCOMPARE(campos->currentText().toLower(),
                     QStringLiteral("descricao")); // column 2 counted with ROWID
            QCOMPARE(filho<QComboBox>("ComboBox2")->currentText(), QStringLiteral("Contendo"));
            pesquisa(QStringLiteral("cupim"), campos->currentText(), QStringLiteral("Contendo"));
            QVERIFY(!d.isVisible());
        });
        const QVariant chave = dialogo().Open(
            QStringLiteral("SELECT codigo AS rowid, descricao, codigo AS cod FROM korva.teste_produto"), 1,
            {}, TF_PesquisaGlobal5::Estilo::WordSearch, 3, 2);
        QCOMPARE(chave.toInt(), 6);
    }

    void gridStyleHidesTheSearch() {
        aoAbrirModal(*m_script, [&](QDialog& d) {
            QVERIFY(dialogo().Panel_Pesquisa->isHidden());
            QVERIFY(dialogo().B_Localiza->isHidden());
            QVERIFY(!dialogo().Localizar1->isEnabled());
            QVERIFY(dialogo().DBGrid1->hasFocus());
            const QPoint celula =
                dialogo().DBGrid1->visualRect(dialogo().DBGrid1->model()->index(5, 1)).center();
            QTest::mouseClick(dialogo().DBGrid1->viewport(), Qt::LeftButton, {}, celula);
            QCOMPARE(dialogo().Query->currentRow(), 5);
            QTest::mouseDClick(dialogo().DBGrid1->viewport(), Qt::LeftButton, {}, celula);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(
            dialogo().Open(m_select, 1, QStringLiteral("codigo"), TF_PesquisaGlobal5::Estilo::Grade).toInt(),
            6);
    }

    void invalidSelectFailsToTheCaller() {
        m_script->onModal = [](QDialog&) { QFAIL("the dialog opened on an invalid select"); };
        QVERIFY_THROWS_EXCEPTION(platform::DbError,
                                 dialogo().Open(QStringLiteral("SELECT nada FROM korva.nao_existe"), 1));
    }
};

KORVA_TEST_CLASS(TestPesquisaGlobal5);
#include "test_PesquisaGlobal5.moc"
