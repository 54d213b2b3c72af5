/*
 * Tests data-aware widgets bound through a DataSource to an in-memory CachedDataSet that holds two
 * committed rows, plus a lookup list dataset. init gives each test a fresh active window with one
 * control per field in a vertical layout, a grid over the same source and a plain tool button. A
 * UiSeam script records the messages shown. The tests check when typed text reaches the dataset
 * (on leaving a field or on post), refusal of bad numbers, read-only fields, and exit handlers.
 * They also check that choices are stored at once, dates are stored and blanked, the grid and
 * dataset share the current row, the grid appends and cancels, and HabilitaControles and
 * RegistroAlterado behave as expected.
 */
#include "TestRegistry.h"

#include "core/U_KORVA.h"

#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <db/Errors.h>
#include <widgets/DBCheckBox.h>
#include <widgets/DBComboBox.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBEdit.h>
#include <widgets/DBGrid.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DBMemo.h>
#include <widgets/DBRadioGroup.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace korva::platform;
using State = CachedDataSet::State;

// Data-aware controls over an in-memory dataset, in a window of their own.
class TestDataWidgets : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_janela;
    // The bound dataset: two committed rows, with Alcatra current after init.
    std::unique_ptr<CachedDataSet> m_ds;
    // The lookup list with ids 10 and 20; its rows are posted but not committed.
    std::unique_ptr<CachedDataSet> m_lista;
    // The DataSource and every control are parented on the window, which owns them; these raw
    // pointers die with it.
    DataSource* m_fonte = nullptr;
    DBEdit* m_nome = nullptr;
    DBEdit* m_valor = nullptr;
    DBMemo* m_obs = nullptr;
    DBCheckBox* m_ativo = nullptr;
    DBRadioGroup* m_tipo = nullptr;
    DBComboBox* m_unidade = nullptr;
    DBLookupComboBox* m_grupo = nullptr;
    DBDateEdit* m_data = nullptr;
    DBGrid* m_grade = nullptr;
    QToolButton* m_botao = nullptr;
    // Messages are recorded through the whole test; cleanup removes the guard before it destroys
    // the script.
    std::unique_ptr<UiSeam::Script> m_script;
    std::unique_ptr<UiSeam::ScriptGuard> m_guard;

    // Creates a control owned by the window, names it, and stacks it in the window's layout.
    template <typename W> W* cria(const char* nome) {
        auto* w = new W(m_janela.get());
        w->setObjectName(QLatin1String(nome));
        m_janela->layout()->addWidget(w);
        return w;
    }
    bool foca(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        // Focus only arrives through the event loop in an active window, so this waits up to 2 s
        // and returns false on timeout.
        return QTest::qWaitFor([w] { return w->hasFocus(); }, 2000);
    }
    // Appends a row with the three given fields set and posts it; every other field stays null.
    void adicionaLinha(int codigo, const QString& nome, double valor) {
        m_ds->append();
        m_ds->setValue(QStringLiteral("codigo"), codigo);
        m_ds->setValue(QStringLiteral("nome"), nome);
        m_ds->setValue(QStringLiteral("valor"), valor);
        m_ds->post();
    }

private slots:
    void init() {
        m_script = std::make_unique<UiSeam::Script>();
        m_guard = std::make_unique<UiSeam::ScriptGuard>(*m_script);
        m_ds = std::make_unique<CachedDataSet>();
        m_ds->setFields(
            {Field::make(QStringLiteral("codigo"), FieldType::Integer),
             Field::make(QStringLiteral("nome"), FieldType::String, 10),
             Field::make(QStringLiteral("valor"), FieldType::Float), Field::make(QStringLiteral("obs")),
             Field::make(QStringLiteral("ativo"), FieldType::Integer), Field::make(QStringLiteral("tipo")),
             Field::make(QStringLiteral("unidade")), Field::make(QStringLiteral("grupo"), FieldType::Integer),
             Field::make(QStringLiteral("data"), FieldType::DateTime)});
        // The fields have to be set before open; the rows are added after it.
        m_ds->open();
        adicionaLinha(1, QStringLiteral("Alcatra"), 10.5);
        adicionaLinha(2, QStringLiteral("Picanha"), 20);
        // Committing makes both rows unmodified, so later tests can see a status of Modified
        // appear.
        m_ds->commitUpdates();
        m_ds->first();
        m_lista = std::make_unique<CachedDataSet>();
        m_lista->setFields({Field::make(QStringLiteral("id"), FieldType::Integer),
                            Field::make(QStringLiteral("descricao"))});
        m_lista->open();
        for (const auto& [id, d] : {std::pair{10, "Bovinos"}, std::pair{20, "Suínos"}}) {
            m_lista->append();
            m_lista->setValue(QStringLiteral("id"), id);
            m_lista->setValue(QStringLiteral("descricao"), QString::fromUtf8(d));
            m_lista->post();
        }

        m_janela = std::make_unique<QWidget>();
        new QVBoxLayout(m_janela.get());
        m_fonte = new DataSource(m_ds.get(), m_janela.get());
        m_nome = cria<DBEdit>("edtNome");
        // The field is named nome, yet binding to NOME shows Alcatra, so the binding matches the
        // name regardless of case.
        m_nome->bind(m_fonte, QStringLiteral("NOME"));
        m_valor = cria<DBEdit>("edtValor");
        m_valor->bind(m_fonte, QStringLiteral("valor"));
        m_obs = cria<DBMemo>("memObs");
        m_obs->bind(m_fonte, QStringLiteral("obs"));
        m_ativo = cria<DBCheckBox>("chkAtivo");
        m_ativo->bind(m_fonte, QStringLiteral("ativo"));
        m_tipo = cria<DBRadioGroup>("rgTipo");
        // The radio group shows the first list and stores the matching code from the second, so
        // Gerencial is stored as G.
        m_tipo->setItems({QStringLiteral("Operacional"), QStringLiteral("Gerencial")},
                         {QStringLiteral("O"), QStringLiteral("G")});
        m_tipo->bind(m_fonte, QStringLiteral("tipo"));
        m_unidade = cria<DBComboBox>("cmbUnidade");
        m_unidade->setItems({QStringLiteral("KG"), QStringLiteral("UN")});
        m_unidade->bind(m_fonte, QStringLiteral("unidade"));
        m_grupo = cria<DBLookupComboBox>("cmbGrupo");
        // The lookup stores the list's id in grupo and shows its descricao.
        m_grupo->setListSource(m_lista.get(), QStringLiteral("id"), QStringLiteral("descricao"));
        m_grupo->bind(m_fonte, QStringLiteral("grupo"));
        m_data = cria<DBDateEdit>("edtData");
        m_data->bind(m_fonte, QStringLiteral("data"));
        m_grade = cria<DBGrid>("DBGrid1");
        m_grade->setDataSource(m_fonte);
        m_botao = cria<QToolButton>("b_Acao");
        // Large enough for the grid cells and the header sections that tests click to be on
        // screen.
        m_janela->resize(1000, 900);
        m_janela->show();
        m_janela->activateWindow();
        // Focus-based tests need the window active; a timeout here fails init.
        QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
    }
    // The window goes first, so its controls and DataSource are destroyed while the datasets still
    // exist.
    void cleanup() {
        m_janela.reset();
        m_lista.reset();
        m_ds.reset();
        m_guard.reset();
        m_script.reset();
    }

    void editStoresWhenTheOperatorLeaves() {
        QCOMPARE(m_nome->text(), QStringLiteral("Alcatra"));
        QVERIFY(foca(m_nome));
        m_nome->selectAll();
        // Typing puts the dataset into Edit state but leaves the field unchanged until the control
        // is left.
        QTest::keyClicks(m_nome, QStringLiteral("Maminha"));
        QCOMPARE(m_ds->state(), State::Edit);
        QCOMPARE(m_ds->value(QStringLiteral("nome")).toString(), QStringLiteral("Alcatra")); // not yet
        QVERIFY(foca(m_valor));
        QCOMPARE(m_ds->value(QStringLiteral("nome")).toString(), QStringLiteral("Maminha"));
        // The record counts as changed while it is being edited; after post its update status is
        // Modified and the record no longer counts as changed.
        QVERIFY(korva::RegistroAlterado(m_ds.get()));
        m_ds->post();
        QCOMPARE(m_ds->updateStatus(), CachedDataSet::UpdateStatus::Modified);
        QVERIFY(!korva::RegistroAlterado(m_ds.get()));
    }

    void postStoresWhatIsBeingTyped() {
        QVERIFY(foca(m_valor));
        m_valor->selectAll();
        QTest::keyClicks(m_valor, QStringLiteral("12.75"));
        // Post stores the text in the focused edit even without leaving the field.
        m_ds->post(); // the focus is still in the edit
        QCOMPARE(m_ds->value(QStringLiteral("valor")).toDouble(), 12.75);
    }

    void badNumberIsRefusedAndTheFocusComesBack() {
        QVERIFY(foca(m_valor));
        m_valor->selectAll();
        QTest::keyClicks(m_valor, QStringLiteral("abc"));
        // Leaving with text that is not a number is refused with a message, and focus is pulled
        // back to the value edit.
        m_nome->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_script->texts(),
                 QStringList{QStringLiteral("'abc' não é um valor numérico válido para o campo valor.")});
        QVERIFY(QTest::qWaitFor([&] { return m_valor->hasFocus(); }, 2000));
        QCOMPARE(m_valor->text(), QStringLiteral("abc"));
        // The rejected text stays in the edit, but the field keeps its old 10.5, and a post
        // attempt throws while the dataset stays in Edit state.
        QCOMPARE(m_ds->value(QStringLiteral("valor")).toDouble(), 10.5);
        QVERIFY_THROWS_EXCEPTION(DbError, m_ds->post());
        QCOMPARE(m_ds->state(), State::Edit);
    }

    void readOnlyFieldCannotBeTyped() {
        m_ds->setFieldReadOnly(QStringLiteral("nome"), true);
        QVERIFY(foca(m_nome));
        QTest::keyClicks(m_nome, QStringLiteral("x"));
        // With the field read-only, keystrokes change neither the text nor the dataset state.
        QCOMPARE(m_nome->text(), QStringLiteral("Alcatra"));
        QCOMPARE(m_ds->state(), State::Browse);
    }

    // The exit handler run on purpose (before a save): its error reaches the caller, the handler stays
    // attached and the focus comes back.
    void runExitPropagatesAndRestores() {
        int chamadas = 0;
        m_nome->setOnExit([&](QWidget* sender) {
            ++chamadas;
            QCOMPARE(sender, m_nome);
            throw DbError(QStringLiteral("recusado"));
        });
        QVERIFY(foca(m_nome));
        m_nome->selectAll();
        QTest::keyClicks(m_nome, QStringLiteral("Cupim"));
        // runExit stores the text first and then calls the handler, whose exception reaches the
        // caller.
        QVERIFY_THROWS_EXCEPTION(DbError, ExitControl::runExit(m_nome));
        QCOMPARE(chamadas, 1);
        QCOMPARE(m_ds->value(QStringLiteral("nome")).toString(),
                 QStringLiteral("Cupim")); // stored before the check
        // The handler is still attached, focus is back on the edit, and nothing is shown to the
        // operator.
        QVERIFY(m_nome->onExit());
        QVERIFY(m_nome->hasFocus());
        QVERIFY(m_script->shown.isEmpty());
    }

    void choicesAreStoredAtOnce() {
        // Clicked at x 6, mid-height, to hit the check indicator itself.
        QTest::mouseClick(m_ativo, Qt::LeftButton, {}, QPoint(6, m_ativo->height() / 2));
        QCOMPARE(m_ds->value(QStringLiteral("ativo")).toInt(), 1);
        QTest::mouseClick(m_tipo->button(1), Qt::LeftButton, {}, QPoint(6, m_tipo->button(1)->height() / 2));
        QCOMPARE(m_ds->value(QStringLiteral("tipo")).toString(), QStringLiteral("G"));
        m_unidade->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user pick
        // would.
        emit m_unidade->activated(1);
        QCOMPARE(m_ds->value(QStringLiteral("unidade")).toString(), QStringLiteral("UN"));
        m_grupo->setCurrentIndex(1);
        emit m_grupo->activated(1);
        // Index 1 of the lookup is Suínos, so its id 20 is stored.
        QCOMPARE(m_ds->value(QStringLiteral("grupo")).toInt(), 20);
        QCOMPARE(m_ds->state(), State::Edit);
        // Cancel drops every choice, and the controls return to their null look: unchecked, with
        // no index.
        m_ds->cancel();
        QVERIFY(!m_ativo->isChecked());
        QCOMPARE(m_tipo->itemIndex(), -1);
        QCOMPARE(m_grupo->currentIndex(), -1);
        m_ds->next();
        m_ds->edit();
        m_ds->setValue(QStringLiteral("grupo"), 10);
        // A value set in code on another row shows up in the lookup as its description.
        QCOMPARE(m_grupo->currentText(), QStringLiteral("Bovinos"));
    }

    void dateEditorStoresAndBlanks() {
        // A null date field reads back as an invalid QDate.
        QCOMPARE(m_data->dateValue(), QDate());
        QVERIFY(foca(m_data));
        m_data->setDate(QDate(2024, 5, 17));
        QVERIFY(foca(m_nome));
        // The date is stored when the control is left, as a date-time at midnight.
        QCOMPARE(m_ds->value(QStringLiteral("data")).toDateTime(),
                 QDateTime(QDate(2024, 5, 17), QTime(0, 0)));
        QVERIFY(foca(m_data));
        // Delete blanks the editor, and post stores a null.
        QTest::keyClick(m_data, Qt::Key_Delete);
        m_ds->post();
        QVERIFY(m_ds->isNull(QStringLiteral("data")));
    }

    void gridAndDataSetShareTheCurrentRow() {
        QSignalSpy titulos(m_grade, &DBGrid::titleClicked);
        const QRect celula = m_grade->visualRect(m_grade->model()->index(1, 1));
        // Clicking row 1 of the grid moves the dataset to row 1, and the bound edit follows.
        QTest::mouseClick(m_grade->viewport(), Qt::LeftButton, {}, celula.center());
        QCOMPARE(m_ds->currentRow(), 1);
        QCOMPARE(m_nome->text(), QStringLiteral("Picanha"));
        // Moving the dataset moves the grid's current index the other way.
        m_ds->first();
        QCOMPARE(m_grade->currentIndex().row(), 0);
        QHeaderView* h = m_grade->horizontalHeader();
        // Clicking the middle of header section 2 reports column 2, which maps to the valor field.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(2) + h->sectionSize(2) / 2, h->height() / 2));
        QCOMPARE(titulos.count(), 1);
        QCOMPARE(titulos.first().first().toInt(), 2);
        QCOMPARE(m_grade->fieldAt(2), QStringLiteral("valor"));
    }

    void editableGridAppendsAndCancels() {
        QVERIFY(foca(m_grade));
        m_ds->last();
        // Down from the last row appends a row, raising the count from 2 to 3, and Escape cancels
        // it.
        QTest::keyClick(m_grade, Qt::Key_Down);
        QCOMPARE(m_ds->state(), State::Insert);
        QCOMPARE(m_ds->recordCount(), 3);
        QTest::keyClick(m_grade, Qt::Key_Escape);
        QCOMPARE(m_ds->recordCount(), 2);
        // A read-only grid does not append on Down.
        m_grade->setReadOnly(true);
        QTest::keyClick(m_grade, Qt::Key_Down);
        QCOMPARE(m_ds->recordCount(), 2);
    }

    // The screens' routine that makes a panel editable or not works on every data-aware control: edits
    // turn read-only, the other controls are disabled.
    void habilitaControlesOnDataControls() {
        // Edits stay enabled but become read-only; every other control in the window is disabled,
        // the plain tool button included.
        korva::HabilitaControles(m_janela.get(), false);
        QVERIFY(m_nome->isReadOnly());
        QVERIFY(m_nome->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{m_obs, m_ativo, m_tipo, m_unidade, m_grupo, m_data,
                                                          m_grade, m_botao})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        korva::HabilitaControles(m_janela.get(), true);
        QVERIFY(!m_nome->isReadOnly());
        for (QWidget* w : std::initializer_list<QWidget*>{m_obs, m_ativo, m_tipo, m_unidade, m_grupo, m_data,
                                                          m_grade, m_botao})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        // The radio group's own buttons are enabled again together with the group.
        QVERIFY(m_tipo->button(0)->isEnabled());
    }

    void registroAlteradoOnANewRow() {
        m_ds->append();
        QVERIFY(!korva::RegistroAlterado(m_ds.get())); // every field null
        // Setting a single field on the new row is enough for the record to count as changed.
        m_ds->setValue(QStringLiteral("nome"), QStringLiteral("Novo"));
        QVERIFY(korva::RegistroAlterado(m_ds.get()));
    }
};

// Registers the class with the test runner.
KORVA_TEST_CLASS(TestDataWidgets);
#include "test_DataWidgets.moc"
