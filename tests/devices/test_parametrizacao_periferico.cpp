/*
 * Tests how peripheral settings are read from the database, how parity and flow-control texts are
 * mapped, and how TBalancaEstacao builds its scale list, choice box and dispatch of scale
 * messages. criarEstacoes fills one database once for the whole class with four workstations of
 * company 1. carregar loads a parametrization for a company, workstation and item id. It then
 * compares, through the name map that campos builds, only the fields that the row's expected map
 * lists. The remaining cases open a workstation's scales on an EstacaoFalsa form and look at its
 * combo box, label, connection list and recorded readings.
 */
#include "EstacaoFalsa.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "devices/CarregarParametrizacaoPeriferico.h"
#include "devices/ClienteSocketBalanca.h"
#include "devices/U_BalancaEstacao.h"

#include <serial/SerialConnection.h>

#include <QTest>
#include <memory>

using korva::test::TestDatabase;

namespace {

// Workstations of company 1:
// ESTACAO01: a default serial scale that takes most settings from the workstation row, a network scale
//            of a model with a weighing sequence, and a scale on a device path.
// ESTACAO02: settings without scales. ESTACAO03: scales, none of them the default.
// ESTACAO04: five scales on four connections, for the scale list.
void criarEstacoes(const TestDatabase& db) {
    // Model 1, toledo, has routine T and a weighing sequence starting at position 2 with length 4.
    // Model 2, Generica, has no routine.
    db.exec("INSERT INTO korva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso, "
            "posicao_inicio_seq_pesagem, tamanho_seq_pesagem) VALUES (1, 'toledo', 'T', 1, 2, 4)");
    db.exec("INSERT INTO korva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) VALUES (2, 'Generica', "
            "NULL)");
    // The ESTACAO01 row holds lower-case names and ports, a text parity and flow control, 2 stop
    // bits, start and end characters 2 and 13, and a serial reader on com5 framed by '#' and '$'.
    // The cases below expect these values whenever the scale item leaves a column empty.
    db.exec(
        "INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca, "
        "porta, paridade, controle_fluxo, bits_parada, bits_segundos, bits_dados, caracter_estab, "
        "utiliza_estabilizacao_balanca, numero_decimais, inicio_string, fim_string, tipo_leitor, "
        "porta_leitor, "
        "string_inicio_leitor, string_fim_leitor, porta_impressora_1, terminal_sem_porta_serial) "
        "VALUES (1, 1, 'ESTACAO01', 'generica', 'com1', 'ímpar', 'hardware', 2, 9600, 8, 'E', 1, 3, 2, 13, "
        "'S', 'com5', '#', '$', 'LPT1', 0)");
    // Item 11 is the default serial scale. Its port is NULL, so the workstation's com1 applies.
    // Its 1.5 stop bits replace the workstation's 2, and of its stabilization text 'SX' the case
    // expects only "S".
    db.exec("INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
            "id_balanca, descricao_balanca, padrao, comunicacao, porta, bits_parada, caracter_estab, "
            "detectar_porta_serial) VALUES (11, 1, 2, 'Balança 1', 1, 'S', NULL, 1.5, 'SX', 1)");
    // Item 12 is a network scale of model toledo. The texts 'odd' and 'xon' test the mapping. Its
    // sequence length of 6 replaces the model's 4, and it adds a buffer of 8, capture protocol 1
    // and read command 5.
    db.exec("INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
            "id_balanca, descricao_balanca, padrao, comunicacao, ip, ip_porta, paridade, controle_fluxo, "
            "tamanho_seq_pesagem, tamanho_buffer, protocolo_captura_peso, comando_leitura_balanca) "
            "VALUES (12, 1, 1, 'Rede', 0, 'I', '127.0.0.1', 40001, 'odd', 'xon', 6, 8, 1, 5)");
    // Item 13 sits on a device path written in mixed case.
    db.exec("INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
            "id_balanca, descricao_balanca, padrao, porta) VALUES (13, 1, 1, 'USB', 0, "
            "'/dev/serial/by-id/usb-Scale_A1')");
    // ESTACAO02 has a workstation row but no scale items.
    db.exec(
        "INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca) "
        "VALUES (2, 1, 'ESTACAO02', 'lider')");
    db.exec("INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, "
            "terminal_sem_porta_serial) VALUES (3, 1, 'ESTACAO03', 1)");
    // Item 31 belongs to ESTACAO03, is not its default and names no model.
    db.exec("INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
            "padrao, porta) VALUES (31, 3, 0, 'COM1')");
    db.exec("INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) "
            "VALUES (4, 1, 'ESTACAO04')");
    // ESTACAO04's items are 42, the default, on COM1; 41 and 43 both on COM2; and 44 and 45 on the
    // network at two addresses, where 45 has no IP port.
    const char* itens[] = {
        "(41, 4, 2, 'B41', 0, 'S', 'COM2', NULL, NULL)",
        "(42, 4, 1, 'B42', 1, 'S', 'COM1', NULL, NULL)",
        "(43, 4, 2, 'B43', 0, 'S', 'COM2', NULL, NULL)",
        "(44, 4, 1, 'B44', 0, 'I', NULL, '10.0.0.5', 4001)",
        "(45, 4, 1, 'B45', 0, 'I', NULL, '10.0.0.6', NULL)",
    };
    for (const char* item : itens)
        db.exec(QStringLiteral(
                    "INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, "
                    "id_parametro_balanca, id_balanca, descricao_balanca, padrao, comunicacao, porta, ip, "
                    "ip_porta) VALUES %1")
                    .arg(QLatin1String(item)));
}

// The fields the cases look at, by name.
QVariantMap campos(const TParametrizacaoPeriferico& r) {
    // The enums are turned into int so that they compare equal with the plain ints of the expected
    // maps. The ids stay floating-point, which is why the expected maps write 11.0 and 1.0.
    return {
        {"Parametrizado", r.Parametrizado},
        {"Balanca", r.Balanca},
        {"TipoRotinaBalanca", r.TipoRotinaBalanca},
        {"PortaComunicacao", r.PortaComunicacao},
        {"CaracterEstab", r.CaracterEstab},
        {"UtilizaEstabilizacaoBalanca", r.UtilizaEstabilizacaoBalanca},
        {"TamanhoBuffer", r.TamanhoBuffer},
        {"NumeroDecimais", r.NumeroDecimais},
        {"CaracterInicio", r.CaracterInicio},
        {"CaracterFim", r.CaracterFim},
        {"BitsParada", r.BitsParada},
        {"BitsSegundos", r.BitsSegundos},
        {"Paridade", int(r.Paridade)},
        {"ControleFluxo", int(r.ControleFluxo)},
        {"PortaComunicacaoLeitor", r.PortaComunicacaoLeitor},
        {"TipoLeitor", r.TipoLeitor},
        {"StringInicioLeitor", r.StringInicioLeitor},
        {"FormaEnvioPeso", r.FormaEnvioPeso},
        {"PosicaoInicioIndicadorPesagem", r.PosicaoInicioIndicadorPesagem},
        {"TamanhoIndicadorPesagem", r.TamanhoIndicadorPesagem},
        {"TerminalSemPortaSerial", r.TerminalSemPortaSerial},
        {"ComandoLeituraPrix", r.ComandoLeituraPrix},
        {"protocoloBalancaPrix", r.protocoloBalancaPrix},
        {"portaImpressora1", r.portaImpressora1},
        {"balancaComunicacao", r.balancaComunicacao},
        {"balancaIP", r.balancaIP},
        {"balancaIpPorta", int(r.balancaIpPorta)},
        {"detectar_porta_serial", int(r.detectar_porta_serial)},
        {"id_parametro_balanca_item", r.id_parametro_balanca_item},
        {"id_parametro_balanca", r.id_parametro_balanca},
    };
}

} // namespace

class TestParametrizacaoPeriferico : public QObject {
    Q_OBJECT
    // One database for the class: every case only reads it.
    std::unique_ptr<TestDatabase> db;

private slots:
    void initTestCase() {
        // Built once before any case runs; cleanupTestCase drops it after the last.
        db = std::make_unique<TestDatabase>();
        criarEstacoes(*db);
    }
    void cleanupTestCase() { db.reset(); }

    // The columns are the company, the workstation, the scale item id (0 asks for the default
    // scale), and the expected subset of fields named as in campos.
    void carregar_data() {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("estacao");
        QTest::addColumn<double>("item");
        QTest::addColumn<QVariantMap>("esperado");

        const int impar = int(TParidadePeriferico::ppImpar);
        const int espaco = int(TParidadePeriferico::ppEspaco);
        // Item 0 selects the default item 11. The port com1 comes from the workstation row and is
        // upper-cased. BitsParada 1.5 comes from the item, parity 'ímpar' maps to odd, and the
        // routine is "G" because model 2 has none. The name comes out upper-case, as GENERICA.
        QTest::newRow("default scale, workstation columns where the item has none")
            << 1 << "ESTACAO01" << 0.0
            << QVariantMap{{"Parametrizado", true},
                           {"Balanca", "GENERICA"},
                           {"TipoRotinaBalanca", "G"},
                           {"PortaComunicacao", "COM1"},
                           {"CaracterEstab", "S"},
                           {"BitsParada", 1.5},
                           {"BitsSegundos", 9600},
                           {"Paridade", impar},
                           {"ControleFluxo", int(TControleFluxo::cfHardware)},
                           {"CaracterInicio", 2},
                           {"CaracterFim", 13},
                           {"NumeroDecimais", 3},
                           {"TamanhoBuffer", 0},
                           {"PortaComunicacaoLeitor", "COM5"},
                           {"TipoLeitor", "S"},
                           {"StringInicioLeitor", "#"},
                           {"portaImpressora1", "LPT1"},
                           {"balancaComunicacao", "S"},
                           {"detectar_porta_serial", 1},
                           {"id_parametro_balanca_item", 11.0},
                           {"id_parametro_balanca", 1.0}};
        // Name, routine, send form and sequence start come from model 1. The sequence length of 6
        // comes from the item. 'odd' maps to space parity and 'xon' to no flow control. Stop bits
        // and port, which the item lacks, come from the workstation row.
        QTest::newRow("network scale: model columns, unknown parity and flow control")
            << 1 << "ESTACAO01" << 12.0
            << QVariantMap{{"Balanca", "TOLEDO"},
                           {"TipoRotinaBalanca", "T"},
                           {"balancaComunicacao", "I"},
                           {"balancaIP", "127.0.0.1"},
                           {"balancaIpPorta", 40001},
                           {"FormaEnvioPeso", 1},
                           {"PosicaoInicioIndicadorPesagem", 2},
                           {"TamanhoIndicadorPesagem", 6},
                           {"TamanhoBuffer", 8},
                           {"protocoloBalancaPrix", 1},
                           {"ComandoLeituraPrix", 5},
                           {"Paridade", espaco},
                           {"ControleFluxo", int(TControleFluxo::cfNenhum)},
                           {"BitsParada", 2.0},
                           {"PortaComunicacao", "COM1"}};
        // Unlike com1, which becomes COM1, a device path is not upper-cased.
        QTest::newRow("a device path keeps its case")
            << 1 << "ESTACAO01" << 13.0
            << QVariantMap{{"PortaComunicacao", "/dev/serial/by-id/usb-Scale_A1"}};
        // A workstation row alone still counts as parametrized. Its name is upper-cased and the
        // routine is "G". The row leaves stabilization unset and the case expects 0, while
        // semLinha below expects 1 when no row loads at all.
        QTest::newRow("workstation without scales") << 1 << "ESTACAO02" << 0.0
                                                    << QVariantMap{{"Parametrizado", true},
                                                                   {"Balanca", "LIDER"},
                                                                   {"TipoRotinaBalanca", "G"},
                                                                   {"UtilizaEstabilizacaoBalanca", 0},
                                                                   {"id_parametro_balanca_item", 0.0}};
        // The values when nothing is found: not parametrized, stabilization 1, empty port, and the
        // serial terminal flag and row id both 0.
        const QVariantMap semLinha{{"Parametrizado", false},
                                   {"UtilizaEstabilizacaoBalanca", 1},
                                   {"PortaComunicacao", ""},
                                   {"TerminalSemPortaSerial", 0},
                                   {"id_parametro_balanca", 0.0}};
        // ESTACAO03 has a workstation row, but asking for the default scale finds no default item,
        // so nothing loads.
        QTest::newRow("no default scale: no row") << 1 << "ESTACAO03" << 0.0 << semLinha;
        QTest::newRow("unknown workstation") << 1 << "OUTRA" << 0.0 << semLinha;
        QTest::newRow("another company") << 2 << "ESTACAO01" << 0.0 << semLinha;
        // Item 31 exists, but under ESTACAO03, so asking for it on ESTACAO01 loads nothing.
        QTest::newRow("a scale of another workstation") << 1 << "ESTACAO01" << 31.0 << semLinha;
    }

    void carregar() {
        QFETCH(int, empresa);
        QFETCH(QString, estacao);
        QFETCH(double, item);
        QFETCH(QVariantMap, esperado);
        const QVariantMap obtido = campos(Rotinas::carregarParametrizacaoPeriferico(empresa, estacao, item));
        // A field absent from the expected map is never checked. A mismatch prints the key, the
        // value obtained and the value expected.
        for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
            QVERIFY2(
                obtido.value(it.key()) == it.value(),
                qPrintable(QStringLiteral("%1: %2, expected %3")
                               .arg(it.key(), obtido.value(it.key()).toString(), it.value().toString())));
    }

    // Each text goes through both mappings, and each row gives the parity and flow control it must
    // yield.
    void mapeamentos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("paridade");
        QTest::addColumn<int>("fluxo");
        QTest::newRow("nenhum") << "nenhum" << int(TParidadePeriferico::ppNenhum)
                                << int(TControleFluxo::cfNenhum);
        // Case does not matter here: "Par" maps to even parity, and as a flow-control text it maps
        // to none.
        QTest::newRow("par / hardware")
            << "Par" << int(TParidadePeriferico::ppPar) << int(TControleFluxo::cfNenhum);
        QTest::newRow("ímpar") << "ímpar" << int(TParidadePeriferico::ppImpar)
                               << int(TControleFluxo::cfNenhum);
        QTest::newRow("marca") << "MARCA" << int(TParidadePeriferico::ppMarca)
                               << int(TControleFluxo::cfNenhum);
        // "ODD" maps to space parity, the same mapping that item 12 relies on in carregar.
        QTest::newRow("ODD is space parity")
            << "ODD" << int(TParidadePeriferico::ppEspaco) << int(TControleFluxo::cfNenhum);
        // A text that names no parity maps to space parity, and a text that names no flow control
        // maps to none.
        QTest::newRow("software") << "software" << int(TParidadePeriferico::ppEspaco)
                                  << int(TControleFluxo::cfSoftware);
        QTest::newRow("hardware") << "HARDWARE" << int(TParidadePeriferico::ppEspaco)
                                  << int(TControleFluxo::cfHardware);
    }

    void mapeamentos() {
        QFETCH(QString, texto);
        QFETCH(int, paridade);
        QFETCH(int, fluxo);
        QCOMPARE(int(paridadePeriferico(texto)), paridade);
        QCOMPARE(int(controleFluxoPeriferico(texto)), fluxo);
    }

    // The choice box lists the default first; two scales on one port share one connection of the list, and
    // INDICE points each scale at its connection.
    void listaDeBalancas() {
        EstacaoFalsa form;
        TBalancaEstacao estacao(form, QStringLiteral("ESTACAO04"));
        // The workstation comes from the constructor; the argument is the company.
        QVERIFY(estacao.abrirBalancas(1));

        QStringList obtido;
        // Each query row is written as item id and connection index.
        for (const auto& l : estacao.qryBalanca())
            obtido << QStringLiteral("%1:%2").arg(l.ID_PARAMETRO_BALANCA_ITEM).arg(l.INDICE);
        // The default, 42, comes first with index 0. Items 41 and 43 share COM2 and so share index
        // 1, and the two network scales have different addresses and get 2 and 3.
        QCOMPARE(obtido, QStringList({"42:0", "41:1", "43:1", "44:2", "45:3"}));
        // One combo entry per item, and the current entry is the default's description.
        QCOMPARE(form.combo.count(), 5);
        QCOMPARE(form.combo.currentText(), QStringLiteral("B42"));
        QVERIFY(form.combo.isEnabled());

        const auto& lista = estacao.FListaDeBalanca();
        // One connection per distinct port or address: five items, four connections.
        QCOMPARE(lista.size(), 4);
        // The connections follow the order of the indexes: the two serial ports first, then one
        // socket client per network address.
        QVERIFY(qobject_cast<korva::platform::SerialConnection*>(lista.at(0)));
        QVERIFY(qobject_cast<korva::platform::SerialConnection*>(lista.at(1)));
        QVERIFY(qobject_cast<TClienteSocketBalanca*>(lista.at(2)));
        QVERIFY(qobject_cast<TClienteSocketBalanca*>(lista.at(3)));
        QVERIFY(estacao.parametrizado);
        QVERIFY(!form.chaveVisivel); // no hand-over file
    }

    // The columns say whether abrirBalancas reports scales, whether the combo and its label stay
    // visible, and whether the combo is enabled.
    void escolhaDeBalanca_data() {
        QTest::addColumn<QString>("estacao");
        QTest::addColumn<bool>("existem");
        QTest::addColumn<bool>("visivel");
        QTest::addColumn<bool>("habilitada");
        QTest::newRow("several scales") << "ESTACAO01" << true << true << true;
        QTest::newRow("no scale") << "ESTACAO02" << false << true << true;
        // ESTACAO03 is marked as a terminal without a serial port, so its choice box and label are
        // hidden, though it has a scale.
        QTest::newRow("without serial port") << "ESTACAO03" << true << false << true;
    }

    void escolhaDeBalanca() {
        QFETCH(QString, estacao);
        QFETCH(bool, existem);
        QFETCH(bool, visivel);
        QFETCH(bool, habilitada);
        EstacaoFalsa form;
        // Both widgets are shown first, because isVisible is false for a widget never shown; only
        // then can the checks catch abrirBalancas hiding them.
        form.combo.show();
        form.rotulo.show();
        TBalancaEstacao balancas(form, estacao);
        QCOMPARE(balancas.abrirBalancas(1), existem);
        QCOMPARE(form.combo.isVisible(), visivel);
        QCOMPARE(form.rotulo.isVisible(), visivel);
        QCOMPARE(form.combo.isEnabled(), habilitada);
        form.combo.hide();
        form.rotulo.hide();
    }

    // Each message goes to the reader of the scale's routine or model; "Peso Padrão" and a hand-over file
    // drop serial messages; the polled protocol confirms the print after each answer.
    void despacho() {
        EstacaoFalsa form;
        TBalancaEstacao estacao(form, QStringLiteral("ESTACAO04"));
        estacao.abrirBalancas(1);
        // Routine "G" sends the message to the reader recorded as "G", whatever the model is.
        estacao.parametroPeriferico.TipoRotinaBalanca = "G";
        estacao.ComDataPacketBalancaPacket("a");
        // With routine "T" the reader is picked by the model of the scale chosen in the combo box.
        estacao.parametroPeriferico.TipoRotinaBalanca = "T";
        estacao.ComDataPacketBalancaPacket("b"); // the selected scale's model is TOLEDO
        // Index 1 is B41, whose model Generica has no reader, so "c" leaves no record.
        form.combo.setCurrentIndex(1);           // model Generica: no reader
        estacao.ComDataPacketBalancaPacket("c");
        form.combo.setCurrentIndex(0);
        form.pesoPadrao = true;
        // The "Peso Padrão" state drops "d".
        estacao.ComDataPacketBalancaPacket("d");
        form.pesoPadrao = false;
        form.arquivo = "/tmp/balanca.txt";
        // A hand-over file drops "e".
        estacao.ComDataPacketBalancaPacket("e");
        QCOMPARE(form.leituras, QStringList({"G:a", "TOLEDO:b"}));
        QCOMPARE(form.confirmacoesImpressao, 0);
        // Protocol 1 is the polled one, so answer "f" leads to one print confirmation. Whether "f"
        // was also recorded is not checked.
        estacao.parametroPeriferico.protocoloBalancaPrix = 1;
        form.arquivo.clear();
        estacao.ComDataPacketBalancaPacket("f");
        QCOMPARE(form.confirmacoesImpressao, 1);
    }
};

KORVA_TEST_CLASS(TestParametrizacaoPeriferico);

#include "test_parametrizacao_periferico.moc"
