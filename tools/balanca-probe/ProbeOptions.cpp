#include "ProbeOptions.h"

#include "Escapes.h"
#include "devices/U_RotinaBalanca.h"

#include <QCommandLineParser>
#include <functional>
#include <limits>

namespace probe {

namespace {

struct PropriedadeNumerica {
    const char* nome;
    qint64 minimo;
    qint64 maximo;
    std::function<void(TBalanca&, qint64)> aplicar;
};

constexpr qint64 min16 = std::numeric_limits<qint16>::min();
constexpr qint64 max16 = std::numeric_limits<qint16>::max();

const std::vector<PropriedadeNumerica>& propriedadesNumericas() {
    static const std::vector<PropriedadeNumerica> lista = {
        {"PosicaoCaracterEstabilizacao", min16, max16,
         [](TBalanca& b, qint64 v) { b.setPosicaoCaracterEstabilizacao(qint16(v)); }},
        {"PosicaoInicioPeso", min16, max16, [](TBalanca& b, qint64 v) { b.setPosicaoInicioPeso(qint16(v)); }},
        {"TamanhoPeso", min16, max16, [](TBalanca& b, qint64 v) { b.setTamanhoPeso(qint16(v)); }},
        {"CasasDecimaisPeso", min16, max16, [](TBalanca& b, qint64 v) { b.setCasasDecimaisPeso(qint16(v)); }},
        {"UtilizaEstabilizacaoBalanca", min16, max16,
         [](TBalanca& b, qint64 v) { b.setUtilizaEstabilizacaoBalanca(qint16(v)); }},
        {"QuantidadeVerificacoesPeso", min16, max16,
         [](TBalanca& b, qint64 v) { b.setQuantidadeVerificacoesPeso(qint16(v)); }},
        {"UtilizaProtocoloPrt1", 0, 1, [](TBalanca& b, qint64 v) { b.setUtilizaProtocoloPrt1(v == 1); }},
        {"ProtocoloCapturaPeso", min16, max16,
         [](TBalanca& b, qint64 v) { b.setProtocoloCapturaPeso(qint16(v)); }},
        {"CaracterInicioString", std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(),
         [](TBalanca& b, qint64 v) { b.setCaracterInicioString(qint32(v)); }},
        {"TamanhoBuffer", min16, max16, [](TBalanca& b, qint64 v) { b.setTamanhoBuffer(qint16(v)); }},
        {"FormaEnvioPeso", min16, max16, [](TBalanca& b, qint64 v) { b.setFormaEnvioPeso(qint16(v)); }},
        {"PosicaoInicioIndicadorPesagem", min16, max16,
         [](TBalanca& b, qint64 v) { b.setPosicaoInicioIndicadorPesagem(qint16(v)); }},
    };
    return lista;
}

const QString CaracterPesoEstavel = QStringLiteral("CaracterPesoEstavel");

void declararOpcoes(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const auto& p : propriedadesNumericas())
        parser.addOption(
            {QString::fromLatin1(p.nome), QStringLiteral("Sets %1.").arg(p.nome), QStringLiteral("N")});
    parser.addOption({CaracterPesoEstavel, QStringLiteral("Sets CaracterPesoEstavel (escapes allowed)."),
                      QStringLiteral("C")});
    parser.addOption({QStringLiteral("stream"), QStringLiteral("Lines are chunks for geraStringLeitura.")});
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")});
}

} // namespace

bool lerOpcoes(const QStringList& argumentos, TBalanca& balanca, Opcoes& opcoes, QString& erro) {
    QCommandLineParser parser;
    declararOpcoes(parser);
    if (!parser.parse(argumentos)) {
        erro = parser.errorText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        erro = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
        return false;
    }
    opcoes.ajuda = parser.isSet(QStringLiteral("help"));
    opcoes.fluxo = parser.isSet(QStringLiteral("stream"));

    for (const auto& p : propriedadesNumericas()) {
        const QString nome = QString::fromLatin1(p.nome);
        if (!parser.isSet(nome))
            continue;
        const QString texto = parser.value(nome);
        bool ok = false;
        const qint64 valor = texto.toLongLong(&ok);
        if (!ok || valor < p.minimo || valor > p.maximo) {
            erro = QStringLiteral("--%1 needs a whole number from %2 to %3, not '%4'.")
                       .arg(nome)
                       .arg(p.minimo)
                       .arg(p.maximo)
                       .arg(texto);
            return false;
        }
        p.aplicar(balanca, valor);
    }
    if (parser.isSet(CaracterPesoEstavel))
        balanca.setCaracterPesoEstavel(desfazerEscapes(parser.value(CaracterPesoEstavel).toLatin1()));
    return true;
}

QString textoDeUso() {
    return QStringLiteral(
        "Usage: balanca-probe [--Property=VALUE ...] [--stream] < messages\n"
        "\n"
        "Runs the scale message parser (TBalanca) on the lines of standard input.\n"
        "In each line the escapes \\r, \\n, \\t, \\\\ and \\xNN stand for those characters; the line break\n"
        "that ends the input line is not part of the message. Every byte is one character (Latin-1).\n"
        "\n"
        "Default mode: each line is one message for processarString; prints\n"
        "  peso=<Peso, 3 decimals> estavel=<0|1> processada=<0|1>\n"
        "--stream: each line is one received chunk for geraStringLeitura; prints\n"
        "  msg=<returned message, escaped the same way>   (msg= when nothing is complete)\n"
        "\n"
        "Configuration (unset properties keep the constructor's zeros):\n"
        "  --PosicaoCaracterEstabilizacao=N   position of the stability character (1-based)\n"
        "  --CaracterPesoEstavel=C            character that marks a stable weight (escapes allowed)\n"
        "  --PosicaoInicioPeso=N              position of the weight field\n"
        "  --TamanhoPeso=N                    length of the weight field\n"
        "  --CasasDecimaisPeso=N              implied decimal places of the weight field\n"
        "  --UtilizaEstabilizacaoBalanca=N    1 = stability character, 0 = repeated equal readings\n"
        "  --QuantidadeVerificacoesPeso=N     repeats needed for a stable weight\n"
        "  --UtilizaProtocoloPrt1=0|1         polled protocol: every reading is stable\n"
        "  --ProtocoloCapturaPeso=N           2 = bracketed frames [1.234] / [U1.234]\n"
        "  --CaracterInicioString=N           code of the character that starts a stream message\n"
        "  --TamanhoBuffer=N                  exact message length (0 = not set; streams then use 25)\n"
        "  --FormaEnvioPeso=N                 1 = messages carry a weighing sequence indicator\n"
        "  --PosicaoInicioIndicadorPesagem=N  position where that indicator starts\n"
        "\n"
        "Exit status: 0 after the input is read; 2 on a bad flag.\n");
}

} // namespace probe
