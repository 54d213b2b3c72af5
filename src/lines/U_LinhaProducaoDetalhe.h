#pragma once

#include "forms/base/C_DetailGrid5.h"

#include <QVariant>

class QFormLayout;
class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;

namespace korva::platform {
class CachedDataSet;
class DataSource;
class DBCheckBox;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBRadioGroup;
} // namespace korva::platform

namespace korva {

class TFilhosLinha;
class TF_LinhaProducaoDetalheProcesso;
class TF_LinhaProducaoDetalheInsumos;
class TF_LinhaProducaoDetalheIndicadores;
class TLogIntegracaoLinha;

// The detail editor of a production line: the header and ten pages over the list's current row, the
// code fields with their lookups and exit checks, the options that enable, hide and clear one another,
// and the line's child rows (users, processes with terminals and products, inputs accounting,
// indicators), which are stored with the line in its transaction.
class TF_LinhaProducaoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_LinhaProducaoDetalhe(QWidget* parent = nullptr);

    // The list's data source: every data control of the editor is bound to it.
    void LigaDados(platform::DataSource* ds);

    TFilhosLinha* Filhos = nullptr;
    TF_LinhaProducaoDetalheProcesso* F_LinhaProducaoDetalheProcesso = nullptr;
    TF_LinhaProducaoDetalheInsumos* F_LinhaProducaoDetalheInsumos = nullptr;
    TF_LinhaProducaoDetalheIndicadores* F_LinhaProducaoDetalheIndicadores = nullptr;

    QString vEsteira;
    bool vControle = false;
    int utiliza_ctb_custo = 0;

    // Header.
    platform::DBEdit* DBEditLinha = nullptr;
    platform::DBEdit* DBEdit2 = nullptr; // company
    QToolButton* b_empresa = nullptr;
    platform::DBEdit* DBEditDescricao = nullptr;
    platform::DBEdit* DBEdit3 = nullptr; // cost object
    QToolButton* SpeedButton6 = nullptr;
    platform::DBRadioGroup* rgTipoProcesso = nullptr;
    platform::DBCheckBox* chkAtiva = nullptr;
    QWidget* pnlTipoAbate = nullptr;
    platform::DBRadioGroup* rgTipoAbate = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet_Geral = nullptr;
    QWidget* TabSheetMateriaPrima = nullptr;
    QWidget* TabSheet_Processo = nullptr;
    QWidget* TabSheetControleLoteAbate = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheetContabil = nullptr;
    QWidget* tabIndicadores = nullptr;
    QWidget* tabApiIntegracao = nullptr;
    QWidget* tabAutomacao = nullptr;
    QWidget* TbFormacaoLote = nullptr;

    // "Geral".
    platform::DBEdit* DBEdit5 = nullptr; // production warehouse
    QToolButton* SpeedButton2 = nullptr;
    platform::DBEdit* DBEdit7 = nullptr; // warehouse address
    QToolButton* SpeedButton7 = nullptr;
    platform::DBEdit* DBEdit6 = nullptr;  // S.I.F.
    platform::DBEdit* DBEdit10 = nullptr; // production place
    platform::DBEdit* DBEditCodigoFabrica = nullptr;
    platform::DBRadioGroup* rgDataEncerramento = nullptr;
    platform::DBRadioGroup* rgIdentificaProduto = nullptr;
    platform::DBEdit* edtLayoutEtq = nullptr;
    QToolButton* btnEtiqueta = nullptr;

    // "Matéria-Prima/Insumos".
    platform::DBEdit* edtTipoMovEstoqueRetorno = nullptr;
    QToolButton* btnRetornoMateriaPrima = nullptr;
    QWidget* pnlFormaEntrada = nullptr;
    platform::DBRadioGroup* rgFormaEntrada = nullptr;
    platform::DBEdit* edtTipoMov = nullptr;
    QToolButton* btnTipoMov = nullptr;
    platform::DBEdit* edtContaContabilConsumo = nullptr;
    QToolButton* btnContaContabilConsumo = nullptr;
    platform::DBEdit* edtAlmInsumos = nullptr;
    QToolButton* btnAlmInsumos = nullptr;
    platform::DBEdit* edtLote = nullptr;
    QToolButton* btnLote = nullptr;
    platform::DBEdit* edtProcedencia = nullptr;
    QToolButton* btnProcedencia = nullptr;
    platform::DBDateEdit* dtInicioProducaoConjunta = nullptr;
    QLabel* lblDiasLimiteDataAbate = nullptr;
    platform::DBEdit* edtDiasLimiteDataAbate = nullptr;

    // "Processos de Produção".
    platform::DBGrid* DBGridProcessos = nullptr;
    platform::DBGrid* DBGridTerminalEntrada = nullptr;
    platform::DBGrid* DBGridTerminalSaida = nullptr;
    QToolButton* b_insereprocesso = nullptr;
    QToolButton* b_modificaProcesso = nullptr;
    QToolButton* b_excluiprocesso = nullptr;

    // "Controle de Lote Abate na OP".
    QGroupBox* grpLoteAbate = nullptr;
    QGroupBox* grpComportamentoPadrao = nullptr;

    // "Usuários".
    platform::DBGrid* DBGridUsuarios = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;

    // "Contabilidade".
    platform::DBEdit* DBEditContaDebMo = nullptr;
    platform::DBEdit* DBEditContaCrMo = nullptr;
    platform::DBEdit* DBEditHistMo = nullptr;
    platform::DBEdit* DBEdit1DbCIF = nullptr;
    platform::DBEdit* DBEditCRCIF = nullptr;
    platform::DBEdit* DBEditHisCIF = nullptr;
    platform::DBEdit* DBEdithistInsumos = nullptr;
    platform::DBEdit* DBEditCRAcab = nullptr;
    platform::DBEdit* DBEdithistAcab = nullptr;
    platform::DBEdit* edtContaDebitoElabo = nullptr;
    platform::DBEdit* edtContaCreditoElabo = nullptr;
    platform::DBEdit* edtHistoricoElabo = nullptr;
    QToolButton* btnContaDebitoEla = nullptr;
    QToolButton* btnContaCreditoEla = nullptr;
    QToolButton* btnHistoricoEla = nullptr;
    platform::DBGrid* DBGridContabil = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* SpeedButton5 = nullptr;

    // "Indicadores".
    platform::DBGrid* DBGridIndicadores = nullptr;
    QToolButton* b_IncluirIndicador = nullptr;
    QToolButton* B_AlteraIndicador = nullptr;
    QToolButton* B_ExcluirIndicador = nullptr;

    // "API Integração".
    platform::DBEdit* edtApiBrivanta = nullptr;
    QToolButton* btnApiBrivanta = nullptr;
    platform::DBRadioGroup* rgModoOperacao = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    TLogIntegracaoLinha* LogIntegracao = nullptr;

    // "Automação".
    platform::DBComboBox* DBLookupComboBox1forne = nullptr;
    QWidget* pnlPortaAutomacao = nullptr;
    platform::DBEdit* dbePortAutomacao = nullptr;
    QWidget* pnlHostAutomacao = nullptr;
    platform::DBEdit* dbeHostAutomacao = nullptr;
    QLabel* lblTimeout = nullptr;
    platform::DBEdit* dbeTimeout = nullptr;
    platform::DBEdit* DBEdit1etqprod = nullptr;
    QToolButton* SpeedButton10etqprod = nullptr;
    platform::DBEdit* DBEdit1etqquantd = nullptr;
    QToolButton* SpeedButtonbtetqquantd = nullptr;
    platform::DBEdit* DBEdit1etqerro = nullptr;
    QToolButton* SpeedButtonetqerro = nullptr;
    platform::DBEdit* dbeCodigoLinha = nullptr;

    platform::DataSource* DS_Usuarios = nullptr;
    platform::DataSource* DS_Processos = nullptr;
    platform::DataSource* DS_TerminalEntrada = nullptr;
    platform::DataSource* DS_TerminalSaida = nullptr;
    platform::DataSource* DS_Contabil = nullptr;
    platform::DataSource* DS_Indicadores = nullptr;

    // The check box bound to a column of the line.
    platform::DBCheckBox* Opcao(const char* coluna) const;

    // Called by the list: a new line starts with the error-label layout closed.
    void HabilitaEtiquetaErro(bool habilitar);
    // Called by the store check of a raw-material return without its movement type.
    void MostraTipoMovimentoRetorno();

    // The check of the processes' weighings: true when they pass (a warning otherwise).
    bool VerificaPesagensProcessos();
    // The processes were changed since the line was opened or last stored.
    bool ProcessosAlterados() const;

    void FormShowLinha();
    // Changed processes that fail their check are neither stored nor left behind by closing; processes
    // stored as they are never keep the line from closing.
    void Grava() override;
    void done(int resultado) override;

    // Option rules. Those that also run when a line is shown clear values only when the operator acts
    // (limpa): opening a line never changes it.
    void AplicaTipoProcesso(bool limpa);
    void AplicaPermiteSelecionarOP(bool limpa);
    void AplicaLocalizaOP(bool limpa);
    void AplicaGeraMateriaPrima(bool limpa);
    void AplicaProducaoConjunta();
    void AplicaLoteAbate();
    void AplicaLoteAbateOP();
    void AplicaApi();
    // "Gerenciar Integração": the line's contingency screen; the operation mode shows how it ended.
    void GerenciaIntegracao();
    void AplicaEsteira();
    void AplicaImprimeEtiquetaErro();
    void AplicaRetornoMateriaPrima(bool limpa);
    void AplicaFechamentoParcial();
    void AplicaAutomacao(bool limpa);
    void AplicaEtapas();
    void FornecedorAlterado();
    void AplicaColunasUsuarios();

    // Child grids.
    void IncluiUsuario();
    void ExcluiUsuario();
    void IncluiProcesso();
    void AlteraProcesso();
    void ExcluiProcesso();
    void MostraTerminaisProcesso();
    void IncluiInsumo();
    void AlteraInsumo();
    void ExcluiInsumo();
    void IncluiIndicador();
    void AlteraIndicador();
    void ExcluiIndicador();
    void AtualizaBotaoIndicador();

private:
    void CriaCabecalho();
    void CriaGeral();
    void CriaMateriaPrima();
    void CriaProcessos();
    void CriaLoteAbate();
    void CriaUsuarios();
    void CriaContabilidade();
    void CriaIndicadores();
    void CriaApi();
    void CriaAutomacao();
    void CriaFormacaoLote();
    void LigaCodigos();
    void LigaContas();
    void LigaOpcoes();
    void ConectaGrades();
    void GravaFilhos(bool excluindo);

    // Control factories: each control gets its objectName and its column; LigaDados binds them.
    platform::DBEdit* Edit(QWidget* pai, const QString& nome, const char* coluna, int largura = 90);
    platform::DBEdit* Descricao(QWidget* pai, const char* coluna, int largura = 260);
    platform::DBCheckBox* Check(QWidget* pai, const QString& texto, const char* coluna);
    platform::DBRadioGroup* Radio(QWidget* pai, const QString& nome, const QString& titulo,
                                  const char* coluna, const QStringList& textos, const QVariantList& valores,
                                  int colunas);
    QToolButton* BotaoPesquisa(QWidget* pai, const char* nome);
    QToolButton* BotaoAcao(QWidget* pai, const char* nome, const QString& texto);
    // A row "label: code [..] description" of a code field.
    QWidget* LinhaCodigo(QWidget* pai, platform::DBEdit* edit, QToolButton* botao,
                         platform::DBEdit* descricao);
    platform::DBGrid* Grade(QWidget* pai, const char* nome, platform::DataSource* ds);

    void clicaSeHabilitado(QToolButton* b);

    QList<QPair<QWidget*, QString>> m_ligacoes; // control, column
    bool m_regraTurnos = false;
    bool m_incluindoUsuario = false; // a user picked in the lookup is being added
    platform::DataSource* m_ds = nullptr;
};

} // namespace korva
