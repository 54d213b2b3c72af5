#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "core/U_KORVA.h"

#include <db/Query.h>
#include <widgets/EventGuard.h>

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

using platform::Query;

namespace {
const QStringList kTitulos{QStringLiteral("Empresa"), QStringLiteral("Data"),      QStringLiteral("Chave"),
                           QStringLiteral("Espécie"), QStringLiteral("Documento"), QStringLiteral("Descrição")};

QString dataTexto(const QVariant& v) { return platform::toDateTime(v).toString(QStringLiteral("dd/MM/yyyy")); }
} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    resize(820, 460);

    B_Imprime = new QToolButton(ToolBar1);
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    ToolBar1->insertWidget(ToolBar1->actions().value(0), B_Imprime);

    m_model = new QStandardItemModel(0, kTitulos.size(), this);
    m_model->setHorizontalHeaderLabels(kTitulos);
    Grid = new QTableView(body());
    Grid->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    Grid->setModel(m_model);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->horizontalHeader()->setStretchLastSection(true);
    lblTotal = new QLabel(body());
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    bodyLayout()->addWidget(Grid, 1);
    bodyLayout()->addWidget(lblTotal);

    const QString hoje = DataHoraServidor().toString(QStringLiteral("dd/MM/yyyy"));
    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;

    connect(B_Imprime, &QToolButton::clicked, this, platform::guarded([this](bool) { B_ImprimeClick(); }));
}

void TF_ProcessarContabilizacaoInconsistencia::Q_InconsistenciaOpen() {
    Query q(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("SELECT i.*, SUBSTR(i.descricao_erro, 1, 250) AS descricao "
                            "FROM korva_fis.inconsistencia_contabilizacao i ORDER BY i.data, i.especie"));
    q.exec();
    m_linhas.clear();
    m_model->removeRows(0, m_model->rowCount());
    while (q.next()) {
        Linha l{q.value(QStringLiteral("codigo_empresa")), q.value(QStringLiteral("data")),
                q.value(QStringLiteral("chave")),          q.value(QStringLiteral("especie")),
                q.value(QStringLiteral("documento")),      q.value(QStringLiteral("descricao")),
                q.value(QStringLiteral("descricao_erro"))};
        m_linhas << l;
        QList<QStandardItem*> itens{new QStandardItem(l.empresa.toString()), new QStandardItem(dataTexto(l.data)),
                                    new QStandardItem(l.chave.toString()),   new QStandardItem(l.especie.toString()),
                                    new QStandardItem(l.documento.toString()), new QStandardItem(l.descricao.toString())};
        m_model->appendRow(itens);
    }
    lblTotal->setText(QStringLiteral("Total: %1").arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(quantidade())));
}

int TF_ProcessarContabilizacaoInconsistencia::quantidade() const { return int(m_linhas.size()); }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    QPrinter printer(QPrinter::HighResolution);
    imprimirRelatorio(printer);
}

void TF_ProcessarContabilizacaoInconsistencia::imprimirRelatorio(QPrinter& printer) {
    QString html = QStringLiteral("<h3>Relação Inconsistências Contabilização</h3>"
                                  "<p><b>Empresa:</b> %1<br><b>Período:</b> %2</p>"
                                  "<table border=1 cellspacing=0 cellpadding=3 width=100%><tr>")
                       .arg(sEmpresaContabil.toHtmlEscaped(), sPeriodoContabil.toHtmlEscaped());
    for (const QString& t : kTitulos)
        html += QStringLiteral("<th>%1</th>").arg(t);
    html += QStringLiteral("</tr>");
    for (const Linha& l : std::as_const(m_linhas)) {
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                    .arg(l.empresa.toString().toHtmlEscaped(), dataTexto(l.data), l.chave.toString().toHtmlEscaped(),
                         l.especie.toString().toHtmlEscaped(), l.documento.toString().toHtmlEscaped(),
                         l.descricaoErro.toString().toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    QTextDocument doc;
    doc.setHtml(html);
    doc.print(&printer);
}

} // namespace korva
