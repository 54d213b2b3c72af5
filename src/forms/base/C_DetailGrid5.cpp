#include "C_DetailGrid5.h"

#include "C_BarraBotoes.h"
#include "C_ClausulaSQL.h"
#include "C_Direitos.h"
#include "C_TeclaEnter.h"
#include "core/U_KORVA.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/Errors.h>
#include <db/Transaction.h>
#include <widgets/DBGrid.h>
#include <widgets/DBNavigator.h>
#include <widgets/EventGuard.h>
#include <widgets/ExitControl.h>
#include <widgets/UiSeam.h>

#include <QAction>
#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace korva {

using platform::CachedDataSet;
using platform::DBGrid;
using platform::guarded;
using platform::Transaction;
using platform::UiSeam;

namespace {

// A control of a navigator belongs to the navigator, not to the form.
bool dentroDeNavegador(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const platform::DBNavigator*>(p))
            return true;
    return false;
}

QString textoDoErro(const std::exception_ptr& erro) {
    try {
        std::rethrow_exception(erro);
    } catch (const platform::Abort&) {
        return {}; // already shown
    } catch (const platform::DbError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    } catch (...) {
    }
    return {};
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    CriaControles();
    ConectaSinais();
    OnShow = [this] { FormShow(); };
    new TRegraEnter(this, true);
}

void TF_DetailGrid5::CriaControles() {
    const auto botao = [this](const char* nome, const QString& texto, const QString& dica) {
        return AdicionaBotao(ToolBar1, nome, texto, dica);
    };
    B_Novo = botao("B_Novo", tr("&Novo"), tr("Gravar e inserir um registro"));
    B_Grava = botao("B_Grava", tr("&Grava"), tr("Gravar e fechar a tela"));
    B_Sair = botao("B_Sair", tr("&Sair"), tr("Fechar a janela"));

    const auto item = [this](QMenu* menu, const char* nome, const QString& texto, const QKeySequence& atalho,
                             bool janela) {
        QAction* a = menu->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(atalho);
        if (janela) {
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
        }
        return a;
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = item(PopupMenu1, "Novo1", tr("&Novo"), QKeySequence(Qt::Key_Insert), true);
    Grava1 = item(PopupMenu1, "Grava1", tr("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S), true);
    Sair1 = item(PopupMenu1, "Sair1", tr("&Sair"), QKeySequence(Qt::Key_Escape), true);
    // The detail grids' keys are dispatched by eventFilter while such a grid has the focus.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = item(PopupMenu2, "Adiciona1", tr("&Adiciona"), QKeySequence(Qt::Key_Insert), false);
    Modifica1 = item(PopupMenu2, "Modifica1", tr("&Modifica"), QKeySequence(Qt::Key_Return), false);
    Exclui1 = item(PopupMenu2, "Exclui1", tr("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void TF_DetailGrid5::ConectaSinais() {
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    connect(B_Novo, &QToolButton::clicked, this, guarded([this](bool) { B_NovoClick(); }));
    connect(B_Grava, &QToolButton::clicked, this, guarded([this](bool) { B_GravaClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, guarded([this](bool) { B_SairClick(); }));
    const auto clica = [](QToolButton* b) {
        return [b](bool) {
            if (b->isEnabled())
                b->click();
        };
    };
    connect(Novo1, &QAction::triggered, this, clica(B_Novo));
    connect(Grava1, &QAction::triggered, this, clica(B_Grava));
    connect(Sair1, &QAction::triggered, this, clica(B_Sair));
}

// --- opening -------------------------------------------------------------------------------------------

void TF_DetailGrid5::LeDireitos() {
    const TDireitos d = korva::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

int TF_DetailGrid5::ExibeModal() {
    m_exibido = false;
    ButtonResult = UiSeam::execModal(*this);
    return ButtonResult;
}

// "&Novo" and its key create a record: they follow the insert right, whatever the update right.
void TF_DetailGrid5::AplicaDireitoInclusao() {
    const bool pode = PodeIncluir();
    B_Novo->setEnabled(pode);
    Novo1->setEnabled(pode);
}

void TF_DetailGrid5::NovoRegistro(CachedDataSet* query) {
    MainTable = query;
    LeDireitos();
    RestauraEstados();
    AplicaDireitoInclusao();
    Novo();
    ExibeModal();
    if (query && query->isEditing())
        query->cancel();
}

void TF_DetailGrid5::AlteraRegistro(CachedDataSet* query) {
    MainTable = query;
    LeDireitos();
    // States saved by an earlier consultation come back first, so that a second consultation saves the
    // states the screen really has (and a later new row gets them back).
    RestauraEstados();
    AplicaDireitoInclusao();
    SaveObjectsNow = NO_Update;
    SaveObjectsIns = NO_Insert;
    SaveObjectsUpd = NO_Update;
    SaveObjectsDel = NO_Delete;
    Altera();
    ExibeModal();
    if (query && query->isEditing())
        query->cancel();
}

void TF_DetailGrid5::ConsultaRegistro(CachedDataSet* query) {
    MainTable = query;
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    const bool semAlteracao = NO_Update;
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    // Nothing typed while consulting may be saved on the way out.
    NO_Update = true;
    const auto devolve = qScopeGuard([&] {
        B_Grava->setEnabled(grava);
        B_Novo->setEnabled(novo);
        Grava1->setEnabled(grava1);
        Novo1->setEnabled(novo1);
        NO_Update = semAlteracao;
        if (query && query->isEditing())
            query->cancel();
    });
    ExibeModal();
}

void TF_DetailGrid5::Novo() {
    if (MainTable)
        MainTable->insert();
}

void TF_DetailGrid5::Altera() {
    if (MainTable)
        MainTable->edit();
}

// --- consultation mode ---------------------------------------------------------------------------------

void TF_DetailGrid5::AplicaModoConsulta() {
    SaveObjectsNow = false;
    if (!isVisible())
        show();
    SavedObjects[0] = TSavedObject{};
    SavedObjects[0].OnShow = std::exchange(OnShow, {});
    SavedObjectsCount = 1;
    const QList<QObject*> componentes = findChildren<QObject*>();
    for (QObject* o : componentes) {
        if (SavedObjectsCount > kSavedObjectsMax)
            break;
        const QString nome = o->objectName();
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")))
            continue;
        TSavedObject& salvo = SavedObjects[SavedObjectsCount];
        if (auto* b = qobject_cast<QToolButton*>(o)) {
            if (b == B_Sair || dentroDeNavegador(b))
                continue;
            salvo = TSavedObject{b, QStringLiteral("TSpeedButton"), b->isEnabled(), false, {}};
            b->setEnabled(false);
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            if (a == Sair1 || qobject_cast<QWidgetAction*>(a))
                continue;
            salvo = TSavedObject{a, QStringLiteral("TMenuItem"), a->isEnabled(), false, {}};
            a->setEnabled(false);
        } else if (auto* g = qobject_cast<DBGrid*>(o)) {
            salvo = TSavedObject{g, QStringLiteral("TDBGrid"), false, g->isReadOnly(), {}};
            g->setReadOnly(true);
        } else {
            continue;
        }
        ++SavedObjectsCount;
    }
    Adiciona1->setEnabled(!SaveObjectsIns);
    Modifica1->setEnabled(!SaveObjectsUpd);
    Exclui1->setEnabled(!SaveObjectsDel);
    SaveObjectsIns = SaveObjectsUpd = SaveObjectsDel = false;
}

void TF_DetailGrid5::RestauraEstados() {
    if (SavedObjectsCount > 0) {
        if (SavedObjects[0].OnShow)
            OnShow = SavedObjects[0].OnShow;
        for (int i = 1; i < SavedObjectsCount; ++i) {
            const TSavedObject& salvo = SavedObjects[i];
            QObject* o = salvo.SavedObject;
            if (!o)
                continue;
            if (salvo.SavedClass == QLatin1String("TSpeedButton"))
                static_cast<QWidget*>(o)->setEnabled(salvo.Enabled);
            else if (salvo.SavedClass == QLatin1String("TMenuItem"))
                static_cast<QAction*>(o)->setEnabled(salvo.Enabled);
            else if (salvo.SavedClass == QLatin1String("TDBGrid"))
                static_cast<DBGrid*>(o)->setReadOnly(salvo.ReadOnly);
        }
        for (int i = 0; i < SavedObjectsCount; ++i)
            SavedObjects[i] = TSavedObject{};
    }
    SavedObjectsCount = 0;
    SaveObjectsNow = SaveObjectsIns = SaveObjectsUpd = SaveObjectsDel = false;
}

// --- showing and closing -------------------------------------------------------------------------------

void TF_DetailGrid5::FormShow() {
    QWidget* alvo = FirstTabField;
    if (!alvo) {
        // The first control in tab order inside the screen's body.
        for (QWidget* w = body()->nextInFocusChain(); w && w != body(); w = w->nextInFocusChain()) {
            if (!body()->isAncestorOf(w))
                continue;
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this) &&
                !w->focusProxy()) {
                alvo = w;
                break;
            }
        }
    }
    if (alvo && alvo->isEnabled() && alvo->isVisibleTo(this))
        alvo->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    // One showing runs the handler once (a test seam may announce the showing before the window appears).
    if (event->spontaneous() || m_exibido)
        return;
    m_exibido = true;
    if (OnShow) {
        const auto handler = OnShow;
        platform::EventGuard::run(handler);
    }
}

void TF_DetailGrid5::hideEvent(QHideEvent* event) {
    TF_Global_Form5::hideEvent(event);
    if (!event->spontaneous())
        m_exibido = false;
}

void TF_DetailGrid5::changeEvent(QEvent* event) {
    TF_Global_Form5::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && SaveObjectsNow)
        platform::EventGuard::run([this] { AplicaModoConsulta(); });
}

bool TF_DetailGrid5::FormCloseQuery() {
    if (!MainTable || NO_Update)
        return true;
    if (MainTable->isEditing())
        ExecutaOnExit();
    if (MainTable->cachedUpdates() && (MainTable->updatesPending() || RegistroAlterado(MainTable))) {
        const auto resposta = UiSeam::message(QMessageBox::Question, tr("Confirmação"),
                                              tr("Dados alterados. Deseja gravar o registro?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (resposta == QMessageBox::Cancel)
            return false;
        if (resposta == QMessageBox::Yes)
            Grava();
        else
            Cancela();
    }
    return true;
}

void TF_DetailGrid5::done(int resultado) {
    bool pode = false;
    platform::EventGuard::run([&] { pode = FormCloseQuery(); });
    if (!pode)
        return;
    ButtonResult = resultado;
    TF_Global_Form5::done(resultado);
}

// --- saving --------------------------------------------------------------------------------------------

void TF_DetailGrid5::Grava() {
    CachedDataSet* q = MainTable;
    if (!q)
        return;
    // On error the operator keeps his values and goes on editing.
    AplicaEmTransacao(
        q, false, [q] { q->post(); }, [this] { Altera(); });
}

// Stores the dataset's cached change inside a transaction (begun here when none is open). On error the
// transaction is undone, restaura puts the screen back and the error goes on; on success the cache forgets
// the change.
void TF_DetailGrid5::AplicaEmTransacao(CachedDataSet* q, bool exclusao, const std::function<void()>& altera,
                                       const std::function<void()>& restaura) {
    const QSqlDatabase db = q->database();
    if (!Transaction::inTransaction(db))
        Transaction::begin(db);
    try {
        if (OnBeforeApply)
            OnBeforeApply(exclusao);
        altera();
        q->applyUpdates();
        if (OnCommit)
            OnCommit(exclusao);
        if (Transaction::inTransaction(db))
            Transaction::commit(db);
    } catch (...) {
        QString falhaDesfazer;
        try {
            if (Transaction::inTransaction(db))
                Transaction::rollback(db);
        } catch (const std::exception& e) {
            falhaDesfazer = QString::fromStdString(e.what());
        }
        try {
            restaura();
        } catch (...) {
        }
        // A transaction left open would be committed by the next save with whatever it still holds: the
        // operator must know.
        if (!falhaDesfazer.isEmpty()) {
            QString mensagem =
                tr("A gravação falhou e a transação não pôde ser desfeita: %1").arg(falhaDesfazer);
            const QString original = textoDoErro(std::current_exception());
            if (!original.isEmpty())
                mensagem += QLatin1Char('\n') + tr("Erro da gravação: %1").arg(original);
            throw platform::DbError(mensagem);
        }
        throw;
    }
    q->commitUpdates();
}

void TF_DetailGrid5::ExcluiRegistro(CachedDataSet* query, bool Pergunta,
                                    QMessageBox::StandardButton Retorno) {
    if (!query)
        return;
    MainTable = query;
    const QMessageBox::StandardButton resposta =
        Pergunta ? UiSeam::message(QMessageBox::Question, tr("Confirmação"), tr("Deseja excluir registro?"),
                                   QMessageBox::Yes | QMessageBox::No)
                 : Retorno;
    if (resposta != QMessageBox::Yes)
        return;
    AplicaEmTransacao(
        query, true, [query] { query->deleteRecord(); }, [this] { Cancela(); });
}

void TF_DetailGrid5::Cancela() {
    if (MainTable)
        MainTable->cancelUpdates();
    if (OnCancel)
        OnCancel();
}

void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* focado = focusWidget();
    if (!focado)
        return;
    platform::ExitControl* controle = platform::ExitControl::of(focado);
    // Bound or not, a control with an exit check runs it here so that its failure stops the save.
    if (controle) {
        platform::ExitControl::runExit(focado);
        return;
    }
    focado->clearFocus();
    if (focado->isEnabled() && focado->isVisible())
        focado->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::B_NovoClick() {
    if (!PodeIncluir())
        return;
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow)
        OnShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    done(QDialog::Accepted);
}

void TF_DetailGrid5::CliqueTitulo(DBGrid* grid, int coluna) {
    CachedDataSet* ds = grid ? grid->dataSet() : nullptr;
    if (!ds || coluna < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString campo = grid->fieldAt(coluna);
    ds->close();
    ds->setSql(OrdenaDetalheSQL(ds->sql(), campo));
    ds->open();
}

// --- detail grids --------------------------------------------------------------------------------------

void TF_DetailGrid5::UsaMenuDetalhe(DBGrid* grid) {
    m_gradesDetalhe << grid;
    grid->setProperty("teclasProprias", true); // its Enter is "&Modifica", not the move to the next field
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& p) { PopupMenu2->popup(grid->viewport()->mapToGlobal(p)); });
    grid->installEventFilter(this);
}

QAction* TF_DetailGrid5::acaoDetalhe(QWidget* focado, int tecla, Qt::KeyboardModifiers mods) const {
    bool ehDetalhe = false;
    for (const auto& g : m_gradesDetalhe)
        ehDetalhe = ehDetalhe || g == focado;
    if (!ehDetalhe)
        return nullptr;
    mods &= ~Qt::KeypadModifier;
    if (tecla == Qt::Key_Insert && mods == Qt::NoModifier)
        return Adiciona1;
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && mods == Qt::NoModifier)
        return Modifica1;
    if (tecla == Qt::Key_Delete && mods == Qt::ControlModifier)
        return Exclui1;
    return nullptr;
}

bool TF_DetailGrid5::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (QAction* acao = acaoDetalhe(qobject_cast<QWidget*>(watched), tecla->key(), tecla->modifiers())) {
            // The grid's own keys win over the window's (Ins is also "&Novo").
            event->accept();
            if (event->type() == QEvent::KeyPress && acao->isEnabled())
                acao->trigger();
            return true;
        }
    }
    return TF_Global_Form5::eventFilter(watched, event);
}

} // namespace korva
