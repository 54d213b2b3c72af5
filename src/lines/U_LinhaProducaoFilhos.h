#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>

namespace korva::platform {
class CachedDataSet;
}

namespace korva {

// The child rows of the line being edited (users, processes with their terminals and the terminals'
// products, inputs accounting, indicators with their items), held in memory until the line itself is
// stored: Aplica runs their statements inside the line's transaction, parents before children, so that
// cancelling the editor leaves every table as it was. Terminals, products and items are kept per parent
// row, so that moving between processes or indicators keeps what was changed under each.
class TFilhosLinha : public QObject {
    Q_OBJECT
public:
    explicit TFilhosLinha(QObject* parent = nullptr);

    platform::CachedDataSet* Q_Usuarios = nullptr;
    platform::CachedDataSet* Q_Processos = nullptr;
    platform::CachedDataSet* Q_Contabil = nullptr;
    platform::CachedDataSet* Q_Indicadores = nullptr;

    // Opened on first use; the same dataset afterwards until Abre or Cancela.
    platform::CachedDataSet* Terminais(const QVariant& idProcesso, const QString& tipo);
    platform::CachedDataSet* Produtos(const QVariant& idTerminal);
    platform::CachedDataSet* Itens(const QVariant& idLinhaIndicador);

    // Reads the children of a line (a new line has none yet).
    void Abre(const QVariant& idLinha);
    bool Pendentes() const;
    // Stores every change on the session's connection (inside the caller's transaction).
    void Aplica();
    // After the commit: the stored changes become the rows as read.
    void Confirma();
    // Forgets every change.
    void Cancela();

    // Deletes every child row of a stored line, on the session's connection (inside the caller's
    // transaction, before the line itself goes).
    static void ExcluiDaLinha(const QVariant& idLinha);

    // A parent row going away takes its children with it (the database cascades); their pending
    // changes are dropped.
    void EsqueceProcesso(const QVariant& idProcesso);
    void EsqueceTerminal(const QVariant& idTerminal);
    void EsqueceIndicador(const QVariant& idLinhaIndicador);

private:
    platform::CachedDataSet* novo(const QString& nome, const QString& sql, const QString& insere,
                                  const QString& altera, const QString& exclui);
    QList<platform::CachedDataSet*> todos() const;
    void descarta(QHash<QString, platform::CachedDataSet*>& mapa);

    QHash<QString, platform::CachedDataSet*> m_terminais; // "processo/tipo"
    QHash<QString, platform::CachedDataSet*> m_produtos;  // terminal
    QHash<QString, platform::CachedDataSet*> m_itens;     // line indicator
};

} // namespace korva
