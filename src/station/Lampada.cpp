/*
 * Paints a round lamp whose colour depends on the on/off state. Two free helpers write and read
 * weights in the C locale, so the decimal separator is always ".".
 */
#include "Lampada.h"

#include <QLocale>
#include <QPainter>

namespace korva {

Lampada::Lampada(const QColor& corLigada, QWidget* parent) : QWidget(parent), m_cor(corLigada) {
    setMinimumSize(28, 28);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Lampada::setLigada(bool ligada) {
    // Returning early skips the repaint when the state does not change. It also means the tooltip
    // is set only on a real change, so a lamp that was never switched has no tooltip.
    if (m_ligada == ligada)
        return;
    m_ligada = ligada;
    setToolTip(ligada ? tr("Ligado") : tr("Desligado"));
    update();
}

void Lampada::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The circle's side is the smaller dimension minus 4, which leaves room for the 2-pixel pen.
    // For example, a 40×40 lamp gets a 36-pixel circle starting at (2, 2).
    const int lado = qMin(width(), height()) - 4;
    const QRectF r((width() - lado) / 2.0, (height() - lado) / 2.0, lado, lado);
    QRadialGradient g(r.center() - QPointF(lado / 6.0, lado / 6.0), lado / 1.4);
    const QColor base = m_ligada ? m_cor : QColor(70, 70, 70);
    g.setColorAt(0, base.lighter(m_ligada ? 170 : 130));
    g.setColorAt(1, base);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(g);
    p.drawEllipse(r);
}

QString FormataPeso(double peso) {
    return QLocale::c().toString(peso, 'f', 3);
}

double LePeso(const QString& texto, bool* ok) {
    bool valido = false;
    // Surrounding spaces are ignored, but a comma decimal such as "12,5" is invalid here and gives
    // 0.
    const double v = QLocale::c().toDouble(texto.trimmed(), &valido);
    if (ok)
        *ok = valido;
    return valido ? v : 0.0;
}

} // namespace korva
