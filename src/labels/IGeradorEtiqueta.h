#pragma once

#include <QString>

// What label printing asks of the label generator that runs it: the generator owns the current box and
// the only way to the operator (its synchronised message display), so printing reports through here.
class IGeradorEtiqueta {
public:
    virtual ~IGeradorEtiqueta() = default;

    // Shows a message in the standard message dialog (font size, error sound) and returns once it was shown.
    virtual void exibirMensagem(const QString& texto, int tamanhoFonte, bool somErro) = 0;
    // Undoes the box of the current label, recording the reason.
    virtual void cancelarCaixa(const QString& motivo) = 0;
    // A printer channel has taken one label of the current box: should the box not be kept after all, the
    // operator must take that label off the line.
    virtual void etiquetaEnviada() {}
};
