#pragma once

#include <QLabel>

namespace korva {

// A weight figure of the station (gross, tare, net): as large as its panel allows, never cut. The size is
// the one at which the widest weight the station shows ("9999.999") fits the panel, so the three panels
// show their figures alike and keep their size whatever the figures are; a longer text ("Aguardando
// pesagem...") is drawn smaller to fit.
class FiguraPeso : public QLabel {
    Q_OBJECT
public:
    explicit FiguraPeso(const QString& texto, QWidget* parent = nullptr);

    // The largest pixel size (the window's height decides it).
    void setTamanhoMaximo(int pixels);
    // The pixel size the text is drawn at in the current size.
    int tamanhoTexto() const;

    // The figure asks for no room of its own: the panels share the width equally.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr const char* kMaiorPeso = "9999.999";

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int tamanhoPara(const QString& texto) const;
    int m_tamanhoMaximo = 96;
};

} // namespace korva
