#include "U_Relatorio_Default5.h"

#include "core/U_KORVA.h"

#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace korva {

namespace {
constexpr int kLarguraRetrato = 794; // A4 at 96 pixels per inch
constexpr int kAlturaRetrato = 1123;
constexpr int kDeslocamentoPaisagem = 328;
} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent)
    : QObject(parent), Titulo(tr("Título do Relatório")) {}

QFont TF_Relatorio_Default5::Fonte(int pontos, bool negrito) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(pontos * 96.0 / 72.0));
    f.setBold(negrito);
    return f;
}

int TF_Relatorio_Default5::LarguraBanda() const {
    return (Orientacao == QPageLayout::Portrait ? kLarguraRetrato : kAlturaRetrato) - 2 * kMargem;
}

void TF_Relatorio_Default5::Paisagem() {
    if (Orientacao == QPageLayout::Landscape)
        return;
    Orientacao = QPageLayout::Landscape;
    xEmissao += kDeslocamentoPaisagem;
    xDataEmissao += kDeslocamentoPaisagem;
    xPagina += kDeslocamentoPaisagem;
    xNumeroPagina += kDeslocamentoPaisagem;
}

void TF_Relatorio_Default5::CarregaLogotipo() {
    if (m_logotipoCarregado)
        return;
    m_logotipoCarregado = true;
    if (const std::optional<QImage> logo = LogotipoEmpresa())
        Logotipo = *logo;
}

void TF_Relatorio_Default5::DesenhaCabecalho(QPainter& p) {
    const int largura = LarguraBanda();
    if (!Logotipo.isNull()) {
        const QImage logo =
            Logotipo.scaled(150, kAlturaCabecalho - 8, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QPoint(0, 0), logo);
    }
    p.setFont(Fonte(14, true));
    p.drawText(QRect(0, 8, largura, 32), Qt::AlignCenter, Titulo);
    p.drawLine(0, kAlturaCabecalho - 4, largura, kAlturaCabecalho - 4);
}

void TF_Relatorio_Default5::DesenhaRodape(QPainter& p, int alturaPagina, int pagina) {
    const int y = alturaPagina - kAlturaRodape;
    p.setFont(Fonte(7));
    p.drawLine(0, y, LarguraBanda(), y);
    const int altura = kAlturaRodape - 4;
    p.drawText(QRect(0, y + 4, 300, altura), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral(" KORVA - Sistemas Corporativos"));
    p.drawText(QRect(xEmissao, y + 4, xDataEmissao - xEmissao, altura), Qt::AlignLeft | Qt::AlignVCenter,
               tr("Emissão:"));
    p.drawText(QRect(xDataEmissao, y + 4, xPagina - xDataEmissao - 4, altura),
               Qt::AlignLeft | Qt::AlignVCenter, Emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    p.drawText(QRect(xPagina, y + 4, xNumeroPagina - xPagina, altura), Qt::AlignLeft | Qt::AlignVCenter,
               tr("Página:"));
    p.drawText(QRect(xNumeroPagina, y + 4, LarguraBanda() - xNumeroPagina, altura),
               Qt::AlignLeft | Qt::AlignVCenter, QString::number(pagina));
}

void TF_Relatorio_Default5::Imprime(QPrinter& printer) {
    CarregaLogotipo();
    if (!Emissao.isValid())
        Emissao = QDateTime::currentDateTime();
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), Orientacao, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&printer))
        throw std::runtime_error(tr("Não foi possível iniciar a impressão do relatório.").toStdString());
    // One unit = one screen pixel, whatever the printer's resolution.
    const double escala = printer.resolution() / 96.0;
    p.scale(escala, escala);
    const int alturaPagina =
        (Orientacao == QPageLayout::Portrait ? kAlturaRetrato : kLarguraRetrato) - 2 * kMargem;
    const int fimDetalhe = alturaPagina - kAlturaRodape - 4;
    const int linhas = QuantidadeLinhas();
    int linha = 0;
    int pagina = 0;
    do {
        if (pagina > 0)
            printer.newPage();
        ++pagina;
        DesenhaCabecalho(p);
        int y = kAlturaCabecalho;
        DesenhaCabecalhoColunas(p, y);
        y += AlturaCabecalhoColunas();
        while (linha < linhas && y + AlturaLinha() <= fimDetalhe) {
            DesenhaLinha(p, linha, y);
            y += AlturaLinha();
            ++linha;
        }
        DesenhaRodape(p, alturaPagina, pagina);
    } while (linha < linhas);
    p.end();
    m_paginas = pagina;
}

void TF_Relatorio_Default5::SalvaPdf(const QString& arquivo) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(arquivo);
    printer.setDocName(Titulo);
    Imprime(printer);
}

void TF_Relatorio_Default5::Visualiza() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(Orientacao);
    printer.setDocName(Titulo);
    QPrintPreviewDialog preview(&printer);
    preview.setObjectName(QStringLiteral("F_VisualizaRelatorio"));
    preview.setWindowTitle(Titulo);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            platform::guarded([this](QPrinter* p) { Imprime(*p); }));
    platform::UiSeam::execModal(preview, Titulo);
}

} // namespace korva
