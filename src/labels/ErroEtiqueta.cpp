#include "ErroEtiqueta.h"

#include <db/Errors.h>

QString textoErro(const std::exception& erro) {
    if (const auto* e = dynamic_cast<const ErroEtiqueta*>(&erro))
        return e->mensagem();
    if (const auto* e = dynamic_cast<const korva::platform::DbError*>(&erro))
        return e->message();
    return QString::fromStdString(erro.what());
}
