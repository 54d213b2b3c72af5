#pragma once

#include "forms/base/C_Single_Form5.h"

class QLabel;
class QPrinter;
class QStandardItemModel;
class QTableView;

namespace korva {

// The list of the online accounting's inconsistencies, with its printed report.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    QToolButton* B_Imprime = nullptr;
    QTableView* Grid = nullptr;
    QLabel* lblTotal = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void Q_InconsistenciaOpen();
    int quantidade() const;
    void B_ImprimeClick();
    // Renders the report "Relação Inconsistências Contabilização" on a printer (or a PDF printer).
    void imprimirRelatorio(QPrinter& printer);

private:
    struct Linha {
        QVariant empresa, data, chave, especie, documento, descricao, descricaoErro;
    };
    QList<Linha> m_linhas;
    QStandardItemModel* m_model = nullptr;
};

} // namespace korva
