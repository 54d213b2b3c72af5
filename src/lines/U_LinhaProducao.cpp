#include "U_LinhaProducao.h"

namespace korva {

TF_LinhaProducao::TF_LinhaProducao(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_LinhaProducao"));
    setWindowTitle(QStringLiteral("Linha de Produção"));
    resize(900, 560);
}

} // namespace korva
