#include "AvisoBalanca.h"

#include <QEvent>
#include <QFontMetrics>

namespace korva {

AvisoBalanca::AvisoBalanca(QWidget* painel) : QLabel(painel) {
    setObjectName(QStringLiteral("lblSituacaoBalanca"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tempo.setSingleShot(true);
    connect(&m_tempo, &QTimer::timeout, this, &AvisoBalanca::esconder);
    painel->installEventFilter(this);
    hide();
}

void AvisoBalanca::mostrar(const QString& texto, int ms, bool alerta) {
    m_tempo.stop();
    m_alerta = alerta;
    setText(texto);
    posicionar();
    show();
    raise();
    if (ms > 0)
        m_tempo.start(ms);
}

void AvisoBalanca::esconder() {
    m_tempo.stop();
    hide();
}

bool AvisoBalanca::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == parentWidget() && evento->type() == QEvent::Resize)
        posicionar();
    return QLabel::eventFilter(objeto, evento);
}

// A band over the lower third of the panel; its text as large as fits the band.
void AvisoBalanca::posicionar() {
    const QRect painel = parentWidget()->rect();
    const int altura = qMax(32, painel.height() / 3);
    const QRect faixa(painel.left() + 12, painel.bottom() - altura - 6, qMax(0, painel.width() - 24), altura);
    const QRect area = faixa.adjusted(8, 4, -8, -4);
    QFont f = font();
    f.setBold(true);
    int tamanho = qBound(12, altura / 3, 48);
    for (; tamanho > 10; tamanho -= 2) {
        f.setPixelSize(tamanho);
        const QRect ocupado = QFontMetrics(f).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text());
        if (ocupado.height() <= area.height() && ocupado.width() <= area.width())
            break;
    }
    // The size goes into the style sheet: a widget with a style sheet takes its font from there.
    setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: bold; font-size: %2px; "
                                 "border-radius: 6px; padding: 4px;")
                      .arg(m_alerta ? QStringLiteral("#8b1a1a") : QStringLiteral("#1e6b34"))
                      .arg(tamanho));
    setGeometry(faixa);
}

} // namespace korva
