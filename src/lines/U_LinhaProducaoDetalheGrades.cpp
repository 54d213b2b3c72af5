// The line editor's child grids (users, processes, inputs accounting, indicators), the store of the child
// rows with the line, and the closing check of the processes.
#include "U_CodigoPesquisa.h"
#include "U_DetalheFilho.h"
#include "U_LinhaProducaoDetalhe.h"
#include "U_LinhaProducaoDetalheIndicadores.h"
#include "U_LinhaProducaoDetalheInsumos.h"
#include "U_LinhaProducaoDetalheProcesso.h"
#include "U_LinhaProducaoFilhos.h"
#include "core/U_KORVA.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <db/Transaction.h>
#include <widgets/DBGrid.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QAction>
#include <QToolButton>
#include <algorithm>

namespace korva {

using namespace linhas;
using platform::CachedDataSet;
using platform::guarded;

// Wires every button, grid double-click and pop-up action to its child-grid handler, and installs
// the user rows' insert and shift rules. Qt adds a new connection on each connect, so this must
// run only once per form, or each click would run its handler twice.
void TF_LinhaProducaoDetalhe::ConectaGrades() {
    // liga binds one button to one member handler through a pointer-to-member, so each line below
    // pairs a button with the method its click runs; the click's bool is dropped.
    const auto liga = [this](QToolButton* b, void (TF_LinhaProducaoDetalhe::*acao)()) {
        connect(b, &QToolButton::clicked, this, guarded([this, acao](bool) { (this->*acao)(); }));
    };
    liga(SpeedButton1, &TF_LinhaProducaoDetalhe::IncluiUsuario);
    liga(SpeedButton3, &TF_LinhaProducaoDetalhe::ExcluiUsuario);
    liga(b_insereprocesso, &TF_LinhaProducaoDetalhe::IncluiProcesso);
    liga(b_modificaProcesso, &TF_LinhaProducaoDetalhe::AlteraProcesso);
    liga(b_excluiprocesso, &TF_LinhaProducaoDetalhe::ExcluiProcesso);
    liga(SpeedButton4, &TF_LinhaProducaoDetalhe::IncluiInsumo);
    liga(SpeedButton8, &TF_LinhaProducaoDetalhe::AlteraInsumo);
    liga(SpeedButton5, &TF_LinhaProducaoDetalhe::ExcluiInsumo);
    liga(b_IncluirIndicador, &TF_LinhaProducaoDetalhe::IncluiIndicador);
    liga(B_AlteraIndicador, &TF_LinhaProducaoDetalhe::AlteraIndicador);
    liga(B_ExcluirIndicador, &TF_LinhaProducaoDetalhe::ExcluiIndicador);
    // A double-click goes through the modify button instead of calling the handler, so a disabled
    // or hidden button also blocks the double-click.
    connect(DBGridProcessos, &QAbstractItemView::doubleClicked, this,
            guarded([this](const QModelIndex&) { clicaSeHabilitado(b_modificaProcesso); }));
    connect(DBGridIndicadores, &QAbstractItemView::doubleClicked, this,
            guarded([this](const QModelIndex&) { clicaSeHabilitado(B_AlteraIndicador); }));
    // Each move to another process row reloads the entry and exit terminal grids for that row.
    connect(Filhos->Q_Processos, &CachedDataSet::currentChanged, this,
            guarded([this](int) { MostraTerminaisProcesso(); }));
    // The add button is evaluated again whenever the indicator rows are reset, so the limit in
    // AtualizaBotaoIndicador holds after a reload.
    connect(Filhos->Q_Indicadores, &CachedDataSet::rowsReset, this,
            guarded([this] { AtualizaBotaoIndicador(); }));

    // The detail pop-up acts on the grid that has the focus; the users' "&Modifica" is not offered.
    const auto grade = [this] { return qobject_cast<platform::DBGrid*>(focusWidget()); };
    // Each pop-up choice maps the focused grid to its button; any other focused widget gives
    // nullptr, which clicaSeHabilitado ignores.
    connect(Adiciona1, &QAction::triggered, this, guarded([this, grade](bool) {
                const auto* g = grade();
                clicaSeHabilitado(g == DBGridUsuarios      ? SpeedButton1
                                  : g == DBGridIndicadores ? b_IncluirIndicador
                                  : g == DBGridProcessos   ? b_insereprocesso
                                                           : nullptr);
            }));
    connect(Modifica1, &QAction::triggered, this, guarded([this, grade](bool) {
                const auto* g = grade();
                clicaSeHabilitado(g == DBGridIndicadores ? B_AlteraIndicador
                                  : g == DBGridProcessos ? b_modificaProcesso
                                                         : nullptr);
            }));
    connect(Exclui1, &QAction::triggered, this, guarded([this, grade](bool) {
                const auto* g = grade();
                clicaSeHabilitado(g == DBGridUsuarios      ? SpeedButton3
                                  : g == DBGridIndicadores ? B_ExcluirIndicador
                                  : g == DBGridProcessos   ? b_excluiprocesso
                                                           : nullptr);
            }));

    // Users come only from the lookup: the grid's own keys (Down on its last row) add no row.
    Filhos->Q_Usuarios->beforeInsert = [this](CachedDataSet&) {
        // m_incluindoUsuario is set only inside IncluiUsuario, so any other append on this data
        // set is stopped by throwing Abort.
        if (!m_incluindoUsuario)
            throw platform::Abort();
    };
    // A user has at most one shift, and a manager none.
    Filhos->Q_Usuarios->onFieldChange = [this](CachedDataSet& ds, const QString& campo) {
        // m_regraTurnos blocks re-entry: the setValue calls below fire onFieldChange again, and
        // without the flag, clearing one TURNO field would run these rules recursively.
        if (m_regraTurnos)
            return;
        m_regraTurnos = true;
        // The scope guard clears the flag on every return, and also when setValue throws.
        const auto solta = qScopeGuard([this] { m_regraTurnos = false; });
        const bool gerente = ds.value(QStringLiteral("TIPO_USUARIO")).toString() == QLatin1String("G");
        // Changing the type to G clears all four shifts; changing it to any other type leaves the
        // shifts as they are.
        if (campo.compare(QLatin1String("TIPO_USUARIO"), Qt::CaseInsensitive) == 0) {
            if (gerente)
                for (int n = 1; n <= 4; ++n)
                    ds.setValue(QStringLiteral("TURNO%1").arg(n), 0);
            return;
        }
        if (!campo.startsWith(QLatin1String("TURNO"), Qt::CaseInsensitive))
            return;
        // For a manager, a shift edit is undone by writing 0 back to the same field.
        if (gerente) {
            ds.setValue(campo, 0);
            return;
        }
        // Setting a shift to 1 clears the other three: setting TURNO2 to 1 zeroes TURNO1, TURNO3
        // and TURNO4. Setting a shift to 0 changes nothing else.
        if (ds.value(campo).toInt() == 1)
            for (int n = 1; n <= 4; ++n)
                if (QStringLiteral("TURNO%1").arg(n).compare(campo, Qt::CaseInsensitive) != 0)
                    ds.setValue(QStringLiteral("TURNO%1").arg(n), 0);
    };
}

// Clicks the button only when it exists, is enabled and would be visible with this form shown, so
// menus and double-clicks follow the same limits as the buttons.
void TF_LinhaProducaoDetalhe::clicaSeHabilitado(QToolButton* b) {
    if (b && b->isEnabled() && b->isVisibleTo(this))
        b->click();
}

// --- users ---------------------------------------------------------------------------------------------

void TF_LinhaProducaoDetalhe::IncluiUsuario() {
    CachedDataSet* u = Filhos->Q_Usuarios;
    // Gathers the USUARIO of every row already on the line, so the lookup does not offer those
    // users again.
    QVariantList atuais;
    for (int r = 0; r < u->recordCount(); ++r)
        atuais << u->valueAt(r, u->fieldIndex(QStringLiteral("USUARIO")));
    // Offers the usernames of employees tied to the companies that ListaIn builds from
    // ListaEmpresaLinha and the line's CODIGO_EMPRESA, minus the users gathered in atuais.
    const QString select =
        QStringLiteral("SELECT u.username AS \"Usuário\"\n"
                       "  FROM korva.all_users u\n"
                       " WHERE EXISTS (SELECT 1 FROM korva_rh.funcionario f\n"
                       "                 JOIN korva_rh.funcionario_empresa fe ON fe.codigo_funcionario = "
                       "f.codigo_funcionario\n"
                       "                WHERE f.username = u.username AND fe.codigo_empresa IN ") +
        ListaIn(ListaEmpresaLinha, {MainTable->value(QStringLiteral("CODIGO_EMPRESA"))}) +
        QStringLiteral(")\n   AND u.username NOT IN ") + ListaIn(ListaUsuarios, atuais, true);
    // A null result means nothing was chosen, and the grid is left untouched.
    const QVariant usuario = Pesquisa(select, 1, 1);
    if (usuario.isNull())
        return;
    // The name comes only from the lookup: the grid may not change it.
    u->setFieldReadOnly(QStringLiteral("USUARIO"), false);
    m_incluindoUsuario = true;
    // The guard makes the name read-only again and clears the flag even when append,
    // ProximaSequencia or post throws, so the grid never stays open to free inserts.
    const auto protege = qScopeGuard([this, u] {
        u->setFieldReadOnly(QStringLiteral("USUARIO"), true);
        m_incluindoUsuario = false;
    });
    u->append();
    u->setValue(QStringLiteral("ID_USUARIO_LINHA_PRODUCAO"),
                ProximaSequencia(QStringLiteral("KORVA_PCP.SQ_USUARIO_LINHA_PRODUCAO")));
    u->setValue(QStringLiteral("ID_LINHA_PRODUCAO"), MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO")));
    // A new user starts with no shift and as type O. Writing 0 to the shifts runs the
    // onFieldChange rule, which does nothing for a 0 value on a row that is not a manager.
    for (int n = 1; n <= 4; ++n)
        u->setValue(QStringLiteral("TURNO%1").arg(n), 0);
    u->setValue(QStringLiteral("TIPO_USUARIO"), QStringLiteral("O"));
    u->setValue(QStringLiteral("USUARIO"), usuario);
    u->post();
}

void TF_LinhaProducaoDetalhe::ExcluiUsuario() {
    TF_DetalheFilho::ExcluiFilho(Filhos->Q_Usuarios, tr("Deseja excluir o Registro?"));
}

// --- processes -----------------------------------------------------------------------------------------

void TF_LinhaProducaoDetalhe::MostraTerminaisProcesso() {
    CachedDataSet* p = Filhos->Q_Processos;
    // Terminals are shown only for a stored current row. With no current row, or while a process
    // is being inserted, both terminal grids are detached.
    const bool temProcesso =
        p->isActive() && p->currentRow() >= 0 && p->state() != CachedDataSet::State::Insert;
    if (!temProcesso) {
        DS_TerminalEntrada->setDataSet(nullptr);
        DS_TerminalSaida->setDataSet(nullptr);
        return;
    }
    // Terminais is called once with E for the entry grid and once with S for the exit grid, both
    // for the same process id.
    const QVariant id = p->value(QStringLiteral("ID_LINHA_PRODUCAO_PROCESSO"));
    DS_TerminalEntrada->setDataSet(Filhos->Terminais(id, QStringLiteral("E")));
    DS_TerminalSaida->setDataSet(Filhos->Terminais(id, QStringLiteral("S")));
}

void TF_LinhaProducaoDetalhe::IncluiProcesso() {
    F_LinhaProducaoDetalheProcesso->NovoRegistro(Filhos->Q_Processos);
    // After NovoRegistro returns, the terminal grids are refreshed for whichever row is now
    // current.
    MostraTerminaisProcesso();
}

void TF_LinhaProducaoDetalhe::AlteraProcesso() {
    // An empty grid has nothing to edit, so the dialog is not opened.
    if (Filhos->Q_Processos->isEmpty())
        return;
    F_LinhaProducaoDetalheProcesso->AlteraRegistro(Filhos->Q_Processos);
    MostraTerminaisProcesso();
}

void TF_LinhaProducaoDetalhe::ExcluiProcesso() {
    CachedDataSet* p = Filhos->Q_Processos;
    // The id is read before the delete, because afterwards another row is current. It goes to
    // EsqueceProcesso only when ExcluiFilho reports that the row was deleted.
    const QVariant id = p->value(QStringLiteral("ID_LINHA_PRODUCAO_PROCESSO"));
    if (TF_DetalheFilho::ExcluiFilho(p, tr("Deseja excluir registro?")))
        Filhos->EsqueceProcesso(id);
    MostraTerminaisProcesso();
}

// --- inputs accounting and indicators ------------------------------------------------------------------

void TF_LinhaProducaoDetalhe::IncluiInsumo() {
    F_LinhaProducaoDetalheInsumos->NovoRegistro(Filhos->Q_Contabil);
}

void TF_LinhaProducaoDetalhe::AlteraInsumo() {
    // As with processes, an empty set opens no dialog.
    if (!Filhos->Q_Contabil->isEmpty())
        F_LinhaProducaoDetalheInsumos->AlteraRegistro(Filhos->Q_Contabil);
}

void TF_LinhaProducaoDetalhe::ExcluiInsumo() {
    TF_DetalheFilho::ExcluiFilho(Filhos->Q_Contabil, tr("Deseja excluir registro?"));
}

void TF_LinhaProducaoDetalhe::AtualizaBotaoIndicador() {
    // Seven indicator rows is the cap: with 6 rows the button stays enabled, and adding the
    // seventh disables it.
    b_IncluirIndicador->setEnabled(Filhos->Q_Indicadores->recordCount() < 7);
}

void TF_LinhaProducaoDetalhe::IncluiIndicador() {
    // The enabled check repeats the cap for calls that do not come through the button.
    if (!b_IncluirIndicador->isEnabled())
        return;
    F_LinhaProducaoDetalheIndicadores->NovoRegistro(Filhos->Q_Indicadores);
    AtualizaBotaoIndicador();
}

void TF_LinhaProducaoDetalhe::AlteraIndicador() {
    if (!B_AlteraIndicador->isEnabled() || Filhos->Q_Indicadores->isEmpty())
        return;
    F_LinhaProducaoDetalheIndicadores->AlteraRegistro(Filhos->Q_Indicadores);
}

void TF_LinhaProducaoDetalhe::ExcluiIndicador() {
    if (!B_ExcluirIndicador->isEnabled())
        return;
    CachedDataSet* i = Filhos->Q_Indicadores;
    // As in ExcluiProcesso, the id is read before the row goes and is forgotten only after a
    // confirmed delete.
    const QVariant id = i->value(QStringLiteral("ID_LINHA_PRODUCAO_INDICADOR"));
    if (TF_DetalheFilho::ExcluiFilho(i, tr("Deseja excluir registro?")))
        Filhos->EsqueceIndicador(id);
    // Running this after the delete enables the add button again once the count drops below seven.
    AtualizaBotaoIndicador();
}

// --- storing and closing -------------------------------------------------------------------------------

// Inside the line's transaction, after the line's own statement: the children follow, and the whole is
// committed here so that the children forget their changes only once they are really stored.
void TF_LinhaProducaoDetalhe::GravaFilhos(bool excluindo) {
    // When excluindo is true, the children are neither applied nor committed here.
    if (excluindo)
        return;
    // Aplica runs first so the child statements share the line's transaction. The commit happens
    // only if a transaction is open, and Confirma comes last, so a throwing Aplica or commit
    // leaves the children's changes pending.
    Filhos->Aplica();
    const QSqlDatabase db = Base();
    if (platform::Transaction::inTransaction(db))
        platform::Transaction::commit(db);
    Filhos->Confirma();
}

bool TF_LinhaProducaoDetalhe::ProcessosAlterados() const {
    const CachedDataSet* p = Filhos->Q_Processos;
    // The weighing check is needed only while process rows have pending updates, a modified
    // current row or a row being inserted.
    return p->isActive() &&
           (p->updatesPending() || p->modified() || p->state() == CachedDataSet::State::Insert);
}

void TF_LinhaProducaoDetalhe::Grava() {
    // A failed weighing check aborts before TF_DetailGrid5::Grava runs.
    if (ProcessosAlterados() && !VerificaPesagensProcessos())
        throw platform::Abort();
    TF_DetailGrid5::Grava();
}

void TF_LinhaProducaoDetalhe::done(int resultado) {
    // Without MainTable, or with NO_Update set, the form closes with no check or question.
    if (MainTable && !NO_Update) {
        bool pode = false;
        // pode becomes true only when the lambda reaches its end. A failed check, Cancel or a
        // throwing Grava leaves it false, and the form stays open.
        platform::EventGuard::run([&] {
            if (MainTable->isEditing())
                ExecutaOnExit();
            // Before anything is asked or stored: changed processes must pass their check.
            if (ProcessosAlterados() && !VerificaPesagensProcessos())
                return;
            // The question is asked when the line or any child set has changes. Yes runs Grava,
            // which checks the processes again, and No runs Cancela.
            const bool linhaAlterada = MainTable->updatesPending() || RegistroAlterado(MainTable);
            if (linhaAlterada || Filhos->Pendentes()) {
                const auto resposta =
                    platform::UiSeam::message(QMessageBox::Question, tr("Confirmação"),
                                              tr("Dados alterados. Deseja gravar o registro?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                if (resposta == QMessageBox::Cancel)
                    return;
                if (resposta == QMessageBox::Yes)
                    Grava();
                else
                    Cancela();
            }
            pode = true;
        });
        if (!pode)
            return;
    }
    TF_DetailGrid5::done(resultado);
}

// A process whose output is weighed automatically needs a next process of its group weighed
// automatically at the input.
bool TF_LinhaProducaoDetalhe::VerificaPesagensProcessos() {
    CachedDataSet* p = Filhos->Q_Processos;
    if (!p->isActive())
        return true;
    // A row still in edit is posted first, so its values are among the rows read below.
    if (p->isEditing())
        p->post();
    // Each Etapa is a copy of one process row's sequence, input and output weighing and group, so
    // the sort below does not move the data set.
    struct Etapa {
        int sequencia;
        QString entrada, saida, agrupar;
    };
    QList<Etapa> etapas;
    const auto col = [p](const char* c) { return p->fieldIndex(QLatin1String(c)); };
    for (int r = 0; r < p->recordCount(); ++r)
        etapas.append(
            {p->valueAt(r, col("SEQUENCIA")).toInt(), p->valueAt(r, col("PESAGEM_ENTRADA")).toString(),
             p->valueAt(r, col("PESAGEM_SAIDA")).toString(), p->valueAt(r, col("AGRUPAR")).toString()});
    // Sorting by SEQUENCIA makes each find_if below return the match with the lowest sequence.
    std::sort(etapas.begin(), etapas.end(),
              [](const Etapa& a, const Etapa& b) { return a.sequencia < b.sequencia; });
    const auto temPosterior = [&etapas](const Etapa& e) {
        return std::any_of(etapas.begin(), etapas.end(),
                           [&e](const Etapa& o) { return o.sequencia > e.sequencia; });
    };
    // The last step may weigh its input by hand and its output automatically.
    const auto manualAutomatica = std::find_if(etapas.begin(), etapas.end(), [](const Etapa& e) {
        return e.entrada == QLatin1String("M") && e.saida == QLatin1String("A");
    });
    // Only the first step by sequence with manual input and automatic output is tested. If no step
    // has a higher sequence, the whole check passes right away.
    if (manualAutomatica != etapas.end() && !temPosterior(*manualAutomatica))
        return true;
    // Only the first step by sequence with automatic output is checked, and only against the first
    // later step of the same AGRUPAR group.
    const auto automatica = std::find_if(etapas.begin(), etapas.end(),
                                         [](const Etapa& e) { return e.saida == QLatin1String("A"); });
    if (automatica == etapas.end())
        return true;
    // For example, take steps 10 (input A, output A, group X), 20 (input M, group Y) and 30 (input
    // A, group X). seguinte is 30 and the check passes. If 30 had input M, or there were no step
    // 30, the warning would show.
    const auto seguinte = std::find_if(etapas.begin(), etapas.end(), [&automatica](const Etapa& e) {
        return e.agrupar == automatica->agrupar && e.sequencia > automatica->sequencia;
    });
    if (seguinte != etapas.end() && seguinte->entrada == QLatin1String("A"))
        return true;
    Avisa(
        tr("Atenção! Para existir uma pesagem de saída marcada como Automática, é necessário ter um processo "
           "seguinte agrupado, cuja a Pesagem de Entrada seja Automática."));
    // Grava turns this false into Abort, and done keeps the form open.
    return false;
}

} // namespace korva
