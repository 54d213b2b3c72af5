/*
 * A read-only table for choosing rows by ticking them: column 0 of each row holds a check box
 * item, and the other columns hold plain text. Callers count text columns from 0, and every text
 * accessor adds 1 to reach the real column. Rows are added through adicionaLinha. The tick is read
 * and changed only through the item in column 0, and the bulk methods walk every row calling marca
 * and marcada.
 */
#include "GradeSelecao.h"

#include <QHeaderView>

namespace korva {

GradeSelecao::GradeSelecao(const QStringList& titulos, QWidget* parent) : QTableWidget(parent) {
    // One column more than the titles, for the tick; an empty header label fills its place so the
    // given titles line up with columns 1 onward.
    setColumnCount(int(titulos.size()) + 1);
    setHorizontalHeaderLabels(QStringList{QString()} + titulos);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Text cells cannot be edited, but the tick can still be toggled by the user because its item
    // is user-checkable.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
}

int GradeSelecao::adicionaLinha(bool marcada, const QStringList& textos) {
    const int linha = rowCount();
    insertRow(linha);
    auto* tique = new QTableWidgetItem;
    tique->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    tique->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    setItem(linha, 0, tique);
    // Extra texts beyond the columns are dropped, and missing ones leave cells with no item. For
    // example, 2 titles give 3 columns, so with 4 texts only the first 2 are placed, in columns 1
    // and 2.
    for (int c = 0; c < textos.size() && c + 1 < columnCount(); ++c) {
        auto* item = new QTableWidgetItem(textos[c]);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(linha, c + 1, item);
    }
    return linha;
}

void GradeSelecao::limpa() {
    setRowCount(0);
}

// A row with no tick item, or one out of range, reads as unticked.
bool GradeSelecao::marcada(int linha) const {
    const QTableWidgetItem* i = item(linha, 0);
    return i && i->checkState() == Qt::Checked;
}

void GradeSelecao::marca(int linha, bool sim) {
    if (QTableWidgetItem* i = item(linha, 0))
        i->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
}

QList<int> GradeSelecao::linhasMarcadas() const {
    QList<int> linhas;
    for (int l = 0; l < rowCount(); ++l)
        if (marcada(l))
            linhas << l;
    return linhas;
}

void GradeSelecao::marcaTodas() {
    for (int l = 0; l < rowCount(); ++l)
        marca(l, true);
}

void GradeSelecao::desmarcaTodas() {
    for (int l = 0; l < rowCount(); ++l)
        marca(l, false);
}

void GradeSelecao::inverteMarcacao() {
    for (int l = 0; l < rowCount(); ++l)
        marca(l, !marcada(l));
}

QString GradeSelecao::texto(int linha, int coluna) const {
    // A cell with no item, such as one left empty by adicionaLinha, reads as an empty string.
    const QTableWidgetItem* i = item(linha, coluna + 1);
    return i ? i->text() : QString();
}

// A cell that has no item gets a new one with the default item flags, not the read-only flags used
// by adicionaLinha.
void GradeSelecao::defineTexto(int linha, int coluna, const QString& texto) {
    if (QTableWidgetItem* i = item(linha, coluna + 1))
        i->setText(texto);
    else
        setItem(linha, coluna + 1, new QTableWidgetItem(texto));
}

} // namespace korva
