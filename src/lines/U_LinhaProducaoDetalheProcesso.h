#pragma once

#include "U_DetalheFilho.h"

#include <QVariant>

class QTabWidget;
class QToolButton;

namespace korva::platform {
class DataSource;
class DBCheckBox;
class DBComboBox;
class DBEdit;
class DBGrid;
} // namespace korva::platform

namespace korva {

class TFilhosLinha;
class TF_LinhaProducaoDetalhe;

// The editor of one process (step) of a line, with the terminals that weigh its input and its output.
class TF_LinhaProducaoDetalheProcessoTerminal;

class TF_LinhaProducaoDetalheProcesso : public TF_DetalheFilho {
    Q_OBJECT
public:
    explicit TF_LinhaProducaoDetalheProcesso(TF_LinhaProducaoDetalhe* linha);

    platform::DBEdit* DBEditProcesso = nullptr;
    QToolButton* b_processo = nullptr;
    platform::DBEdit* DBEditSequencia = nullptr;
    platform::DBComboBox* DBComboBoxEntrada = nullptr;
    platform::DBComboBox* cmbSaida = nullptr;
    platform::DBEdit* DBEditAgrupar = nullptr;
    platform::DBEdit* edtAlmoxarifado = nullptr;
    QToolButton* btnAlmoxarifado = nullptr;
    QTabWidget* pgTerminais = nullptr;
    platform::DBGrid* DBGridTerminais[2] = {nullptr, nullptr}; // "Entrada", "Saída"
    QToolButton* btnIncluirTerminal[2] = {nullptr, nullptr};
    QToolButton* btnExcluirTerminal[2] = {nullptr, nullptr};
    QToolButton* btnAlteraTerminal = nullptr;
    platform::DataSource* DS_Processo = nullptr;
    platform::DataSource* DS_Terminais[2] = {nullptr, nullptr};
    TF_LinhaProducaoDetalheProcessoTerminal* F_Terminal = nullptr;

    // The type of the page shown: "E" or "S".
    QString TipoPagina() const;

private:
    void CriaControles();
    void LigaCodigos();
    void AfterInsert(platform::CachedDataSet& ds);
    void BeforePost(platform::CachedDataSet& ds);
    void AbreTerminais();
    void IncluiTerminal(int pagina);
    void AlteraTerminal();
    void ExcluiTerminal(int pagina);
    void PreparaTerminais(platform::CachedDataSet* terminais, const QString& tipo);

    TF_LinhaProducaoDetalhe* m_linha;
    TFilhosLinha* m_filhos;
};

// The editor of one terminal of a process: its workstation and the products it is restricted to.
class TF_LinhaProducaoDetalheProcessoTerminal : public TF_DetalheFilho {
    Q_OBJECT
public:
    TF_LinhaProducaoDetalheProcessoTerminal(TFilhosLinha* filhos, QWidget* parent);

    platform::DBEdit* edtTerminal = nullptr;
    QToolButton* btnTerminal = nullptr;
    platform::DBGrid* DBGridProdutos = nullptr;
    QToolButton* btnIncluirProdutos = nullptr;
    QToolButton* btnExcluirProdutos = nullptr;
    platform::DataSource* DS_Terminal = nullptr;
    platform::DataSource* DS_Produtos = nullptr;
    QVariant vIdParametroBalancaOld;

private:
    void ValidaEstacao();
    void IncluiProdutos();
    void ExcluiProdutos();
    void MostraProdutos();
    void AtualizaQuantidade();

    TFilhosLinha* m_filhos;
};

} // namespace korva
