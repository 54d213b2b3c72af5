/*
 * Edits one child row of a line in a dialog whose save and new buttons post the row into the
 * in-memory dataset instead of storing it. Both buttons go through GuardaLinha, which runs the
 * exit check and then posts if the table is editing. done holds back any close while a row is
 * open, until that row is posted or cancelled.
 */
#include "U_DetalheFilho.h"

#include "core/U_KORVA.h"

#include <db/CachedDataSet.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QToolButton>

namespace korva {

using platform::UiSeam;

TF_DetalheFilho::TF_DetalheFilho(QWidget* parent) : TF_DetailGrid5(parent) {
    // The buttons keep their captions, keys and rights; only what saving means changes.
    disconnect(B_Grava, &QToolButton::clicked, this, nullptr);
    disconnect(B_Novo, &QToolButton::clicked, this, nullptr);
    connect(B_Grava, &QToolButton::clicked, this, platform::guarded([this](bool) { GuardaClick(); }));
    connect(B_Novo, &QToolButton::clicked, this, platform::guarded([this](bool) { NovoClick(); }));
}

void TF_DetalheFilho::GuardaLinha() {
    ExecutaOnExit();
    if (MainTable && MainTable->isEditing())
        MainTable->post();
}

void TF_DetalheFilho::GuardaClick() {
    GuardaLinha();
    done(QDialog::Accepted);
}

void TF_DetalheFilho::NovoClick() {
    GuardaLinha();
    Novo();
    if (OnShow)
        OnShow();
}

void TF_DetalheFilho::done(int resultado) {
    bool pode = true;
    if (MainTable && !NO_Update && MainTable->isEditing()) {
        pode = false;
        // If the block stops early, on a Cancel or a refused post, pode stays false and the dialog
        // stays open.
        platform::EventGuard::run([&] {
            ExecutaOnExit();
            if (RegistroAlterado(MainTable)) {
                const auto resposta =
                    UiSeam::message(QMessageBox::Question, tr("Confirmação"),
                                    tr("Dados alterados. Deseja gravar o registro?"),
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                if (resposta == QMessageBox::Cancel)
                    return;
                if (resposta == QMessageBox::Yes)
                    GuardaLinha();
            }
            // After No, or when nothing changed, the open edit is discarded before closing.
            if (MainTable->isEditing())
                MainTable->cancel();
            pode = true;
        });
    }
    if (!pode)
        return;
    ButtonResult = resultado;
    TF_Global_Form5::done(resultado);
}

bool TF_DetalheFilho::ExcluiFilho(platform::CachedDataSet* query, const QString& pergunta) {
    if (!query || !query->isActive() || query->isEmpty())
        return false;
    if (UiSeam::message(QMessageBox::Question, tr("Confirmação"), pergunta,
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    query->deleteRecord();
    return true;
}

} // namespace korva
