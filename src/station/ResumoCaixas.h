#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QTableWidget;

namespace korva::platform {
class CachedDataSet;
}

namespace korva {

// The station's recent boxes (Q_Resumo): the boxes of the current order made at this workstation (on
// lines with stages, of the current process only), newest first, shown in the station's grid. A reversed
// box leaves the list, so the newest box listed is always one that may still be reversed. The label
// generator reopens the list after each label; the grid follows every opening.
class ResumoCaixas : public QObject {
    Q_OBJECT
public:
    // How many of the newest boxes the list holds: an order can have many thousands at one workstation.
    static constexpr int limite = 200;

    ResumoCaixas(QTableWidget& grade, QObject* parent = nullptr);

    platform::CachedDataSet* Q_Resumo() const { return m_dados; }

    // Reopens the list for an order, the workstation and the current process (0: every process).
    void abre(const QVariant& idTabelaPcp, const QString& nomeTerminal, double idProcesso);
    // Puts a box just requested at the top of the grid, until the list has it.
    void adicionaNoTopo(const QString& numeroCaixa, double pesoLiquido);

    // The box (id_lote_entrada) of a grid row; null for a box not yet in the list.
    QVariant idLoteEntrada(int linha) const;

    static QString sql(bool porProcesso);

private:
    void preencheGrade();

    QTableWidget& m_grade;
    platform::CachedDataSet* m_dados = nullptr;
    bool m_porProcesso = false;
};

} // namespace korva
