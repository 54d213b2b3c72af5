#include "DBNavigator.h"

#include "EventGuard.h"
#include "UiSeam.h"

#include <db/CachedDataSet.h>

#include <QHBoxLayout>
#include <QToolButton>

namespace korva::platform {

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent), m_link(*this) {
    static const struct {
        const char* name;
        const char* text;
        const char* hint;
    } specs[ButtonCount] = {
        {"nbFirst", "|<", "Primeiro registro"},   {"nbPrior", "<", "Registro anterior"},
        {"nbNext", ">", "Próximo registro"},      {"nbLast", ">|", "Último registro"},
        {"nbInsert", "+", "Inserir registro"},    {"nbDelete", "-", "Excluir registro"},
        {"nbEdit", "^", "Alterar registro"},      {"nbPost", "\u2713", "Gravar registro"},
        {"nbCancel", "x", "Cancelar alterações"}, {"nbRefresh", "\u21bb", "Atualizar dados"},
    };
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int b = 0; b < ButtonCount; ++b) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(specs[b].name));
        button->setText(QString::fromUtf8(specs[b].text));
        button->setToolTip(QString::fromUtf8(specs[b].hint));
        button->setAutoRaise(true);
        layout->addWidget(button);
        m_buttons[b] = button;
        connect(button, &QToolButton::clicked, this, guarded([this, b](bool) { clicked(Button(b)); }));
    }
    layout->addStretch(1);
    updateButtons();
}

void DBNavigator::setVisibleButtons(const QList<Button>& buttons) {
    for (int b = 0; b < ButtonCount; ++b)
        m_buttons[b]->setVisible(buttons.contains(Button(b)));
}

void DBNavigator::clicked(Button b) {
    CachedDataSet* ds = m_link.dataSet();
    if (!ds || !ds->isActive())
        return;
    switch (b) {
    case First:
        ds->first();
        break;
    case Prior:
        ds->prior();
        break;
    case Next:
        ds->next();
        break;
    case Last:
        ds->last();
        break;
    case Insert:
        ds->insert();
        break;
    case Delete:
        if (!m_confirmDelete || UiSeam::message(QMessageBox::Question, QStringLiteral("Confirmação"),
                                                QStringLiteral("Excluir registro?"),
                                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            ds->deleteRecord();
        break;
    case Edit:
        ds->edit();
        break;
    case Post:
        ds->post();
        break;
    case Cancel:
        ds->cancel();
        break;
    case Refresh:
        ds->refresh();
        break;
    case ButtonCount:
        break;
    }
    updateButtons();
}

void DBNavigator::updateButtons() {
    const CachedDataSet* ds = m_link.dataSet();
    const bool active = ds && ds->isActive();
    const bool editing = active && ds->isEditing();
    const bool browse = active && !editing;
    const bool hasRows = active && !ds->isEmpty();
    const bool notFirst = browse && hasRows && ds->currentRow() > 0;
    const bool notLast = browse && hasRows && ds->currentRow() < ds->recordCount() - 1;
    m_buttons[First]->setEnabled(notFirst);
    m_buttons[Prior]->setEnabled(notFirst);
    m_buttons[Next]->setEnabled(notLast);
    m_buttons[Last]->setEnabled(notLast);
    m_buttons[Insert]->setEnabled(browse);
    m_buttons[Delete]->setEnabled(active && hasRows);
    m_buttons[Edit]->setEnabled(browse && hasRows);
    m_buttons[Post]->setEnabled(editing);
    m_buttons[Cancel]->setEnabled(editing);
    m_buttons[Refresh]->setEnabled(browse);
}

} // namespace korva::platform
