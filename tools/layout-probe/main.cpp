// layout-probe: the label layout builders outside the program.
//   layout-probe --campos [--sql 'DATA SELECT'] < field rows   the select a field layout runs
//   layout-probe --zpl TEMPLATE_FILE < result rows             the ZPL text each result row prints
#include "ProbeInput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace {

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

QList<QByteArray> linhasDaEntrada() {
    QFile entrada;
    entrada.open(stdin, QIODevice::ReadOnly);
    QList<QByteArray> linhas = entrada.readAll().split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (QByteArray& l : linhas) {
        if (l.endsWith('\r'))
            l.chop(1);
    }
    return linhas;
}

int campos(const QCommandLineParser& cli, bool comSql) {
    QString select;
    bool impressaodll = false;
    int numero = 0;
    for (const QByteArray& bruta : linhasDaEntrada()) {
        ++numero;
        const QString linha = QString::fromUtf8(bruta);
        if (linha.trimmed().isEmpty())
            continue;
        QString erro;
        const auto campo = lerLinhaCampo(linha, &erro);
        if (!campo) {
            err() << "line " << numero << ": " << erro << Qt::endl;
            return 1;
        }
        montarCampoSQL(campo->campo, campo->coluna, select, impressaodll);
    }
    const QString resultado = comSql ? completarSelectLayout(select, cli.value("sql")) : select;
    out() << escapar(resultado) << "\nimpressaodll=" << (impressaodll ? 1 : 0) << Qt::endl;
    return 0;
}

int zpl(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        err() << "cannot read " << arquivo << ": " << f.errorString() << Qt::endl;
        return 2;
    }
    const QString modelo = QString::fromUtf8(f.readAll());
    int numero = 0;
    int falhas = 0;
    for (const QByteArray& linha : linhasDaEntrada()) {
        ++numero;
        if (linha.trimmed().isEmpty())
            continue;
        QString erro;
        const auto colunas = lerLinhaModelo(linha, &erro);
        if (!colunas) {
            err() << "line " << numero << ": " << erro << Qt::endl;
            ++falhas;
            continue;
        }
        const ZPLPreenchido r = preencherModeloZPL(modelo, *colunas);
        out() << escapar(r.texto) << "\nunicode=" << (r.unicode ? 1 : 0) << Qt::endl;
    }
    return falhas ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(
        "Label layout builders.\n"
        "--campos: field rows on standard input, one per line, tab-separated: ordem_registro, fixo, tipo, "
        "formato,\n"
        "  tamanho, conteudo, elimina_espaco_vazio, tipo_coluna "
        "(integer|float|datetime|text|longtext|other),\n"
        "  nome_coluna (the column as the data select reports it); an empty field is NULL. Prints the "
        "select\n"
        "  (complete with --sql) on one line, then impressaodll=0|1.\n"
        "--zpl TEMPLATE_FILE: result rows on standard input, one JSON array of [column name, text value] "
        "pairs\n"
        "  per line. Prints, per row, the filled template on one line, then unicode=0|1.\n"
        "Output lines write backslash, CR and LF as \\\\, \\r and \\n.");
    cli.addHelpOption();
    cli.addOption({"campos", "Build the select of a field layout."});
    cli.addOption({"sql", "The layout's data select, to print the complete statement.", "select"});
    cli.addOption({"zpl", "Fill a ZPL template with result rows.", "template"});
    cli.process(app);

    if (cli.isSet("campos") == cli.isSet("zpl")) {
        err() << "give exactly one of --campos and --zpl (see --help)" << Qt::endl;
        return 2;
    }
    return cli.isSet("campos") ? campos(cli, cli.isSet("sql")) : zpl(cli.value("zpl"));
}
