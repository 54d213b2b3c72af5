/*
 * Draws the stop tiles and arranges them in a scrolling grid. GradeBlocos keeps a content widget
 * with a grid layout inside the scroll area. defineItens rebuilds every tile in row-major order,
 * and ajustaAlturas gives each tile a fixed height so that m_linhasVisiveis rows fill the
 * viewport. A press goes through pressionado: the tile is marked chosen and highlighted, a
 * single-shot timer starts to clear every highlight later, and escolha is emitted with the tile's
 * id.
 */
#include "GradeBlocos.h"

#include <widgets/EventGuard.h>

#include <QGridLayout>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

namespace korva {

namespace {
// The desktop's workspace grey, the flash of a pressed tile.
const QColor kCorDestaque(171, 171, 171);
// The space between tiles. It is also subtracted before the viewport height is shared among the
// rows.
constexpr int kEspaco = 6;
} // namespace

// The tooltip repeats the whole text. NoFocus leaves the keyboard focus where it was when a tile
// is pressed.
BlocoParada::BlocoParada(int id, const QString& texto, QWidget* parent) : QAbstractButton(parent), m_id(id) {
    setText(texto);
    setToolTip(texto);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void BlocoParada::setEscolhido(bool sim) {
    // Repaints only on a real change.
    if (m_escolhido == sim)
        return;
    m_escolhido = sim;
    update();
}

void BlocoParada::setDestacado(bool sim) {
    if (m_destacado == sim)
        return;
    m_destacado = sim;
    update();
}

QSize BlocoParada::sizeHint() const {
    return {160, 60};
}

void BlocoParada::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight takes priority over the chosen colour, and the chosen colour over the base
    // colour.
    const QColor fundo = m_destacado ? kCorDestaque : m_escolhido ? corEscolhido() : corBase();
    // Inset by 1.5 px so that the 3 px border of a chosen tile stays inside the widget.
    const QRectF caixa = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(m_escolhido ? QColor(Qt::black) : corTexto(), m_escolhido ? 3 : 1));
    p.setBrush(fundo);
    p.drawRoundedRect(caixa, 6, 6);
    p.setPen(corTexto());
    p.setFont(font());
    p.drawText(caixa.adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, text());
}

GradeBlocos::GradeBlocos(int colunas, int linhasVisiveis, const QString& prefixo, QWidget* parent)
    : QScrollArea(parent), m_colunas(colunas), m_linhasVisiveis(linhasVisiveis), m_prefixo(prefixo) {
    // The content follows the viewport's width, so only vertical scrolling can happen.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_conteudo = new QWidget;
    m_conteudo->setObjectName(prefixo + QStringLiteral("_conteudo"));
    m_conteudo->setAutoFillBackground(false);
    m_grade = new QGridLayout(m_conteudo);
    m_grade->setContentsMargins(0, 0, 0, 0);
    m_grade->setSpacing(kEspaco);
    m_grade->setAlignment(Qt::AlignTop);
    setWidget(m_conteudo);
    viewport()->setObjectName(prefixo + QStringLiteral("_area"));
    m_destaque = new QTimer(this);
    m_destaque->setSingleShot(true);
    m_destaque->setInterval(kDestaqueMs);
    // Clears every tile rather than only the last one pressed, so quick successive presses leave
    // no highlight behind.
    connect(m_destaque, &QTimer::timeout, this, [this] {
        for (BlocoParada* b : std::as_const(m_blocos))
            b->setDestacado(false);
    });
}

void GradeBlocos::defineItens(const QList<QPair<int, QString>>& itens) {
    // A pending flash is dropped together with the old tiles. The choice goes back to 0, so
    // escolhido() never reports the id of a tile that is gone.
    m_destaque->stop();
    qDeleteAll(m_blocos);
    m_blocos.clear();
    m_escolhido = 0;
    // Equal stretch keeps the columns equally wide, even in a short last row or with fewer tiles
    // than columns.
    for (int i = 0; i < m_colunas; ++i)
        m_grade->setColumnStretch(i, 1);
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new BlocoParada(itens[i].first, itens[i].second, m_conteudo);
        b->setObjectName(m_prefixo + QLatin1Char('_') + QString::number(itens[i].first));
        b->setFont(font());
        // Row-major placement: with 3 columns, item 4 lands at row 1, column 1.
        m_grade->addWidget(b, i / m_colunas, i % m_colunas);
        connect(b, &QAbstractButton::clicked, this,
                platform::guarded([this, b = QPointer<BlocoParada>(b)](bool) {
                    if (b)
                        pressionado(b);
                }));
        m_blocos << b;
    }
    // A new list starts scrolled to the top.
    verticalScrollBar()->setValue(0);
    ajustaAlturas();
}

BlocoParada* GradeBlocos::bloco(int id) const {
    for (BlocoParada* b : m_blocos)
        if (b->id() == id)
            return b;
    return nullptr;
}

void GradeBlocos::limpaEscolha() {
    m_escolhido = 0;
    for (BlocoParada* b : std::as_const(m_blocos))
        b->setEscolhido(false);
}

void GradeBlocos::pressionado(BlocoParada* bloco) {
    // The choice is made at once; the flash only shows the press and never holds the screen.
    for (BlocoParada* b : std::as_const(m_blocos)) {
        b->setEscolhido(b == bloco);
        b->setDestacado(b == bloco);
    }
    // Restarting the timer on each press means the flash always lasts kDestaqueMs from the latest
    // press.
    m_destaque->start();
    m_escolhido = bloco->id();
    emit escolha(m_escolhido);
}

void GradeBlocos::setCorFundo(const QColor& cor) {
    // A style sheet of the screen would paint over a palette: the colour goes in one too.
    setStyleSheet(QStringLiteral("#%1_area, #%1_conteudo { background: %2; }").arg(m_prefixo, cor.name()));
}

// The tiles take the grid's font, whatever the screen's style says of buttons.
void GradeBlocos::changeEvent(QEvent* event) {
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        for (BlocoParada* b : std::as_const(m_blocos))
            b->setFont(font());
}

void GradeBlocos::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    ajustaAlturas();
}

// The visible rows share the grid's height.
void GradeBlocos::ajustaAlturas() {
    // Example: a 300 px viewport, 4 visible rows and spacing 6 give (300 − 18) / 4 = 70 px per
    // tile. A tile is never shorter than 40 px.
    const int altura = qMax(40, (viewport()->height() - kEspaco * (m_linhasVisiveis - 1)) / m_linhasVisiveis);
    for (BlocoParada* b : std::as_const(m_blocos))
        b->setFixedHeight(altura);
}

} // namespace korva
