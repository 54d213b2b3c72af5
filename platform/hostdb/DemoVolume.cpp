#include "DemoVolume.h"

#include <db/BulkLoader.h>
#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/Transaction.h>
#include <db/sqlite/SqliteSetup.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>

#include <cmath>
#include <deque>
#include <random>

namespace korva::platform::hostdb {

namespace {

// A deboning line labels about 1,500 boxes in a day: that sets how many past days the history covers.
constexpr qint64 kBoxesPerLineAndDay = 1500;
constexpr int kWorkstationsPerLine = 4;
// Positions per product shelf that the history fills with the product's newest boxes.
constexpr int kShelfPositions = 200;
// The first product of every line is palletised, 48 boxes a pallet.
constexpr int kBoxesPerPallet = 48;

struct Product {
    qint64 sequencial = 0;
    double pesoLiquido = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    int diasValidade = 0;
    QVariant idParametroLote;
    QVariant idProcesso;
};

struct Line {
    qint64 id = 0;
    qint64 empresa = 0;
    qint64 fabrica = 0;
    QVariant sif;
    QVariant origem;
    QVariant operacao;
    QList<Product> products;
};

double round3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

QList<Line> readLines(const QSqlDatabase& db) {
    Query q(db);
    q.setSql(QStringLiteral(
        "SELECT t.id_linha_producao, l.codigo_empresa, l.codigo_fabrica, l.sif, t.origem, t.operacao, "
        "i.sequencial_produto, i.id_parametro_lote, i.id_processo, "
        "COALESCE(p.peso_liquido, 0) AS peso_liquido, COALESCE(i.tara_embalagem, p.embalagem_individual, 0) "
        "AS tara_embalagem, "
        "COALESCE(p.embalagem_coletiva, 0) AS tara_caixa, COALESCE(i.dias_validade, p.dias_validade, 0) AS "
        "dias_validade "
        "FROM korva_pcp.tabela_pcp t "
        "JOIN korva_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp "
        "JOIN korva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao "
        "JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
        "WHERE t.situacao = 'A' AND i.situacao = 'A' "
        "ORDER BY t.id_linha_producao, i.id_item_tabela_pcp"));
    q.exec();
    QList<Line> lines;
    while (q.next()) {
        const qint64 id = q.value(QStringLiteral("id_linha_producao")).toLongLong();
        if (lines.isEmpty() || lines.last().id != id) {
            Line line;
            line.id = id;
            line.empresa = q.value(QStringLiteral("codigo_empresa")).toLongLong();
            line.fabrica = q.value(QStringLiteral("codigo_fabrica")).toLongLong();
            line.sif = q.value(QStringLiteral("sif"));
            line.origem = q.value(QStringLiteral("origem"));
            line.operacao = q.value(QStringLiteral("operacao"));
            lines.append(line);
        }
        Product p;
        p.sequencial = q.value(QStringLiteral("sequencial_produto")).toLongLong();
        p.pesoLiquido = q.value(QStringLiteral("peso_liquido")).toDouble();
        if (p.pesoLiquido <= 0)
            p.pesoLiquido = 20.0;
        p.taraEmbalagem = q.value(QStringLiteral("tara_embalagem")).toDouble();
        p.taraCaixa = q.value(QStringLiteral("tara_caixa")).toDouble();
        p.diasValidade = q.value(QStringLiteral("dias_validade")).toInt();
        p.idParametroLote = q.value(QStringLiteral("id_parametro_lote"));
        p.idProcesso = q.value(QStringLiteral("id_processo"));
        lines.last().products.append(p);
    }
    if (lines.isEmpty())
        throw DbError(QStringLiteral(
            "Não há ordem de produção ativa com itens: instale antes a demonstração (init-db --demo)."));
    return lines;
}

// Draws count numbers of a sequence at once, above every key the table already holds (demo rows may carry
// keys of their own); the history is loaded while no station runs.
qint64 reserve(const QSqlDatabase& db, const QString& sequence, const QString& table, const QString& key,
               qint64 count) {
    const qint64 highest =
        Query::scalar(db, QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(key, table)).toLongLong();
    auto draw = [&](qint64 n) -> qint64 {
        if (Connections::engine(db) == Engine::SQLite)
            return sqlite::reserveSequenceValues(sqlite::folderOf(db), sequence, n);
        const qint64 first =
            Query::scalar(db, QStringLiteral("SELECT nextval(:s)"), {{QStringLiteral("s"), sequence}})
                .toLongLong();
        if (n > 1)
            Query::scalar(db, QStringLiteral("SELECT setval(:s, :v)"),
                          {{QStringLiteral("s"), sequence}, {QStringLiteral("v"), first + n - 1}});
        return first;
    };
    qint64 first = draw(count);
    if (first <= highest) { // the sequence was behind the table: move it past the table's keys
        draw(highest - first + 1);
        first = highest + 1;
    }
    return first;
}

// The layout of the history: which day, line and item every box belongs to. Walked once per table, with the
// same random sequence each time, so that box keys, lots and shelves agree without keeping the boxes.
class History {
public:
    History(const QList<Line>& lines, qint64 boxes) : m_lines(lines), m_boxes(boxes) {
        const qint64 perDay = kBoxesPerLineAndDay * lines.size();
        m_days = int(std::max<qint64>(1, (boxes + perDay - 1) / perDay));
        m_firstDay = QDate::currentDate().addDays(-m_days);
    }
    int days() const { return m_days; }
    QDate day(int d) const { return m_firstDay.addDays(d); }
    qint64 cells() const { return qint64(m_days) * m_lines.size(); }
    qint64 itemsPerDay() const {
        qint64 n = 0;
        for (const Line& l : m_lines)
            n += l.products.size();
        return n;
    }

    struct Box {
        qint64 index; // 0-based, in label time order
        int day;      // 0-based
        int line;     // index into the lines
        int product;  // index into the line's products
        int workstation;
        QDateTime labelled;
        double weight;
        int pieces;
    };

    template <typename F> void forEachBox(F&& f) const {
        std::mt19937_64 random(20261215);
        std::uniform_real_distribution<double> spread(0.9, 1.1);
        qint64 index = 0;
        const qint64 cellCount = cells();
        for (int d = 0; d < m_days; ++d) {
            for (int l = 0; l < m_lines.size(); ++l) {
                const qint64 cell = qint64(d) * m_lines.size() + l;
                const qint64 inCell = m_boxes / cellCount + (cell < m_boxes % cellCount ? 1 : 0);
                const QDateTime start(day(d), QTime(6, 0));
                const Line& line = m_lines.at(l);
                for (qint64 k = 0; k < inCell; ++k) {
                    Box b;
                    b.index = index++;
                    b.day = d;
                    b.line = l;
                    b.product = int(random() % quint64(line.products.size()));
                    b.workstation = int(random() % kWorkstationsPerLine);
                    b.labelled = start.addSecs(qint64(10 * 3600) * k / std::max<qint64>(1, inCell));
                    b.weight = round3(line.products.at(b.product).pesoLiquido * spread(random));
                    b.pieces = 1 + int(random() % 4);
                    f(b);
                }
            }
        }
    }

private:
    const QList<Line>& m_lines;
    qint64 m_boxes;
    int m_days = 1;
    QDate m_firstDay;
};

QString workstation(const Line& line, int k) {
    return QStringLiteral("LINHA%1-ESTACAO%2").arg(line.id).arg(k + 1);
}

} // namespace

VolumeReport seedBoxes(const QSqlDatabase& db, qint64 boxes, const std::function<void(qint64)>& progress) {
    QElapsedTimer clock;
    clock.start();
    VolumeReport report;
    if (boxes <= 0)
        return report;
    const QList<Line> lines = readLines(db);
    const History history(lines, boxes);
    const bool sqlite = Connections::engine(db) == Engine::SQLite;
    if (sqlite) // a large cache (1 GB) keeps the indexes of millions of rows in memory while they grow
        Query::execute(db, QStringLiteral("PRAGMA korva_pcp.cache_size = -1048576"));

    const qint64 firstOrder =
        reserve(db, QStringLiteral("korva_pcp.sq_tabela_pcp"), QStringLiteral("korva_pcp.tabela_pcp"),
                QStringLiteral("id_tabela_pcp"), history.cells());
    const qint64 firstItem = reserve(
        db, QStringLiteral("korva_pcp.sq_item_tabela_pcp"), QStringLiteral("korva_pcp.item_tabela_pcp"),
        QStringLiteral("id_item_tabela_pcp"), history.days() * history.itemsPerDay());
    const qint64 firstLot =
        reserve(db, QStringLiteral("korva_pec.sq_lote_abate"), QStringLiteral("korva_pec.lote_abate"),
                QStringLiteral("id_lote_abate"), history.days());
    const qint64 firstBox =
        reserve(db, QStringLiteral("korva_pcp.sq_lote_entrada"), QStringLiteral("korva_pcp.lote_entrada"),
                QStringLiteral("id_lote_entrada"), boxes);
    // Box numbers are texts (as printed) drawn from the sequence: the sequence alone says what is next.
    const qint64 firstNumber =
        reserve(db, QStringLiteral("korva_pcp.sq_numero_caixa"), QStringLiteral("korva_pcp.lote_entrada"),
                QStringLiteral("0"), boxes);
    // Pallets: counted by a first walk over the history.
    qint64 palletBoxes = 0;
    history.forEachBox([&](const History::Box& b) {
        if (b.product == 0)
            ++palletBoxes;
    });
    const qint64 pallets = (palletBoxes + kBoxesPerPallet - 1) / kBoxesPerPallet + qint64(history.cells());
    const qint64 firstPallet =
        reserve(db, QStringLiteral("korva_pcp.sq_pallet"), QStringLiteral("korva_pcp.pallet"),
                QStringLiteral("id_pallet"), pallets);
    const qint64 firstLotRow = reserve(db, QStringLiteral("korva_pcp.sq_lote_entrada_lote_abate"),
                                       QStringLiteral("korva_pcp.lote_entrada_lote_abate"),
                                       QStringLiteral("id_lote_entrada_lote_abate"), boxes);

    // Keys of the orders and items of a day and line.
    auto orderId = [&](int d, int l) { return firstOrder + qint64(d) * lines.size() + l; };
    QList<qint64> itemOffset; // first item of each line within a day
    qint64 offset = 0;
    for (const Line& l : lines) {
        itemOffset << offset;
        offset += l.products.size();
    }
    auto itemId = [&](int d, int l, int p) {
        return firstItem + qint64(d) * history.itemsPerDay() + itemOffset.at(l) + p;
    };

    Transaction tx(db);
    {
        BulkLoader orders(db, QStringLiteral("korva_pcp.tabela_pcp"),
                          {"id_tabela_pcp", "codigo_empresa", "id_linha_producao", "descricao", "situacao",
                           "origem", "operacao", "prioridade", "data_programacao", "data_producao",
                           "data_encerramento"});
        for (int d = 0; d < history.days(); ++d)
            for (int l = 0; l < lines.size(); ++l) {
                const QDate day = history.day(d);
                orders.add({orderId(d, l), lines[l].empresa, lines[l].id,
                            QStringLiteral("OP %1 %2")
                                .arg(lines[l].id)
                                .arg(day.toString(QStringLiteral("dd/MM/yyyy"))),
                            QStringLiteral("C"), lines[l].origem, lines[l].operacao, 1, day.startOfDay(),
                            day.startOfDay(), QDateTime(day, QTime(18, 0))});
                ++report.orders;
            }
        orders.finish();
    }
    {
        BulkLoader items(db, QStringLiteral("korva_pcp.item_tabela_pcp"),
                         {"id_item_tabela_pcp", "id_tabela_pcp", "sequencial_produto", "situacao",
                          "id_processo", "id_parametro_lote", "quantidade_produzir", "tipo_unidade_medida"});
        for (int d = 0; d < history.days(); ++d)
            for (int l = 0; l < lines.size(); ++l)
                for (int p = 0; p < lines[l].products.size(); ++p) {
                    const Product& product = lines[l].products[p];
                    items.add({itemId(d, l, p), orderId(d, l), product.sequencial, QStringLiteral("C"),
                               product.idProcesso, product.idParametroLote, 0.0, QStringLiteral("P")});
                }
        items.finish();
    }
    {
        BulkLoader lots(
            db, QStringLiteral("korva_pec.lote_abate"),
            {"id_lote_abate", "data", "sequencia", "numero_lote", "situacao_lote", "data_encerramento"});
        for (int d = 0; d < history.days(); ++d) {
            const QDate day = history.day(d).addDays(-1); // slaughtered the day before deboning
            lots.add({firstLot + d, day.startOfDay(), d + 1,
                      day.toString(QStringLiteral("yyMMdd")).toLongLong(), QStringLiteral("F"),
                      QDateTime(day, QTime(20, 0))});
        }
        lots.finish();
    }

    // Pallets of a day and line are filled one after another; a new day and line starts a new pallet.
    struct PalletState {
        qint64 next = 0; // next pallet key to open
        qint64 current = -1;
        int boxes = 0;
        int cell = -1;
    } pallet{firstPallet};
    struct PalletRow {
        qint64 id, product, item;
        QString workstation;
        QDateTime opened;
    };
    QList<PalletRow> palletRows;
    auto palletOf = [&](const History::Box& b) -> QVariant {
        if (b.product != 0)
            return {};
        const int cell = b.day * int(lines.size()) + b.line;
        if (pallet.current < 0 || pallet.boxes == kBoxesPerPallet || pallet.cell != cell) {
            pallet.current = pallet.next++;
            pallet.boxes = 0;
            pallet.cell = cell;
            const Line& line = lines.at(b.line);
            palletRows.append({pallet.current, line.products.at(0).sequencial, itemId(b.day, b.line, 0),
                               workstation(line, b.workstation), b.labelled});
        }
        ++pallet.boxes;
        return pallet.current;
    };

    // The newest boxes of each product, for its shelf.
    QHash<qint64, std::deque<qint64>> newestByProduct;
    {
        BulkLoader rows(db, QStringLiteral("korva_pcp.lote_entrada"),
                        {"id_lote_entrada",    "numero_caixa",
                         "sequencial_produto", "peso",
                         "quantidade",         "tara_total",
                         "tara_embalagem",     "tara_caixa",
                         "tipo_embalagem",     "data_producao",
                         "data_impressa",      "data_validade",
                         "data_abate",         "data_etiqueta",
                         "usuario_criacao",    "tipo_movimento",
                         "especie_movimento",  "producao",
                         "id_parametro_lote",  "id_tabela_pcp",
                         "id_item_tabela_pcp", "codigo_sif",
                         "id_linha_producao",  "nome_terminal",
                         "id_processo",        "utiliza_processo_producao",
                         "id_pallet"});
        history.forEachBox([&](const History::Box& b) {
            const Line& line = lines.at(b.line);
            const Product& p = line.products.at(b.product);
            const qint64 id = firstBox + b.index;
            const QDate day = history.day(b.day);
            const double taraTotal = round3(p.taraEmbalagem + p.taraCaixa);
            rows.add({id,
                      // as the station prints it: nine digits of the sequence and the factory code
                      QStringLiteral("%1%2")
                          .arg(firstNumber + b.index, 9, 10, QLatin1Char('0'))
                          .arg(line.fabrica, 3, 10, QLatin1Char('0')),
                      p.sequencial,
                      b.weight,
                      b.pieces,
                      taraTotal,
                      p.taraEmbalagem,
                      p.taraCaixa,
                      1,
                      day.startOfDay(),
                      day.startOfDay(),
                      day.addDays(p.diasValidade > 0 ? p.diasValidade : 90).startOfDay(),
                      day.addDays(-1).startOfDay(),
                      b.labelled,
                      QStringLiteral("OPERADOR"),
                      1,
                      QStringLiteral("PRD"),
                      1,
                      p.idParametroLote,
                      orderId(b.day, b.line),
                      itemId(b.day, b.line, b.product),
                      line.sif,
                      line.id,
                      workstation(line, b.workstation),
                      p.idProcesso,
                      p.idProcesso.isNull() ? 0 : 1,
                      palletOf(b)});
            auto& newest = newestByProduct[p.sequencial];
            newest.push_back(id);
            if (newest.size() > size_t(kShelfPositions))
                newest.pop_front();
            if (progress && (b.index + 1) % 100000 == 0)
                progress(b.index + 1);
        });
        rows.finish();
        report.boxes = boxes;
    }
    {
        BulkLoader rows(db, QStringLiteral("korva_pcp.pallet"),
                        {"id_pallet", "sequencial_produto", "id_item_tabela_pcp", "situacao", "origem",
                         "nome_terminal", "data_abertura", "usuario_abertura", "tipo"});
        for (const PalletRow& p : palletRows)
            rows.add({p.id, p.product, p.item, QStringLiteral("F"), QStringLiteral("P"), p.workstation,
                      p.opened, QStringLiteral("OPERADOR"), QStringLiteral("N")});
        rows.finish();
        report.pallets = palletRows.size();
    }
    {
        BulkLoader rows(
            db, QStringLiteral("korva_pcp.lote_entrada_lote_abate"),
            {"id_lote_entrada_lote_abate", "id_lote_entrada", "id_lote_abate", "quantidade_peca"});
        history.forEachBox([&](const History::Box& b) {
            rows.add({firstLotRow + b.index, firstBox + b.index, firstLot + b.day, b.pieces});
        });
        rows.finish();
        report.lotRows = boxes;
    }
    {
        // Product shelves: new positions after the existing ones, holding the product's newest boxes.
        Query shelves(db);
        shelves.setSql(QStringLiteral(
            "SELECT s.id_prateleira, s.sequencial_produto, "
            "(SELECT COALESCE(MAX(i.ordem), 0) FROM korva_pcp.item_prateleira i WHERE i.id_prateleira = "
            "s.id_prateleira) AS ultima "
            "FROM korva_pcp.prateleira s WHERE s.sequencial_produto IS NOT NULL ORDER BY s.id_prateleira"));
        shelves.exec();
        struct Shelf {
            qint64 id, product, last;
        };
        QList<Shelf> list;
        while (shelves.next())
            list.append({shelves.value(0).toLongLong(), shelves.value(1).toLongLong(),
                         shelves.value(2).toLongLong()});
        qint64 positions = 0;
        for (const Shelf& s : list)
            positions += qint64(newestByProduct.value(s.product).size());
        if (positions > 0) {
            qint64 next = reserve(db, QStringLiteral("korva_pcp.sq_item_prateleira"),
                                  QStringLiteral("korva_pcp.item_prateleira"),
                                  QStringLiteral("id_item_prateleira"), positions);
            BulkLoader rows(db, QStringLiteral("korva_pcp.item_prateleira"),
                            {"id_item_prateleira", "id_prateleira", "ordem", "id_lote_entrada"});
            for (const Shelf& s : list) {
                qint64 ordem = s.last;
                for (const qint64 box : newestByProduct.value(s.product))
                    rows.add({next++, s.id, ++ordem, box});
                newestByProduct.remove(s.product); // one shelf holds a box
            }
            rows.finish();
            report.shelfPositions = positions;
        }
    }
    tx.commit();
    if (!sqlite) // the planner needs to know the tables grew
        for (const char* table : {"korva_pcp.lote_entrada", "korva_pcp.lote_entrada_lote_abate",
                                  "korva_pcp.item_prateleira", "korva_pcp.tabela_pcp",
                                  "korva_pcp.item_tabela_pcp", "korva_pec.lote_abate", "korva_pcp.pallet"})
            Query::execute(db, QStringLiteral("ANALYZE %1").arg(QLatin1String(table)));
    report.seconds = clock.elapsed() / 1000.0;
    return report;
}

} // namespace korva::platform::hostdb
