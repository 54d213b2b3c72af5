#pragma once

#include <common/Abort.h>

#include <QString>
#include <stdexcept>

// A label printing failure whose text is meant for the operator, as it is.
class ErroEtiqueta : public std::runtime_error {
public:
    explicit ErroEtiqueta(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// The label's data select returned no row: nothing was printed. The message lists the parameters it ran
// with, as the field layouts' does.
class EtiquetaSemDados : public ErroEtiqueta {
public:
    using ErroEtiqueta::ErroEtiqueta;
};

// The label's layout does not exist: its message was shown and the whole label request ends here.
class EtiquetaAbandonada : public korva::platform::Abort {
public:
    const char* what() const noexcept override { return "Label request abandoned: layout not found"; }
};

// The text of any failure, as the operator should read it.
QString textoErro(const std::exception& erro);
