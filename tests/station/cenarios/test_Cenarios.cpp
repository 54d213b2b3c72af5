#include "CenarioOperador.h"
#include "TestRegistry.h"

#include "devices/U_BalancaEstacao.h"
#include "station/GradeLoteAbate.h"
#include "station/Lampada.h"
#include "station/U_ImpressaoEtiquetas.h"
#include <QCheckBox>
#include <serial/SerialConnection.h>
#include <widgets/LineEdit.h>

#include "labels/Pesos.h"
#include "module/LanguageDispatcher.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

// The operator puts the next load on the scale once the last label came out and the screen shows the
// scale empty again (the station has finished the last box and cleared the scale's buffer by then).
bool aguardaBalancaVazia(CenarioOperador& c, TF_ImpressaoEtiquetas& f, int etiquetas) {
    return c.impressora().aguardarTrabalhos(etiquetas, 20000) &&
           QTest::qWaitFor([&f] { return LePeso(f.lblPesoBruto->text()) == 0; }, 20000);
}

// Whether the scale's notice covered the weights at a moment the station offered a weight for confirmation.
class VigiaAviso : public QObject {
public:
    explicit VigiaAviso(TF_ImpressaoEtiquetas& f) : m_f(f) { f.BitBtn3->installEventFilter(this); }
    bool cobriu = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::EnabledChange && static_cast<QWidget*>(objeto)->isEnabled()) {
            const auto* aviso = m_f.findChild<QLabel*>(QStringLiteral("lblSituacaoBalanca"));
            cobriu = cobriu || (aviso && aviso->isVisible());
        }
        return false;
    }

private:
    TF_ImpressaoEtiquetas& m_f;
};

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
                QVERIFY2(aguardaBalancaVazia(c, f, i), qPrintable(QStringLiteral("load %1: %2 labels; %3")
                                                                      .arg(i)
                                                                      .arg(c.impressora().trabalhos().size())
                                                                      .arg(c.mensagens().join(u'|'))));
            }
            // The empty scale after the last load makes nothing more.
            QTest::qWait(400);
        });
        QVERIFY2(c.mensagens().isEmpty(), qPrintable(c.mensagens().join(u'|')));
        QVERIFY(t > 0);
        QCOMPARE(c.pesosImpressos(), liquidos(cargas, t));
        QCOMPARE(c.pesosGravados(), liquidos(cargas, t));
    }

    // The demo's scale (tools/demo.sh): the same three boxes over and over, one after another without a
    // pause, each followed by the empty scale. Automatic weighing labels every load, round after round.
    void roteiroDaDemonstracao() {
        CenarioOperador c(QStringLiteral("GENERICA"), Canal::Pty);
        c.ligaBalanca(QStringLiteral("zero 4; box 18.42; box 21.07; box 19.855"), 100);
        QVERIFY2(!c.balanca().onde.isEmpty(), "the scale simulator did not start");
        double t = -1;
        c.opera([&](TF_ImpressaoEtiquetas& f) {
            t = tara(f);
            QVERIFY2(c.impressora().aguardarTrabalhos(7, 60000), qPrintable(c.mensagens().join(u'|')));
        });
        QVERIFY2(c.mensagens().isEmpty(), qPrintable(c.mensagens().join(u'|')));
        // The scale may have been in the middle of any box when the operator was ready.
        const QList<double> ciclo = liquidos({18.42, 21.07, 19.855}, t);
        const QList<double> impressos = c.pesosImpressos().mid(0, 7);
        QCOMPARE(impressos.size(), 7);
        const qsizetype inicio = ciclo.indexOf(impressos.first());
        QVERIFY(inicio >= 0);
        for (qsizetype i = 0; i < impressos.size(); ++i)
            QCOMPARE(impressos.at(i), ciclo.at((inicio + i) % ciclo.size()));
    }

    // A load lighter than the product's limit, labelled once, then swinging for a long while and settling
    // again on the scale: no second label, and the scale is never taken for lost. Once the scale is
    // emptied, the next load is labelled.
    void cargaLeveOscilandoUmaEtiqueta_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<Canal>("canal");
        for (qsizetype i = 0; i < kModelos.size(); ++i) {
            const Canal canal = i % 2 == 0 ? Canal::Pty : Canal::Tcp;
            QTest::addRow("%s %s", qPrintable(kModelos.at(i).toLower()), qPrintable(nomeCanal(canal)))
                << kModelos.at(i) << canal;
        }
    }
    void cargaLeveOscilandoUmaEtiqueta() {
        QFETCH(QString, modelo);
        QFETCH(Canal, canal);
        const double leve = 12.35;
        const double seguinte = 19.45;
        QVERIFY(leve < CenarioOperador::kLimite);
        CenarioOperador c(modelo, canal);
        // The second swing lasts 3 s, longer than the silence that loses a scale: the swinging readings
        // keep the scale alive.
        c.ligaBalanca(
            QStringLiteral("zero 3; hold; osc %1 0.05 3; stable %1 5; osc %1 0.08 150; stable %1 3; "
                           "unstable 12.30 2; stable %1 4; zero 3; hold; box %2; hold")
                .arg(numero(leve), numero(seguinte)));
        QVERIFY2(!c.balanca().onde.isEmpty(), "the scale simulator did not start");
        double t = -1;
        bool perdida = false;
        c.opera([&](TF_ImpressaoEtiquetas& f) {
            t = tara(f);
            QTimer vigia;
            connect(&vigia, &QTimer::timeout, [&] {
                const auto* aviso = f.findChild<QLabel*>(QStringLiteral("lblSituacaoBalanca"));
                perdida = perdida || !f.StatusBalanca->ligada() || (aviso && aviso->isVisible());
            });
            vigia.start(20);
            c.balanca().liberar();
            // The light load swings and settles; then the scale is emptied and the next box put on it.
            QVERIFY2(aguardaBalancaVazia(c, f, 1), qPrintable(c.mensagens().join(u'|')));
            c.balanca().liberar();
            QVERIFY2(c.impressora().aguardarTrabalhos(2, 20000), qPrintable(c.mensagens().join(u'|')));
            QTest::qWait(400);
        });
        QVERIFY(!perdida);
        QVERIFY2(c.mensagens().isEmpty(), qPrintable(c.mensagens().join(u'|')));
        QCOMPARE(c.pesosImpressos(), liquidos({leve, seguinte}, t));
        QCOMPARE(c.pesosGravados(), liquidos({leve, seguinte}, t));
    }

    // The scale goes away with a load swinging on it: the simulator stops (a cable pulled: silence, no
    // error) or ends (the port or the connection drops). The station makes no box, its lamps go dark, its
    // weights grey, F5 confirms nothing, and it says it calls the scale again. When the scale is back the
    // station says so, in the session's language, and weighing resumes: the load and the next one are
    // labelled.
    void balancaParadaNoMeioDaCarga_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<Canal>("canal");
        QTest::addColumn<bool>("termina"); // the simulator ends and a new one starts at the same place
        QTest::addColumn<int>("idioma");   // of the session: 1 Portuguese, 2 Spanish
        QTest::addColumn<QString>("perdida");
        QTest::addColumn<QString>("devolta");
        const QString perdida = QStringLiteral("Balança sem comunicação. Reconectando...");
        const QString devolta = QStringLiteral("Balança reconectada.");
        QTest::newRow("generica pty para") << "GENERICA" << Canal::Pty << false << 1 << perdida << devolta;
        QTest::newRow("generica tcp termina") << "GENERICA" << Canal::Tcp << true << 1 << perdida << devolta;
        QTest::newRow("toledo tcp para") << "TOLEDO" << Canal::Tcp << false << 1 << perdida << devolta;
        QTest::newRow("lider pty termina") << "LIDER" << Canal::Pty << true << 1 << perdida << devolta;
        QTest::newRow("libratek tcp termina") << "LIBRATEK" << Canal::Tcp << true << 1 << perdida << devolta;
        QTest::newRow("digitron pty para") << "DIGITRON" << Canal::Pty << false << 1 << perdida << devolta;
        QTest::newRow("generica pty termina, sessao em espanhol")
            << "GENERICA" << Canal::Pty << true << 2
            << QStringLiteral("Balanza sin comunicación. Reconectando...")
            << QStringLiteral("Balanza reconectada.");
    }
    void balancaParadaNoMeioDaCarga() {
        QFETCH(QString, modelo);
        QFETCH(Canal, canal);
        QFETCH(bool, termina);
        QFETCH(int, idioma);
        QFETCH(QString, perdida);
        QFETCH(QString, devolta);
        TLanguageDispatcher sessao;
        sessao.setActiveLanguage(idioma);
        const QString resto = QStringLiteral("stable 20.85 5; zero 3; hold; box 19.45; hold");
        CenarioOperador c(modelo, canal);
        c.ligaBalanca(QStringLiteral("zero 3; hold; osc 20.85 0.05 3; unstable 20.80 2; hold; ") + resto);
        QVERIFY2(!c.balanca().onde.isEmpty(), "the scale simulator did not start");
        double t = -1;
        c.opera([&](TF_ImpressaoEtiquetas& f) {
            t = tara(f);
            auto* aviso = f.findChild<QLabel*>(QStringLiteral("lblSituacaoBalanca"));
            c.balanca().liberar();
            QTRY_COMPARE_WITH_TIMEOUT(LePeso(f.lblPesoBruto->text()), 20.8, 10000);

            if (termina)
                c.desligaBalanca();
            else
                c.balanca().pausar();
            QTRY_VERIFY_WITH_TIMEOUT(!f.StatusBalanca->ligada(), 10000);
            aviso = f.findChild<QLabel*>(QStringLiteral("lblSituacaoBalanca"));
            QVERIFY(aviso && aviso->isVisible());
            QCOMPARE(aviso->text(), perdida);
            QVERIFY(f.lblPesoBruto->property("pesoPerdido").toBool());
            QVERIFY(!f.LedConfirma->ligada());
            QVERIFY(!f.BitBtn3->isEnabled());
            QTest::keyClick(&f, Qt::Key_F5);
            QTest::qWait(300);
            QCOMPARE(c.impressora().trabalhos().size(), 0);
            QCOMPARE(c.caixas(), 0);

            if (termina)
                c.ligaBalanca(QStringLiteral("zero 3; hold; ") + resto);
            else
                c.balanca().continuar();
            QTRY_VERIFY_WITH_TIMEOUT(f.StatusBalanca->ligada(), 15000);
            QCOMPARE(aviso->text(), devolta);
            QVERIFY(!f.lblPesoBruto->property("pesoPerdido").toBool());
            // The notice gives way to the weight the station offers for confirmation.
            const VigiaAviso vigia(f);
            c.balanca().liberar();
            QVERIFY2(aguardaBalancaVazia(c, f, 1), qPrintable(c.mensagens().join(u'|')));
            QVERIFY(!vigia.cobriu);
            c.balanca().liberar();
            QVERIFY2(c.impressora().aguardarTrabalhos(2, 20000), qPrintable(c.mensagens().join(u'|')));
        });
        QVERIFY2(c.mensagens().isEmpty(), qPrintable(c.mensagens().join(u'|')));
        QCOMPARE(c.pesosImpressos(), liquidos({20.85, 19.45}, t));
        QCOMPARE(c.pesosGravados(), liquidos({20.85, 19.45}, t));
    }

    // On the carcass rail (line 3) the operator types the box's slaughter lots (F3, the lot, Enter, its
    // pieces, Enter, F5) and presses F5 again at once, on the empty scale: nothing is confirmed. The empty
    // trolley and hook on the scale weigh exactly the tare: F5 on its net of 0 kg is refused with a message
    // and records nothing. The quarter hung next is labelled with its net weight.
    void trilhoSemPesoNaoEtiqueta_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<Canal>("canal");
        QTest::newRow("generica pty") << "GENERICA" << Canal::Pty;
        QTest::newRow("toledo tcp") << "TOLEDO" << Canal::Tcp;
    }
    void trilhoSemPesoNaoEtiqueta() {
        QFETCH(QString, modelo);
        QFETCH(Canal, canal);
        const double gancho = 2.5; // the trolley's and the hook's tare of the demo plant
        const double quarto = 72.4;
        CenarioOperador c(modelo, canal);
        c.ligaBalanca(QStringLiteral("zero 3; hold; stable %1 3; hold; osc %2 0.05 3; stable %2 3; hold")
                          .arg(numero(gancho), numero(quarto)));
        QVERIFY2(!c.balanca().onde.isEmpty(), "the scale simulator did not start");
        const QString zerado = QStringLiteral("F_MensagemPadrao: Peso inválido!\nPeso 0(zerado)!");
        double t = -1;
        c.opera(
            [&](TF_ImpressaoEtiquetas& f) {
                t = tara(f);
                QTest::keyClick(&f, Qt::Key_F3);
                QTRY_VERIFY(f.b_confirmaLote->isEnabled() && f.grdLoteAbate->hasFocus());
                for (const char* tecla : {"1", "1"}) {
                    QTest::keyClicks(f.grdLoteAbate, QLatin1String(tecla));
                    QTest::keyClick(f.grdLoteAbate, Qt::Key_Return);
                }
                QTest::keyClick(&f, Qt::Key_F5);
                QVERIFY(!f.b_confirmaLote->isEnabled());
                QTest::keyClick(&f, Qt::Key_F5);
                QTest::qWait(300);
                QCOMPARE(c.caixas(), 0);
                QVERIFY2(c.mensagens().isEmpty(), qPrintable(c.mensagens().join(u'|')));

                c.balanca().liberar();
                QTRY_VERIFY_WITH_TIMEOUT(f.BitBtn3->isEnabled() && LePeso(f.lblPesoBruto->text()) == gancho,
                                         10000);
                QCOMPARE(LePeso(f.lblPesoLiq->text()), 0.0);
                QTest::keyClick(&f, Qt::Key_F5);
                QTRY_COMPARE(c.mensagens(), QStringList{zerado});
                QTest::qWait(300);
                QCOMPARE(c.caixas(), 0);
                QCOMPARE(c.impressora().trabalhos().size(), 0);

                c.balanca().liberar();
                QTRY_VERIFY_WITH_TIMEOUT(f.BitBtn3->isEnabled() && LePeso(f.lblPesoBruto->text()) == quarto,
                                         10000);
                QTest::keyClick(&f, Qt::Key_F5);
                QVERIFY2(c.impressora().aguardarTrabalhos(1, 20000), qPrintable(c.mensagens().join(u'|')));
            },
            false, 3, QStringLiteral("3002"));
        QCOMPARE(t, gancho);
        QCOMPARE(c.mensagens(), QStringList{zerado});
        QCOMPARE(c.pesosGravados(), liquidos({quarto}, t));
        QCOMPARE(c.pesosImpressos(), liquidos({quarto}, t));
    }

    // A polled scale speaks only when F5 asks it. An answer the station refuses (the scale empty) makes
    // no box; after the confirmation panel's time the station waits for the next weighing again, and the
    // next F5 records the box with the scale's answer.
    void balancaConsultadaSeRecupera() {
        CenarioOperador c(QStringLiteral("GENERICA"), Canal::Pty, true);
        c.ligaBalanca(QStringLiteral("zero 1; stable 20.25 1; stable 19.60 1"));
        QVERIFY2(!c.balanca().onde.isEmpty(), "the scale simulator did not start");
        double t = -1;
        c.opera(
            [&](TF_ImpressaoEtiquetas& f) {
                t = tara(f);
                const QString aguardando = QStringLiteral("Aguardando pesagem...");
                QCOMPARE(f.lblPesoBruto->text(), aguardando);
                QVERIFY(f.BitBtn3->isEnabled());
                QTest::keyClick(&f, Qt::Key_F5);
                QTRY_COMPARE_WITH_TIMEOUT(f.lblPesoBruto->text(), QStringLiteral("0.000"), 5000);
                QVERIFY(!f.BitBtn3->isEnabled());
                QVERIFY(!f.LedConfirma->ligada());
                QTRY_COMPARE_WITH_TIMEOUT(f.lblPesoBruto->text(), aguardando, 10000);
                QVERIFY(f.BitBtn3->isEnabled());
                QCOMPARE(c.impressora().trabalhos().size(), 0);

                QTest::keyClick(&f, Qt::Key_F5);
                QVERIFY2(c.impressora().aguardarTrabalhos(1, 20000), qPrintable(c.mensagens().join(u'|')));
                QTRY_COMPARE_WITH_TIMEOUT(f.lblPesoBruto->text(), aguardando, 10000);
                QVERIFY(f.BitBtn3->isEnabled());
            },
            false);
        QVERIFY2(c.mensagens().isEmpty(), qPrintable(c.mensagens().join(u'|')));
        QCOMPARE(c.pesosImpressos(), liquidos({20.25}, t));
        QCOMPARE(c.pesosGravados(), liquidos({20.25}, t));
    }
};

KORVA_TEST_CLASS(TestCenarios);
#include "test_Cenarios.moc"
