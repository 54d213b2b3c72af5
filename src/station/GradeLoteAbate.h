#pragma once

#include "EstadoEstacao.h"

#include <QTableWidget>
#include <functional>

namespace korva {

// The slaughter lots of the next box, typed at the station: the lot's daily number ("Número Lote") and
// its pieces ("Qtd de peças"). The rows live only here (the box takes them when it is recorded). The
// operator types digits into the current cell; a row being typed is posted (validated by the station) or
// cancelled as it is left, as in a cached dataset.
class TGradeLoteAbate : public QTableWidget {
    Q_OBJECT
public:
    enum Coluna { ColunaLote = 0, ColunaPecas = 1 };

    explicit TGradeLoteAbate(QWidget* parent = nullptr);

    // Checks a complete row before it is posted and completes it (numero_lote, id_lote_abate); false
    // refuses the post (the station has told the operator why).
    std::function<bool(LoteAbateCaixa& linha)> validaLinha;
    // Before a post, with the pieces of every row including the one being posted.
    std::function<void(int pecas)> antesPostar;
    // After every post or delete, with the pieces of every row.
    std::function<void(int pecas)> aposAlterar;

    // The rows (a row still being typed counts with what it holds).
    QList<LoteAbateCaixa> lotes() const;
    int quantidadeLinhas() const { return int(m_linhas.size()); }
    int somaPecas() const;
    // Empties the list.
    void limpa();
    // Adds a finished row (no validation).
    void adicionaPostada(const LoteAbateCaixa& lote);
    // Posts the row being typed; false when the station refused it. A row with neither lot nor pieces is
    // dropped; one missing its pieces is kept with none.
    bool posta();
    // Drops what was typed in the current row (a new row disappears).
    void cancela();
    bool editando() const { return m_editada >= 0; }
    // Removes the current row when it has no lot number.
    void removeLinhaSemLote();

    void focaCelula(Coluna coluna);
    bool celulaComFoco(Coluna coluna) const;
    // Left and Right: between the lot number and the pieces.
    void alternaColuna();
    // Up and Down: posts the row when its pieces are filled (else cancels it), then moves; Down at the end
    // appends a new row.
    void moveLinha(bool paraBaixo);

signals:
    // The grid got the focus from elsewhere.
    void entrou();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Linha {
        QString sequencia;
        QString pecas;
        QVariant numero_lote;
        QVariant id_lote_abate;
    };
    void editaAtual();
    void novaLinha();
    void removeLinha(int linha);
    void mostraLinha(int linha);
    void reconstroi();
    static LoteAbateCaixa paraLote(const Linha& l);

    QList<Linha> m_linhas;
    int m_editada = -1;
    bool m_nova = false;
    Linha m_original;
};

} // namespace korva
