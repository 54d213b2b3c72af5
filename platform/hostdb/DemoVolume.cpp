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

constexpr int kWorkstationsPerLine = 4;

// An item of a line's current order: the history repeats it on every day's order, and its boxes follow
// its settings (weight limits, pieces, standard weight, pallets).
struct Item {
    qint64 sequencial = 0;
    double pesoLiquido = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    int diasValidade = 0;
    int diasCongelamento = 0;
    double limiteMinimo = 0;
    double limiteMaximo = 0;
    int pecasMinimo = 0;
    int pecasMaximo = 0;
    int pecasEmbalagem = 0;
    // 'A' the box carries the standard net; 'V' too, with the weighed net beside it
    QString pesoPadrao;
    double variacaoMinima = 0;
    double variacaoMaxima = 0;
    // boxes a pallet takes; 0 when the item's boxes go on no pallet
    int caixasPallet = 0;
    bool dataAbate = false;
    QVariant sexo;
    QVariant idParametroLote;
    QVariant idProcesso;
    QVariant agrupar;
    QVariant tipoUnidade;
    QVariant quantidadeProduzir;
    QVariant tolerancia;
    QVariant prioridade;
    QVariant idLayout;
    QVariant idIdioma;
    QVariant palletLayout;
    QVariant palletQuantidade;
    QVariant palletUnidade;
};

struct Line {
    qint64 id = 0;
    qint64 empresa = 0;
    qint64 fabrica = 0;
    QString tipo;
    QVariant sif;
    QVariant origem;
    QVariant operacao;
    // the order's boxes carry their slaughter lots
    bool lotesAbate = false;
    // the line's boxes go onto the storage shelves
    bool armazena = false;
    // the company's production movement type and its species
    QVariant tipoMovimento;
    QVariant especie;
    QList<Item> items;
};

double round3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

QList<Line> readLines(const QSqlDatabase& db) {
    Query q(db);
    q.setSql(QStringLiteral(
        "SELECT t.id_linha_producao, l.codigo_empresa, l.codigo_fabrica, l.sif, l.tipo_processo, t.origem, "
        "t.operacao, COALESCE(t.lote_abate_etiqueta, 0) AS lote_abate_etiqueta, "
        "CASE WHEN (l.tipo_processo IN ('D', 'E') AND pr.utiliza_estocagem_producao = 1) "
        "OR (l.tipo_processo = 'M' AND pr.utiliza_estocagem_miudos = 1) THEN 1 ELSE 0 END AS armazena, "
        "pr.producao AS tipo_movimento, m.codigo_especie, "
        "i.sequencial_produto, i.id_parametro_lote, i.id_processo, lp.agrupar, i.tipo_unidade_medida, "
        "i.quantidade_produzir, i.tolerancia, i.prioridade_producao, i.id_layout_exp, i.id_idioma, "
        "COALESCE(i.qtd_minima_pecas, 0) AS qtd_minima_pecas, COALESCE(i.qtd_maxima_pecas, 0) AS "
        "qtd_maxima_pecas, COALESCE(i.limite_minimo_peso, 0) AS limite_minimo_peso, "
        "COALESCE(i.limite_maximo_peso, 0) AS limite_maximo_peso, i.data_abate, i.sexo, "
        "COALESCE(i.imprime_etiqueta_pallet, 0) AS imprime_etiqueta_pallet, i.id_layout_etiqueta_pallet, "
        "i.quantidade_produzida_pallet, i.unidade_produzida_pallet, "
        "COALESCE(p.peso_liquido, 0) AS peso_liquido, COALESCE(i.tara_embalagem, p.embalagem_individual, 0) "
        "AS tara_embalagem, COALESCE(p.embalagem_coletiva, 0) AS tara_caixa, "
        "COALESCE(i.dias_validade, p.dias_validade, 0) AS dias_validade, "
        "COALESCE(i.dias_congelamento, p.dias_congelamento, 0) AS dias_congelamento, "
        "COALESCE(p.quantidade_embalagem, 0) AS quantidade_embalagem, "
        "CASE WHEN p.permite_peso_padrao = 1 THEN p.tipo_peso_padrao END AS tipo_peso_padrao, "
        "COALESCE(p.variacao_peso_padrao_minimo, 0) AS variacao_peso_padrao_minimo, "
        "COALESCE(p.variacao_peso_padrao_maximo, 0) AS variacao_peso_padrao_maximo "
        "FROM korva_pcp.tabela_pcp t "
        "JOIN korva_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp "
        "JOIN korva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao "
        "JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
        "LEFT JOIN korva_pcp.linha_producao_processo lp ON lp.id_linha_producao = t.id_linha_producao "
        "AND lp.id_processo = i.id_processo "
        "LEFT JOIN korva_pcp.parametros pr ON pr.codigo_empresa = l.codigo_empresa "
        "LEFT JOIN korva_mat.tipo_movimentacao m ON m.codigo_tipo_movimentacao = pr.producao "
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
            line.tipo = q.value(QStringLiteral("tipo_processo")).toString();
            line.sif = q.value(QStringLiteral("sif"));
            line.origem = q.value(QStringLiteral("origem"));
            line.operacao = q.value(QStringLiteral("operacao"));
            line.lotesAbate = q.value(QStringLiteral("lote_abate_etiqueta")).toInt() == 1;
            line.armazena = q.value(QStringLiteral("armazena")).toInt() == 1;
            line.tipoMovimento = q.value(QStringLiteral("tipo_movimento"));
            line.especie = q.value(QStringLiteral("codigo_especie"));
            lines.append(line);
        }
        Item p;
        p.sequencial = q.value(QStringLiteral("sequencial_produto")).toLongLong();
        p.pesoLiquido = q.value(QStringLiteral("peso_liquido")).toDouble();
        if (p.pesoLiquido <= 0)
            p.pesoLiquido = 20.0;
        p.taraEmbalagem = q.value(QStringLiteral("tara_embalagem")).toDouble();
        p.taraCaixa = q.value(QStringLiteral("tara_caixa")).toDouble();
        p.diasValidade = q.value(QStringLiteral("dias_validade")).toInt();
        p.diasCongelamento = q.value(QStringLiteral("dias_congelamento")).toInt();
        p.limiteMinimo = q.value(QStringLiteral("limite_minimo_peso")).toDouble();
        p.limiteMaximo = q.value(QStringLiteral("limite_maximo_peso")).toDouble();
        p.pecasMinimo = q.value(QStringLiteral("qtd_minima_pecas")).toInt();
        p.pecasMaximo = q.value(QStringLiteral("qtd_maxima_pecas")).toInt();
        p.pecasEmbalagem = q.value(QStringLiteral("quantidade_embalagem")).toInt();
        p.pesoPadrao = q.value(QStringLiteral("tipo_peso_padrao")).toString();
        p.variacaoMinima = q.value(QStringLiteral("variacao_peso_padrao_minimo")).toDouble();
        p.variacaoMaxima = q.value(QStringLiteral("variacao_peso_padrao_maximo")).toDouble();
        p.dataAbate = !q.value(QStringLiteral("data_abate")).isNull();
        p.sexo = q.value(QStringLiteral("sexo"));
        p.idParametroLote = q.value(QStringLiteral("id_parametro_lote"));
        p.idProcesso = q.value(QStringLiteral("id_processo"));
        p.agrupar = q.value(QStringLiteral("agrupar"));
        p.tipoUnidade = q.value(QStringLiteral("tipo_unidade_medida"));
        p.quantidadeProduzir = q.value(QStringLiteral("quantidade_produzir"));
        p.tolerancia = q.value(QStringLiteral("tolerancia"));
        p.prioridade = q.value(QStringLiteral("prioridade_producao"));
        p.idLayout = q.value(QStringLiteral("id_layout_exp"));
        p.idIdioma = q.value(QStringLiteral("id_idioma"));
        if (q.value(QStringLiteral("imprime_etiqueta_pallet")).toInt() == 1) {
            p.palletLayout = q.value(QStringLiteral("id_layout_etiqueta_pallet"));
            p.palletQuantidade = q.value(QStringLiteral("quantidade_produzida_pallet"));
            p.palletUnidade = q.value(QStringLiteral("unidade_produzida_pallet"));
            // A pallet programmed in kilograms takes about as many boxes as make that weight.
            const double quantidade = p.palletQuantidade.toDouble();
            p.caixasPallet = std::max(1, int(p.palletUnidade.toString() == QLatin1String("C")
                                                 ? quantidade
                                                 : std::round(quantidade / p.pesoLiquido)));
        }
        lines.last().items.append(p);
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

// The layout of the history: which day, line and item every box belongs to and what it weighed. Walked once
// per table, with the same random sequence each time, so that box keys, lots and shelves agree without
// keeping the boxes.
class History {
public:
    // Two slaughter lots a day, the day before the boxes are made (sequence 1 and 2).
    static constexpr int kLotsPerDay = 2;

    History(const QList<Line>& lines, qint64 boxes, qint64 boxesPerLineAndDay)
        : m_lines(lines), m_boxes(boxes) {
        const qint64 perDay = std::max<qint64>(1, boxesPerLineAndDay) * lines.size();
        m_days = int(std::max<qint64>(1, (boxes + perDay - 1) / perDay));
        m_firstDay = QDate::currentDate().addDays(-m_days);
    }
    int days() const { return m_days; }
    QDate day(int d) const { return m_firstDay.addDays(d); }
    qint64 cells() const { return qint64(m_days) * m_lines.size(); }
    qint64 itemsPerDay() const {
        qint64 n = 0;
        for (const Line& l : m_lines)
            n += l.items.size();
        return n;
    }

    struct Box {
        qint64 index; // 0-based, in label time order
        int day;      // 0-based
        int line;     // index into the lines
        int item;     // index into the line's items
        int workstation;
        int lot; // 0-based within the day
        QDateTime labelled;
        double weight;
        QVariant weighed; // the weighed net of a variable standard weight
        int pieces;
    };

    template <typename F> void forEachBox(F&& f) const {
        std::mt19937_64 random(20261215);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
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
                    b.item = int(random() % quint64(line.items.size()));
                    b.workstation = int(random() % kWorkstationsPerLine);
                    b.lot = int(random() % kLotsPerDay);
                    b.labelled = start.addSecs(qint64(10 * 3600) * k / std::max<qint64>(1, inCell));
                    const Item& item = line.items.at(b.item);
                    const double u = unit(random);
                    const int pecas = int(random() % 1000);
                    if (item.pesoPadrao == QLatin1String("A")) {
                        b.weight = round3(item.pesoLiquido);
                    } else if (item.pesoPadrao == QLatin1String("V")) {
                        b.weight = round3(item.pesoLiquido);
                        b.weighed = round3(item.pesoLiquido - item.variacaoMinima +
                                           u * (item.variacaoMinima + item.variacaoMaxima));
                    } else {
                        // within the item's limits, near the standard box
                        double lo = item.pesoLiquido * 0.9, hi = item.pesoLiquido * 1.1;
                        if (item.limiteMinimo > 0)
                            lo = std::max(lo, item.limiteMinimo);
                        if (item.limiteMaximo > 0)
                            hi = std::min(hi, item.limiteMaximo);
                        if (lo > hi)
                            std::swap(lo, hi);
                        b.weight = round3(lo + u * (hi - lo));
                    }
                    if (line.tipo == QLatin1String("T"))
                        b.pieces = 1;
                    else if (item.pecasMaximo > 0)
                        b.pieces = std::max(1, item.pecasMinimo) +
                                   pecas % (item.pecasMaximo - std::max(1, item.pecasMinimo) + 1);
                    else
                        b.pieces = std::max(1, item.pecasEmbalagem);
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

// The shelf positions the history fills: on every shelf the first half of its positions (the station
// fills them in order, and finds the other half free), each product shelf with its product's newest boxes
// and the general shelves with the newest boxes of the stored products that have no shelf of their own.
struct ShelfPlan {
    QHash<qint64, QList<qint64>> byProduct; // free positions of a product's shelves, in filling order
    QList<qint64> general;

    static ShelfPlan read(const QSqlDatabase& db) {
        Query q(db);
        q.setSql(QStringLiteral(
            "SELECT s.id_prateleira, s.sequencial_produto, i.id_item_prateleira, i.id_lote_entrada "
            "FROM korva_pcp.prateleira s JOIN korva_pcp.item_prateleira i ON i.id_prateleira = "
            "s.id_prateleira "
            "ORDER BY s.id_prateleira, i.ordem"));
        q.exec();
        struct Shelf {
            QVariant product;
            int positions = 0, taken = 0;
            QList<qint64> free;
        };
        QList<Shelf> shelves;
        qint64 current = -1;
        while (q.next()) {
            if (q.value(0).toLongLong() != current) {
                current = q.value(0).toLongLong();
                shelves.append({q.value(1), 0, 0, {}});
            }
            Shelf& s = shelves.last();
            ++s.positions;
            if (q.value(3).isNull())
                s.free << q.value(2).toLongLong();
            else
                ++s.taken;
        }
        ShelfPlan plan;
        for (const Shelf& s : std::as_const(shelves)) {
            const QList<qint64> fill = s.free.mid(0, std::max(0, s.positions / 2 - s.taken));
            if (s.product.isNull())
                plan.general << fill;
            else
                plan.byProduct[s.product.toLongLong()] << fill;
        }
        return plan;
    }
};

} // namespace

VolumeReport seedBoxes(const QSqlDatabase& db, qint64 boxes, const std::function<void(qint64)>& progress,
                       qint64 boxesPerLineAndDay) {
    QElapsedTimer clock;
    clock.start();
    VolumeReport report;
    if (boxes <= 0)
        return report;
    const QList<Line> lines = readLines(db);
    const History history(lines, boxes, boxesPerLineAndDay);
    const bool sqlite = Connections::engine(db) == Engine::SQLite;
    if (sqlite) // a large cache (1 GB) keeps the indexes of millions of rows in memory while they grow
        Query::execute(db, QStringLiteral("PRAGMA korva_pcp.cache_size = -1048576"));

    const qint64 firstOrder =
        reserve(db, QStringLiteral("korva_pcp.sq_tabela_pcp"), QStringLiteral("korva_pcp.tabela_pcp"),
                QStringLiteral("id_tabela_pcp"), history.cells());
    const qint64 firstHours = reserve(db, QStringLiteral("korva_pcp.sq_historico_horas_tabela_pcp"),
                                      QStringLiteral("korva_pcp.historico_horas_tabela_pcp"),
                                      QStringLiteral("id_historico_horas_tabela_pcp"), history.cells());
    const qint64 firstItem = reserve(
        db, QStringLiteral("korva_pcp.sq_item_tabela_pcp"), QStringLiteral("korva_pcp.item_tabela_pcp"),
        QStringLiteral("id_item_tabela_pcp"), history.days() * history.itemsPerDay());
    const qint64 firstLot =
        reserve(db, QStringLiteral("korva_pec.sq_lote_abate"), QStringLiteral("korva_pec.lote_abate"),
                QStringLiteral("id_lote_abate"), qint64(history.days()) * History::kLotsPerDay);
    const qint64 firstBox =
        reserve(db, QStringLiteral("korva_pcp.sq_lote_entrada"), QStringLiteral("korva_pcp.lote_entrada"),
                QStringLiteral("id_lote_entrada"), boxes);
    // Box numbers are texts (as printed) drawn from the sequence: the sequence alone says what is next.
    const qint64 firstNumber = reserve(db, QStringLiteral("korva_pcp.sq_numero_caixa"),
                                       QStringLiteral("korva_pcp.lote_entrada"), QStringLiteral("0"), boxes);

    // Pallets and slaughter-lot rows: counted by a first walk over the history.
    qint64 lotRows = 0;
    qint64 pallets = 0;
    {
        QHash<qint64, int> onPallet; // boxes on the open pallet of a day, line and item
        history.forEachBox([&](const History::Box& b) {
            const Line& line = lines.at(b.line);
            if (line.lotesAbate)
                ++lotRows;
            const int perPallet = line.items.at(b.item).caixasPallet;
            if (perPallet == 0)
                return;
            int& n = onPallet[(qint64(b.day) * lines.size() + b.line) * 1000 + b.item];
            if (n % perPallet == 0)
                ++pallets;
            ++n;
        });
    }
    const qint64 firstPallet =
        reserve(db, QStringLiteral("korva_pcp.sq_pallet"), QStringLiteral("korva_pcp.pallet"),
                QStringLiteral("id_pallet"), std::max<qint64>(1, pallets));
    const qint64 firstLotRow =
        reserve(db, QStringLiteral("korva_pcp.sq_lote_entrada_lote_abate"),
                QStringLiteral("korva_pcp.lote_entrada_lote_abate"),
                QStringLiteral("id_lote_entrada_lote_abate"), std::max<qint64>(1, lotRows));

    // Keys of the orders and items of a day and line.
    auto orderId = [&](int d, int l) { return firstOrder + qint64(d) * lines.size() + l; };
    QList<qint64> itemOffset; // first item of each line within a day
    qint64 offset = 0;
    for (const Line& l : lines) {
        itemOffset << offset;
        offset += l.items.size();
    }
    auto itemId = [&](int d, int l, int p) {
        return firstItem + qint64(d) * history.itemsPerDay() + itemOffset.at(l) + p;
    };
    auto lotId = [&](int d, int lot) { return firstLot + qint64(d) * History::kLotsPerDay + lot; };

    Transaction tx(db);
    {
        BulkLoader orders(db, QStringLiteral("korva_pcp.tabela_pcp"),
                          {"id_tabela_pcp", "codigo_empresa", "id_linha_producao", "descricao", "situacao",
                           "origem", "operacao", "prioridade", "data_programacao", "data_producao",
                           "data_encerramento", "lote_abate_etiqueta", "producao_conjunta"});
        for (int d = 0; d < history.days(); ++d)
            for (int l = 0; l < lines.size(); ++l) {
                const QDate day = history.day(d);
                orders.add({orderId(d, l), lines[l].empresa, lines[l].id,
                            QStringLiteral("OP %1 %2")
                                .arg(lines[l].id)
                                .arg(day.toString(QStringLiteral("dd/MM/yyyy"))),
                            QStringLiteral("C"), lines[l].origem, lines[l].operacao, 1, day.startOfDay(),
                            day.startOfDay(), QDateTime(day, QTime(18, 0)), lines[l].lotesAbate ? 1 : 0, 0});
                ++report.orders;
            }
        orders.finish();
    }
    {
        // Each order's working hours, finished with the day.
        BulkLoader hours(db, QStringLiteral("korva_pcp.historico_horas_tabela_pcp"),
                         {"id_historico_horas_tabela_pcp", "id_tabela_pcp", "situacao", "data_inicio",
                          "data_fim", "usuario"});
        for (int d = 0; d < history.days(); ++d)
            for (int l = 0; l < lines.size(); ++l) {
                const QDate day = history.day(d);
                hours.add({firstHours + qint64(d) * lines.size() + l, orderId(d, l), QStringLiteral("F"),
                           QDateTime(day, QTime(5, 0)), QDateTime(day, QTime(18, 0)),
                           QStringLiteral("SUPERVISOR")});
            }
        hours.finish();
    }
    {
        BulkLoader items(db, QStringLiteral("korva_pcp.item_tabela_pcp"),
                         {"id_item_tabela_pcp",
                          "id_tabela_pcp",
                          "sequencial_produto",
                          "situacao",
                          "prioridade_producao",
                          "id_processo",
                          "id_parametro_lote",
                          "quantidade_produzir",
                          "tolerancia",
                          "tipo_unidade_medida",
                          "qtd_minima_pecas",
                          "qtd_maxima_pecas",
                          "limite_minimo_peso",
                          "limite_maximo_peso",
                          "id_layout_exp",
                          "id_idioma",
                          "imprime_etiqueta_pallet",
                          "id_layout_etiqueta_pallet",
                          "quantidade_produzida_pallet",
                          "unidade_produzida_pallet"});
        auto orNull = [](double v) { return v > 0 ? QVariant(v) : QVariant(); };
        for (int d = 0; d < history.days(); ++d)
            for (int l = 0; l < lines.size(); ++l)
                for (int p = 0; p < lines[l].items.size(); ++p) {
                    const Item& i = lines[l].items[p];
                    items.add({itemId(d, l, p),
                               orderId(d, l),
                               i.sequencial,
                               QStringLiteral("C"),
                               i.prioridade,
                               i.idProcesso,
                               i.idParametroLote,
                               i.quantidadeProduzir,
                               i.tolerancia,
                               i.tipoUnidade,
                               orNull(i.pecasMinimo),
                               orNull(i.pecasMaximo),
                               orNull(i.limiteMinimo),
                               orNull(i.limiteMaximo),
                               i.idLayout,
                               i.idIdioma,
                               i.caixasPallet > 0 ? 1 : 0,
                               i.palletLayout,
                               i.palletQuantidade,
                               i.palletUnidade});
                }
        items.finish();
    }
    {
        BulkLoader lots(db, QStringLiteral("korva_pec.lote_abate"),
                        {"id_lote_abate", "data", "sequencia", "numero_lote", "integral", "situacao_lote",
                         "rastreado", "data_encerramento"});
        for (int d = 0; d < history.days(); ++d) {
            const QDate day = history.day(d).addDays(-1); // slaughtered the day before
            for (int lot = 0; lot < History::kLotsPerDay; ++lot)
                lots.add({lotId(d, lot), day.startOfDay(), lot + 1,
                          qint64(d) * History::kLotsPerDay + lot + 1, 1, QStringLiteral("F"), 1,
                          QDateTime(day, QTime(20, 0))});
        }
        lots.finish();
    }

    // The pallets of an item on a day fill one after another; a new day starts a new pallet.
    struct PalletRow {
        qint64 id, product, item;
        QString workstation;
        QDateTime opened;
    };
    QList<PalletRow> palletRows;
    QHash<qint64, std::pair<qint64, int>> openPallet; // day, line and item -> pallet, boxes on it
    qint64 nextPallet = firstPallet;
    auto palletOf = [&](const History::Box& b) -> QVariant {
        const Line& line = lines.at(b.line);
        const Item& item = line.items.at(b.item);
        if (item.caixasPallet == 0)
            return {};
        auto& [pallet, count] = openPallet[(qint64(b.day) * lines.size() + b.line) * 1000 + b.item];
        if (count % item.caixasPallet == 0) {
            pallet = nextPallet++;
            palletRows.append({pallet, item.sequencial, itemId(b.day, b.line, b.item),
                               workstation(line, b.workstation), b.labelled});
        }
        ++count;
        return pallet;
    };

    // The newest boxes of the stored products, for the shelves.
    const ShelfPlan shelves = ShelfPlan::read(db);
    QHash<qint64, std::deque<qint64>> newestByProduct;
    std::deque<qint64> newestGeneral;
    auto keepNewest = [](std::deque<qint64>& newest, qint64 box, qsizetype room) {
        if (room == 0)
            return;
        newest.push_back(box);
        if (newest.size() > size_t(room))
            newest.pop_front();
    };
    {
        BulkLoader rows(db, QStringLiteral("korva_pcp.lote_entrada"),
                        {"id_lote_entrada",
                         "numero_caixa",
                         "sequencial_produto",
                         "peso",
                         "peso_padrao_real",
                         "quantidade",
                         "tara_total",
                         "tara_embalagem",
                         "tara_caixa",
                         "tipo_embalagem",
                         "data_producao",
                         "data_impressa",
                         "data_validade",
                         "data_abate",
                         "data_congelamento",
                         "sexo",
                         "data_etiqueta",
                         "usuario_criacao",
                         "tipo_movimento",
                         "especie_movimento",
                         "producao",
                         "id_parametro_lote",
                         "id_tabela_pcp",
                         "id_item_tabela_pcp",
                         "id_idioma",
                         "codigo_sif",
                         "id_linha_producao",
                         "nome_terminal",
                         "id_processo",
                         "agruparprocesso",
                         "utiliza_processo_producao",
                         "id_pallet"});
        history.forEachBox([&](const History::Box& b) {
            const Line& line = lines.at(b.line);
            const Item& p = line.items.at(b.item);
            const qint64 id = firstBox + b.index;
            const QDate day = history.day(b.day);
            const double taraTotal = round3(p.taraEmbalagem + p.taraCaixa);
            const bool tendal = line.tipo == QLatin1String("T");
            rows.add(
                {id,
                 // as the station prints it: nine digits of the sequence and the factory code
                 QStringLiteral("%1%2")
                     .arg(firstNumber + b.index, 9, 10, QLatin1Char('0'))
                     .arg(line.fabrica, 3, 10, QLatin1Char('0')),
                 p.sequencial, b.weight, b.weighed, b.pieces, taraTotal, p.taraEmbalagem, p.taraCaixa, 1,
                 day.startOfDay(), day.startOfDay(),
                 day.addDays(p.diasValidade > 0 ? p.diasValidade : 90).startOfDay(),
                 p.dataAbate ? QVariant(day.addDays(-1).startOfDay()) : QVariant(),
                 !tendal && p.diasCongelamento > 0 ? QVariant(day.addDays(p.diasCongelamento).startOfDay())
                                                   : QVariant(),
                 tendal ? QVariant() : p.sexo, b.labelled, QStringLiteral("OPERADOR"), line.tipoMovimento,
                 line.especie, 1, p.idParametroLote, orderId(b.day, b.line), itemId(b.day, b.line, b.item),
                 p.idIdioma, line.sif, line.id, workstation(line, b.workstation), p.idProcesso, p.agrupar,
                 p.idProcesso.isNull() ? 0 : 1, palletOf(b)});
            if (line.armazena) {
                if (shelves.byProduct.contains(p.sequencial))
                    keepNewest(newestByProduct[p.sequencial], id,
                               shelves.byProduct.value(p.sequencial).size());
                else
                    keepNewest(newestGeneral, id, shelves.general.size());
            }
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
        for (const PalletRow& p : std::as_const(palletRows))
            rows.add({p.id, p.product, p.item, QStringLiteral("C"), QStringLiteral("P"), p.workstation,
                      p.opened, QStringLiteral("OPERADOR"), QStringLiteral("N")});
        rows.finish();
        report.pallets = palletRows.size();
    }
    if (lotRows > 0) {
        BulkLoader rows(
            db, QStringLiteral("korva_pcp.lote_entrada_lote_abate"),
            {"id_lote_entrada_lote_abate", "id_lote_entrada", "id_lote_abate", "quantidade_peca"});
        qint64 next = firstLotRow;
        history.forEachBox([&](const History::Box& b) {
            if (lines.at(b.line).lotesAbate)
                rows.add({next++, firstBox + b.index, lotId(b.day, b.lot), b.pieces});
        });
        rows.finish();
        report.lotRows = lotRows;
    }
    {
        Query place(db);
        place.setSql(QStringLiteral("UPDATE korva_pcp.item_prateleira SET id_lote_entrada = :caixa WHERE "
                                    "id_item_prateleira = :posicao"));
        auto fill = [&](const QList<qint64>& positions, const std::deque<qint64>& newest) {
            for (size_t i = 0; i < newest.size(); ++i) {
                place.bind(QStringLiteral("caixa"), newest[i]);
                place.bind(QStringLiteral("posicao"), positions.at(qsizetype(i)));
                place.exec();
                ++report.shelfPositions;
            }
        };
        for (auto it = newestByProduct.cbegin(); it != newestByProduct.cend(); ++it)
            fill(shelves.byProduct.value(it.key()), it.value());
        fill(shelves.general, newestGeneral);
    }
    tx.commit();
    if (!sqlite) // the planner needs to know the tables grew
        for (const char* table :
             {"korva_pcp.lote_entrada", "korva_pcp.lote_entrada_lote_abate", "korva_pcp.item_prateleira",
              "korva_pcp.tabela_pcp", "korva_pcp.historico_horas_tabela_pcp", "korva_pcp.item_tabela_pcp",
              "korva_pec.lote_abate", "korva_pcp.pallet"})
            Query::execute(db, QStringLiteral("ANALYZE %1").arg(QLatin1String(table)));
    report.seconds = clock.elapsed() / 1000.0;
    return report;
}

} // namespace korva::platform::hostdb
