#pragma once

#include <QLabel>
#include <QTimer>

namespace korva {

// The scale's situation told across the weights panel: a band over the foot of the panel it is placed on,
// with large text, kept in place as the panel changes size. A notice is shown until it is replaced or
// hidden, or for a time; a warning on red, good news on green.
class AvisoBalanca : public QLabel {
    Q_OBJECT
public:
    explicit AvisoBalanca(QWidget* painel);

    // ms 0: until hidden or replaced.
    void mostrar(const QString& texto, int ms = 0, bool alerta = true);
    void esconder();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void posicionar();

    QTimer m_tempo;
    bool m_alerta = true;
};

} // namespace korva
