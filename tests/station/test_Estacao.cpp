/*
 * Tests the station's main form: what it shows after start-up, the start-up checks that refuse or
 * only warn, its function keys, the change of production line, how weight figures fit the screen,
 * the scale selector's wiring and the decimal point of weights. init gives each test a new
 * AmbienteEstacao and a local TCP server registered as scale 1, so every connection the station
 * opens to its scale is counted in m_conexoes. abre() builds and shows a logged-in station; tests
 * then drive it by keys or calls and compare the operations EstacaoTeste records and what the
 * UiSeam script saw. cleanup closes the server before the environment.
 */
#include "AmbienteEstacao.h"
#include "EstacaoTeste.h"
#include "FormsTestSupport.h"
#include "TestRegistry.h"

#include "station/FiguraPeso.h"
#include "station/Lampada.h"
#include "station/ResumoCaixas.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include "devices/U_BalancaEstacao.h"

#include <db/CachedDataSet.h>
#include <hostdb/Routines.h>
#include <serial/SerialConnection.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>

using namespace korva;
using namespace korva::platform;
using korva::test::AmbienteEstacao;
using korva::test::EstacaoTeste;

// The station main form: start-up, what it refuses, its keys and the change of line.
class TestEstacao : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;
    // Listens on localhost on a free port, which init gives to the environment as scale 1's port.
    std::unique_ptr<QTcpServer> m_balanca; // the network scale: counts the station's connections
    // Sockets accepted by the server; they are its children, so resetting m_balanca deletes them
    // and the list is cleared in init.
    QList<QTcpSocket*> m_conexoes;

    // A logged-in station on line 10 ("Desossa A"), shown.
    struct Estacao {
        TF_ImpressaoEtiquetasLogin login;
        std::unique_ptr<EstacaoTeste> form;
    };
    // conectou = 1 marks the login as done; the reversal rights query is opened for company 1
    // before the form is built, so the rights are there when the form starts.
    std::unique_ptr<Estacao> abre() {
        auto e = std::make_unique<Estacao>();
        e->login.FormShow();
        e->login.conectou = 1;
        e->login.Q_DireitosUsuarioEstorno->setParam(QStringLiteral("codigo_empresa"), 1);
        e->login.Q_DireitosUsuarioEstorno->open();
        e->form = std::make_unique<EstacaoTeste>(e->login, &e->login);
        // The login keeps a pointer back to the form it opened.
        e->login.F_ImpressaoEtiquetas = e->form.get();
        e->form->show();
        return e;
    }

private slots:
    void init() {
        m_amb = std::make_unique<AmbienteEstacao>();
        m_balanca = std::make_unique<QTcpServer>();
        // Port 0 is implied, so each test gets a free port.
        QVERIFY(m_balanca->listen(QHostAddress::LocalHost));
        m_conexoes.clear();
        // Drains every pending connection on each signal, since one signal can stand for several
        // connections.
        connect(m_balanca.get(), &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_balanca->nextPendingConnection())
                m_conexoes << s;
        });
        // Points scale 1 of the environment at this server's port.
        m_amb->balancaEmPorta(1, m_balanca->serverPort());
    }
    void cleanup() {
        // The server and its sockets go first, then the environment the station read its scales
        // from.
        m_balanca.reset();
        m_amb.reset();
    }

    void startsLockedWithTheLinesSettings() {
        m_amb->exec("INSERT INTO korva_pcp.parametro_usuario_estorno (codigo_empresa, usuario, "
                    "tipo_permissao_estorno) "
                    "VALUES (1, :op, 'U')",
                    {{"op", m_amb->operador()}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        EstacaoTeste& f = *e->form;
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // No start-up check refused the form and no message was shown.
        QVERIFY(!f.inicioRecusado());
        QVERIFY(script.shown.isEmpty());
        QCOMPARE(f.windowTitle(), QStringLiteral("Saída da Produção"));
        QCOMPARE(f.DBLookupComboBox2->currentText(), QStringLiteral("Desossa A"));
        QCOMPARE(f.Label15->text(), QStringLiteral("Desossa"));
        QCOMPARE(f.estado.Origem, QStringLiteral("P"));
        QCOMPARE(f.estado.Operacao, QStringLiteral("PR"));
        QCOMPARE(f.estado.v_especieMovimento, QStringLiteral("PRD"));
        QCOMPARE(f.estado.vEmpresaEtiqueta, QStringLiteral("001"));
        QCOMPARE(f.Label14->text(), m_amb->operador());
        QCOMPARE(f.B_Producao->text(), QStringLiteral("<F1> Pr&odução"));
        QVERIFY(f.B_Producao->isEnabled());
        // Product entry, quantity and date stay disabled until F1 opens the entry.
        QVERIFY(!f.Edit2->isEnabled());
        QVERIFY(!f.VemticSpinEdit1->isEnabled());
        QVERIFY(!f.Checkbox_Data->isEnabled());
        // Reversal "U": only the last label.
        QVERIFY(!f.B_Estorno->isEnabled());
        QVERIFY(f.b_EstornaUltimaEtiqueta->isEnabled());
        QVERIFY(f.pnlParar->isHidden());
        QVERIFY(f.pnlProcesso->isHidden());
        QVERIFY(!f.B_SaldoProducao->isHidden());
        // The gross weight shows three decimals with a point before any reading.
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("0.000"));
        // The scale answers: its lamp lights.
        QVERIFY(QTest::qWaitFor([&] { return m_conexoes.size() == 1 && f.StatusBalanca->ligada(); }, 5000));
        f.close();
    }

    // preparo breaks one setting before start-up; tipo and mensagem are the first message
    // expected, recusada whether the form refuses to start.
    void startUpRefusals_data() {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("recusada");
        // Missing the production movement species and missing the factory code are critical and
        // refuse start-up; missing scales only warns.
        QTest::newRow("sem tipo de movimento")
            << "UPDATE korva_pcp.parametros SET producao = NULL"
            << "critical"
            << "É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!"
            << true;
        QTest::newRow("sem balanças")
            << "DELETE FROM korva_pcp.parametro_balanca_item"
            << "warning"
            << "ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique." << false;
        QTest::newRow("sem código de fábrica")
            << "UPDATE korva_pcp.linha_producao SET codigo_fabrica = NULL"
            << "critical"
            << "É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!" << true;
    }
    void startUpRefusals() {
        QFETCH(QString, preparo);
        QFETCH(QString, tipo);
        QFETCH(QString, mensagem);
        QFETCH(bool, recusada);
        m_amb->exec(preparo);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        EstacaoTeste& f = *e->form;
        // The first message shown is the check that failed.
        QVERIFY(!script.shown.isEmpty());
        QCOMPARE(script.shown.first().kind, tipo);
        QCOMPARE(script.shown.first().text, mensagem);
        QCOMPARE(f.inicioRecusado(), recusada);
        // Entry stays locked whatever the outcome.
        QVERIFY(!f.Edit2->isEnabled());
        QVERIFY(!f.SpeedButton1->isEnabled());
        // A refused form closes itself within 2 s; a warned one stays open but without production,
        // since it has no scale.
        if (recusada)
            QVERIFY(QTest::qWaitFor([&] { return !f.isVisible(); }, 2000));
        else
            QVERIFY(!f.B_Producao->isEnabled()); // no scale: no production
        f.close();
    }

    // Each key appears twice: with its button enabled it must record the named operation, and
    // disabled it must record nothing.
    void keys_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificador");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QString>("operacao");
        const QList<std::tuple<const char*, int, int, const char*, const char*>> teclas = {
            {"F1", Qt::Key_F1, 0, "B_Producao", "Producao"},
            {"F5", Qt::Key_F5, 0, "BitBtn3", "Confirma"},
            {"F8", Qt::Key_F8, 0, "B_UltimaEtiqueta", "UltimaEtiqueta"},
            {"F9", Qt::Key_F9, 0, "btnLerPreEtiqueta", "PreEtiqueta"},
            {"F10", Qt::Key_F10, 0, "B_SegundaVia", "SegundaVia"},
            {"F11", Qt::Key_F11, 0, "B_Estorno", "Estorno"},
            {"Alt+F11", Qt::Key_F11, Qt::AltModifier, "b_EstornaUltimaEtiqueta", "EstornaUltima"},
            {"Alt+F9", Qt::Key_F9, Qt::AltModifier, "B_Lote", "Lote"},
            {"Alt+F6", Qt::Key_F6, Qt::AltModifier, "B_Tara", "Tara"},
            {"F12", Qt::Key_F12, 0, "b_parar", "Parar"},
        };
        for (const auto& [nome, tecla, mod, botao, operacao] : teclas) {
            QTest::addRow("%s habilitado", nome)
                << tecla << mod << QString::fromLatin1(botao) << true << QString::fromLatin1(operacao);
            QTest::addRow("%s desabilitado", nome)
                << tecla << mod << QString::fromLatin1(botao) << false << QString();
        }
    }
    void keys() {
        QFETCH(int, tecla);
        QFETCH(int, modificador);
        QFETCH(QString, botao);
        QFETCH(bool, habilitado);
        QFETCH(QString, operacao);
        // Stop control is switched on for every row before the form opens, F12's row included.
        m_amb->exec("UPDATE korva_pcp.parametros SET utiliza_controle_paradas = 1");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        EstacaoTeste& f = *e->form;
        QVERIFY(korva::test::mostra(&f));
        // The button is found by its object name, as listed in keys_data.
        auto* b = f.findChild<QAbstractButton*>(botao);
        QVERIFY(b);
        // The key must follow the button's enabled state, so each row sets it before pressing.
        b->setEnabled(habilitado);
        // Sends the key where the keyboard is, or to the form when nothing has focus.
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        QTest::keyClick(alvo, Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
        QCOMPARE(f.operacoes, habilitado ? QStringList{operacao} : QStringList());
        f.close();
    }

    // F1 opens the entry and F2 finds the product field; a product without an order locks the entry
    // again until the next F1.
    void f2FocusesTheProductOnceUnlocked() {
        // Uses the real form, not EstacaoTeste, so F1 and the product search run their own code.
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_ImpressaoEtiquetasLogin login;
        login.FormShow();
        login.conectou = 1;
        TF_ImpressaoEtiquetas f(login, &login);
        login.F_ImpressaoEtiquetas = &f;
        QVERIFY(korva::test::mostra(&f));
        QVERIFY(!f.Edit2->isEnabled());
        // F1 opens the entry and disables the production button until the entry is locked again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(f.Edit2->isEnabled());
        QVERIFY(!f.B_Producao->isEnabled());
        QVERIFY(korva::test::foca(f.CheckBox2));
        // F2 is pressed from another control and must move focus to the product field.
        QTest::keyClick(f.CheckBox2, Qt::Key_F2);
        QVERIFY(f.Edit2->hasFocus());
        QTest::keyClicks(f.Edit2, QStringLiteral("999"));
        // Product 999 has no active production order.
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                 QStringLiteral("Não existe Ordem de Produção ativa para o Produto 999!"));
        // The refusal locks entry and lot again, sets AbortaProcesso and enables F1 for the next
        // attempt, while the label field stays usable.
        QVERIFY(!f.Edit2->isEnabled());
        QVERIFY(!f.B_Lote->isEnabled());
        QVERIFY(f.edtEtiqueta->isEnabled());
        QVERIFY(f.estado.AbortaProcesso);
        QVERIFY(f.B_Producao->isEnabled());
        f.close();
    }

    void lineChangeKeepsOrRebuildsTheScales() {
        // A second company with a line of its own and the same workstation.
        m_amb->exec("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'Outra')");
        m_amb->exec("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (:op, 2)",
                    {{"op", m_amb->operador()}});
        m_amb->exec(
            "INSERT INTO korva_pcp.parametros (id_parametros, codigo_empresa, producao) VALUES (2, 2, 1)");
        m_amb->exec("INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, "
                    "tipo_processo, ativa, codigo_fabrica) VALUES (20, 2, 'Embutidos C', 'E', 1, '003')");
        m_amb->exec(
            "INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, "
            "usuario) VALUES (3, 20, :op)",
            {{"op", m_amb->operador()}});
        m_amb->exec("UPDATE korva_rh.funcionario SET imprimir_etiqueta_embutidos = 1");
        m_amb->exec("INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, "
                    "terminal_sem_porta_serial) VALUES (2, 2, :estacao, 0)",
                    {{"estacao", QString::fromLatin1(AmbienteEstacao::kEstacao)}});
        m_amb->exec(
            "INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
            "id_balanca, descricao_balanca, padrao, comunicacao, ip, ip_porta) VALUES "
            "(2, 2, 1, 'Balança C', 1, 'I', '127.0.0.1', :porta)",
            {{"porta", int(m_balanca->serverPort())}});

        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        EstacaoTeste& f = *e->form;
        QVERIFY(QTest::qWaitFor([&] { return m_conexoes.size() == 1 && f.StatusBalanca->ligada(); }, 5000));
        // QPointer turns null when its object is deleted, which tells kept scale objects from
        // rebuilt ones.
        QList<QPointer<QObject>> antes;
        for (QObject* c : f.balanca->FListaDeBalanca())
            antes << c;
        QVERIFY(!antes.isEmpty());

        // Same company: the connections stay.
        QVERIFY(e->login.Q_Linha->locate(QStringLiteral("ID_LINHA_PRODUCAO"), 11));
        QVERIFY(f.DBLookupComboBox2CloseUp());
        QCOMPARE(f.Label15->text(), QStringLiteral("Tendal"));
        QCOMPARE(f.estado.Origem, QStringLiteral("T"));
        for (const QPointer<QObject>& c : antes)
            QVERIFY(c);
        // Waits 300 ms to show that no second connection is opened.
        QTest::qWait(300);
        QCOMPARE(m_conexoes.size(), 1);

        // Another company (the host switched the session's company): the list is built anew.
        hostdb::setEmpresa(m_amb->db().db(), 2);
        e->login.FormShow();
        QVERIFY(e->login.Q_Linha->locate(QStringLiteral("ID_LINHA_PRODUCAO"), 20));
        QVERIFY(f.DBLookupComboBox2CloseUp());
        for (const QPointer<QObject>& c : antes)
            QVERIFY(!c);
        QCOMPARE(f.comboBalanca->currentText(), QStringLiteral("Balança C"));
        QCOMPARE(f.B_Producao->text(), QStringLiteral("F1-Embutidos"));
        // The rebuilt scale connects again, making a second connection.
        QVERIFY(QTest::qWaitFor([&] { return m_conexoes.size() == 2; }, 5000));
        f.close();
    }

    // The weights are never cut, up to 9999.999 kg, in every panel, at the sizes the station is made for;
    // the weight panels keep their size whatever they show.
    void weightsAreNeverCut_data() {
        // tamanho is the window size; minimo the smallest pixel size allowed for any weight figure
        // at that size.
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<int>("minimo"); // the smallest weight figure, in pixels
        QTest::newRow("1366x768") << QSize(1366, 768) << 60;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 90;
    }
    void weightsAreNeverCut() {
        QFETCH(QSize, tamanho);
        QFETCH(int, minimo);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        EstacaoTeste& f = *e->form;
        QVERIFY(korva::test::mostra(&f));
        f.resize(tamanho);
        // The resize is applied by the window system, so the comparison is retried until it holds.
        QTRY_COMPARE(f.size(), tamanho);
        QTest::qWait(100); // the layout settles
        const QList<FiguraPeso*> figuras = {static_cast<FiguraPeso*>(f.lblPesoBruto),
                                            static_cast<FiguraPeso*>(f.lblTara),
                                            static_cast<FiguraPeso*>(f.lblPesoLiq)};
        // Returns the sizes of the panels around the gross, tare and net figures, in that order.
        const auto larguras = [&] {
            QList<QSize> l;
            for (FiguraPeso* p : figuras)
                l << p->parentWidget()->size();
            return l;
        };
        const QList<QSize> antes = larguras();
        // Gross and tare share their row equally (a pixel of rounding aside); the net has the full width.
        QVERIFY(qAbs(antes.at(0).width() - antes.at(1).width()) <= 1);
        QVERIFY(antes.at(2).width() > antes.at(0).width() + antes.at(1).width());
        // A figure fits when its text, at the pixel size it chose, is no wider and no taller than
        // its contents rectangle.
        const auto cabe = [](FiguraPeso* p) {
            QFont fonte = p->font();
            fonte.setPixelSize(p->tamanhoTexto());
            const QFontMetrics m(fonte);
            return m.horizontalAdvance(p->text()) <= p->contentsRect().width() &&
                   m.height() <= p->contentsRect().height();
        };
        // The widest positive and negative weights, set as gross, tare and net at once.
        for (const QString& peso : {QStringLiteral("9999.999"), QStringLiteral("-999.999")}) {
            f.MostraPesos(peso.toDouble(), peso.toDouble(), peso.toDouble());
            QApplication::processEvents();
            // The panels must not grow or shrink with what they show.
            QCOMPARE(larguras(), antes);
            for (FiguraPeso* p : figuras) {
                QVERIFY2(cabe(p), qPrintable(p->objectName() + " " + p->text()));
                QVERIFY2(p->tamanhoTexto() >= minimo, qPrintable(QString::number(p->tamanhoTexto())));
            }
        }
        // Gross and tare are drawn at one size; the net weight larger.
        QCOMPARE(figuras.at(0)->tamanhoTexto(), figuras.at(1)->tamanhoTexto());
        QVERIFY(figuras.at(2)->tamanhoTexto() > figuras.at(0)->tamanhoTexto());
        // A polled scale's waiting text fits too, smaller.
        f.lblPesoBruto->setText(QStringLiteral("Aguardando pesagem..."));
        QApplication::processEvents();
        QCOMPARE(larguras(), antes);
        QVERIFY(cabe(figuras.at(0)));

        // The tares, the standard weight and the recent boxes.
        f.ndtPesoPadrao->setVisible(true);
        // Every tare field and the standard weight must show 9999.999 inside their line edit.
        for (QDoubleSpinBox* s :
             {f.edtTaraEmbalagem, f.edtTaraPlastica, f.edtTaraIndividual, f.edtTaraColetiva,
              f.edtTaraCarretilha, f.edtTaraGancheira, f.ndtPesoPadrao}) {
            s->setValue(9999.999);
            QApplication::processEvents();
            auto* texto = s->findChild<QLineEdit*>();
            QVERIFY(texto);
            QVERIFY2(texto->fontMetrics().horizontalAdvance(texto->text()) < texto->contentsRect().width(),
                     qPrintable(s->objectName()));
        }
        // A box added at the top of the summary goes in row 0; its columns 1 and 3 must fit with 8
        // px to spare.
        f.resumoCaixas()->adicionaNoTopo(QStringLiteral("000000001001"), 9999.999);
        QApplication::processEvents();
        for (int coluna : {1, 3}) {
            const QString texto = f.grdResumo->item(0, coluna)->text();
            QVERIFY2(f.grdResumo->fontMetrics().horizontalAdvance(texto) + 8 <=
                         f.grdResumo->columnWidth(coluna),
                     qPrintable(texto));
        }
        // When KORVA_TELA_TESTE is set, a screenshot is saved under that prefix with the width
        // added, as "-1366.png".
        if (qEnvironmentVariableIsSet("KORVA_TELA_TESTE"))
            f.grab().save(qEnvironmentVariable("KORVA_TELA_TESTE") +
                          QStringLiteral("-%1.png").arg(tamanho.width()));
        f.close();
    }

    // Choosing a scale reads its settings and opens it once: the selector has one handler.
    void scaleSelectorWiredOnce() {
        // receivers() is protected, so a subclass with no data of its own exposes the count of
        // connections to activated(int).
        struct Seletor : QComboBox {
            int escolhas() const { return receivers(SIGNAL(activated(int))); }
        };
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        // One connection to activated(int): choosing a scale runs its handler once.
        QCOMPARE(static_cast<Seletor*>(e->form->comboBalanca)->escolhas(), 1);
        e->form->close();
    }

    void weightsUseAPointWhateverTheLocale() {
        // Keeps the default locale to restore it at the end.
        const QLocale anterior;
        // Brazilian Portuguese writes decimals with a comma; the weights must keep the point.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        // Gross 1234.5 shows as "1234.500" and tare 0.25 as "0.250", with no group separator.
        e->form->MostraPesos(1234.5, 0.25, 1234.25);
        QCOMPARE(e->form->lblPesoBruto->text(), QStringLiteral("1234.500"));
        QCOMPARE(e->form->lblTara->text(), QStringLiteral("0.250"));
        // LePeso reads a point as the decimal separator under this locale.
        QCOMPARE(LePeso(QStringLiteral("12.345")), 12.345);
        QLocale::setDefault(anterior);
        e->form->close();
    }
};

KORVA_TEST_CLASS(TestEstacao);
#include "test_Estacao.moc"
