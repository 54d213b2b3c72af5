/*
 * Checks that PacketFramer cuts a stream of serial reads into packets. Each row of the table sets
 * a start text, a stop text, a fixed size and whether the texts stay in the packet. It then feeds
 * the row's reads one by one and compares every packet delivered with the expected list. The
 * maximum length is always 32, so one row can show an overlong packet being dropped. A separate
 * case covers a framer with no stop text, where the owner asks for the buffered packet with flush,
 * and checks that a packet that never ends stays bounded.
 */
#include "TestRegistry.h"

#include <serial/PacketFramer.h>

#include <QTest>

using korva::platform::PacketFramer;

class TestPacketFramer : public QObject {
    Q_OBJECT

private slots:
    // The columns are the start text, the stop text, the fixed size (0 in every row that sets no
    // size), whether the texts are kept in the packet, the reads in arrival order, and the packets
    // expected from all the reads together.
    void pacotes_data() {
        QTest::addColumn<QByteArray>("inicio");
        QTest::addColumn<QByteArray>("fim");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<bool>("incluir");
        QTest::addColumn<QByteArrayList>("leituras");
        QTest::addColumn<QByteArrayList>("esperado");

        // Each literal below keeps "\x02" apart from the text after it, because a hex escape takes
        // every hex digit that follows it: "\x02E0" would be read as one character.
        const QByteArray stx("\x02"), cr("\r");
        QTest::newRow("one packet, texts excluded") << stx << cr << 0 << false
                                                    << QByteArrayList{"\x02"
                                                                      "E001234\r"}
                                                    << QByteArrayList{"E001234"};
        // With the include flag set, the start and stop bytes stay in the delivered packet.
        QTest::newRow("texts kept for a scale") << stx << cr << 0 << true
                                                << QByteArrayList{"\x02"
                                                                  "E001234\r"}
                                                << QByteArrayList{"\x02"
                                                                  "E001234\r"};
        // A read that ends in the middle of a packet delivers nothing; the packet comes out only
        // when the stop byte arrives two reads later.
        QTest::newRow("split over three reads") << stx << cr << 0 << false
                                                << QByteArrayList{"\x02"
                                                                  "E00",
                                                                  "12", "34\r"}
                                                << QByteArrayList{"E001234"};
        // The trailing start and "C" have no stop byte yet, so they stay buffered and only A and B
        // come out.
        QTest::newRow("two packets in one read") << stx << cr << 0 << false
                                                 << QByteArrayList{"\x02"
                                                                   "A\r\x02"
                                                                   "B\r\x02"
                                                                   "C"}
                                                 << QByteArrayList{"A", "B"};
        // Bytes before the first start are discarded, a stray CR among them, so that CR ends no
        // packet.
        QTest::newRow("garbage before the start text") << stx << cr << 0 << false
                                                       << QByteArrayList{"xx\r1\x02"
                                                                         "A\r"}
                                                       << QByteArrayList{"A"};
        // A second start before any stop throws away "A1" and opens a new packet, so only "B2" is
        // delivered.
        QTest::newRow("missing stop text: the next start begins a new packet") << stx << cr << 0 << false
                                                                               << QByteArrayList{"\x02"
                                                                                                 "A1\x02"
                                                                                                 "B2\r"}
                                                                               << QByteArrayList{"B2"};
        // The start plus 40 bytes already exceeds the limit of 32, and the 30 further bytes still
        // belong to that packet, so it is dropped when its CR arrives; the next packet, "C", is
        // read normally.
        QTest::newRow("overlong packet dropped, the next one read")
            << stx << cr << 0 << false
            << QByteArrayList{"\x02" + QByteArray(40, 'x'), QByteArray(30, 'y') + "\r\x02"
                                                                                  "C\r"}
            << QByteArrayList{"C"};
        // The start "<<" is split across the first two reads and the stop ">>" across the last
        // two; the leading ".." comes before any start and is dropped.
        QTest::newRow("multi-character texts cut by the reads")
            << QByteArray("<<") << QByteArray(">>") << 0 << false << QByteArrayList{"..<", "<789>", ">"}
            << QByteArrayList{"789"};
        // With an empty start text every line is a packet. The CR stays in because of the include
        // flag, and the LF after each CR must not lead the following packet, so "E002\r" comes
        // out, not "\nE002\r".
        QTest::newRow("CR LF lines with stop CR: no LF at the head of the next")
            << QByteArray() << cr << 0 << true << QByteArrayList{"E001\r\nE002\r\n", "E003\r\n"}
            << QByteArrayList{"E001\r", "E002\r", "E003\r"};
        // With size 3 and no stop text, ABC is complete after three bytes. The D is outside any
        // packet and is dropped, and "EF" from the first read joins "G" from the second to make
        // EFG.
        QTest::newRow("fixed size") << stx << QByteArray() << 3 << false
                                    << QByteArrayList{"\x02"
                                                      "ABCD\x02"
                                                      "EF",
                                                      "G"}
                                    << QByteArrayList{"ABC", "EFG"};
        // "AB" ends at its CR before reaching 5 bytes. "CDEFGH" is cut at 5 as CDEFG, and the
        // "H\r" after it comes before any start, so it yields nothing.
        QTest::newRow("stop text before the size") << stx << cr << 5 << false
                                                   << QByteArrayList{"\x02"
                                                                     "AB\r\x02"
                                                                     "CDEFGH\r"}
                                                   << QByteArrayList{"AB", "CDEFG"};
        // With a start text but no stop text, A ends at the second start and B ends at the third
        // start, which arrives alone in the next read.
        QTest::newRow("start only: a packet ends at the next start") << stx << QByteArray() << 0 << false
                                                                     << QByteArrayList{"\x02"
                                                                                       "A\x02"
                                                                                       "B",
                                                                                       "\x02"}
                                                                     << QByteArrayList{"A", "B"};
        // A packet of blanks is delivered as it is, neither trimmed nor skipped.
        QTest::newRow("blank code delivered")
            << stx << cr << 0 << false << QByteArrayList{"\x02   \r"} << QByteArrayList{"   "};
    }

    void pacotes() {
        QFETCH(QByteArray, inicio);
        QFETCH(QByteArray, fim);
        QFETCH(int, tamanho);
        QFETCH(bool, incluir);
        QFETCH(QByteArrayList, leituras);
        QFETCH(QByteArrayList, esperado);
        PacketFramer framer;
        framer.setStartString(inicio);
        framer.setStopString(fim);
        framer.setSize(tamanho);
        framer.setIncludeStrings(incluir);
        // The overlong row relies on this limit: its first read alone is 41 bytes.
        framer.setMaxLength(32);
        QByteArrayList obtidos;
        for (const QByteArray& leitura : leituras)
            obtidos += framer.feed(leitura);
        // The packets from all reads are compared together, so a row checks their order and count
        // but not which read produced each one.
        QCOMPARE(obtidos, esperado);
    }

    // Without a stop text the owner ends a packet after a quiet moment; the buffer never outgrows its bound.
    void fimPorSilencioELimite() {
        PacketFramer framer;
        framer.setMaxLength(16);
        // A framer left at its defaults, with no stop text, needs the owner to call flush.
        QVERIFY(framer.needsFlush());
        // The leading LF is not part of the packet that flush returns below.
        QVERIFY(framer.feed("\n7891234").isEmpty());
        QCOMPARE(framer.flush(), std::optional<QByteArray>("7891234"));
        // Flush empties the buffer, so a second call with nothing fed returns no packet.
        QCOMPARE(framer.flush(), std::nullopt);

        framer.setStopString("\r");
        // 1000 bytes with no stop in between: none of them may come out as a packet.
        for (int i = 0; i < 100; ++i)
            QVERIFY(framer.feed(QByteArray(10, 'z')).isEmpty());
        // The first CR ends the overlong run of z bytes, which is dropped, and "OK" up to the
        // second CR is delivered alone.
        QCOMPARE(framer.feed("\rOK\r"), QByteArrayList{"OK"});
    }
};

KORVA_TEST_CLASS(TestPacketFramer);

#include "test_framer.moc"
