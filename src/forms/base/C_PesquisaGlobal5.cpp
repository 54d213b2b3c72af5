#include "C_PesquisaGlobal5.h"

#include "C_BarraBotoes.h"
#include "C_ClausulaSQL.h"

#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <widgets/DBGrid.h>
#include <widgets/EventGuard.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

namespace korva {

using platform::CachedDataSet;
using platform::guarded;

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {
const QString kParametro = QStringLiteral("pesquisa_valor");

bool ehRowid(const QString& campo) {
    return campo.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}
} // namespace

const QStringList& TF_PesquisaGlobal5::Operadores() {
    static const QStringList ops{
        QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
        QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
        QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
    return ops;
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(640, 420);
    CriaControles();
    Dispoe();
    LigaDados();
    ConectaSinais();
    retranslateUi();
}

// The shared lookups are built when the module loads, before the host's language is known: their texts
// follow every change of language.
void TF_PesquisaGlobal5::retranslateUi() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    m_rotuloPesquisar->setText(tr("Pesquisar"));
    m_rotuloCampo->setText(tr("Campo"));
    m_rotuloOperador->setText(tr("Operador"));
    Localizar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar2->setText(tr("Localizar"));
}

void TF_PesquisaGlobal5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    TF_Global_Form5::changeEvent(event);
}

void TF_PesquisaGlobal5::CriaControles() {
    const auto botao = [this](const char* nome, const QString& texto, const QString& dica) {
        return AdicionaBotao(ToolBar1, nome, texto, dica);
    };
    B_OK = botao("B_OK", {}, {});
    B_Cancela = botao("B_Cancela", {}, {});
    B_Localiza = botao("B_Localiza", {}, {});
    B_Localiza->setEnabled(false);

    Panel_Pesquisa = new QFrame(body());
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    Word_Search = new platform::LineEdit(Panel_Pesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    ComboBox1 = new QComboBox(Panel_Pesquisa);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel_Pesquisa);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(Operadores());
    RadioMaiuscula = new QRadioButton(Panel_Pesquisa);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(Panel_Pesquisa);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel_Pesquisa);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    RadioMaiuscula->setChecked(true);
    auto* grupo = new QButtonGroup(this);
    for (QRadioButton* r : {RadioMaiuscula, RadioMinuscula, RadioIdentico})
        grupo->addButton(r);
    DBGrid1 = new platform::DBGrid(body());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);

    PopupMenuGrade = new QMenu(this);
    PopupMenuGrade->setObjectName(QStringLiteral("PopupMenuGrade"));
    Localizar1 = PopupMenuGrade->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_F3));
    Localizar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Localizar1);
    OK1 = PopupMenuGrade->addAction(QString());
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    OK1->setShortcutContext(Qt::WidgetShortcut);
    DBGrid1->addAction(OK1);
    Cancela1 = PopupMenuGrade->addAction(QString());
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    Cancela1->setShortcutContext(Qt::WindowShortcut);
    addAction(Cancela1);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenuPesquisa = new QMenu(this);
    PopupMenuPesquisa->setObjectName(QStringLiteral("PopupMenuPesquisa"));
    Localizar2 = PopupMenuPesquisa->addAction(QString());
    Localizar2->setObjectName(QStringLiteral("Localizar2"));
    Localizar2->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Localizar2->setShortcutContext(Qt::WidgetShortcut);
    Word_Search->addAction(Localizar2);
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
}

void TF_PesquisaGlobal5::Dispoe() {
    auto* painel = new QGridLayout(Panel_Pesquisa);
    painel->setContentsMargins(0, 0, 0, 0);
    m_rotuloPesquisar = new QLabel(Panel_Pesquisa);
    m_rotuloCampo = new QLabel(Panel_Pesquisa);
    m_rotuloOperador = new QLabel(Panel_Pesquisa);
    painel->addWidget(m_rotuloPesquisar, 0, 0);
    painel->addWidget(Word_Search, 1, 0);
    painel->addWidget(m_rotuloCampo, 0, 1);
    painel->addWidget(ComboBox1, 1, 1);
    painel->addWidget(m_rotuloOperador, 0, 2);
    painel->addWidget(ComboBox2, 1, 2);
    auto* casos = new QHBoxLayout;
    casos->addWidget(RadioMaiuscula);
    casos->addWidget(RadioMinuscula);
    casos->addWidget(RadioIdentico);
    casos->addStretch(1);
    painel->addLayout(casos, 2, 0, 1, 3);
    painel->setColumnStretch(0, 2);
    painel->setColumnStretch(1, 1);

    bodyLayout()->addWidget(Panel_Pesquisa);
    bodyLayout()->addWidget(DBGrid1, 1);
}

void TF_PesquisaGlobal5::LigaDados() {
    Query = new CachedDataSet(this);
    Query->setObjectName(QStringLiteral("Query"));
    DS_Query = new platform::DataSource(Query, this);
    DS_Query->setObjectName(QStringLiteral("DS_Query"));
    DBGrid1->setDataSource(DS_Query);
}

void TF_PesquisaGlobal5::ConectaSinais() {
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuGrade->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuPesquisa->popup(Word_Search->mapToGlobal(p)); });

    connect(B_OK, &QToolButton::clicked, this, guarded([this](bool) { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, guarded([this](bool) { B_CancelaClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, guarded([this](bool) { Localiza(); }));
    connect(Localizar1, &QAction::triggered, this, guarded([this](bool) {
                if (B_Localiza->isEnabled() && !B_Localiza->isHidden())
                    Localiza();
            }));
    connect(OK1, &QAction::triggered, this, guarded([this](bool) { B_OKClick(); }));
    connect(Cancela1, &QAction::triggered, this, guarded([this](bool) { B_CancelaClick(); }));
    connect(Localizar2, &QAction::triggered, this, guarded([this](bool) {
                Localiza(); // an empty value brings every row back
                if (isVisible())
                    DBGrid1->setFocus(Qt::OtherFocusReason);
            }));
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& texto) { B_Localiza->setEnabled(!texto.isEmpty()); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            guarded([this](const QModelIndex&) { B_OKClick(); }));
    connect(DBGrid1, &platform::DBGrid::titleClicked, this, guarded([this](int coluna) { Ordena(coluna); }));
}

void TF_PesquisaGlobal5::OcultaRowid() {
    for (int c = 0; c < DBGrid1->columnCount(); ++c)
        DBGrid1->setColumnHidden(c, ehRowid(DBGrid1->fieldAt(c)));
}

QVariant TF_PesquisaGlobal5::Open(const QString& select, int colunaResultado, const QString& ordem,
                                  Estilo estilo, int operadorPadrao, int colunaPadrao) {
    m_estilo = estilo;
    Query->close();
    QStringList linhas{QStringLiteral("SELECT * FROM (")};
    linhas += select.split(QLatin1Char('\n'));
    // The derived table needs a name on PostgreSQL.
    linhas << QStringLiteral(") T_PESQUISA") << kClausulaWhere << kClausulaOrderBy;
    if (!ordem.isEmpty())
        linhas << QStringLiteral("ORDER BY ") + NomeEntreAspas(ordem);
    Query->setSql(linhas);
    Query->open();
    const auto fecha = qScopeGuard([this] { Query->close(); });
    OcultaRowid();

    const bool palavra = estilo == Estilo::WordSearch;
    Panel_Pesquisa->setVisible(palavra);
    B_Localiza->setVisible(palavra);
    Localizar1->setEnabled(palavra);
    Localizar2->setEnabled(palavra);
    if (palavra) {
        const QStringList campos = Query->fieldNames();
        ComboBox1->clear();
        for (const QString& campo : campos)
            if (!ehRowid(campo))
                ComboBox1->addItem(campo);
        const QString padrao = campos.value(colunaPadrao - 1);
        ComboBox1->setCurrentIndex(
            std::max(0, ComboBox1->findText(padrao, Qt::MatchFixedString | Qt::MatchCaseSensitive)));
        ComboBox2->setCurrentIndex(std::clamp(operadorPadrao - 1, 0, int(Operadores().size()) - 1));
    }

    const int resposta = platform::UiSeam::execModal(*this);
    if (resposta != QDialog::Accepted || !Query->isActive() || Query->currentRow() < 0)
        return {};
    const QVariant valor = Query->value(colunaResultado - 1);
    return valor.isValid() ? valor : QVariant();
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    if (m_estilo == Estilo::WordSearch) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesquisaGlobal5::Reabre(const QStringList& sql, const QVariantMap& parametros) {
    const QStringList anterior = Query->sql();
    const QVariantMap anteriores = Query->params();
    Query->close();
    try {
        Query->setSql(sql);
        Query->setParams(parametros);
        Query->open();
    } catch (...) {
        // The rows shown before stay.
        Query->close();
        Query->setSql(anterior);
        Query->setParams(anteriores);
        try {
            Query->open();
        } catch (...) {
        }
        OcultaRowid();
        throw;
    }
    OcultaRowid();
}

void TF_PesquisaGlobal5::Localiza() {
    if (ComboBox1->currentIndex() < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });

    QStringList linhas = Query->sql();
    const int where = UltimaLinhaCom(linhas, kClausulaWhere);
    const int orderBy = UltimaLinhaCom(linhas, kClausulaOrderBy);
    if (where < 0 || orderBy < where)
        return;
    linhas.erase(linhas.begin() + where, linhas.begin() + orderBy); // the previous search

    QString valor = Word_Search->text().trimmed();
    if (valor.isEmpty()) {
        // Nothing to look for: the previous search goes and every row is back.
        linhas.insert(where, kClausulaWhere);
        Reabre(linhas, {});
        if (Query->recordCount() == 1)
            B_OKClick();
        return;
    }
    const QString coluna = NomeEntreAspas(ComboBox1->currentText());
    const QString comoTexto = QStringLiteral("CAST(%1 AS VARCHAR(4000))").arg(coluna);
    QString expressao;
    if (RadioMaiuscula->isChecked()) {
        expressao = QStringLiteral("UPPER(%1)").arg(comoTexto);
        valor = valor.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        expressao = QStringLiteral("LOWER(%1)").arg(comoTexto);
        valor = valor.toLower();
    }
    const QString operador = ComboBox2->currentText();
    QString condicao;
    if (operador == QLatin1String("Iniciado") || operador == QLatin1String("Finalizado") ||
        operador == QLatin1String("Contendo")) {
        if (expressao.isEmpty())
            expressao = comoTexto;
        if (operador != QLatin1String("Iniciado"))
            valor.prepend(QLatin1Char('%'));
        if (operador != QLatin1String("Finalizado"))
            valor.append(QLatin1Char('%'));
        condicao = QStringLiteral("WHERE %1 LIKE :%2").arg(expressao, kParametro);
    } else {
        if (expressao.isEmpty())
            expressao = coluna;
        condicao = QStringLiteral("WHERE %1 %2 :%3").arg(expressao, operador, kParametro);
    }
    linhas.insert(where, kClausulaWhere);
    linhas.insert(where + 1, condicao);
    Reabre(linhas, {{kParametro, valor}});
    if (Query->recordCount() == 1)
        B_OKClick();
}

void TF_PesquisaGlobal5::Ordena(int coluna) {
    const QString campo = DBGrid1->fieldAt(coluna);
    if (campo.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QStringList linhas = Query->sql();
    const int orderBy = UltimaLinhaCom(linhas, kClausulaOrderBy);
    if (orderBy >= 0)
        linhas = linhas.mid(0, orderBy);
    linhas << kClausulaOrderBy << QStringLiteral("ORDER BY ") + NomeEntreAspas(campo);
    Reabre(linhas, Query->params());
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
}

void createSharedLookupDialogs() {
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal;
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    if (!F_PesquisaGlobal5Report)
        F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
}

void freeSharedLookupDialogs() {
    delete std::exchange(F_PesquisaGlobal5, nullptr);
    delete std::exchange(F_PesquisaGlobal, nullptr);
    delete std::exchange(F_PesquisaGlobal2, nullptr);
    delete std::exchange(F_PesquisaGlobal5Report, nullptr);
}

} // namespace korva
