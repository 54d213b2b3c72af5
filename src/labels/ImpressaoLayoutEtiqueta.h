#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <exception>

class IGeradorEtiqueta;
struct TEtiqueta;

// Prints one label of the label generator with the box's layout: a template layout through imprimirZPL,
// a field layout through a select built from its fields, a label file and the printer port. Runs on the
// generator's thread and connection; everything the operator sees and every box undo goes through the
// generator.
class TImpressaoLayoutEtiqueta {
public:
    TImpressaoLayoutEtiqueta(const TEtiqueta& etiqueta, const QString& conexao, IGeradorEtiqueta& gerador);

    // Prints with the primary layout, or with the secondary one (true at once when there is none). Returns
    // whether the label was printed. Throws EtiquetaAbandonada when the layout does not exist (its message
    // was shown): the label request ends there.
    bool imprimirLayoutEtiqueta(bool secundaria);

    // Set while a layout with Unicode fields is being printed.
    bool impressaodll() const { return m_impressaodll; }

private:
    struct Layout {
        double id = 0;
        QString descricao;
        QString sql;
        bool ativo = false;
        bool modelo = false;
    };

    bool imprimirModelo(const Layout& layout);
    bool imprimirCampos(const Layout& layout);
    bool montarEImprimir(const Layout& layout, class ArquivoEtiqueta& arquivo);
    // The failure of a label under way: message (layout id and description, size 9, error sound), box
    // undone with "03-" and the label file removed.
    void falhaDeImpressao(const Layout& layout, const std::exception& erro, ArquivoEtiqueta* arquivo);

    const TEtiqueta& m_etiqueta;
    QString m_conexao;
    QSqlDatabase m_db;
    IGeradorEtiqueta& m_gerador;
    bool m_impressaodll = false;
};
