#pragma once

#include <QWidget>

namespace korva {

// A round signal lamp: bright green when on, dark grey when off; big enough to be seen across the room.
class Lampada : public QWidget {
    Q_OBJECT
public:
    explicit Lampada(const QColor& corLigada, QWidget* parent = nullptr);

    bool ligada() const { return m_ligada; }
    void setLigada(bool ligada);
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_cor;
    bool m_ligada = false;
};

// Weights are always shown and read with "." as decimal separator, whatever the machine's locale.
QString FormataPeso(double peso);
// "12.345" -> 12.345; empty or invalid -> 0 (ok false).
double LePeso(const QString& texto, bool* ok = nullptr);

} // namespace korva
