#include "CenarioOperador.h"
#include "TestRegistry.h"

#include "devices/U_BalancaEstacao.h"
#include "labels/Pesos.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "station/GradeBlocos.h"
#include "station/Lampada.h"
#include "station/U_ControleParadaProducao.h"
#include "station/U_ImpressaoEtiquetas.h"

#include <db/Query.h>
#include <serial/SerialConnection.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace korva;
using korva::test::CenarioOperador;

namespace {

// The operator's stop (F12) once the first box is labelled: the body runs on the stop screen, shown as
// the operator sees it.
bool paraComF12(CenarioOperador& c, TF_ImpressaoEtiquetas& f,
                const std::function<void(TF_ControleParadaProducao&)>& corpo) {
    bool mostrada = false;
    c.script().onModal = [&](QDialog& d) {
        auto* p = qobject_cast<TF_ControleParadaProducao*>(&d);
        if (!p)
            return;
        mostrada = true;
        p->show();
        if (!QTest::qWaitForWindowExposed(p))
            qWarning("the stop screen was not shown");
        corpo(*p);
        if (p->isVisible())
            p->hide();
    };
    QTest::keyClick(&f, Qt::Key_F12);
    c.script().onModal = {};
    return mostrada;
}

// The demo plant's first category and its first reason ("Manutenção", "Quebra da seladora a vácuo").
void motivoDaParada(TF_ControleParadaProducao& p) {
    QTest::mouseClick(p.grdCategoria->bloco(1), Qt::LeftButton);
    QTest::mouseClick(p.grdMotivo->bloco(1), Qt::LeftButton);
}

int paradasAbertas(CenarioOperador& c) {
    return c.db()
        .scalar("SELECT COUNT(*) FROM korva_pcp.controle_parada_producao WHERE data_hora_final IS NULL")
        .toInt();
}

} // namespace

// Production stops as the operator meets them on a weighing station with automatic weighing: a stopped
// station makes no box whatever the scale weighs, and a logoff from the stop lets the label under way end
// before the station goes.
class TestCenarioParadas : public QObject {
    Q_OBJECT

private slots:
    // A load settles on the scale while the stop screen is up: no label, no box. After the stop, the
    // next load is labelled as usual.
    void stoppedStationMakesNoBox() {
        CenarioOperador c(QStringLiteral("GENERICA"), CenarioOperador::Canal::Tcp);
        c.ligaBalanca(
            QStringLiteral("zero 3; hold; box 18.25; hold; stable 19.40 40; zero 5; hold; box 20.20; hold"));
        QVERIFY2(!c.balanca().onde.isEmpty(), "the scale simulator did not start");
        double tara = -1;
        c.opera([&](TF_ImpressaoEtiquetas& f) {
            tara = LePeso(f.lblTara->text());
            c.balanca().liberar();
            QVERIFY2(c.impressora().aguardarTrabalhos(1, 20000), qPrintable(c.mensagens().join(u'|')));
            QTRY_COMPARE_WITH_TIMEOUT(LePeso(f.lblPesoBruto->text()), 0.0, 20000);
            const bool mostrada = paraComF12(c, f, [&](TF_ControleParadaProducao& p) {
                QVERIFY(f.ParadaEmAndamento());
                QCOMPARE(paradasAbertas(c), 1);
                c.balanca().liberar();
                QTRY_COMPARE_WITH_TIMEOUT(LePeso(f.lblPesoBruto->text()), 19.40, 20000);
                QTRY_COMPARE_WITH_TIMEOUT(LePeso(f.lblPesoBruto->text()), 0.0, 20000);
                QTest::qWait(200);
                QCOMPARE(c.impressora().trabalhos().size(), 1);
                QCOMPARE(c.caixas(), 1);
                motivoDaParada(p);
                QTest::mouseClick(p.btnVoltar, Qt::LeftButton);
                QVERIFY(!p.isVisible());
            });
            QVERIFY(mostrada);
            QCOMPARE(paradasAbertas(c), 0);
            c.balanca().liberar();
            QVERIFY2(c.impressora().aguardarTrabalhos(2, 20000), qPrintable(c.mensagens().join(u'|')));
            QTest::qWait(300);
        });
        // The stop screen was all the operator saw.
        QCOMPARE(c.mensagens(), QStringList{QStringLiteral("F_ControleParadaProducao: ")});
        QCOMPARE(c.pesosGravados(),
                 (QList<double>{arredondarPeso(18.25 - tara), arredondarPeso(20.20 - tara)}));
    }

    // The operator logs off from the stop screen while the label of the last load is still under way:
    // the station waits for that request to end, closes the scale, and only then ends the application;
    // the stop stays open for the next start.
    void logoffLetsTheLabelUnderWayEnd() {
        CenarioOperador c(QStringLiteral("GENERICA"), CenarioOperador::Canal::Tcp);
        c.ligaBalanca(QStringLiteral("zero 3; hold; box 18.25; hold; box 19.40; hold"));
        QVERIFY2(!c.balanca().onde.isEmpty(), "the scale simulator did not start");
        c.opera([&](TF_ImpressaoEtiquetas& f) {
            c.balanca().liberar();
            QVERIFY2(c.impressora().aguardarTrabalhos(1, 20000), qPrintable(c.mensagens().join(u'|')));
            QTRY_VERIFY_WITH_TIMEOUT(!f.GeradorEmAndamento(), 20000);
            // The next request stays on for a while after its label (the confirmation panel's time).
            TGeraEtiquetaTesteira::definirPausaConfirmacao(1500);
            c.balanca().liberar();
            QVERIFY2(c.impressora().aguardarTrabalhos(2, 20000), qPrintable(c.mensagens().join(u'|')));
            QVERIFY(f.GeradorEmAndamento());
            const bool mostrada = paraComF12(c, f, [&](TF_ControleParadaProducao& p) {
                c.script().answers << QMessageBox::Yes;
                QTest::mouseClick(p.btnLogoff, Qt::LeftButton);
                // Back from the logoff: the request had ended and the scale was closed when the
                // application was told to end.
                QCOMPARE(c.script().shown.last().kind, QStringLiteral("quit"));
                QVERIFY(!f.GeradorEmAndamento());
                QVERIFY(f.balanca->FListaDeBalanca().isEmpty());
                QCOMPARE(c.caixas(), 2);
            });
            QVERIFY(mostrada);
            TGeraEtiquetaTesteira::definirPausaConfirmacao(0);
        });
        QCOMPARE(paradasAbertas(c), 1);
    }
};

KORVA_TEST_CLASS(TestCenarioParadas);
#include "test_CenarioParadas.moc"
