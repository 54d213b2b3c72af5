/*
 * Builds the demo plant for the demo tests and drives one labelling session through the station's
 * own widgets by keyboard. The constructor points the program at a temporary directory and a
 * generated workstation settings file that maps LPT1 to the test printer. It also starts four
 * scale simulators, installs the demo data with their addresses, and moves the demo operator's
 * rights onto a new operator name. etiqueta notes the highest box id and the order item's weight
 * limits, then opens the login form, whose aoAbrirEstacao callback works the station. Afterwards
 * it reads back the first new box on the line. The destructor stops label generators before
 * tearing down scales, printer and database, and restores the environment.
 */
#include "PlantaDemo.h"

#include "FormsTestSupport.h"

#include "labels/U_GeraEtiquetaProducao.h"
#include "station/GradeLoteAbate.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include <db/CachedDataSet.h>
#include <db/Connections.h>
#include <db/Query.h>
#include <hostdb/Demo.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QUuid>

namespace korva::test {

using namespace korva::platform;

namespace {

// The demo's weights of a scale, as ./run demo hands them to the simulator.
QString pesosDemo(const QString& balanca) {
    // Reads the demo's settings file, fixed at build time, and returns the weight script for the
    // named scale.
    QSettings ini(QStringLiteral(KORVA_DEMO_SETTINGS), QSettings::IniFormat);
    return hostdb::demoScaleWeights(ini).value(balanca);
}

std::unique_ptr<ProcessoSimulador> simulador(const QStringList& onde, const QString& balanca) {
    // Readings come faster than the demo's (every 100 ms instead of 250): the same weights, a shorter wait.
    auto sim = std::make_unique<ProcessoSimulador>(
        QStringLiteral(BALANCA_SIM_PATH), onde + QStringList{QStringLiteral("--rate"), QStringLiteral("100"),
                                                             QStringLiteral("--script"), pesosDemo(balanca)});
    // An empty onde is taken as a failed start; only a warning is logged, and the caller still
    // keeps the object.
    if (sim->onde.isEmpty())
        qWarning("the scale simulator for %s did not start", qPrintable(balanca));
    return sim;
}

// Moves a combo box with the keyboard, as the operator does, until `chegou` holds.
bool escolhe(QComboBox* combo, const std::function<bool()>& chegou) {
    // Gives up at once when the combo box cannot take focus.
    if (!foca(combo))
        return false;
    // Up presses, at most count of them, can reach the top from any item, and then Down presses,
    // at most count, can reach any item; each loop stops as soon as chegou holds. Example: with 4
    // items, the first current and the third wanted, four Up presses leave it on the first and two
    // Down presses reach the third.
    for (int i = 0; i < combo->count() && !chegou(); ++i)
        QTest::keyClick(combo, Qt::Key_Up);
    for (int i = 0; i < combo->count() && !chegou(); ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    return chegou();
}

// Lists each shown entry as "kind: text", leaving out sound and beep entries, so an empty list
// means no message reached the operator.
QStringList mostrado(const UiSeam::Script& script) {
    QStringList t;
    for (const auto& s : script.shown)
        if (s.kind != QLatin1String("sound") && s.kind != QLatin1String("beep"))
            t << s.kind + QStringLiteral(": ") + s.text;
    return t;
}

} // namespace

PlantaDemo::PlantaDemo() {
    // Environment read by the program under test: the client name, a temporary TMPDIR, and the
    // path of the workstation settings written below.
    qputenv("ClientName", "ESTACAO-DEMO");
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    m_impressora = std::make_unique<ImpressoraTeste>();
    const QString mapa = m_tmp.filePath(QStringLiteral("estacao.ini"));
    qputenv("KORVA_WORKSTATION_SETTINGS", QFile::encodeName(mapa));
    // The settings file maps LPT1 to the test printer's local TCP port; if the file cannot be
    // opened, nothing is written.
    QFile f(mapa);
    if (f.open(QIODevice::WriteOnly))
        f.write(
            QStringLiteral("[printers]\nLPT1=\"tcp://127.0.0.1:%1\"\n").arg(m_impressora->porta()).toUtf8());
    f.close();
    // No pause when confirming generated labels; the destructor sets it back to 800.
    TGeraEtiquetaTesteira::definirPausaConfirmacao(0);

    // Every line's scale, with the demo's weights.
    const QString tty = m_tmp.filePath(QStringLiteral("balanca.tty"));
    // The serial scale runs on a pseudo-terminal linked at balanca.tty, and that path goes into
    // the demo settings.
    m_balancas.push_back(
        simulador({QStringLiteral("--pty"), QStringLiteral("--link"), tty}, QStringLiteral("serial_scale")));
    hostdb::DemoSettings demo;
    demo.serialScale = tty;
    demo.printerPort = QStringLiteral("LPT1");
    // Each network scale listens on a port picked at start (--tcp 0), read back with portaTcp and
    // stored in the demo settings field that matches the scale's name.
    for (const char* balanca : {"network_scale", "offal_scale", "portioned_scale"}) {
        m_balancas.push_back(
            simulador({QStringLiteral("--tcp"), QStringLiteral("0")}, QLatin1String(balanca)));
        const hostdb::DemoNetworkScale rede{QStringLiteral("127.0.0.1"), int(m_balancas.back()->portaTcp())};
        if (qstrcmp(balanca, "network_scale") == 0) {
            demo.networkScaleHost = rede.host;
            demo.networkScalePort = rede.port;
        } else if (qstrcmp(balanca, "offal_scale") == 0) {
            demo.offalScale = rede;
        } else {
            demo.portionedScale = rede;
        }
    }

    // Created only after the simulators, because installDemoData needs their addresses; companies
    // are deleted first, so the demo data is installed over none.
    m_db = std::make_unique<TestDatabase>();
    m_db->exec(QStringLiteral("DELETE FROM korva_fis.empresa"));
    hostdb::installDemoData(m_db->db(), demo);

    // The demo operator's rights under a name of this test's own.
    m_operador = QStringLiteral("OPER_DEMO_") + QUuid::createUuid().toString(QUuid::Id128).left(8).toUpper();
    m_db->createUser(m_operador, QString::fromLatin1(kSenha));
    const QVariantMap op{{QStringLiteral("op"), m_operador}};
    // Rows of these four tables that named OPERADOR now name the new operator, as does the
    // employee's username; the operator is then given company 1.
    for (const char* tabela : {"korva_pcp.usuario_linha_producao", "korva_pcp.parametro_lote_usuario",
                               "korva_pcp.parametro_usuario_estorno", "korva.permissao_programa"})
        m_db->exec(QStringLiteral("UPDATE %1 SET usuario = :op WHERE usuario = 'OPERADOR'")
                       .arg(QLatin1String(tabela)),
                   op);
    m_db->exec(QStringLiteral("UPDATE korva_rh.funcionario SET username = :op WHERE username = 'OPERADOR'"),
               op);
    m_db->exec(QStringLiteral("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (:op, 1)"),
               op);
    // The session user of the test's own connection becomes the new operator.
    Connections::setSessionValue(m_db->db(), QStringLiteral("usuario"), m_operador);
}

PlantaDemo::~PlantaDemo() {
    // Label generators are stopped before the scales, printer and database are torn down.
    TGeraEtiquetaTesteira::encerrarGeradores();
    m_balancas.clear();
    m_impressora.reset();
    m_db.reset();
    TGeraEtiquetaTesteira::definirPausaConfirmacao(800);
    qunsetenv("KORVA_WORKSTATION_SETTINGS");
    qunsetenv("TMPDIR");
    qunsetenv("ClientName");
}

QList<LinhaDemo> PlantaDemo::linhas() {
    return {
        {1, QString(), QStringLiteral("Balança de Bancada da Desossa (serial)"), QStringLiteral("1001"), {}},
        {2, QString(), QStringLiteral("Balança de Bancada dos Miúdos (rede)"), QStringLiteral("2001"), {}},
        {3,
         QString(),
         QStringLiteral("Balança de Plataforma do Tendal (rede)"),
         QStringLiteral("3002"),
         {{1, 1}}},
        {4,
         QStringLiteral("Porcionamento"),
         QStringLiteral("Balança de Bancada dos Porcionados (rede)"),
         QStringLiteral("4004"),
         {}},
    };
}

PlantaDemo::Caixa PlantaDemo::etiqueta(const LinhaDemo& linha, const std::function<void(bool)>& gravando) {
    Caixa caixa;
    // Highest box id before the session, 0 on an empty table; only boxes above it count as made by
    // this call.
    const qint64 antes =
        m_db->scalar(QStringLiteral("SELECT COALESCE(MAX(id_lote_entrada), 0) FROM korva_pcp.lote_entrada"))
            .toLongLong();
    // The weight limits of the product's item on the line's current order (none on a carcass rail).
    Query limites(m_db->db());
    limites.setSql(QStringLiteral(
        "SELECT COALESCE(i.limite_minimo_peso, 0), COALESCE(i.limite_maximo_peso, 0) FROM "
        "korva_pcp.tabela_pcp t "
        "JOIN korva_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp JOIN korva_ven.produto p ON "
        "p.sequencial_produto = i.sequencial_produto WHERE t.id_linha_producao = :linha AND t.situacao = 'A' "
        "AND p.codigo_produto = :produto"));
    limites.bind(QStringLiteral("linha"), linha.id);
    limites.bind(QStringLiteral("produto"), linha.produto.toInt());
    limites.exec();
    // Without an active order item for the product, both limits stay 0, which cabe reads as no
    // limit at all.
    const bool temItem = limites.next();
    const double minimo = temItem ? limites.value(0).toDouble() : 0;
    const double maximo = temItem ? limites.value(1).toDouble() : 0;
    limites.close(); // an open read would hold SQLite's lock against the label's writes
    UiSeam::Script script;
    UiSeam::ScriptGuard guarda(script);
    // The limit read before and the box read after stay outside the true/false bracket.
    if (gravando)
        gravando(true);
    bool pesou = false;
    {
        // The station callback runs inside this block; each failure in it only warns and returns,
        // which leaves pesou false.
        TF_ImpressaoEtiquetasLogin login;
        login.aoAbrirEstacao = [&](TF_ImpressaoEtiquetas& f) {
            if (!mostra(&f)) {
                qWarning("the station did not become active");
                return;
            }
            // On every return path, waits up to 30 s for a label generator that was started and
            // then closes the station.
            auto fecha = qScopeGuard([&] {
                if (f.v_gera_etiqueta)
                    f.v_gera_etiqueta->aguardarTermino(30000);
                f.close();
            });
            if (!escolhe(f.comboBalanca, [&] { return f.comboBalanca->currentText() == linha.balanca; })) {
                qWarning("the scale %s is not in the scale list", qPrintable(linha.balanca));
                return;
            }
            // F1 counts as opening product entry once Edit2 is both enabled and focused.
            QTest::keyClick(&f, Qt::Key_F1);
            if (!QTest::qWaitFor([&] { return f.Edit2->isEnabled() && f.Edit2->hasFocus(); }, 5000)) {
                qWarning("F1 did not open the product entry: %s", qPrintable(mostrado(script).join(u'|')));
                return;
            }
            QTest::keyClicks(f.Edit2, linha.produto);
            QTest::keyClick(f.Edit2, Qt::Key_Return);
            if (!linha.lotes.isEmpty()) {
                TGradeLoteAbate* grade = f.grdLoteAbate;
                QTest::keyClick(&f, Qt::Key_F3);
                if (!QTest::qWaitFor([&] { return f.b_confirmaLote->isEnabled() && grade->hasFocus(); },
                                     5000)) {
                    qWarning("F3 did not open the slaughter lots: %s",
                             qPrintable(mostrado(script).join(u'|')));
                    return;
                }
                // Each lot is typed into the grid as its sequence, Return, its pieces, Return.
                for (const auto& [sequencia, pecas] : linha.lotes) {
                    QTest::keyClicks(grade, QString::number(sequencia));
                    QTest::keyClick(grade, Qt::Key_Return);
                    QTest::keyClicks(grade, QString::number(pecas));
                    QTest::keyClick(grade, Qt::Key_Return);
                }
                QTest::keyClick(&f, Qt::Key_F5);
                // A lot confirm button still enabled after F5 means the lots were not taken.
                if (f.b_confirmaLote->isEnabled()) {
                    qWarning() << "the slaughter lots were not taken:" << grade->quantidadeLinhas()
                               << mostrado(script);
                    return;
                }
            }
            // The scale's weight settles: the confirmation lamp lights and the confirm button is enabled. The
            // scale plays the boxes of several products; the operator confirms one of the product typed.
            const auto cabe = [&] {
                bool ok = false;
                const double liquido = f.lblPesoLiq->text().toDouble(&ok);
                return ok && liquido > 0 && liquido >= minimo && (maximo <= 0 || liquido <= maximo);
            };
            // Up to 30 s, because the scale's script runs through boxes of several products until
            // one fits this item.
            if (!QTest::qWaitFor([&] { return f.BitBtn3->isEnabled() && cabe(); }, 30000)) {
                qWarning("no weight was confirmed: %s", qPrintable(mostrado(script).join(u'|')));
                return;
            }
            QTest::keyClick(&f, Qt::Key_F5);
            if (!QTest::qWaitFor([&] { return f.v_gera_etiqueta != nullptr; }, 10000)) {
                qWarning("F5 requested no label: %s", qPrintable(mostrado(script).join(u'|')));
                return;
            }
            // pesou is true only when the label generator finished within 30 s.
            pesou = f.v_gera_etiqueta->aguardarTermino(30000);
        };
        if (!mostra(&login))
            qWarning("the login did not become active");
        // The login steps go on after a failure, each only warning, so the messages collected show
        // how far the session got.
        if (!escolhe(login.DBLookupComboBox2,
                     [&] { return login.linha(QStringLiteral("ID_LINHA_PRODUCAO")).toInt() == linha.id; }))
            qWarning("line %d is not in the login's list", linha.id);
        if (!linha.processo.isEmpty() &&
            !escolhe(login.cmbProcessos, [&] { return login.cmbProcessos->currentText() == linha.processo; }))
            qWarning("stage %s is not in the login's list", qPrintable(linha.processo));
        if (foca(login.Edit2)) {
            QTest::keyClicks(login.Edit2, QString::fromLatin1(kSenha));
            QTest::keyClick(login.Edit2, Qt::Key_Return);
        }
    }
    if (gravando)
        gravando(false);
    // The shown messages are returned even when nothing was weighed, so the caller can report
    // them.
    caixa.mensagens = mostrado(script);
    if (!pesou)
        return caixa;
    Query q(m_db->db());
    // The first box on this line above antes, in id order; when there is none, id stays 0 and
    // numero stays empty.
    q.setSql(
        QStringLiteral("SELECT id_lote_entrada, numero_caixa FROM korva_pcp.lote_entrada WHERE "
                       "id_lote_entrada > :antes AND id_linha_producao = :linha ORDER BY id_lote_entrada"));
    q.bind(QStringLiteral("antes"), antes);
    q.bind(QStringLiteral("linha"), linha.id);
    q.exec();
    if (q.next()) {
        caixa.id = q.value(0).toLongLong();
        caixa.numero = q.value(1).toString();
    }
    return caixa;
}

} // namespace korva::test
