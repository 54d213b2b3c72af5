/*
 * Exercises the GRF graphic-package screens of the label station against a fixture database and
 * real local TCP servers acting as printers, plus a private CUPS scheduler in one case. init()
 * gives each test a fresh environment and working-folder files. It also seeds rows linking layouts
 * 1 and 2 to packages 3 and 4, and cleanup() releases all of this in reverse. Each sending test
 * writes the port map and PORT.INI first. comArquivos then opens the package screen, presses
 * "&Arquivos" and runs the test's checks inside the modal file dialog through the UI script hook.
 * Afterwards the test compares what the printer server collected with the stored files, and reads
 * the send log table through registros().
 */
#include "AmbienteEstacao.h"
#include "FormsTestSupport.h"
#include "ImpressoraTeste.h"
#include "PlantaProduto.h"
#include "PrivateCupsServer.h"
#include "TestRegistry.h"

#include "core/U_KORVA.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "module/LanguageDispatcher.h"
#include "station/GradeSelecao.h"
#include "station/U_ImpressaoEtiquetaInternaGRF.h"
#include "station/U_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include <db/Query.h>
#include <printing/PrinterSettings.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/socket.h>

using namespace korva;
using namespace korva::platform;
using korva::test::AmbienteEstacao;
using korva::test::PlantaProduto;

namespace {

// The GRF files of the fixture: package 3 "Logotipos" (LOGO.GRF), package 4 "Selos" (SIF.GRF, BOI.GRF),
// package 5 "Outros" (OUTRO.GRF). Their text carries line ends and accents that must reach the printer as
// they are.
const QString kLogo = QStringLiteral("~DGR:LOGO.GRF,00004,002,FFFF\r\n^XA^FO0,0^FDInspeção^FS^XZ\r\n");
// SIF.GRF ends in a bare line feed while the other two end in CR LF, so the byte comparisons show
// that neither ending is rewritten on the way out.
const QString kSif = QStringLiteral("~DGR:SIF.GRF,00004,002,0FF0\n");
const QString kBoi = QStringLiteral("~DGR:BOI.GRF,00004,002,C003\r\n");

// A printer that refuses one job: it drops that connection as soon as it gets it, without reading it, and
// takes every other job whole. Its window is small, so a large job can never be taken before the printer
// had its say.
class ImpressoraQueRecusa : public QObject {
public:
    // m_recusada is counted from 1 against incoming connections: with 2, the first connection is
    // kept, the second aborted and every later one kept.
    explicit ImpressoraQueRecusa(int recusada) : m_recusada(recusada) {
        // Port 0 lets the system pick a free port, which is read back into m_porta for the
        // caller's port map.
        m_servidor.listen(QHostAddress::LocalHost, 0);
        // The buffer is shrunk on the listening socket before any connection arrives, so accepted
        // connections start with the small window the class comment relies on.
        const int pequeno = 4096;
        ::setsockopt(int(m_servidor.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &pequeno, sizeof pequeno);
        m_porta = m_servidor.serverPort();
        // The loop drains every pending connection per signal, since several can queue before the
        // slot runs. Each socket is parented to this object, so it goes with it even if it never
        // disconnects.
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_servidor.nextPendingConnection()) {
                s->setParent(this);
                // Pre-increment numbers the first connection 1, so the value 0 set by aceitaTodos
                // can never match. A refused socket is aborted before any read handler is
                // attached, so none of its data is recorded.
                if (++m_conexoes == m_recusada) {
                    s->abort();
                    continue;
                }
                // One buffer per connection, shared by the two handlers below and kept alive by
                // them until the socket goes.
                auto dados = std::make_shared<QByteArray>();
                connect(s, &QTcpSocket::readyRead, this, [s, dados] { *dados += s->readAll(); });
                // A job is recorded only on disconnect, after reading whatever was still pending,
                // so trabalhos() lists whole jobs in the order their senders closed.
                connect(s, &QTcpSocket::disconnected, this, [this, s, dados] {
                    *dados += s->readAll();
                    m_trabalhos << *dados;
                    s->deleteLater();
                });
            }
        });
    }
    quint16 porta() const { return m_porta; }
    const QList<QByteArray>& trabalhos() const { return m_trabalhos; }
    // Takes every job from now on.
    void aceitaTodos() { m_recusada = 0; }

private:
    QTcpServer m_servidor;
    QList<QByteArray> m_trabalhos;
    // Number of the connection to abort; 0 means none.
    int m_recusada;
    int m_conexoes = 0;
    quint16 m_porta = 0;
};

} // namespace

// GRF graphic packages: the packages the current order's layouts need come ticked, and the files of the
// chosen packages go to the workstation's printer port byte for byte, each one sent logged and each one
// that failed left ticked for a resend.
class TestGRF : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;
    // Listening server whose port is handed to m_amb->balancaEmPorta(1, ...) in init; it is
    // released before the environment in cleanup.
    std::unique_ptr<QTcpServer> m_balanca;
    // One temporary folder serves the whole test object as the working folder of every test, so
    // files one test leaves in it are removed in init.
    QTemporaryDir m_pasta;
    QString m_pastaAnterior;

    // PORT.INI of the working folder, as "&Porta" writes it.
    void portaDaEstacao(const QString& porta) {
        // Written into the temporary folder, which init also made the current directory, so this
        // is the working-folder PORT.INI the screens read.
        QFile f(QDir(m_pasta.path()).filePath(QStringLiteral("PORT.INI")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write((QStringLiteral("[PORTA] ") + porta + QLatin1Char('\n')).toUtf8());
    }
    // The workstation's port map.
    void mapa(const QString& conteudo) {
        QFile f(QDir(m_pasta.path()).filePath(QStringLiteral("estacao.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo.toUtf8());
    }
    // Reads the GRF send log in insertion order, so index 0 is the first file sent. data_impressao
    // goes through toDateTime so it can be compared with a QDateTime.
    QList<QVariantMap> registros() const {
        Query q;
        q.setSql(QStringLiteral("SELECT id_arquivos_grf, descricao_pacote, nome_arquivo, data_impressao, "
                                "usuario_impressao, estacao_trabalho, porta_impressao "
                                "FROM korva_pcp.arquivos_grf_impressao ORDER BY id_arquivos_grf_impressao"));
        q.exec();
        QList<QVariantMap> r;
        while (q.next()) {
            QVariantMap m;
            for (const char* c : {"id_arquivos_grf", "descricao_pacote", "nome_arquivo", "usuario_impressao",
                                  "estacao_trabalho", "porta_impressao"})
                m.insert(QLatin1String(c), q.value(QLatin1String(c)));
            m.insert(QStringLiteral("data_impressao"), toDateTime(q.value(QStringLiteral("data_impressao"))));
            r << m;
        }
        return r;
    }

    // The package selection for the layouts 1 and 2 of the order (as the station lists them), "&Arquivos",
    // and the body with the file list.
    void comArquivos(UiSeam::Script& script,
                     const std::function<void(TF_ImpressaoEtiquetaInternaGRF_Enviar&)>& corpo,
                     const QList<int>& layouts = {1, 2}) {
        // Key 99 holds the order's layouts. It is cleared first so layouts from an earlier call
        // add no packages, then filled with the requested ones (1 and 2 by default).
        LimpaClausulaIn(99);
        for (int l : layouts)
            InsereClausulaIn(99, l);
        TF_ImpressaoEtiquetaInternaGRF pacotes;
        QVERIFY(korva::test::mostra(&pacotes));
        bool aberta = false;
        // Registered before the click because the file dialog is modal: the hook runs corpo while
        // it is open, and aberta shows afterwards that it really opened.
        korva::test::aoAbrirModal(script, [&](QDialog& d) {
            aberta = true;
            auto* envio = qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar*>(&d);
            QVERIFY(envio);
            corpo(*envio);
        });
        korva::test::clica(&pacotes, "btnArquivos");
        QVERIFY(aberta);
        pacotes.close();
    }
    // Texts of column c, one per row, top to bottom.
    static QStringList coluna(const GradeSelecao& g, int c) {
        QStringList t;
        for (int l = 0; l < g.rowCount(); ++l)
            t << g.texto(l, c);
        return t;
    }
    // Tick state of each row, top to bottom.
    static QList<bool> marcas(const GradeSelecao& g) {
        QList<bool> m;
        for (int l = 0; l < g.rowCount(); ++l)
            m << g.marcada(l);
        return m;
    }

private slots:
    void init() {
        QVERIFY(m_pasta.isValid());
        m_pastaAnterior = QDir::currentPath();
        // The temporary folder becomes the current directory, so the PORT.INI written there is the
        // one the screens read; cleanup restores the previous directory.
        QDir::setCurrent(m_pasta.path());
        qputenv("KORVA_WORKSTATION_SETTINGS",
                QFile::encodeName(QDir(m_pasta.path()).filePath("estacao.ini")));
        // Both files are removed because m_pasta outlives each test: a case without a port map,
        // such as the "sem mapa" row, must not see one written earlier.
        QFile::remove(QDir(m_pasta.path()).filePath("estacao.ini"));
        QFile::remove(QDir(m_pasta.path()).filePath("PORT.INI"));
        m_amb = std::make_unique<AmbienteEstacao>();
        PlantaProduto planta(*m_amb);
        m_balanca = std::make_unique<QTcpServer>();
        QVERIFY(m_balanca->listen(QHostAddress::LocalHost));
        m_amb->balancaEmPorta(1, m_balanca->serverPort());
        createSharedLookupDialogs();

        m_amb->exec("INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao) VALUES (1, 'Caixa'), "
                    "(2, 'Caixa Exportação'), (3, 'Pallet')");
        m_amb->exec("INSERT INTO korva_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (3, 'Logotipos'), "
                    "(4, 'Selos'), (5, 'Outros')");
        const QString arquivo =
            QStringLiteral("INSERT INTO korva_pcp.arquivos_grf (id_arquivos_grf, "
                           "id_pacote_grf, nome_arquivo, arquivo) VALUES (:id, :pacote, :nome, :texto)");
        // Files 31, 41 and 42 belong to the packages the order needs. File 51 is in package 5,
        // which no layout uses, so it never appears in a file list.
        m_amb->exec(arquivo, {{"id", 31}, {"pacote", 3}, {"nome", "LOGO.GRF"}, {"texto", kLogo}});
        m_amb->exec(arquivo, {{"id", 41}, {"pacote", 4}, {"nome", "SIF.GRF"}, {"texto", kSif}});
        m_amb->exec(arquivo, {{"id", 42}, {"pacote", 4}, {"nome", "BOI.GRF"}, {"texto", kBoi}});
        m_amb->exec(arquivo, {{"id", 51}, {"pacote", 5}, {"nome", "OUTRO.GRF"}, {"texto", "~DGR:OUTRO.GRF"}});
        // Layout 1 needs package 3; layout 2 packages 3 and 4: the order needs 3 twice and 4.
        m_amb->exec(
            "INSERT INTO korva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (1, 3), (2, 3), "
            "(2, 4)");
        // Assigns the layouts to items 1101 and 1102. Item 1102 also names layout 1 as secondary,
        // yet grdLayouts below lists each layout once.
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET id_layout_exp = 1 WHERE id_item_tabela_pcp = 1101");
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET id_layout_exp = 2, id_layout_exp_secundario = 1 "
                    "WHERE id_item_tabela_pcp = 1102");
    }
    void cleanup() {
        // m_balanca and the environment are released before the working folder and the settings
        // variable are restored, the reverse of init.
        m_balanca.reset();
        m_amb.reset();
        QDir::setCurrent(m_pastaAnterior);
        qunsetenv("KORVA_WORKSTATION_SETTINGS");
    }

    // "&Carregar GRF" appears once the station knows the order's layouts, and goes with a line change; its
    // selection comes with the packages those layouts need ticked, once each.
    void orderLayoutsTickTheirPackages() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_ImpressaoEtiquetasLogin login;
        login.FormShow();
        login.conectou = 1;
        TF_ImpressaoEtiquetas f(login, &login);
        login.F_ImpressaoEtiquetas = &f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Shrinking the window makes the tool bar lay its buttons out again, and the button must
        // still be hidden before any order is known.
        f.resize(f.width() - 20, f.height());
        QTest::qWait(50);
        QVERIFY(!f.btnCarregarGRF->isVisible());
        // Typing 1101 into Edit2 and pressing Return sets the product code, after which the
        // order's layouts are known and the button shows.
        f.B_ProducaoClick();
        QTRY_VERIFY(f.Edit2->hasFocus());
        QTest::keyClicks(f.Edit2, QStringLiteral("1101"));
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        QCOMPARE(f.estado.codigo_produto_new, QStringLiteral("1101"));
        QTRY_VERIFY(f.btnCarregarGRF->isVisible());

        bool aberta = false;
        korva::test::aoAbrirModal(script, [&](QDialog& d) {
            aberta = true;
            auto* p = qobject_cast<TF_ImpressaoEtiquetaInternaGRF*>(&d);
            QVERIFY(p);
            QCOMPARE(p->windowTitle(), QStringLiteral("Selecionar Pacotes GRF"));
            QCOMPARE(p->pgcPacotes->currentIndex(), 0);
            // Packages come in id order, each listed once even though two layouts need package 3.
            // Ticks follow the layouts: 3 and 4 are needed, 5 is not.
            QCOMPARE(coluna(*p->grdPacotes, 0), (QStringList{"3", "4", "5"}));
            QCOMPARE(marcas(*p->grdPacotes), (QList<bool>{true, true, false}));
            QCOMPARE(coluna(*p->grdLayouts, 0), (QStringList{"1", "2"}));
            QVERIFY(p->btnArquivos->isEnabled());
            korva::test::clica(p, "btnInverterSelecao");
            // Inverting {true, true, false} gives {false, false, true}; the next two buttons then
            // set every row to true, then to false.
            QCOMPARE(marcas(*p->grdPacotes), (QList<bool>{false, false, true}));
            korva::test::clica(p, "btnSelecionarTodos");
            QCOMPARE(marcas(*p->grdPacotes), (QList<bool>{true, true, true}));
            korva::test::clica(p, "btnDesmarcarTodos");
            QCOMPARE(marcas(*p->grdPacotes), (QList<bool>{false, false, false}));
            korva::test::clica(p, "B_Sair");
        });
        QTest::mouseClick(f.btnCarregarGRF, Qt::LeftButton);
        QVERIFY(aberta);
        // "&Sair" forgot the order's layouts.
        QCOMPARE(m_amb->db().scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 99").toInt(), 0);

        // Another line: the button goes until that line's order is known.
        QVERIFY(login.Q_Linha->locate(QStringLiteral("ID_LINHA_PRODUCAO"), 11));
        QVERIFY(f.DBLookupComboBox2CloseUp());
        QTRY_VERIFY(!f.btnCarregarGRF->isVisible());
        // The tool bar lays its buttons out again (the window resized): the button stays hidden.
        f.resize(f.width() - 40, f.height());
        QTest::qWait(50);
        QVERIFY(!f.btnCarregarGRF->isVisible());
        f.close();
    }

    // A tool bar button the station hides stays hidden when the tool bar lays itself out again: on a line
    // with stages, "Saldo Produção" (and "Carregar GRF" before an order is known).
    void hiddenToolBarButtonsStayHidden() {
        m_amb->exec(
            "UPDATE korva_pcp.linha_producao SET possui_etapas_producao = 1 WHERE id_linha_producao = 10");
        m_amb->exec("INSERT INTO korva_pcp.processo (id_processo, descricao) VALUES (1, 'DESOSSA')");
        m_amb->exec("INSERT INTO korva_pcp.linha_producao_processo (id_linha_producao_processo, "
                    "id_linha_producao, id_processo, sequencia) VALUES (1, 10, 1, 1)");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_ImpressaoEtiquetasLogin login;
        login.FormShow();
        login.conectou = 1;
        TF_ImpressaoEtiquetas f(login, &login);
        login.F_ImpressaoEtiquetas = &f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.pnlProcesso->isVisibleTo(&f));
        // One narrower and one wider width check the relayout both ways; the visible
        // btnLerPreEtiqueta shows the tool bar itself is still laid out.
        for (const int largura : {f.width() - 30, f.width() + 30}) {
            f.resize(largura, f.height());
            QTest::qWait(50);
            QVERIFY(!f.B_SaldoProducao->isVisible());
            QVERIFY(!f.btnCarregarGRF->isVisible());
            QVERIFY(f.btnLerPreEtiqueta->isVisible());
        }
        f.close();
    }

    // Every ticked file reaches the printer exactly as stored, and every file sent is logged; a file sent
    // is unticked.
    void filesGoOutAsStoredAndAreLogged() {
        ImpressoraTeste impressora;
        // Maps LPT7 to the test printer's TCP port, and PORT.INI then picks LPT7 as this station's
        // port.
        mapa(QStringLiteral("[ports]\nLPT7 = tcp://127.0.0.1:%1\n").arg(impressora.porta()));
        portaDaEstacao(QStringLiteral("LPT7"));
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        comArquivos(script, [&](TF_ImpressaoEtiquetaInternaGRF_Enviar& e) {
            QCOMPARE(e.windowTitle(), QStringLiteral("Selecionar Arquivos"));
            QCOMPARE(e.sPorta, QStringLiteral("LPT7"));
            // Only files of the ticked packages 3 and 4 are listed, in that order, with the
            // package name in column 2; all start ticked.
            QCOMPARE(coluna(*e.grdArquivos, 0), (QStringList{"LOGO.GRF", "SIF.GRF", "BOI.GRF"}));
            QCOMPARE(coluna(*e.grdArquivos, 2), (QStringList{"Logotipos", "Selos", "Selos"}));
            QCOMPARE(marcas(*e.grdArquivos), (QList<bool>{true, true, true}));
            // Cleared so that ultimaMensagem below reports messages from this send, not from
            // opening the screens.
            script.shown.clear();
            korva::test::clica(&e, "btnEnviar");
            QCOMPARE(e.mmoLog->toPlainText(), QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!\n"
                                                             "SUCESSO: Arquivo SIF.GRF OK!\n"
                                                             "SUCESSO: Arquivo BOI.GRF OK!"));
            QCOMPARE(marcas(*e.grdArquivos), (QList<bool>{false, false, false}));
            // Column 3 holds each file's result.
            QCOMPARE(coluna(*e.grdArquivos, 3), QStringList(3, QStringLiteral("Enviado com sucesso!")));
            QCOMPARE(AmbienteEstacao::ultimaMensagem(script).kind, QStringLiteral("information"));
            QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                     QStringLiteral("Procedimento de Envio concluído!"));
            // Nothing ticked: nothing to send.
            korva::test::clica(&e, "btnEnviar");
            QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                     QStringLiteral("É Necessário selecionar ao menos um arquivo!"));
            e.close();
        });
        // Jobs arrive asynchronously, so the test waits for all three before comparing. Each must
        // equal the stored text as UTF-8, accents and line ends included.
        QVERIFY(impressora.aguardarTrabalhos(3));
        QCOMPARE(impressora.trabalhos(), (QList<QByteArray>{kLogo.toUtf8(), kSif.toUtf8(), kBoi.toUtf8()}));
        const QList<QVariantMap> r = registros();
        QCOMPARE(r.size(), 3);
        QCOMPARE(r[0].value("id_arquivos_grf").toInt(), 31);
        QCOMPARE(r[0].value("nome_arquivo").toString(), QStringLiteral("LOGO.GRF"));
        QCOMPARE(r[0].value("descricao_pacote").toString(), QStringLiteral("Logotipos"));
        QCOMPARE(r[0].value("porta_impressao").toString(), QStringLiteral("LPT7"));
        QCOMPARE(r[0].value("usuario_impressao").toString(), m_amb->operador());
        QCOMPARE(r[0].value("estacao_trabalho").toString(), QString::fromLatin1(AmbienteEstacao::kEstacao));
        // The send time is the fixture clock kRelogio, not the wall clock, so it can be compared
        // exactly.
        QCOMPARE(r[0].value("data_impressao").toDateTime(),
                 QDateTime::fromString(QString::fromLatin1(korva::test::PlantaProducao::kRelogio),
                                       "yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(r[2].value("nome_arquivo").toString(), QStringLiteral("BOI.GRF"));
    }

    // The printer refuses the second file: that one stays ticked with its failure, the others go, the
    // operator is told, and the second "&Enviar" sends only it.
    void failedFilesAreSentAgain() {
        // Larger than any socket buffer: it cannot slip through before the printer drops it.
        const QString grande = QStringLiteral("~DGR:SIF.GRF,") + QString(16 * 1024 * 1024, QLatin1Char('F')) +
                               QStringLiteral("\r\n");
        m_amb->exec("UPDATE korva_pcp.arquivos_grf SET arquivo = :texto WHERE id_arquivos_grf = 41",
                    {{"texto", grande}});
        // Refuses the second connection. LOGO.GRF is job 1, SIF.GRF is job 2 and refused, BOI.GRF
        // is job 3, and after aceitaTodos the resend of SIF.GRF is job 4.
        ImpressoraQueRecusa impressora(2);
        mapa(QStringLiteral("[printers]\nLPT7=\"tcp://127.0.0.1:%1?timeout=5\"\n").arg(impressora.porta()));
        portaDaEstacao(QStringLiteral("LPT7"));
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        comArquivos(script, [&](TF_ImpressaoEtiquetaInternaGRF_Enviar& e) {
            korva::test::clica(&e, "btnEnviar");
            // Only the middle of the failure text, the reason in parentheses, varies, so that line
            // is checked by its start and end.
            const QStringList linhas = e.mmoLog->toPlainText().split(QLatin1Char('\n'));
            QCOMPARE(linhas.size(), 3);
            QCOMPARE(linhas[0], QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!"));
            QVERIFY2(linhas[1].startsWith(QStringLiteral("FALHA: A impressora não recebeu o arquivo (")) &&
                         linhas[1].endsWith(QStringLiteral("). Arquivo SIF.GRF")),
                     qPrintable(linhas[1]));
            QCOMPARE(linhas[2], QStringLiteral("SUCESSO: Arquivo BOI.GRF OK!"));
            QCOMPARE(marcas(*e.grdArquivos), (QList<bool>{false, true, false}));
            QCOMPARE(coluna(*e.grdArquivos, 3),
                     (QStringList{"Enviado com sucesso!", "Falhou", "Enviado com sucesso!"}));
            QCOMPARE(AmbienteEstacao::ultimaMensagem(script).kind, QStringLiteral("warning"));
            QCOMPARE(
                AmbienteEstacao::ultimaMensagem(script).text,
                QStringLiteral("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
            // Only the two files that went are logged; the failed one adds no row.
            QCOMPARE(registros().size(), 2);

            impressora.aceitaTodos();
            korva::test::clica(&e, "btnEnviar");
            // The log shows only the latest send, so after the resend it holds a single line.
            QCOMPARE(e.mmoLog->toPlainText(), QStringLiteral("SUCESSO: Arquivo SIF.GRF OK!"));
            QCOMPARE(marcas(*e.grdArquivos), (QList<bool>{false, false, false}));
            QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                     QStringLiteral("Procedimento de Envio concluído!"));
            e.close();
        });
        // Jobs are recorded on disconnect, so the test retries until the third one lands. The
        // refused job is never recorded, which puts the 16 MiB SIF.GRF last.
        QTRY_COMPARE(impressora.trabalhos().size(), 3);
        QCOMPARE(impressora.trabalhos(), (QList<QByteArray>{kLogo.toUtf8(), kBoi.toUtf8(), grande.toUtf8()}));
        const QList<QVariantMap> r = registros();
        QCOMPARE(r.size(), 3);
        QCOMPARE(r[2].value("nome_arquivo").toString(), QStringLiteral("SIF.GRF"));
    }

    // A printer that connects but never takes the file: the file fails within the port's deadline, and the
    // screen answers meanwhile.
    void printerThatNeverReadsFailsByDeadline() {
        // A server that never accepts: with accepting paused, connections wait in the backlog and
        // nobody reads their data, while the small buffer keeps the 6 MiB file from going through.
        QTcpServer surda;
        QVERIFY(surda.listen(QHostAddress::LocalHost));
        const int pequeno = 4096;
        QVERIFY(::setsockopt(int(surda.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &pequeno,
                             sizeof pequeno) == 0);
        surda.pauseAccepting();
        m_amb->exec("INSERT INTO korva_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (6, 'Grande')");
        m_amb->exec(
            "INSERT INTO korva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) "
            "VALUES (61, 6, 'GRANDE.GRF', :texto)",
            {{"texto", QString(6 * 1024 * 1024, QLatin1Char('F'))}});
        // Layout 3 needs only package 6, and comArquivos is called with layouts {3} below, so
        // GRANDE.GRF is the only file listed.
        m_amb->exec("INSERT INTO korva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (3, 6)");
        // The timeout in the map's URL is the port's deadline, set to 1 so the failure comes
        // quickly.
        mapa(QStringLiteral("[printers]\nLPT7=\"tcp://127.0.0.1:%1?timeout=1\"\n").arg(surda.serverPort()));
        portaDaEstacao(QStringLiteral("LPT7"));
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        comArquivos(script,
                    [&](TF_ImpressaoEtiquetaInternaGRF_Enviar& e) {
                        // The timer ticks every 50 ms only while the event loop keeps running
                        // during the send, so respostas > 0 afterwards shows the screen kept
                        // answering while it waited.
                        int respostas = 0;
                        QTimer vivo;
                        connect(&vivo, &QTimer::timeout, [&] { ++respostas; });
                        vivo.start(50);
                        korva::test::clica(&e, "btnEnviar");
                        QVERIFY2(e.mmoLog->toPlainText().startsWith(
                                     QStringLiteral("FALHA: A impressora não recebeu o arquivo")),
                                 qPrintable(e.mmoLog->toPlainText()));
                        QVERIFY(e.mmoLog->toPlainText().endsWith(QStringLiteral(". Arquivo GRANDE.GRF")));
                        QCOMPARE(coluna(*e.grdArquivos, 3), QStringList{QStringLiteral("Falhou")});
                        QCOMPARE(marcas(*e.grdArquivos), QList<bool>{true});
                        QVERIFY(respostas > 0);
                        e.close();
                    },
                    {3});
        // The failed file leaves the log table empty.
        QCOMPARE(registros().size(), 0);
    }

    // Ports the file cannot go to, and an empty file: each file fails, stays ticked, nothing is logged.
    void refusedPortsAndEmptyFiles_data() {
        // porta goes to PORT.INI; mapa is the port map text, and empty means no map file. vazios
        // empties the stored files; falha is the first log line; caixas lists the expected
        // critical boxes; estado is the result column; fim is the closing message.
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("mapa");
        QTest::addColumn<bool>("vazios");
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QStringList>("caixas");
        QTest::addColumn<int>("idioma"); // of the session: 1 Portuguese, 2 Spanish, 3 English
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("fim");
        const QString falhou = QStringLiteral("Falhou");
        const QString comFalhas =
            QStringLiteral("Procedimento de Envio concluído com falhas, verifique e tente novamente!");
        const QString naoMapeada = QStringLiteral(
            "FALHA: A porta LPT1 da impressora não está mapeada nesta estação (inclua-a no grupo [ports] do "
            "arquivo %1). Arquivo LOGO.GRF");
        // When there is no map file, or the map lacks LPT1, the first line names the settings
        // file; its %1 is filled with PrinterSettings::settingsFile() when checked.
        QTest::newRow("sem mapa") << "LPT1" << QString() << false << naoMapeada << QStringList() << 1
                                  << falhou << comFalhas;
        QTest::newRow("porta fora do mapa")
            << "LPT1"
            << "[ports]\nLPT2 = tcp://127.0.0.1:9\n"
            << false << naoMapeada << QStringList() << 1 << falhou << comFalhas;
        // GENERIC is refused as a port, and only the GENERIC rows show a critical box, one for
        // each of the three files.
        QTest::newRow("GENERIC") << "GENERIC"
                                 << "[ports]\nLPT1 = tcp://127.0.0.1:9\n"
                                 << false << "FALHA: Porta inválida! (GENERIC). Arquivo LOGO.GRF"
                                 << QStringList(3, QStringLiteral("Porta inválida! (GENERIC)")) << 1 << falhou
                                 << comFalhas;
        // %2 is replaced by a port that was listened on and then closed, so the connection is
        // refused.
        QTest::newRow("impressora desligada")
            << "LPT1"
            << "[ports]\nLPT1 = tcp://127.0.0.1:%2\n"
            << false << "FALHA: Acesso Negado. Arquivo LOGO.GRF" << QStringList() << 1 << falhou << comFalhas;
        // %1 points at a running test printer, so the failure comes from the empty files alone:
        // NULL for 31 and 41, '' for 42.
        QTest::newRow("arquivo vazio")
            << "LPT1"
            << "[ports]\nLPT1 = tcp://127.0.0.1:%1\n"
            << true << "FALHA: Arquivo vazio. Arquivo LOGO.GRF" << QStringList() << 1 << falhou << comFalhas;
        QTest::newRow("porta fora do mapa, sessão em espanhol")
            << "LPT1"
            << "[ports]\nLPT2 = tcp://127.0.0.1:9\n"
            << false
            << QStringLiteral(
                   "FALLO: El puerto LPT1 de la impresora no está mapeado en esta estación (inclúyalo "
                   "en el grupo [ports] del archivo %1). Archivo LOGO.GRF")
            << QStringList() << 2 << QStringLiteral("Falló")
            << QStringLiteral(
                   "¡Procedimiento de Envío concluido con fallos, verifique e intente nuevamente!");
        QTest::newRow("GENERIC, sessão em inglês")
            << "GENERIC"
            << "[ports]\nLPT1 = tcp://127.0.0.1:9\n"
            << false << "FAILURE: Invalid port! (GENERIC). File LOGO.GRF"
            << QStringList(3, QStringLiteral("Invalid port! (GENERIC)")) << 3 << QStringLiteral("Failed")
            << QStringLiteral("Sending procedure finished with failures, check and try again!");
    }
    void refusedPortsAndEmptyFiles() {
        QFETCH(QString, porta);
        QFETCH(QString, mapa);
        QFETCH(bool, vazios);
        QFETCH(QString, falha);
        QFETCH(QStringList, caixas);
        QFETCH(int, idioma);
        QFETCH(QString, estado);
        QFETCH(QString, fim);
        TLanguageDispatcher sessao;
        sessao.setActiveLanguage(idioma);
        ImpressoraTeste impressora;
        // %1 in the map becomes the running test printer's port, as used by the empty-file row.
        if (mapa.contains(QLatin1String("%1")))
            mapa = mapa.arg(impressora.porta());
        if (mapa.contains(QLatin1String("%2"))) {
            // A port nobody listens on: the printer is off.
            QTcpServer desligada;
            // The server closes when the block ends, so the port was free a moment ago and now has
            // no listener.
            QVERIFY(desligada.listen(QHostAddress::LocalHost));
            mapa.replace(QLatin1String("%2"), QString::number(desligada.serverPort()));
        }
        if (!mapa.isEmpty())
            this->mapa(mapa);
        if (vazios) {
            m_amb->exec("UPDATE korva_pcp.arquivos_grf SET arquivo = NULL WHERE id_arquivos_grf IN (31, 41)");
            m_amb->exec("UPDATE korva_pcp.arquivos_grf SET arquivo = '' WHERE id_arquivos_grf = 42");
        }
        portaDaEstacao(porta);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        comArquivos(script, [&](TF_ImpressaoEtiquetaInternaGRF_Enviar& e) {
            script.shown.clear();
            korva::test::clica(&e, "btnEnviar");
            const QStringList linhas = e.mmoLog->toPlainText().split(QLatin1Char('\n'));
            QCOMPARE(linhas.size(), 3);
            // Only the first line is compared; %1 stands for the settings file's path.
            QCOMPARE(linhas[0], falha.contains(QLatin1String("%1"))
                                    ? falha.arg(PrinterSettings::settingsFile())
                                    : falha);
            QCOMPARE(marcas(*e.grdArquivos), (QList<bool>{true, true, true}));
            QCOMPARE(coluna(*e.grdArquivos, 3), QStringList(3, estado));
            // Critical boxes are collected from everything shown during the send, since
            // script.shown was cleared just before it.
            QStringList criticas;
            for (const UiSeam::Shown& s : script.shown)
                if (s.kind == QLatin1String("critical"))
                    criticas << s.text;
            QCOMPARE(criticas, caixas);
            QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text, fim);
            e.close();
        });
        // A short wait lets any job that did reach the test printer arrive before checking that
        // none did.
        QTest::qWait(100);
        QVERIFY(impressora.trabalhos().isEmpty());
        QCOMPARE(registros().size(), 0);
    }

    // "PRN" is the default print queue, which gets the file as a raw job, unchanged.
    void prnIsARawJobOnTheDefaultQueue() {
        // A private scheduler with one queue; the test is skipped when no scheduler can be started
        // on this machine.
        PrivateCupsServer cups;
        cups.addQueue(QStringLiteral("Zebra_Padrao"), true, PrivateCupsServer::Queue::TextFilter);
        QString porque;
        if (!cups.start(&porque))
            QSKIP(qPrintable(QStringLiteral("no CUPS scheduler: ") + porque));
        portaDaEstacao(QStringLiteral("PRN"));
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        comArquivos(script,
                    [&](TF_ImpressaoEtiquetaInternaGRF_Enviar& e) {
                        korva::test::clica(&e, "btnEnviar");
                        QCOMPARE(e.mmoLog->toPlainText(), QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!"));
                        e.close();
                    },
                    {1});
        // Waits for as many bytes as LOGO.GRF holds and requires them to be exactly its UTF-8
        // text. Layouts {1} tick package 3 only, so LOGO.GRF is the only file sent.
        QCOMPARE(cups.waitForOutput(QStringLiteral("Zebra_Padrao"), kLogo.toUtf8().size()), kLogo.toUtf8());
        QCOMPARE(registros().value(0).value("porta_impressao").toString(), QStringLiteral("PRN"));
    }

    // Without a port chosen nothing can be sent; a selection without files says so.
    void portAndPackagesRequired() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        // With key 99 empty the order needs no package, so none is ticked.
        LimpaClausulaIn(99);
        TF_ImpressaoEtiquetaInternaGRF pacotes;
        QVERIFY(korva::test::mostra(&pacotes));
        korva::test::clica(&pacotes, "btnArquivos");
        QCOMPARE(AmbienteEstacao::ultimaMensagem(script).kind, QStringLiteral("critical"));
        QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                 QStringLiteral("A porta de impressão não foi selecionada!"));
        // Once PORT.INI exists, the same open screen gets past the port check and stops at the
        // package check.
        portaDaEstacao(QStringLiteral("LPT1"));
        // No package ticked (the order needs none).
        korva::test::clica(&pacotes, "btnArquivos");
        QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                 QStringLiteral("É Necessário selecionar ao menos um pacote com arquivo!"));
        pacotes.close();
    }
};

KORVA_TEST_CLASS(TestGRF);
#include "test_GRF.moc"
