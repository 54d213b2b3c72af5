/*
 * Each instance is pushed onto a per-thread stack, linked to the scope it replaced, and pops
 * itself on destruction, so nested scopes restore the outer one; adiar and gravarAdiados act only
 * on the innermost.
 */
#include "UsoLayoutAdiado.h"

#include "core/U_KORVA.h"

#include <QLoggingCategory>
#include <utility>

Q_LOGGING_CATEGORY(lcUsoLayout, "korva.etiquetas.uso_layout")

namespace {
thread_local UsoLayoutAdiado* t_atual = nullptr;
}

UsoLayoutAdiado::UsoLayoutAdiado() : m_anterior(t_atual) {
    t_atual = this;
}

UsoLayoutAdiado::~UsoLayoutAdiado() {
    t_atual = m_anterior;
}

bool UsoLayoutAdiado::adiar(double idLayout) {
    if (!t_atual)
        return false;
    // The same layout is noted once, however often it is used.
    if (!t_atual->m_layouts.contains(idLayout))
        t_atual->m_layouts.append(idLayout);
    return true;
}

void UsoLayoutAdiado::gravarAdiados(const QString& conexao) {
    if (!t_atual)
        return;
    // The list is emptied before recording, so a use whose recording throws is logged and dropped,
    // never retried.
    for (double id : std::exchange(t_atual->m_layouts, {})) {
        try {
            korva::MarcaUsoLayout(conexao, id);
        } catch (const std::exception& e) {
            qCWarning(lcUsoLayout).noquote() << "layout" << id << "use not recorded:" << e.what();
        }
    }
}
