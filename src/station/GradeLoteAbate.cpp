/*
 * A two-column grid where the operator types lot sequences and piece counts; the texts live in
 * m_linhas, and reconstroi and mostraLinha copy them into the cells. Keystrokes go through
 * keyPressEvent into the row being edited (m_editada), and m_original keeps that row's previous
 * texts for cancela. posta commits the row through the caller's validaLinha, antesPostar and
 * aposAlterar callbacks, and deletes a row left blank. Enter moves from lot to pieces to the next
 * row and appends a row at the end. lotes() and somaPecas() read every row, including one still
 * being typed.
 */
#include "GradeLoteAbate.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>

namespace korva {

TGradeLoteAbate::TGradeLoteAbate(QWidget* parent) : QTableWidget(0, 2, parent) {
    setObjectName(QStringLiteral("grdLoteAbate"));
    setHorizontalHeaderLabels({tr("Número Lote"), tr("Qtd de peças")});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Entered with F3 or the mouse, never by the focus passing on: when the confirm button is disabled
    // under the focus (an unsettled weight after the lots were confirmed), the focus would fall into the
    // grid, open the lots again and stop the weighing.
    setFocusPolicy(Qt::ClickFocus);
    // Enter is the grid's own: it moves between the cells and appends rows.
    setProperty("teclasProprias", true);
}

// An empty sequence becomes a null QVariant, and non-numeric text reads as 0 through toInt. The
// lot number and id are those stored at the row's last validation.
LoteAbateCaixa TGradeLoteAbate::paraLote(const Linha& l) {
    LoteAbateCaixa r;
    r.sequencia = l.sequencia.isEmpty() ? QVariant() : QVariant(l.sequencia.toInt());
    r.quantidade_peca = l.pecas.toInt();
    r.numero_lote = l.numero_lote;
    r.id_lote_abate = l.id_lote_abate;
    return r;
}

QList<LoteAbateCaixa> TGradeLoteAbate::lotes() const {
    QList<LoteAbateCaixa> r;
    for (const Linha& l : m_linhas)
        r << paraLote(l);
    return r;
}

// A pieces cell that holds only "-" counts as 0.
int TGradeLoteAbate::somaPecas() const {
    int soma = 0;
    for (const Linha& l : m_linhas)
        soma += l.pecas.toInt();
    return soma;
}

void TGradeLoteAbate::limpa() {
    m_linhas.clear();
    m_editada = -1;
    m_nova = false;
    reconstroi();
}

// The row is added as already committed, not as an edited row, and the cursor moves to its lot
// cell.
void TGradeLoteAbate::adicionaPostada(const LoteAbateCaixa& lote) {
    Linha l;
    l.sequencia = lote.sequencia.isNull() ? QString() : lote.sequencia.toString();
    l.pecas = QString::number(lote.quantidade_peca);
    l.numero_lote = lote.numero_lote;
    l.id_lote_abate = lote.id_lote_abate;
    m_linhas << l;
    reconstroi();
    setCurrentCell(rowCount() - 1, ColunaLote);
}

// setRowCount drops the table items past the new count; mostraLinha reuses the remaining items and
// creates the missing ones.
void TGradeLoteAbate::reconstroi() {
    setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i)
        mostraLinha(i);
}

void TGradeLoteAbate::mostraLinha(int linha) {
    const Linha& l = m_linhas.at(linha);
    const QStringList textos{l.sequencia, l.pecas};
    for (int c = 0; c < 2; ++c) {
        QTableWidgetItem* item = this->item(linha, c);
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(linha, c, item);
        }
        item->setText(textos.at(c));
    }
}

// Starts editing the current row, committing any other edited row first. If that commit fails
// validation, editing stays on the old row, which posta makes current again, so the keystroke
// lands in that row's lot cell.
void TGradeLoteAbate::editaAtual() {
    // An empty grid first gets a new row, which is already the edited row, so the check below
    // returns.
    if (m_linhas.isEmpty())
        novaLinha();
    const int linha = qMax(0, currentRow());
    if (m_editada == linha)
        return;
    if (m_editada >= 0 && !posta())
        return;
    m_editada = linha;
    m_nova = false;
    m_original = m_linhas.at(linha);
}

void TGradeLoteAbate::novaLinha() {
    m_linhas << Linha{};
    reconstroi();
    // A new row is flagged m_nova, so cancela removes it instead of restoring its texts.
    m_editada = int(m_linhas.size()) - 1;
    m_nova = true;
    m_original = Linha{};
    setCurrentCell(m_editada, ColunaLote);
}

void TGradeLoteAbate::removeLinha(int linha) {
    if (linha < 0 || linha >= m_linhas.size())
        return;
    m_linhas.removeAt(linha);
    // Keeps m_editada pointing at the same row after a removal; removing the edited row ends the
    // editing.
    if (m_editada == linha) {
        m_editada = -1;
        m_nova = false;
    } else if (m_editada > linha) {
        --m_editada;
    }
    reconstroi();
}

bool TGradeLoteAbate::posta() {
    if (m_editada < 0)
        return true;
    const int linha = m_editada;
    Linha& l = m_linhas[linha];
    // A row with both cells emptied is deleted instead of committed, and aposAlterar still
    // receives the new total.
    if (l.sequencia.isEmpty() && l.pecas.isEmpty()) {
        removeLinha(linha);
        if (aposAlterar)
            aposAlterar(somaPecas());
        return true;
    }
    // Only a row with both cells filled is validated, and validaLinha may fill in numero_lote and
    // id_lote_abate, which are copied back. A row with one cell empty is committed as it stands.
    if (!l.sequencia.isEmpty() && !l.pecas.isEmpty()) {
        LoteAbateCaixa lote = paraLote(l);
        // Rejected: the row stays in editing with its lot cell current.
        if (validaLinha && !validaLinha(lote)) {
            setCurrentCell(linha, ColunaLote);
            return false;
        }
        l.numero_lote = lote.numero_lote;
        l.id_lote_abate = lote.id_lote_abate;
    }
    // antesPostar runs while the row still counts as edited; aposAlterar runs once it is committed
    // and redrawn.
    if (antesPostar)
        antesPostar(somaPecas());
    m_editada = -1;
    m_nova = false;
    mostraLinha(linha);
    if (aposAlterar)
        aposAlterar(somaPecas());
    setCurrentCell(linha, currentColumn() < 0 ? ColunaLote : currentColumn());
    return true;
}

void TGradeLoteAbate::cancela() {
    if (m_editada < 0)
        return;
    const int linha = m_editada;
    if (m_nova) {
        removeLinha(linha);
    } else {
        m_linhas[linha] = m_original;
        m_editada = -1;
        mostraLinha(linha);
    }
}

// Removes the current row only when its lot cell is empty. Unlike Ctrl+Delete, no aposAlterar call
// follows.
void TGradeLoteAbate::removeLinhaSemLote() {
    const int linha = currentRow();
    if (linha >= 0 && linha < m_linhas.size() && m_linhas.at(linha).sequencia.isEmpty())
        removeLinha(linha);
}

void TGradeLoteAbate::focaCelula(Coluna coluna) {
    if (m_linhas.isEmpty())
        novaLinha();
    setCurrentCell(qMax(0, currentRow()), coluna);
    // OtherFocusReason does not emit entrou, so placing the cursor by code is not taken as an
    // entry.
    setFocus(Qt::OtherFocusReason);
}

bool TGradeLoteAbate::celulaComFoco(Coluna coluna) const {
    return hasFocus() && currentColumn() == coluna;
}

void TGradeLoteAbate::alternaColuna() {
    setCurrentCell(qMax(0, currentRow()), currentColumn() == ColunaLote ? ColunaPecas : ColunaLote);
}

// Leaving an edited row commits it when its pieces cell is filled and discards the edit otherwise;
// a failed commit keeps the cursor where posta put it. Moving up from the first row stays there,
// and moving down from the last row appends a new one.
void TGradeLoteAbate::moveLinha(bool paraBaixo) {
    if (m_editada >= 0) {
        if (!m_linhas.at(m_editada).pecas.isEmpty()) {
            if (!posta())
                return;
        } else {
            cancela();
        }
    }
    const int atual = qMax(0, currentRow());
    const int coluna = currentColumn() < 0 ? ColunaLote : currentColumn();
    if (!paraBaixo) {
        if (atual > 0)
            setCurrentCell(atual - 1, coluna);
        return;
    }
    if (atual + 1 < m_linhas.size()) {
        setCurrentCell(atual + 1, coluna);
        return;
    }
    novaLinha();
}

void TGradeLoteAbate::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked off, so the keypad's Enter, Delete and digits act like the main
    // keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int tecla = event->key();
    // Ctrl+Delete removes the current row whether or not it is being edited. The cursor then goes
    // to the same index or, after the last row, to the new last row.
    if (tecla == Qt::Key_Delete && mods == Qt::ControlModifier) {
        const int linha = currentRow();
        if (linha >= 0) {
            removeLinha(linha);
            if (aposAlterar)
                aposAlterar(somaPecas());
            if (!m_linhas.isEmpty())
                setCurrentCell(qMin(linha, rowCount() - 1), ColunaLote);
        }
        return;
    }
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && mods == Qt::NoModifier) {
        // Enter on the lot cell only moves to the pieces cell. On the pieces cell it commits a
        // complete row and goes to the next lot cell, appending a row at the end. An incomplete
        // row sends the cursor back to its own lot cell.
        if (currentColumn() != ColunaPecas) {
            setCurrentCell(qMax(0, currentRow()), ColunaPecas);
            return;
        }
        const int linha = qMax(0, currentRow());
        const bool completa = linha < m_linhas.size() && !m_linhas.at(linha).sequencia.isEmpty() &&
                              !m_linhas.at(linha).pecas.isEmpty();
        if (completa) {
            if (!posta())
                return;
            if (linha + 1 < m_linhas.size())
                setCurrentCell(linha + 1, ColunaLote);
            else
                novaLinha();
            return;
        }
        setCurrentCell(linha, ColunaLote);
        return;
    }
    const QString texto = event->text();
    const bool digito = texto.size() == 1 && texto.at(0).isDigit();
    // A minus sign is accepted only in the pieces cell and only as its first character.
    const bool sinal = texto == QLatin1String("-") && currentColumn() == ColunaPecas;
    // Shift alone is tolerated; any other modifier passes the key on to the table.
    if ((digito || sinal || tecla == Qt::Key_Backspace) && (mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
        editaAtual();
        if (m_editada < 0)
            return;
        // Typing changes m_linhas and is then copied to the cells, because the table items
        // themselves are never editable.
        Linha& l = m_linhas[m_editada];
        QString& celula = currentColumn() == ColunaPecas ? l.pecas : l.sequencia;
        if (tecla == Qt::Key_Backspace)
            celula.chop(1);
        else if (!sinal || celula.isEmpty())
            celula += texto;
        mostraLinha(m_editada);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TGradeLoteAbate::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // Coming back to the window or from a popup is no entry.
    const Qt::FocusReason r = event->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
        r == Qt::ShortcutFocusReason)
        emit entrou();
}

} // namespace korva
