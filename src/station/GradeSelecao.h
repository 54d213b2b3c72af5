#pragma once

#include <QTableWidget>

namespace korva {

// A read-only grid whose first column is a tick box ("SELECIONADO"): rows are chosen by ticking them.
class GradeSelecao : public QTableWidget {
    Q_OBJECT
public:
    // The titles of the columns after the tick.
    explicit GradeSelecao(const QStringList& titulos, QWidget* parent = nullptr);

    // A new row, ticked or not, with the texts of the other columns; returns its index.
    int adicionaLinha(bool marcada, const QStringList& textos);
    void limpa();

    bool marcada(int linha) const;
    void marca(int linha, bool sim);
    QList<int> linhasMarcadas() const;
    void marcaTodas();
    void desmarcaTodas();
    void inverteMarcacao();

    // The text of a column after the tick (0 is the first).
    QString texto(int linha, int coluna) const;
    void defineTexto(int linha, int coluna, const QString& texto);
};

} // namespace korva
