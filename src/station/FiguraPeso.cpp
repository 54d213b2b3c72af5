/*
 * A QLabel that paints its own text at a pixel size it computes instead of the font's size.
 * tamanhoPara measures the text and kMaiorPeso at 100 px, scales the result to the contents rect,
 * and clamps it between 8 and the maximum; paintEvent draws at that size.
 */
#include "FiguraPeso.h"

#include <QFontMetricsF>
#include <QPainter>

namespace korva {

FiguraPeso::FiguraPeso(const QString& texto, QWidget* parent) : QLabel(texto, parent) {
    // Ignored horizontally, so the layout decides the width, not the text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
}

void FiguraPeso::setTamanhoMaximo(int pixels) {
    // A maximum below 8 px is raised to 8, the same floor that tamanhoPara applies.
    m_tamanhoMaximo = qMax(8, pixels);
    update();
}

QSize FiguraPeso::sizeHint() const {
    return {40, 24};
}

QSize FiguraPeso::minimumSizeHint() const {
    return {20, 16};
}

int FiguraPeso::tamanhoPara(const QString& texto) const {
    const QRectF area = contentsRect().adjusted(2, 0, -2, 0);
    if (area.width() <= 0 || area.height() <= 0 || texto.isEmpty())
        return m_tamanhoMaximo;
    // Widths grow with the pixel size: measured once at 100 px and scaled.
    QFont f = font();
    f.setPixelSize(100);
    const QFontMetricsF m(f);
    // The wider of the two texts decides the size. Example: an area 300 px wide and a reference
    // 400 px wide at 100 px give 100 × 300 / 400 = 75 px.
    const double largura = qMax(m.horizontalAdvance(texto), m.horizontalAdvance(QLatin1String(kMaiorPeso)));
    const int pelaLargura = int(100.0 * area.width() / largura);
    const int pelaAltura = int(100.0 * area.height() / m.height());
    return qMax(8, qMin(m_tamanhoMaximo, qMin(pelaLargura, pelaAltura)));
}

int FiguraPeso::tamanhoTexto() const {
    return tamanhoPara(text());
}

void FiguraPeso::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFont f = font();
    f.setPixelSize(tamanhoTexto());
    p.setFont(f);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(contentsRect().adjusted(2, 0, -2, 0), int(alignment()), text());
}

} // namespace korva
