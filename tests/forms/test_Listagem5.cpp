#include "CadastroTeste.h"
#include "FormsTestSupport.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "forms/base/U_Listagem5.h"

#include <db/CachedDataSet.h>
#include <db/Query.h>

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace korva;
using namespace korva::test;
using korva::platform::DBGrid;
using korva::platform::UiSeam;

// The listing report of a list's grid, printed to PDF and read back with poppler's tools.
class TestListagem5 : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<UiSeam::Script> m_script;
    std::unique_ptr<UiSeam::ScriptGuard> m_guard;
    std::unique_ptr<TF_CadastroLista> m_lista;
    QTemporaryDir m_dir;

    static QString roda(const QString& programa, const QStringList& argumentos) {
        QProcess p;
        p.start(programa, argumentos);
        if (!p.waitForFinished(30000))
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // "Pages", "Page size" of pdfinfo.
    static QString info(const QString& pdf, const QString& chave) {
        const QStringList linhas = roda(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'));
        for (const QString& l : linhas)
            if (l.startsWith(chave + QLatin1Char(':')))
                return l.mid(chave.size() + 1).trimmed();
        return {};
    }
    // The first page's size in points, from "842 x 595 pts (A4)".
    static QSizeF tamanho(const QString& pdf) {
        const auto m = QRegularExpression(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts"))
                           .match(info(pdf, QStringLiteral("Page size")));
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }
    static QString texto(const QString& pdf, int pagina = 0) {
        QStringList args{QStringLiteral("-layout")};
        if (pagina > 0)
            args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l")
                 << QString::number(pagina);
        return roda(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    }
    DBGrid& grade() { return *m_lista->DBGrid1; }
    // Prints the list through "&Imprime": the preview's painting goes to a PDF file.
    QString imprimeLista(const QString& nome) {
        const QString pdf = m_dir.filePath(nome);
        aoAbrirModal(*m_script, [&](QDialog& d) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&d);
            QVERIFY(preview);
            QCOMPARE(d.windowTitle(), QStringLiteral("Listagem Cadastro de Teste"));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            emit preview->paintRequested(&printer);
            d.close();
        });
        clica(m_lista.get(), "B_Print");
        return pdf;
    }

private slots:
    void init() {
        // Per test: a skipped initTestCase would also empty the next class's run.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo) is not installed");
        m_db = std::make_unique<TestDatabase>();
        criaCadastro(m_db->db());
        defineDireitos(m_db->db(), false, false, false);
        m_script = std::make_unique<UiSeam::Script>();
        m_guard = std::make_unique<UiSeam::ScriptGuard>(*m_script);
        m_lista = std::make_unique<TF_CadastroLista>();
        m_lista->DBGrid1->addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"));
        QVERIFY(mostra(m_lista.get()));
    }
    void cleanup() {
        m_lista.reset();
        m_guard.reset();
        m_script.reset();
        m_db.reset();
    }

    // 400 + 400 do not fit a portrait page (718 pixels between the margins): landscape (1047); the date
    // column would end at 1100 and is left out, the value column after it still fits.
    void wideGridPrintsLandscapeAndDropsWhatDoesNotFit() {
        const int larguras[] = {400, 400, 300, 200};
        for (int c = 0; c < 4; ++c)
            grade().setColumnWidth(c, larguras[c]);
        const QString pdf = imprimeLista(QStringLiteral("larga.pdf"));
        QCOMPARE(qRound(tamanho(pdf).width()), 842); // A4 landscape
        QCOMPARE(qRound(tamanho(pdf).height()), 595);
        QCOMPARE(info(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
        const QString t = texto(pdf);
        for (const char* esperado :
             {"Listagem Cadastro de Teste", "Código", "Nome", "Valor", "Alcatra", "Pernil", "10.5",
              "KORVA - Sistemas Corporativos", "Emissão:", "Página:"})
            QVERIFY2(t.contains(QString::fromUtf8(esperado)), esperado);
        QVERIFY2(!t.contains(QStringLiteral("Data")), "the column that does not fit was printed");
        QVERIFY(!t.contains(QStringLiteral("01/03/2024")));
    }

    void narrowGridStaysPortraitAndPages() {
        for (int id = 100; id < 200; ++id)
            m_db->exec(
                QStringLiteral(
                    "INSERT INTO korva.teste_cadastro (id, nome, valor, ativo) VALUES (:id, :nome, 1, 1)"),
                {{"id", id}, {"nome", QStringLiteral("Item %1").arg(id)}});
        m_lista->MainTable->refresh();
        const QString pdf = imprimeLista(QStringLiteral("estreita.pdf"));
        QCOMPARE(qRound(tamanho(pdf).width()), 595); // A4 portrait
        QCOMPARE(qRound(tamanho(pdf).height()), 842);
        QCOMPARE(info(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
        const QString segunda = texto(pdf, 2);
        QVERIFY(segunda.contains(QStringLiteral("Item 199")));
        QVERIFY(segunda.contains(QStringLiteral("Listagem Cadastro de Teste")));
        QVERIFY(QRegularExpression(QStringLiteral("Página:\\s+2")).match(segunda).hasMatch());
        QVERIFY(segunda.contains(QStringLiteral("Data")));
    }

    void alignmentFollowsTheColumnKind_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QList<int>>("alinhamentos");
        const int e = int(Qt::AlignLeft), d = int(Qt::AlignRight);
        QTest::newRow("data grid") << int(DBGrid::Kind::DataGrid) << QList<int>{d, e, e, d};
        QTest::newRow("table view") << int(DBGrid::Kind::TableView) << QList<int>{d, d, d, d};
    }
    void alignmentFollowsTheColumnKind() {
        QFETCH(int, tipo);
        QFETCH(QList<int>, alinhamentos);
        grade().setKind(DBGrid::Kind(tipo));
        TF_Listagem5 relatorio;
        relatorio.CriaRelatorio(&grade());
        QCOMPARE(relatorio.Titulo, QStringLiteral("Título do Relatório"));
        QCOMPARE(relatorio.Orientacao, QPageLayout::Portrait);
        QList<int> obtidos;
        for (const auto& c : relatorio.Colunas)
            obtidos << int(c.Alinhamento);
        QCOMPARE(obtidos, alinhamentos);
        QCOMPARE(relatorio.Colunas.at(1).Titulo, QStringLiteral("Nome"));
        QCOMPARE(relatorio.Colunas.at(1).Esquerda, grade().columnWidth(0));
    }
};

KORVA_TEST_CLASS(TestListagem5);
#include "test_Listagem5.moc"
