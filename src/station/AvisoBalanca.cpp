#include "AvisoBalanca.h"

#include <QEvent>

namespace korva {

AvisoBalanca::AvisoBalanca(QWidget* painel) : QLabel(painel) {
    setObjectName(QStringLiteral("lblSituacaoBalanca"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setStyleSheet(QStringLiteral("background: #8b1a1a; color: white; font-weight: bold; border-radius: 6px; "
                                 "padding: 4px;"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tempo.setSingleShot(true);
    connect(&m_tempo, &QTimer::timeout, this, &AvisoBalanca::esconder);
    painel->installEventFilter(this);
    hide();
}

void AvisoBalanca::mostrar(const QString& texto, int ms) {
    m_tempo.stop();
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

// A band over the lower third of the panel, its text a third of the band's height.
void AvisoBalanca::posicionar() {
    const QRect painel = parentWidget()->rect();
    const int altura = qMax(32, painel.height() / 3);
    QFont f = font();
    f.setPixelSize(qBound(14, altura / 3, 48));
    setFont(f);
    setGeometry(painel.left() + 12, painel.bottom() - altura - 6, qMax(0, painel.width() - 24), altura);
}

} // namespace korva
