/*
 * Tests TBalanca's reading of scale messages. Each processarString row configures a fresh scale
 * through Configuracao::aplicar, feeds its messages in order and checks weight, stability and the
 * processed flag after every one, so rows exercise state carried between messages: an earlier
 * weight kept when a message is refused, repetition counts and protocol 2 confirmations. Other
 * tests check that a sending-form indicator moves the weight position, that parsing ignores the
 * process default locale, and that geraStringLeitura assembles messages from chunks by start
 * character and buffer length.
 */
#include "TestRegistry.h"
#include "devices/U_RotinaBalanca.h"

#include <QLocale>
#include <QTest>

namespace {

// The configuration properties of one scale; unset fields keep the parser's zeros.
struct Configuracao {
    qint16 posicaoEstabilizacao = 0;
    QString caracterEstavel = {};
    qint16 posicaoPeso = 0;
    qint16 tamanhoPeso = 0;
    qint16 casasDecimais = 0;
    qint16 usaEstabilizacao = 0;
    qint16 verificacoes = 0;
    bool prt1 = false;
    qint16 protocolo = 0;
    qint32 caracterInicio = 0;
    qint16 tamanhoBuffer = 0;
    qint16 formaEnvio = 0;
    qint16 posicaoIndicador = 0;

    // Every field goes to its setter, zeros included, so a row written with designated
    // initializers names only what it needs.
    void aplicar(TBalanca& b) const {
        b.setPosicaoCaracterEstabilizacao(posicaoEstabilizacao);
        b.setCaracterPesoEstavel(caracterEstavel);
        b.setPosicaoInicioPeso(posicaoPeso);
        b.setTamanhoPeso(tamanhoPeso);
        b.setCasasDecimaisPeso(casasDecimais);
        b.setUtilizaEstabilizacaoBalanca(usaEstabilizacao);
        b.setQuantidadeVerificacoesPeso(verificacoes);
        b.setUtilizaProtocoloPrt1(prt1);
        b.setProtocoloCapturaPeso(protocolo);
        b.setCaracterInicioString(caracterInicio);
        b.setTamanhoBuffer(tamanhoBuffer);
        b.setFormaEnvioPeso(formaEnvio);
        b.setPosicaoInicioIndicadorPesagem(posicaoIndicador);
    }
};

// What the caller sees after one message.
struct Leitura {
    double peso;
    bool estavel;
    bool processada;
};

} // namespace

// Needed so QTest::addColumn and QFETCH can carry these types, and QList<Leitura> with them.
Q_DECLARE_METATYPE(Configuracao)
Q_DECLARE_METATYPE(Leitura)

class TestBalanca : public QObject {
    Q_OBJECT

private slots:
    void processarString_data();
    void processarString();
    void indicadorMoveAPosicaoDoPeso();
    void independeDoFormatoNumericoDoProcesso_data();
    void independeDoFormatoNumericoDoProcesso();
    void geraStringLeitura_data();
    void geraStringLeitura();
};

void TestBalanca::processarString_data() {
    QTest::addColumn<Configuracao>("config");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QList<Leitura>>("esperado");

    // Weight in characters 1 to 7 with two decimals and Prt1 on, which the Prt1 row below expects
    // to be stable from the first reading; shared by two rows.
    const Configuracao prt1{.posicaoPeso = 1, .tamanhoPeso = 7, .casasDecimais = 2, .prt1 = true};

    // Field at 1, length 6, three decimals, buffer 10: "0012345678xx" reads "001234" as 1.234; the
    // 9-character "001999999" is refused, keeping 1.234 with processed false; the 10-character
    // "0019999999" reads "001999" as 1.999.
    QTest::newRow("length: longer cut, shorter refused")
        << Configuracao{.posicaoPeso = 1,
                        .tamanhoPeso = 6,
                        .casasDecimais = 3,
                        .prt1 = true,
                        .tamanhoBuffer = 10}
        << QStringList{"0012345678xx", "001999999", "0019999999"}
        << QList<Leitura>{{1.234, true, true}, {1.234, true, false}, {1.999, true, true}};
    // The field at 4 of "ST,001234kg" is "001234", 1.234; the signed fields are expected to leave
    // 1.234 yet still report the message as processed.
    QTest::newRow("positional field with a sign keeps the previous weight")
        << Configuracao{.posicaoPeso = 4, .tamanhoPeso = 6, .casasDecimais = 3, .prt1 = true}
        << QStringList{"ST,001234kg", "ST,-01234kg", "ST,+01234kg"}
        << QList<Leitura>{{1.234, true, true}, {1.234, true, true}, {1.234, true, true}};
    QTest::newRow("separators and blanks")
        << prt1 << QStringList{"0012.34", " 005678", "00 1234", "1,234.5", "12.3.45", "0012a34", "1.2.3.4"}
        << QList<Leitura>{{12.34, true, true},       {56.78, true, true},        {56.78, true, true},
                          {123.45, true, true},      {123.45 / 100, true, true}, {123.45 / 100, true, true},
                          {123.45 / 100, true, true}};
    // "00123" is shorter than the 7-character field and is read as 1.23; the empty and all-blank
    // messages keep 1.23.
    QTest::newRow("field shorter than its length, or empty")
        << prt1 << QStringList{"00123", "", "       "}
        << QList<Leitura>{{1.23, true, true}, {1.23, true, true}, {1.23, true, true}};
    // In "E\r002345" the second raw character is "\r", not "E", so it is unstable, yet with the
    // break removed the weight at 2 is "002345", 2.345; in "\rE001234" the second raw character is
    // "E".
    QTest::newRow("line breaks: weight located without them, stability character with them")
        << Configuracao{.posicaoEstabilizacao = 2,
                        .caracterEstavel = "E",
                        .posicaoPeso = 2,
                        .tamanhoPeso = 6,
                        .casasDecimais = 3,
                        .usaEstabilizacao = 1}
        << QStringList{"\rE001234", "E\r002345", "\nE003456\r\n"}
        << QList<Leitura>{{1.234, true, true}, {2.345, false, true}, {3.456, true, true}};
    QTest::newRow("stability character, and a position past the end")
        << Configuracao{.posicaoEstabilizacao = 1,
                        .caracterEstavel = "E",
                        .posicaoPeso = 2,
                        .tamanhoPeso = 6,
                        .casasDecimais = 3,
                        .usaEstabilizacao = 1}
        << QStringList{"E001234", "I001234", "E001234"}
        << QList<Leitura>{{1.234, true, true}, {1.234, false, true}, {1.234, true, true}};
    QTest::newRow("stability position past the end is never stable")
        << Configuracao{.posicaoEstabilizacao = 9,
                        .caracterEstavel = "E",
                        .posicaoPeso = 2,
                        .tamanhoPeso = 6,
                        .casasDecimais = 3,
                        .usaEstabilizacao = 1}
        << QStringList{"E001234", "E001234"} << QList<Leitura>{{1.234, false, true}, {1.234, false, true}};
    // With two checks the third equal reading is the first stable one and later repeats stay
    // stable; a different value, 6, starts unstable again.
    QTest::newRow("repetition: stable on the N-th repeat, a new value starts over")
        << Configuracao{.posicaoPeso = 1, .tamanhoPeso = 1, .verificacoes = 2}
        << QStringList{"5", "5", "5", "5", "6"}
        << QList<Leitura>{
               {5, false, true}, {5, false, true}, {5, true, true}, {5, true, true}, {6, false, true}};
    QTest::newRow("no repetition count: never stable")
        << Configuracao{.posicaoPeso = 1, .tamanhoPeso = 1} << QStringList{"5", "5", "5"}
        << QList<Leitura>{{5, false, true}, {5, false, true}, {5, false, true}};
    QTest::newRow("Prt1: stable from the first reading")
        << Configuracao{.posicaoPeso = 1, .tamanhoPeso = 1, .prt1 = true} << QStringList{"5", "7"}
        << QList<Leitura>{{5, true, true}, {7, true, true}};
    // Bracketed frames: the first two equal ones report weight 0 unprocessed, the third reports
    // 1.234 stable; "[U1.234]" turns it unstable, and "[2]", accepted but not yet confirmed,
    // reports stable while keeping 1.234 unprocessed.
    QTest::newRow("protocol 2: three in a row, then U unstable")
        << Configuracao{.usaEstabilizacao = 1, .protocolo = 2}
        << QStringList{"[1.234]", "[1.234]", "[1.234]", "[U1.234]", "[2]"}
        << QList<Leitura>{{0, true, false},
                          {0, true, false},
                          {1.234, true, true},
                          {1.234, false, true},
                          {1.234, true, false}};
    // The trailing "\r\n" does not stop the frame being counted: the third "[U0.5]" reports 0.5,
    // unstable.
    QTest::newRow("protocol 2: a U reading is accepted by the frame check")
        << Configuracao{.usaEstabilizacao = 1, .protocolo = 2}
        << QStringList{"[U0.5]\r\n", "[U0.5]", "[U0.5]"}
        << QList<Leitura>{{0, false, false}, {0, false, false}, {0.5, false, true}};
    // A refused frame reports again what the message before it reported, stability included (after the
    // change to unstable of "[U2.5]" too); an accepted but unconfirmed one reports its own stability.
    QTest::newRow("protocol 2: bad frames refused")
        << Configuracao{.usaEstabilizacao = 1, .protocolo = 2}
        << QStringList{"[[2.5]", "[2.5]]", "[1.2.3]", "[1U.234]", "[UU1]", "[2.5]", "[2.5]", "[2.5]",
                       "[1.2.3]", "[U2.5]", "[[2.5]"}
        << QList<Leitura>{{0, false, false},  {0, false, false},   {0, false, false},   {0, false, false},
                          {0, false, false},  {0, true, false},    {0, true, false},    {2.5, true, true},
                          {2.5, true, false}, {2.5, false, true},  {2.5, false, false}};
    // Indicator at 1: a new "0001" reports 0, its repeat the weight after the blank, "001234" as
    // 1.234; "7" does the same with 1.5; "x 009999" is expected to give 9.999 at once.
    QTest::newRow("sending form 1: a new indicator reports zero, then the weight after its blank")
        << Configuracao{.tamanhoPeso = 6,
                        .casasDecimais = 3,
                        .verificacoes = 1,
                        .formaEnvio = 1,
                        .posicaoIndicador = 1}
        << QStringList{"0001 001234", "0001 001234", "7 001500", "7 001500", "x 009999"}
        << QList<Leitura>{
               {0, true, true}, {1.234, true, true}, {0, true, true}, {1.5, true, true}, {9.999, true, true}};
}

// One fresh scale per row, fed the messages in order; each failure message names the message's
// number and text.
void TestBalanca::processarString() {
    QFETCH(Configuracao, config);
    QFETCH(QStringList, mensagens);
    QFETCH(QList<Leitura>, esperado);
    TBalanca balanca;
    config.aplicar(balanca);
    for (qsizetype i = 0; i < mensagens.size(); ++i) {
        balanca.processarString(mensagens.at(i));
        const QByteArray onde = QStringLiteral("message %1 \"%2\"").arg(i + 1).arg(mensagens.at(i)).toUtf8();
        // Exact comparison, so an expected weight must equal the parsed double to the last bit;
        // the 17 digits printed show any difference.
        QVERIFY2(balanca.Peso() == esperado.at(i).peso,
                 onde + " weight " + QByteArray::number(balanca.Peso(), 'g', 17));
        QVERIFY2(balanca.PesoEstavel() == esperado.at(i).estavel, onde + " stability");
        QVERIFY2(balanca.StringProcessada() == esperado.at(i).processada, onde + " processed flag");
    }
}

// The indicator's blank decides where the weight starts, and that position stays for later messages.
void TestBalanca::indicadorMoveAPosicaoDoPeso() {
    // The blank after "AB123" is at 6, so the test expects an indicator length of 4 and the weight
    // to start at 7; the second, repeated message then reads "004321" as 4.321.
    TBalanca balanca;
    Configuracao{.posicaoPeso = 2,
                 .tamanhoPeso = 6,
                 .casasDecimais = 3,
                 .prt1 = true,
                 .formaEnvio = 1,
                 .posicaoIndicador = 3}
        .aplicar(balanca);
    balanca.processarString(QStringLiteral("AB123 004321"));
    QCOMPARE(balanca.TamanhoIndicadorPesagem(), qint16(4));
    QCOMPARE(balanca.PosicaoInicioPeso(), qint16(7));
    balanca.processarString(QStringLiteral("AB123 004321"));
    QCOMPARE(balanca.Peso(), 4.321);

    // With the sending form back to 0 the weight is still read from 7: "005000" as 5.0.
    balanca.setFormaEnvioPeso(0);
    balanca.processarString(QStringLiteral("AB123 005000"));
    QCOMPARE(balanca.Peso(), 5.0);
}

// The module and the host set process locales whose decimal separator is "," and whose group separator is
// ".": the scale texts are still read with "." as decimal separator. Each case is a text those locales read
// otherwise (or not at all): a field that keeps a "." after the first one is removed, a protocol 2 frame and
// a sequence indicator with a point.
void TestBalanca::independeDoFormatoNumericoDoProcesso_data() {
    QTest::addColumn<QLocale>("localidade");
    QTest::addColumn<Configuracao>("config");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<double>("peso");

    const Configuracao posicional{.posicaoPeso = 1, .tamanhoPeso = 7, .prt1 = true};
    const Configuracao protocolo2{.usaEstabilizacao = 1, .protocolo = 2};
    const Configuracao indicador{
        .tamanhoPeso = 6, .casasDecimais = 3, .prt1 = true, .formaEnvio = 1, .posicaoIndicador = 1};
    for (const QLocale& l : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::German)}) {
        const QByteArray nome = l.name().toLatin1();
        QTest::newRow(nome + ": field with a second point")
            << l << posicional << QStringList{"1.234.5"} << 1234.5;
        // Protocol 2 reports a weight only after three equal frames, so the row sends three.
        QTest::newRow(nome + ": protocol 2") << l << protocolo2 << QStringList(3, "[1.5]") << 1.5;
        // A new indicator starts a new weighing, reported as zero.
        QTest::newRow(nome + ": sequence indicator with a second point")
            << l << indicador << QStringList{"1.0.1 001250", "1.0.1 001250", "1.0.2 002000"} << 0.0;
    }
}

void TestBalanca::independeDoFormatoNumericoDoProcesso() {
    QFETCH(QLocale, localidade);
    QFETCH(Configuracao, config);
    QFETCH(QStringList, mensagens);
    QFETCH(double, peso);
    // A default-constructed QLocale holds the current default; it is restored before QCOMPARE,
    // which returns on failure, so later tests never run under the row's locale.
    const QLocale anterior;
    QLocale::setDefault(localidade);
    TBalanca balanca;
    config.aplicar(balanca);
    for (const QString& m : mensagens)
        balanca.processarString(m);
    QLocale::setDefault(anterior);
    QCOMPARE(balanca.Peso(), peso);
}

void TestBalanca::geraStringLeitura_data() {
    QTest::addColumn<qint16>("tamanhoBuffer");
    QTest::addColumn<qint32>("inicio");
    QTest::addColumn<QStringList>("pedacos");
    QTest::addColumn<QStringList>("esperado");

    // Character 2, the start character that most rows here pass as 2.
    const QString stx(QChar(2));
    const QString vinte = QStringLiteral("12345678901234567890");
    // Buffer length 0 is expected to mean 25: the 20 characters after the start wait, and the next
    // chunk's 5 complete the message; chunks with no start give "".
    QTest::newRow("default length 25 across chunks")
        << qint16(0) << 2 << QStringList{"ab", stx + vinte, "abcde", "xyz"}
        << QStringList{"", "", vinte + "abcde", ""};
    QTest::newRow("junk before the start waits for the rest")
        << qint16(5) << 2 << QStringList{"junk" + stx + "12", "345", "6"} << QStringList{"", "12345", ""};
    // Only one message per call: "def" is already complete yet comes back on the next call, even
    // with an empty chunk.
    QTest::newRow("one message per call")
        << qint16(3) << int('#') << QStringList{"#abc#def", "", ""} << QStringList{"abc", "def", ""};
    // Only the first "#" starts the message; the second counts among its 3 characters, giving
    // "#ab".
    QTest::newRow("the start character is not part of the message")
        << qint16(3) << int('#') << QStringList{"##ab#"} << QStringList{"#ab"};
    QTest::newRow("no start character")
        << qint16(0) << 2 << QStringList{QString(300, u'x'), stx} << QStringList{"", ""};
    // After the "a" message, the second start with its 25 "b" lies within the last 176 characters,
    // so the next call still returns it.
    QTest::newRow("a waiting message within the last 200 characters stays")
        << qint16(0) << 2
        << QStringList{stx + QString(25, u'a') + stx + QString(25, u'b') + QString(150, u'c'), ""}
        << QStringList{QString(25, u'a'), QString(25, u'b')};
    // With 200 "c" after it, the waiting "b" message is more than 200 characters from the end and
    // is dropped.
    QTest::newRow("the 200-character cap pushes a waiting message out")
        << qint16(0) << 2
        << QStringList{stx + QString(25, u'a') + stx + QString(25, u'b') + QString(200, u'c'), ""}
        << QStringList{QString(25, u'a'), ""};
    QTest::newRow("negative length gives nothing")
        << qint16(-3) << 2 << QStringList{stx + "abc", stx} << QStringList{"", ""};
}

// One scale for the whole row, so text waiting from one chunk carries into the next call.
void TestBalanca::geraStringLeitura() {
    QFETCH(qint16, tamanhoBuffer);
    QFETCH(qint32, inicio);
    QFETCH(QStringList, pedacos);
    QFETCH(QStringList, esperado);
    TBalanca balanca;
    balanca.setTamanhoBuffer(tamanhoBuffer);
    balanca.setCaracterInicioString(inicio);
    for (qsizetype i = 0; i < pedacos.size(); ++i)
        QCOMPARE(balanca.geraStringLeitura(pedacos.at(i)), esperado.at(i));
}

// Registers the class with the test runner declared in TestRegistry.h.
KORVA_TEST_CLASS(TestBalanca);

#include "test_balanca.moc"
