#pragma once

#include <QString>
#include <stdexcept>

namespace korva {

// A failure of the integration with the external service, with the text the user reads. It never holds a
// credential: every text that reaches one passed through SigiloCredenciais.
class ErroIntegracao : public std::runtime_error {
public:
    explicit ErroIntegracao(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

} // namespace korva
