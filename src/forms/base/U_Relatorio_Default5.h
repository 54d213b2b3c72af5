#pragma once

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPageLayout>

class QPainter;
class QPrinter;

namespace korva {

// The base of the printed reports: an A4 page with a header (the company logo and the title) and a footer
// (" KORVA - Sistemas Corporativos", "Emissão:" with the printing date and time, "Página:" with the page
// number). Positions are in screen pixels (96 per inch) from the top left corner of the printable area.
// Derived reports fill the space between with their bands.
class TF_Relatorio_Default5 : public QObject {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* parent = nullptr);

    QString Titulo; // "Título do Relatório" until set
    QImage Logotipo;
    QPageLayout::Orientation Orientacao = QPageLayout::Portrait;
    QDateTime Emissao; // the printing time; now when not set

    // The footer items that move with the page width.
    int xEmissao = 440, xDataEmissao = 490, xPagina = 620, xNumeroPagina = 670;

    // Width of the bands for the current orientation.
    int LarguraBanda() const;
    // Switches to landscape and moves the footer's right-hand items with the page.
    void Paisagem();

    // Renders every page on a printer (a PDF printer or a preview's).
    void Imprime(QPrinter& printer);
    void SalvaPdf(const QString& arquivo);
    // The print preview, modal.
    void Visualiza();
    int Paginas() const { return m_paginas; }

protected:
    static constexpr int kMargem = 38; // 10 mm
    static constexpr int kAlturaCabecalho = 64;
    static constexpr int kAlturaRodape = 24;

    // A font of the given point size measured in the report's pixels (the painter is scaled to them, so a
    // point size would be scaled twice).
    static QFont Fonte(int pontos, bool negrito = false);

    virtual int AlturaCabecalhoColunas() const { return 0; }
    virtual void DesenhaCabecalhoColunas(QPainter&, int /*y*/) {}
    virtual int QuantidadeLinhas() const { return 0; }
    virtual int AlturaLinha() const { return 16; }
    virtual void DesenhaLinha(QPainter&, int /*linha*/, int /*y*/) {}

private:
    void CarregaLogotipo();
    void DesenhaCabecalho(QPainter& p);
    void DesenhaRodape(QPainter& p, int alturaPagina, int pagina);

    bool m_logotipoCarregado = false;
    int m_paginas = 0;
};

} // namespace korva
