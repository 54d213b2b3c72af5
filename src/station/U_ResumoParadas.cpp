/*
 * Summarises production stops over a date range and an optional line. Each stop read from the
 * database is assigned to a shift by its start time and grouped by line, shift, category and
 * reason, with its duration summed. The groups then fill an in-memory dataset that the grid shows
 * and the report prints. On first show the range is set to the last seven days and a query runs at
 * once. A group's shift is kept as an index into the order turnos() returns, with one extra index
 * for stops outside every shift.
 */
#include "U_ResumoParadas.h"

#include "U_ControleParadaProducao.h"
#include "core/U_KORVA.h"
#include "forms/base/U_Listagem5.h"

#include <db/CachedDataSet.h>
#include <db/Query.h>
#include <widgets/DBGrid.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QToolBar>
#include <QToolButton>
#include <tuple>

namespace korva {

using platform::CachedDataSet;
using platform::Field;
using platform::FieldType;
using platform::Query;

namespace {

struct Turno {
    QString descricao, inicio, fim; // "HH:MM"
    // A shift whose end comes before its start runs past midnight.
    bool contem(const QString& hora) const {
        // Times are compared as zero-padded HH:MM text, so string order matches clock order. For a
        // shift from 22:00 to 06:00, 23:30 and 05:00 match and 12:00 does not; a shift whose start
        // equals its end matches nothing.
        if (inicio <= fim)
            return hora >= inicio && hora < fim;
        return hora >= inicio || hora < fim;
    }
};

// Accumulates one group: number of stops, summed seconds and the longest single stop.
struct Grupo {
    int paradas = 0;
    qint64 total = 0, maior = 0; // seconds
};

QList<Turno> turnos() {
    Query q;
    q.setSql(QStringLiteral("SELECT descricao, hora_inicio, hora_fim FROM korva_pcp.turno_producao\n"
                            " ORDER BY id_turno_producao"));
    q.exec();
    QList<Turno> lista;
    while (q.next())
        lista << Turno{q.value(QStringLiteral("descricao")).toString(),
                       q.value(QStringLiteral("hora_inicio")).toString().trimmed(),
                       q.value(QStringLiteral("hora_fim")).toString().trimmed()};
    return lista;
}

} // namespace

TF_ResumoParadas::TF_ResumoParadas(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ResumoParadas"));
    setWindowTitle(tr("Resumo de Paradas"));
    auto botao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setToolTip(dica);
        // Each new button goes before the toolbar's last action, which stays at the end.
        ToolBar1->insertWidget(ToolBar1->actions().value(ToolBar1->actions().size() - 1), b);
        return b;
    };
    B_Consultar = botao("B_Consultar", tr("&Consultar"), tr("Resume as paradas do período"));
    B_Print = botao("B_Print", tr("&Imprime"), tr("Imprime o resumo"));

    auto* filtros = new QHBoxLayout;
    auto* form = new QFormLayout;
    edtDataInicial = new QDateEdit(body());
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new QDateEdit(body());
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    for (QDateEdit* d : {edtDataInicial, edtDataFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    cmbLinha = new QComboBox(body());
    cmbLinha->setObjectName(QStringLiteral("cmbLinha"));
    cmbLinha->setMinimumWidth(260);
    form->addRow(tr("De"), edtDataInicial);
    form->addRow(tr("Até"), edtDataFinal);
    form->addRow(tr("Linha"), cmbLinha);
    filtros->addLayout(form);
    filtros->addStretch(1);
    bodyLayout()->addLayout(filtros);

    Q_ResumoParadas = new CachedDataSet(this);
    Q_ResumoParadas->setObjectName(QStringLiteral("Q_ResumoParadas"));
    QList<Field> campos;
    for (const char* nome : {"LINHA", "TURNO", "CATEGORIA", "MOTIVO"})
        campos << Field::make(QLatin1String(nome));
    campos << Field::make(QStringLiteral("PARADAS"), FieldType::Integer);
    campos << Field::make(QStringLiteral("TEMPO_TOTAL")) << Field::make(QStringLiteral("MAIOR_PARADA"));
    Q_ResumoParadas->setFields(campos);
    DBGrid1 = new platform::DBGrid(body());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->addColumn(QStringLiteral("LINHA"), tr("Linha"), 200);
    DBGrid1->addColumn(QStringLiteral("TURNO"), tr("Turno"), 110);
    DBGrid1->addColumn(QStringLiteral("CATEGORIA"), tr("Categoria"), 160);
    DBGrid1->addColumn(QStringLiteral("MOTIVO"), tr("Motivo"), 230);
    DBGrid1->addColumn(QStringLiteral("PARADAS"), tr("Paradas"), 60);
    DBGrid1->addColumn(QStringLiteral("TEMPO_TOTAL"), tr("Tempo Total"), 80);
    DBGrid1->addColumn(QStringLiteral("MAIOR_PARADA"), tr("Maior Parada"), 80);
    DBGrid1->setDataSource(new platform::DataSource(Q_ResumoParadas, this));
    bodyLayout()->addWidget(DBGrid1, 1);
    lblTotal = new QLabel(body());
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    bodyLayout()->addWidget(lblTotal);
    resize(1000, 560);

    connect(B_Consultar, &QToolButton::clicked, this,
            platform::guarded([this](bool) { B_ConsultarClick(); }));
    connect(B_Print, &QToolButton::clicked, this, platform::guarded([this](bool) { B_PrintClick(); }));
}

void TF_ResumoParadas::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    // Defaults are set and the first query run only on the first show, so later shows keep the
    // user's filters.
    if (m_iniciado)
        return;
    m_iniciado = true;
    platform::EventGuard::run([this] {
        const QDate hoje = DataHoraServidor().date();
        // Seven days counting today, by the server's clock.
        edtDataInicial->setDate(hoje.addDays(-6));
        edtDataFinal->setDate(hoje);
        carregaLinhas();
        B_ConsultarClick();
    });
}

void TF_ResumoParadas::carregaLinhas() {
    cmbLinha->clear();
    // Data 0 matches the query's "id_linha_producao = 0" test, which turns the line filter off.
    cmbLinha->addItem(tr("Todas"), 0);
    Query q;
    q.setSql(QStringLiteral("SELECT id_linha_producao, descricao FROM korva_pcp.linha_producao\n"
                            " WHERE codigo_empresa = :codigo_empresa ORDER BY descricao"));
    q.bind(QStringLiteral("codigo_empresa"), EmpresaAtual());
    q.exec();
    while (q.next())
        cmbLinha->addItem(q.value(QStringLiteral("descricao")).toString(),
                          q.value(QStringLiteral("id_linha_producao")));
}

QString TF_ResumoParadas::sqlParadas() {
    // Stops are picked by start time in a half-open range, so a stop that starts before the range
    // and runs into it is left out; the left joins keep stops with no reason or category.
    return QStringLiteral(
        "SELECT c.id_linha_producao, l.descricao AS linha, c.data_hora_inicio, c.data_hora_final,\n"
        "       cp.descricao AS categoria, m.descricao AS motivo\n"
        "  FROM korva_pcp.controle_parada_producao c\n"
        "  JOIN korva_pcp.linha_producao l ON l.id_linha_producao = c.id_linha_producao\n"
        "  LEFT JOIN korva_pcp.categoria_parada_motivo m\n"
        "         ON m.id_categoria_parada_motivo = c.id_categoria_parada_motivo\n"
        "  LEFT JOIN korva_pcp.categoria_parada cp ON cp.id_categoria_parada = m.id_categoria_parada\n"
        " WHERE c.data_hora_inicio >= :inicio AND c.data_hora_inicio < :fim\n"
        "   AND l.codigo_empresa = :codigo_empresa\n"
        "   AND (:id_linha_producao = 0 OR c.id_linha_producao = :id_linha_producao)\n"
        " ORDER BY l.descricao, c.data_hora_inicio");
}

void TF_ResumoParadas::B_ConsultarClick() {
    if (edtDataFinal->date() < edtDataInicial->date()) {
        // An inverted range is refused before any query runs, leaving the previous result on
        // screen.
        platform::UiSeam::warning(windowTitle(), tr("A data final é anterior à data inicial!"));
        return;
    }
    const QList<Turno> listaTurnos = turnos();
    const QDateTime agora = DataHoraServidor();
    Query q;
    q.setSql(sqlParadas());
    q.bind(QStringLiteral("inicio"), edtDataInicial->date().startOfDay());
    // The end bound is midnight at the start of the day after the final date, so the final date is
    // counted whole.
    q.bind(QStringLiteral("fim"), edtDataFinal->date().addDays(1).startOfDay());
    q.bind(QStringLiteral("codigo_empresa"), EmpresaAtual());
    // Todas binds 0, so every line of the company is summed.
    q.bind(QStringLiteral("id_linha_producao"), cmbLinha->currentData().toLongLong());
    q.exec();

    // Line, shift (in the shifts' order), category and reason.
    using Chave = std::tuple<QString, int, QString, QString>;
    // QMap orders the tuple keys field by field, which gives the rows their sort: line name, shift
    // index, category, reason.
    QMap<Chave, Grupo> grupos;
    QStringList nomesTurnos;
    for (const Turno& t : listaTurnos)
        nomesTurnos << t.descricao;
    // Appended last, at index listaTurnos.size(), which is the default shift of a stop that no
    // shift contains.
    nomesTurnos << tr("Fora de turno");
    int paradas = 0;
    qint64 total = 0;
    while (q.next()) {
        const QDateTime inicio = platform::toDateTime(q.value(QStringLiteral("data_hora_inicio")));
        const QDateTime fim = platform::toDateTime(q.value(QStringLiteral("data_hora_final")));
        // A stop with no final time is still open and is timed up to the server's current time.
        const bool aberta = !fim.isValid();
        // Negative durations, from a final time before the start, count as zero.
        const qint64 segundos = qMax<qint64>(0, inicio.secsTo(aberta ? agora : fim));
        const QString hora = inicio.time().toString(QStringLiteral("HH:mm"));
        int turno = int(listaTurnos.size());
        for (int i = 0; i < listaTurnos.size(); ++i)
            if (listaTurnos[i].contem(hora)) {
                turno = i;
                break;
            }
        // Open stops are grouped apart, with an empty category and a fixed reason, whatever reason
        // they carry.
        const Chave chave{q.value(QStringLiteral("linha")).toString(), turno,
                          aberta ? QString() : q.value(QStringLiteral("categoria")).toString(),
                          aberta ? tr("Parada em aberto") : q.value(QStringLiteral("motivo")).toString()};
        Grupo& g = grupos[chave];
        ++g.paradas;
        g.total += segundos;
        g.maior = qMax(g.maior, segundos);
        ++paradas;
        total += segundos;
    }

    CachedDataSet& r = *Q_ResumoParadas;
    // Closing and reopening empties the previous result before the new groups are added.
    r.close();
    r.open();
    // Grid updates are suspended while rows are appended and resume after the cursor is moved to
    // the first row.
    r.disableControls();
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
        r.append();
        r.setValue(QStringLiteral("LINHA"), std::get<0>(it.key()));
        r.setValue(QStringLiteral("TURNO"), nomesTurnos.value(std::get<1>(it.key())));
        r.setValue(QStringLiteral("CATEGORIA"), std::get<2>(it.key()));
        r.setValue(QStringLiteral("MOTIVO"), std::get<3>(it.key()));
        r.setValue(QStringLiteral("PARADAS"), it->paradas);
        // Totals stay in seconds while grouping and become text only here.
        r.setValue(QStringLiteral("TEMPO_TOTAL"), TF_ControleParadaProducao::formataCronometro(it->total));
        r.setValue(QStringLiteral("MAIOR_PARADA"), TF_ControleParadaProducao::formataCronometro(it->maior));
        r.post();
    }
    r.commitUpdates();
    r.first();
    r.enableControls();
    lblTotal->setText(tr("%1 parada(s), %2 de parada")
                          .arg(paradas)
                          .arg(TF_ControleParadaProducao::formataCronometro(total)));
    // Printing is offered only when the query found at least one stop.
    B_Print->setEnabled(!r.isEmpty());
}

void TF_ResumoParadas::B_PrintClick() {
    if (Q_ResumoParadas->isEmpty())
        return;
    TF_Listagem5 relatorio;
    // The report takes its columns from the grid.
    relatorio.CriaRelatorio(DBGrid1);
    relatorio.Titulo = tr("Resumo de Paradas de %1 a %2")
                           .arg(edtDataInicial->date().toString(QStringLiteral("dd/MM/yyyy")),
                                edtDataFinal->date().toString(QStringLiteral("dd/MM/yyyy")));
    // A specific line is named in the title; Todas, with id 0, adds nothing.
    if (cmbLinha->currentData().toLongLong() != 0)
        relatorio.Titulo += QStringLiteral(" - ") + cmbLinha->currentText();
    relatorio.Visualiza();
}

} // namespace korva
