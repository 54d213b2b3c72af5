#include "C_Localiza5.h"

#include <db/CachedDataSet.h>
#include <widgets/DBGrid.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

using platform::CachedDataSet;
using platform::guarded;

TF_Localiza5::TF_Localiza5(platform::DBGrid* grid, QWidget* parent) : TF_Pesquisa5(parent), m_grid(grid) {
    setObjectName(QStringLiteral("F_Localiza5"));
    setWindowTitle(tr("Localizar"));

    cmbCampo = new QComboBox(this);
    cmbCampo->setObjectName(QStringLiteral("cmbCampo"));
    edtValor = new QLineEdit(this);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    B_Localizar = new QToolButton(this);
    B_Localizar->setObjectName(QStringLiteral("B_Localizar"));
    B_Localizar->setText(tr("&Localizar"));
    B_Localizar->setToolTip(tr("Localiza um registro (F9)"));

    auto* form = new QFormLayout;
    form->addRow(tr("Campo"), cmbCampo);
    form->addRow(tr("Valor"), edtValor);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(B_Localizar, 0, Qt::AlignRight);

    if (grid) {
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                cmbCampo->addItem(grid->columnTitle(c), grid->fieldAt(c));
        cmbCampo->setCurrentIndex(cmbCampo->findData(grid->fieldAt(grid->selectedColumn())));
    }
    connect(B_Localizar, &QToolButton::clicked, this, guarded([this](bool) { Localizar1Click(); }));
    connect(edtValor, &QLineEdit::returnPressed, this, guarded([this] { Localizar1Click(); }));
}

void TF_Localiza5::Localizar1Click() {
    CachedDataSet* ds = m_grid ? m_grid->dataSet() : nullptr;
    const QString texto = edtValor->text().trimmed();
    if (!ds || !ds->isActive() || ds->isEmpty() || texto.isEmpty() || cmbCampo->currentIndex() < 0)
        return;
    const QString campo = cmbCampo->currentData().toString();
    const auto opcoes = CachedDataSet::CaseInsensitive | CachedDataSet::PartialKey;
    int linha = ds->findRow(campo, texto, opcoes, ds->currentRow() + 1);
    if (linha < 0)
        linha = ds->findRow(campo, texto, opcoes, 0);
    if (linha < 0) {
        platform::UiSeam::information(windowTitle(), tr("Registro não encontrado."));
        return;
    }
    ds->moveTo(linha);
}

} // namespace korva
