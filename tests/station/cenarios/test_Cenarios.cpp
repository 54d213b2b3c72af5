#include "CenarioOperador.h"
#include "TestRegistry.h"

#include "station/Lampada.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "devices/U_BalancaEstacao.h"
#include <widgets/LineEdit.h>
#include <serial/SerialConnection.h>
#include <QCheckBox>

#include "labels/Pesos.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace korva;
using korva::test::CenarioOperador;

Q_DECLARE_METATYPE(CenarioOperador::Canal)

namespace {

using Canal = CenarioOperador::Canal;

const QStringList kModelos{"GENERICA", "TOLEDO", "LIDER", "LIBRATEK", "DIGITRON"};

QString nomeCanal(Canal canal) {
    return canal == Canal::Pty ? QStringLiteral("pty") : QStringLiteral("tcp");
}

// The tare of product 1001 as the station shows it once the product is entered.
double tara(const TF_ImpressaoEtiquetas& f) {
    return LePeso(f.lblTara->text());
}

QList<double> liquidos(const QList<double>& brutos, double tara) {
    QList<double> pesos;
    for (const double bruto : brutos)
        pesos << arredondarPeso(bruto - tara);
    return pesos;
}

QString numero(double kg) {
    return QString::number(kg, 'f', 2);
}

} // namespace

// The station as an operator works it, on every scale model, over a pseudo-terminal and over TCP: the
// operator logs in, presses F1, types the product and Enter and ticks automatic weighing; the scale
// simulator plays the loads, each put on the scale when the previous label came out of the printer.
class TestCenarios : public QObject {
    Q_OBJECT

    static void porModeloECanal() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<Canal>("canal");
        for (const QString& modelo : kModelos)
            for (const Canal canal : {Canal::Pty, Canal::Tcp})
                QTest::addRow("%s %s", qPrintable(modelo.toLower()), qPrintable(nomeCanal(canal)))
                    << modelo << canal;
    }

private slots:
    // Ten loads with automatic weighing: ten labels at the printer and ten boxes, each with its load's net
    // weight, and nothing for the empty scale after them.
    void dezCargasDezEtiquetas_data() { porModeloECanal(); }
    void dezCargasDezEtiquetas() {
        QFETCH(QString, modelo);
        QFETCH(Canal, canal);
        const QList<double> cargas{18.25, 18.60, 19.05, 19.40, 19.85, 20.20, 20.65, 21.00, 21.45, 21.80};
        QString roteiro = QStringLiteral("zero 3; hold");
        for (const double carga : cargas)
            roteiro += QStringLiteral("; box %1; hold").arg(numero(carga));
        CenarioOperador c(modelo, canal);
        c.ligaBalanca(roteiro);
        QVERIFY2(!c.balanca().onde.isEmpty(), "the scale simulator did not start");
        double t = -1;
        c.opera([&](TF_ImpressaoEtiquetas& f) {
            t = tara(f);
            for (int i = 1; i <= cargas.size(); ++i) {
                c.balanca().liberar();
                QVERIFY2(c.impressora().aguardarTrabalhos(i, 20000),
                         qPrintable(QStringLiteral("load %1: %2 labels; %3").arg(i).arg(c.impressora().trabalhos().size()).arg(c.mensagens().join(u'|'))));
            }
            // The empty scale after the last load makes nothing more.
            QTest::qWait(400);
        });
        QVERIFY2(c.mensagens().isEmpty(), qPrintable(c.mensagens().join(u'|')));
        QVERIFY(t > 0);
        QCOMPARE(c.pesosImpressos(), liquidos(cargas, t));
        QCOMPARE(c.pesosGravados(), liquidos(cargas, t));
    }
};

KORVA_TEST_CLASS(TestCenarios);
#include "test_Cenarios.moc"
