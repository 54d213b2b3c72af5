#include "CadastroTeste.h"
#include "FormsTestSupport.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "forms/base/C_Filter5.h"
#include "forms/base/C_FiltroGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "lines/U_LinhaProducao.h"
#include "module/U_Erro.h"
#include "core/U_MensagemPadrao.h"
#include "module/U_ProcessarContabilizacaoInconsistencia.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include <db/CachedDataSet.h>

#include <QFontMetrics>
#include <QTest>
#include <QToolButton>

using namespace korva;
using namespace korva::test;
using korva::platform::UiSeam;

// How the screens look: grid columns wide enough for what they show, tool buttons with an icon over their
// caption, and a title on every window.
class TestAparencia : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<UiSeam::Script> m_script;
    std::unique_ptr<UiSeam::ScriptGuard> m_guard;

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        criaCadastro(m_db->db());
        defineDireitos(m_db->db(), false, false, false);
        m_script = std::make_unique<UiSeam::Script>();
        m_guard = std::make_unique<UiSeam::ScriptGuard>(*m_script);
    }
    void cleanup() {
        m_guard.reset();
        m_script.reset();
        m_db.reset();
    }

    // Column texts are not cut while the grid has room; a long text takes no more than its share.
    void gridColumnsFitWhatTheyShow() {
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_cadastro (id, nome, valor, ativo) VALUES "
                                  "(6, 'Frigorífico Central do Vale do Itajaí', 1, 1)"));
        TF_CadastroLista lista;
        lista.DBGrid1->addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 30);
        QVERIFY(mostra(&lista));
        platform::DBGrid& grade = *lista.DBGrid1;
        const QFontMetrics fm(grade.font());
        int total = 0;
        for (int c = 0; c < grade.columnCount(); ++c) {
            int maior = fm.horizontalAdvance(grade.columnTitle(c));
            for (int r = 0; r < grade.model()->rowCount(); ++r)
                maior = std::max(maior, fm.horizontalAdvance(grade.model()->index(r, c).data().toString()));
            QVERIFY2(grade.columnWidth(c) > maior, qPrintable(grade.columnTitle(c)));
            total += grade.columnWidth(c);
        }
        QVERIFY(total <= grade.viewport()->width());
        QVERIFY(grade.columnWidth(3) >= 30); // never narrower than the screen asked

        // Narrowing the window keeps a long text to two thirds of the grid, so the others stay in view.
        lista.resize(360, 400);
        QVERIFY(QTest::qWaitFor([&] { return grade.viewport()->width() < 360; }));
        QVERIFY(grade.columnWidth(1) <= std::max(150, grade.viewport()->width() * 2 / 3));
    }

    void toolButtonsShowAnIconOverTheirCaption() {
        TF_CadastroLista lista;
        TFilter5 dialogo;
        for (QWidget* tela : {static_cast<QWidget*>(&lista), static_cast<QWidget*>(lista.F_Detalhe),
                              static_cast<QWidget*>(&dialogo)}) {
            const QList<QToolButton*> botoes = tela->findChildren<QToolButton*>();
            int vistos = 0;
            for (QToolButton* b : botoes) {
                if (!b->objectName().startsWith(QLatin1String("B_")) &&
                    !b->objectName().startsWith(QLatin1String("SpeedButton")))
                    continue;
                ++vistos;
                QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
                QVERIFY2(!b->text().isEmpty(), qPrintable(b->objectName()));
                QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            }
            QVERIFY2(vistos > 0, qPrintable(tela->objectName()));
        }
    }

    void everyWindowHasATitle() {
        createSharedLookupDialogs();
        std::vector<std::unique_ptr<QWidget>> telas;
        telas.emplace_back(new TF_CadastroLista);
        telas.emplace_back(new TF_LinhaProducao);
        telas.emplace_back(new TF_ImpressaoEtiquetasLogin);
        telas.emplace_back(new TF_Erro);
        telas.emplace_back(new TF_MensagemPadrao);
        telas.emplace_back(new TF_FiltroGlobal2);
        telas.emplace_back(new TF_ProcessarContabilizacaoInconsistencia);
        QList<QWidget*> todas{F_PesquisaGlobal5, F_PesquisaGlobal, F_PesquisaGlobal2,
                              F_PesquisaGlobal5Report};
        for (const auto& t : telas)
            todas << t.get();
        for (QWidget* t : todas) {
            const QString titulo = t->windowTitle().trimmed();
            QVERIFY2(!titulo.isEmpty() && titulo != QLatin1String("<Inserir um Título>"),
                     qPrintable(t->objectName()));
        }
        freeSharedLookupDialogs();
    }
};

KORVA_TEST_CLASS(TestAparencia);
#include "test_Aparencia.moc"
