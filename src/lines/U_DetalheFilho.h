#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace korva {

// The editor of one child row of the line (a process, a terminal, an input account, an indicator, an
// item): the detail editor's cycle, except that saving keeps the row in the line's memory instead of
// storing it, since the child rows reach the database with the line itself, in its transaction.
// "&Grava" and "&Novo" run the exit check and post the row (its checks may refuse it); closing with a
// changed row asks "Dados alterados. Deseja gravar o registro?".
class TF_DetalheFilho : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DetalheFilho(QWidget* parent = nullptr);

    // Asks (pergunta) and deletes the current row of the query, in memory. False when not confirmed.
    static bool ExcluiFilho(platform::CachedDataSet* query, const QString& pergunta);

    void done(int resultado) override;
    // A new child row changes the line: it takes the update right, not the insert right of a new line.
    bool PodeIncluir() const override { return !NO_Update; }

protected:
    // Posts the row being edited; an exit check or a row check that refuses it stops here.
    void GuardaLinha();

private:
    void GuardaClick();
    void NovoClick();
};

} // namespace korva
