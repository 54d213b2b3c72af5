#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QPair>
#include <QScrollArea>

class QGridLayout;
class QTimer;

namespace korva {

// One tile of a tile grid: a large button that shows its text wrapped on the light tile colour, yellow
// while chosen, and for a moment in the workspace colour right after a press.
class BlocoParada : public QAbstractButton {
    Q_OBJECT
public:
    BlocoParada(int id, const QString& texto, QWidget* parent = nullptr);

    int id() const { return m_id; }
    bool escolhido() const { return m_escolhido; }
    bool destacado() const { return m_destacado; }
    void setEscolhido(bool sim);
    // The press's flash, ended by the grid's timer.
    void setDestacado(bool sim);

    static QColor corBase() { return QColor(255, 206, 206); }
    static QColor corTexto() { return QColor(140, 0, 0); }
    static QColor corEscolhido() { return QColor(255, 230, 0); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_id;
    bool m_escolhido = false;
    bool m_destacado = false;
};

// A grid of tiles (categories or reasons of a stop) in a fixed number of columns, scrolled when more rows
// exist than fit; each tile is as tall as the visible rows allow. A press chooses the tile at once and
// flashes it briefly; the choice is kept until another tile is chosen or the grid gets other tiles.
class GradeBlocos : public QScrollArea {
    Q_OBJECT
public:
    // Tiles are named prefixo + "_" + id.
    GradeBlocos(int colunas, int linhasVisiveis, const QString& prefixo, QWidget* parent = nullptr);

    // New tiles (id, text); the choice is forgotten.
    void defineItens(const QList<QPair<int, QString>>& itens);
    // The chosen tile's id; 0 when none.
    int escolhido() const { return m_escolhido; }
    void limpaEscolha();
    QList<BlocoParada*> blocos() const { return m_blocos; }
    BlocoParada* bloco(int id) const;

    // The colour around the tiles.
    void setCorFundo(const QColor& cor);

    // How long a pressed tile shows the workspace colour.
    static constexpr int kDestaqueMs = 150;

signals:
    void escolha(int id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void pressionado(BlocoParada* bloco);
    void ajustaAlturas();

    int m_colunas;
    int m_linhasVisiveis;
    QString m_prefixo;
    QWidget* m_conteudo = nullptr;
    QGridLayout* m_grade = nullptr;
    QList<BlocoParada*> m_blocos;
    int m_escolhido = 0;
    QTimer* m_destaque = nullptr;
};

} // namespace korva
