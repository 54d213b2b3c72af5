/*
 * Runs a whole operator session of the label station against a scale simulator and a test printer.
 * The constructor sets environment variables, writes a settings file pointing LPT1 at the printer,
 * and builds a fresh database from demo data with a uniquely named operator. It also configures
 * workstation scale item 1 for the chosen model, channel and polling, and records the highest box
 * id. ligaBalanca then starts balanca-sim to match that configuration, and opera logs in, picks
 * the line, enters the product and runs the test's turn. The result readers compare printed jobs,
 * stored boxes and shown messages, and the destructor tears everything down in reverse.
 */
#include "CenarioOperador.h"

#include "labels/U_GeraEtiquetaProducao.h"
#include "station/Lampada.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include <db/Connections.h>
#include <hostdb/Demo.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/LineEdit.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <QUuid>

namespace korva::test {

namespace {

constexpr const char* kEstacao = "BALANCA07";
// The same password is used to create the database user and is typed into the login.
constexpr const char* kSenha = "pesagem";

// The scale's columns of the workstation's item for each model, as balanca-sim sends it
// (tools/balanca-sim/README.md): start, stop, message length, stability position and character,
// oscillation character, weight position, length and decimals.
struct AjusteModelo {
    int idBalanca;
    int fim;
    // An invalid QVariant here is written to tamanho_buffer as a typed NULL.
    QVariant tamanhoBuffer;
    int posicaoEstab;
    const char* estavel;
    int posicaoPeso;
    int tamanhoPeso;
    int decimais;
    // Left empty for the generic routine, so balanca-sim gets no shape arguments.
    QStringList forma; // balanca-sim's arguments
};

// Any model other than the four named falls through to the generic routine, and `rede` only
// changes that generic case. For example, TOLEDO gives 2 decimals and also passes "--decimals 2"
// to the simulator.
AjusteModelo ajuste(const QString& modelo, bool rede) {
    if (modelo == QLatin1String("TOLEDO"))
        return {2, 13, {}, 2, "P", 3, 6, 2, {"--shape", "toledo", "--decimals", "2"}};
    if (modelo == QLatin1String("LIDER"))
        return {3, 3, {}, 2, "E", 3, 6, 3, {"--shape", "lider"}};
    if (modelo == QLatin1String("LIBRATEK"))
        return {4, 13, {}, 2, "E", 3, 6, 3, {"--shape", "libratek"}};
    if (modelo == QLatin1String("DIGITRON"))
        return {5, 13, {}, 2, "E", 3, 7, 3, {"--shape", "digitron"}};
    // The generic routine over TCP reads the 8 characters after STX: the positions move back by one.
    if (rede)
        return {1, 13, 8, 1, "E", 2, 6, 3, {}};
    return {1, 13, 9, 2, "E", 3, 6, 3, {}};
}

// Listens on an OS-chosen localhost port and returns its number; the server closes when it goes
// out of scope. If listening fails, serverPort() gives 0.
quint16 portaLivre() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

} // namespace

CenarioOperador::CenarioOperador(const QString& modelo, Canal canal, bool polled)
    : m_modelo(modelo), m_canal(canal), m_polled(polled), m_impressora(std::make_unique<ImpressoraTeste>()) {
    // The environment is set before the database and station objects are created, and the
    // destructor unsets it last.
    qputenv("ClientName", kEstacao);
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    qputenv("KORVA_WORKSTATION_SETTINGS", QFile::encodeName(m_tmp.filePath("estacao.ini")));
    // The settings file sends LPT1 output to the ImpressoraTeste's TCP port with a 5-second
    // timeout.
    QFile mapa(m_tmp.filePath("estacao.ini"));
    mapa.open(QIODevice::WriteOnly);
    mapa.write(QStringLiteral("[printers]\nLPT1=\"tcp://127.0.0.1:%1\"\n[printing]\ntcp_timeout=5\n")
                   .arg(m_impressora->porta())
                   .toUtf8());
    mapa.close();
    // The pause is 0 for the test; the destructor restores it to 800.
    TGeraEtiquetaTesteira::definirPausaConfirmacao(0);

    m_db = std::make_unique<TestDatabase>();
    // Companies are emptied first, so the demo installer starts without any company rows.
    m_db->exec("DELETE FROM korva_fis.empresa");
    platform::hostdb::DemoSettings demo;
    demo.printerPort = QStringLiteral("LPT1");
    platform::hostdb::installDemoData(m_db->db(), demo);

    // The demo's operator, under a name of this test (server roles belong to the whole cluster).
    m_operador = QStringLiteral("OPER_") + QUuid::createUuid().toString(QUuid::Id128).left(10).toUpper();
    m_db->createUser(m_operador, QString::fromLatin1(kSenha));
    const QVariantMap op{{QStringLiteral("op"), m_operador}};
    // Moves every demo row owned by 'OPERADOR' to the new user and links that user to company 1.
    for (const char* sql :
         {"UPDATE korva_pcp.usuario_linha_producao SET usuario = :op WHERE usuario = 'OPERADOR'",
          "UPDATE korva_pcp.parametro_lote_usuario SET usuario = :op WHERE usuario = 'OPERADOR'",
          "UPDATE korva_pcp.parametro_usuario_estorno SET usuario = :op WHERE usuario = 'OPERADOR'",
          "UPDATE korva.permissao_programa SET usuario = :op WHERE usuario = 'OPERADOR'",
          "UPDATE korva_rh.funcionario SET username = :op WHERE username = 'OPERADOR'",
          "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (:op, 1)"})
        m_db->exec(QString::fromLatin1(sql), op);
    platform::Connections::setSessionValue(m_db->db(), QStringLiteral("usuario"), m_operador);

    // Light boxes are labelled as they are (the lot does not validate weights).
    m_db->exec("UPDATE korva_pcp.parametro_lote SET valida_peso = 0 WHERE numero_lote = 101");
    // The workstation's one scale.
    m_db->exec("DELETE FROM korva_pcp.parametro_balanca_item WHERE id_parametro_balanca_item <> 1");
    const AjusteModelo a = ajuste(modelo, canal == Canal::Tcp);
    // A serial channel has no TCP port, so 0 is kept and ip_porta is written as NULL.
    m_portaBalanca = canal == Canal::Tcp ? portaLivre() : 0;
    m_db->exec(
        "UPDATE korva_pcp.parametro_balanca_item SET id_balanca = :id, comunicacao = :comunicacao, "
        "porta = :porta, ip = :ip, ip_porta = :ip_porta, inicio_string = 2, fim_string = :fim, "
        "tamanho_buffer = :tamanho, posicoes_estab = :pos_estab, caracter_estab = :estavel, "
        "caracter_zerada = 'I', posicoes_peso = :pos_peso, tamanho_string = :tamanho_peso, "
        "numero_decimais = :decimais, utiliza_estabilizacao_balanca = 1, detectar_porta_serial = 0, "
        "protocolo_captura_peso = :protocolo, comando_leitura_balanca = :comando "
        "WHERE id_parametro_balanca_item = 1",
        {{QStringLiteral("id"), a.idBalanca},
         {QStringLiteral("comunicacao"), canal == Canal::Tcp ? QStringLiteral("I") : QStringLiteral("S")},
         {QStringLiteral("porta"), canal == Canal::Pty ? QVariant(m_tmp.filePath("balanca.tty"))
                                                       : QVariant(QMetaType(QMetaType::QString))},
         {QStringLiteral("ip"), canal == Canal::Tcp ? QVariant(QStringLiteral("127.0.0.1"))
                                                    : QVariant(QMetaType(QMetaType::QString))},
         {QStringLiteral("ip_porta"),
          canal == Canal::Tcp ? QVariant(int(m_portaBalanca)) : QVariant(QMetaType(QMetaType::Int))},
         {QStringLiteral("fim"), a.fim},
         {QStringLiteral("tamanho"),
          a.tamanhoBuffer.isValid() ? a.tamanhoBuffer : QVariant(QMetaType(QMetaType::Int))},
         {QStringLiteral("pos_estab"), a.posicaoEstab},
         {QStringLiteral("estavel"), QString::fromLatin1(a.estavel)},
         {QStringLiteral("pos_peso"), a.posicaoPeso},
         {QStringLiteral("tamanho_peso"), a.tamanhoPeso},
         {QStringLiteral("decimais"), a.decimais},
         {QStringLiteral("protocolo"), polled ? 1 : 0},
         {QStringLiteral("comando"), polled ? QVariant(5) : QVariant(QMetaType(QMetaType::Int))}});

    // Boxes above this id count as the test's own. An empty table gives 0.
    m_caixaAnterior =
        m_db->scalar("SELECT COALESCE(MAX(id_lote_entrada), 0) FROM korva_pcp.lote_entrada").toLongLong();
    // The guard over m_script is taken last. The destructor releases it right after stopping the
    // label generators.
    m_guarda = std::make_unique<platform::UiSeam::ScriptGuard>(m_script);
}

// Stops the generators, then releases the guard, simulator, printer and database, in that order,
// before restoring the pause and environment.
CenarioOperador::~CenarioOperador() {
    TGeraEtiquetaTesteira::encerrarGeradores();
    m_guarda.reset();
    m_balanca.reset();
    m_impressora.reset();
    m_db.reset();
    TGeraEtiquetaTesteira::definirPausaConfirmacao(800);
    qunsetenv("KORVA_WORKSTATION_SETTINGS");
    qunsetenv("TMPDIR");
    qunsetenv("ClientName");
}

QStringList CenarioOperador::ondeBalanca() const {
    if (m_canal == Canal::Tcp)
        return {QStringLiteral("--tcp"), QString::number(m_portaBalanca)};
    // The pty's link path is the same file written into the porta column.
    return {QStringLiteral("--pty"), QStringLiteral("--link"), m_tmp.filePath("balanca.tty")};
}

// Any earlier simulator is released first. For TOLEDO over TCP port 40000, not polled, at 100:
// "--tcp 40000 --shape toledo --decimals 2 --rate 100 --script <roteiro>".
void CenarioOperador::ligaBalanca(const QString& roteiro, int intervalo) {
    m_balanca.reset();
    QStringList argumentos = ondeBalanca() + ajuste(m_modelo, m_canal == Canal::Tcp).forma;
    if (m_polled)
        argumentos << QStringLiteral("--poll") << QStringLiteral("5");
    argumentos << QStringLiteral("--rate") << QString::number(intervalo) << QStringLiteral("--script")
               << roteiro;
    m_balanca = std::make_unique<ProcessoSimulador>(QStringLiteral(BALANCA_SIM_PATH), argumentos);
    // An empty `onde` only produces a warning; the test goes on.
    if (m_balanca->onde.isEmpty())
        qWarning("balanca-sim did not start");
}

void CenarioOperador::opera(const std::function<void(TF_ImpressaoEtiquetas&)>& turno, bool automatica,
                            int linha, const QString& produto) {
    TF_ImpressaoEtiquetasLogin login;
    bool aberta = false;
    // Runs while the login opens the station. `aberta` records that this callback happened.
    login.aoAbrirEstacao = [&](TF_ImpressaoEtiquetas& f) {
        aberta = true;
        f.show();
        // The login went away just before: the station is the window the operator works in.
        QApplication::setActiveWindow(&f);
        if (!QTest::qWaitForWindowActive(&f))
            qWarning("the station did not become active");
        // F1, then the product code and Return in Edit2. CheckBox2 is clicked only when its state
        // differs from `automatica`.
        QTest::keyClick(&f, Qt::Key_F1);
        QTest::keyClicks(f.Edit2, produto);
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        if (f.CheckBox2->isChecked() != automatica)
            QTest::mouseClick(f.CheckBox2, Qt::LeftButton);
        // The operator puts the first box on the scale once its lamp tells that the scale answers.
        if (!QTest::qWaitFor([&f] { return f.StatusBalanca->ligada(); }, 10000))
            qWarning("the scale's lamp did not light");
        // ... and the screen has followed the empty scale for a moment (a Lider scale counts a load only
        // once it has shown the scale empty after the switch went on).
        QTest::qWait(300);
        // The test's turn runs with the station open and the scale's lamp already checked.
        turno(f);
        // The last label's request ends before the station goes.
        if (!QTest::qWaitFor([&f] { return !f.GeradorEmAndamento(); }, 30000))
            qWarning("the last label request did not end");
        f.close();
    };
    login.show();
    if (!QTest::qWaitForWindowActive(&login))
        qWarning("the login did not become active");
    // True once the combo's current row has ID_LINHA_PRODUCAO equal to `linha`.
    const auto naLinha = [&login, linha] {
        return login.linha(QStringLiteral("ID_LINHA_PRODUCAO")).toInt() == linha;
    };
    login.DBLookupComboBox2->setFocus();
    // Up first reaches the line if it lies above, or else reaches the top. Down then scans the
    // list. Each loop is bounded by count() and stops on a match.
    for (int i = 0; i < login.DBLookupComboBox2->count() && !naLinha(); ++i)
        QTest::keyClick(login.DBLookupComboBox2, Qt::Key_Up);
    for (int i = 0; i < login.DBLookupComboBox2->count() && !naLinha(); ++i)
        QTest::keyClick(login.DBLookupComboBox2, Qt::Key_Down);
    if (!naLinha())
        qWarning("line %d is not in the login's list", linha);
    login.Edit2->setFocus();
    QTest::keyClicks(login.Edit2, QString::fromLatin1(kSenha));
    QTest::keyClick(login.Edit2, Qt::Key_Return);
    // Only the callback sets `aberta`. If the station never opened, the failure carries the
    // messages shown so far.
    if (!aberta)
        QTest::qFail(qPrintable(QStringLiteral("the station did not open: ") + mensagens().join(u'|')),
                     __FILE__, __LINE__);
}

// One value per printed job, in order. A job with no match gives -1, so positions still line up
// with jobs.
QList<double> CenarioOperador::pesosImpressos() const {
    // The demo's box label prints the net weight as "18,070 kg" (comma decimals).
    static const QRegularExpression peso(QStringLiteral("\\^FD([0-9.]*[0-9],[0-9]{3}) kg\\^FS"));
    QList<double> pesos;
    for (const QByteArray& trabalho : m_impressora->trabalhos()) {
        const QRegularExpressionMatch m = peso.match(QString::fromUtf8(trabalho));
        // "18,070" gives 18.07, and "1.234,500" gives 1234.5 after the thousands dot is removed
        // and the comma is turned into a point.
        pesos << (m.hasMatch() ? m.captured(1).remove(u'.').replace(u',', u'.').toDouble() : -1);
    }
    return pesos;
}

// Runs one query per box, ordered by id with offset i, using the count taken from caixas() at the
// start.
QList<double> CenarioOperador::pesosGravados() const {
    QList<double> pesos;
    const int n = caixas();
    for (int i = 0; i < n; ++i)
        pesos << m_db->scalar(
                         QStringLiteral("SELECT peso FROM korva_pcp.lote_entrada WHERE id_lote_entrada > :id "
                                        "ORDER BY id_lote_entrada LIMIT 1 OFFSET %1")
                             .arg(i),
                         {{QStringLiteral("id"), m_caixaAnterior}})
                     .toDouble();
    return pesos;
}

// Counts only boxes with ids above m_caixaAnterior.
int CenarioOperador::caixas() const {
    return m_db
        ->scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada WHERE id_lote_entrada > :id",
                 {{QStringLiteral("id"), m_caixaAnterior}})
        .toInt();
}

// Sound and beep entries are dropped. Each remaining entry becomes "kind: text".
QStringList CenarioOperador::mensagens() const {
    QStringList textos;
    for (const auto& s : m_script.shown)
        if (s.kind != QLatin1String("sound") && s.kind != QLatin1String("beep"))
            textos << s.kind + QStringLiteral(": ") + s.text;
    return textos;
}

} // namespace korva::test
