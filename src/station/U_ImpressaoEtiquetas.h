#pragma once

#include "EstadoEstacao.h"

#include "devices/IEstacaoBalanca.h"
#include "devices/IEstacaoLeitor.h"
#include "forms/base/C_Single_Form5.h"

#include <QDate>
#include <QPointer>
#include <QVariant>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class QToolButton;

class TBalancaEstacao;
class TLeitorCodigoEstacao;
class TGeraEtiquetaTesteira;
struct TLoteAbate;

namespace korva::platform {
class CachedDataSet;
class DBLookupComboBox;
class LineEdit;
} // namespace korva::platform

namespace korva {

class TF_ImpressaoEtiquetasLogin;
class TF_ImpressaoEtiquetaSaldoProducao;
class TF_ImpressaoEtiquetaQuantidade;
class TF_ImpressaoEtiquetasMensagem;
class TF_ControleParadaProducao;
class Lampada;
class ResumoCaixas;
struct DadosRequisicao;
class FilaMensagensBalanca;

// "Saída da Produção": the production-output weighing and labelling station. It reads the line, the
// process, the rights and the peripheral settings from the login that opened it, and keeps the station
// state the weighing cycle and the operations work on.
//
// The form's code is split by responsibility: the controls and their layout (U_ImpressaoEtiquetasTela),
// start-up and closing (U_ImpressaoEtiquetas), the company and line parameters
// (U_ImpressaoEtiquetasParametros), the screen state and the line change (U_ImpressaoEtiquetasEstado), the
// keyboard (U_ImpressaoEtiquetasTeclas), the scale and reader hooks (U_ImpressaoEtiquetasPerifericos),
// the operations behind the buttons (U_ImpressaoEtiquetasOperacoes) and the label reversal
// (U_ImpressaoEtiquetasEstorno).
class TF_ImpressaoEtiquetas : public TF_Single_Form5, public IEstacaoBalanca, public IEstacaoLeitor {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetas(TF_ImpressaoEtiquetasLogin& login, QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetas() override;

    TF_ImpressaoEtiquetasLogin& login() const { return m_login; }

    // ---- Controls (objectName = the member's name) ----
    // Top tool bar
    QToolButton* B_SaldoProducao = nullptr;
    QToolButton* btnEtqPallet = nullptr;
    QToolButton* btnCarregarGRF = nullptr;
    QToolButton* btnLerPreEtiqueta = nullptr;
    // Selectors
    QLabel* lblLinha = nullptr;
    platform::DBLookupComboBox* DBLookupComboBox2 = nullptr; // line, bound to the login's line list
    QFrame* pnlProcesso = nullptr;
    platform::DBLookupComboBox* cmbProcessoDetalhe = nullptr; // process, bound to the login's process list
    QLabel* lblBalanca = nullptr;
    QComboBox* comboBalanca = nullptr; // objectName cmbBalanca
    Lampada* StatusBalanca = nullptr;
    QComboBox* cmbPrioridadeOP = nullptr;
    QFrame* pnlEtiqueta = nullptr;
    platform::LineEdit* edtEtiqueta = nullptr; // "Etiqueta O.P(F7)"
    // Lot, user, producing area
    QLabel* Label22 = nullptr; // lot number
    QLabel* Label16 = nullptr; // lot description
    QLabel* Label14 = nullptr; // database user
    QLabel* Label15 = nullptr; // producing area
    // Product
    platform::LineEdit* Edit2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label5 = nullptr;
    QSpinBox* VemticSpinEdit1 = nullptr; // "Peças (F3)"
    QDateEdit* VemticDateTimeEdit1 = nullptr;
    QCheckBox* Checkbox_Data = nullptr;
    QCheckBox* cbDataFixa = nullptr;
    QGroupBox* gbRastreabilidade = nullptr;                // piece traceability
    class RastreabilidadePecas* rastreabilidade = nullptr; // its figures (Q_Rastreabilidade)
    // Tares
    QGroupBox* gbTaras = nullptr;
    QDoubleSpinBox* edtTaraEmbalagem = nullptr;
    QDoubleSpinBox* edtTaraPlastica = nullptr;
    QComboBox* cmbRecipiente = nullptr;
    QSpinBox* edtVaras = nullptr;
    QDoubleSpinBox* edtTaraIndividual = nullptr;
    QDoubleSpinBox* edtTaraColetiva = nullptr;
    QDoubleSpinBox* edtTaraCarretilha = nullptr;
    QDoubleSpinBox* edtTaraGancheira = nullptr;
    // Weights
    QLabel* lblPesoBruto = nullptr;
    QLabel* lblTara = nullptr;
    QLabel* lblPesoLiq = nullptr;
    QCheckBox* CheckBox5 = nullptr; // "Peso Padrão"
    QDoubleSpinBox* ndtPesoPadrao = nullptr;
    QCheckBox* cbPesoPadraoVariavel = nullptr;
    QCheckBox* CheckBox2 = nullptr; // "&Pesagem Automática"
    QCheckBox* CheckBox1 = nullptr; // "&Múltiplas Etiquetas"
    QPushButton* BitBtn3 = nullptr; // "Confirma Impressão da Etiqueta"
    QToolButton* b_Liga = nullptr;  // scale switch
    Lampada* LedConfirma = nullptr;
    QFrame* pnlEtiquetaExpedida = nullptr; // "Pesagem" / "Realizada"
    QLabel* lblEtiquetaExpedida = nullptr;
    // Slaughter lots, recent boxes, pallets, products per process
    QGroupBox* pnlLoteAbate = nullptr;
    QPushButton* b_confirmaLote = nullptr; // "Confirma (F5)"
    QTableWidget* grdResumo = nullptr;     // Q_Resumo: time, box number, product, weight
    QGroupBox* PnlPallet = nullptr;
    QPushButton* btnFecharPallet = nullptr;  // F4
    QPushButton* btnReabrirPallet = nullptr; // F6
    QGroupBox* pnlProdutosProcessos = nullptr;
    QComboBox* cmbItens = nullptr; // "Itens a Produzir"
    QTableWidget* grdProdutosProcessos = nullptr;
    // Bottom tool bar
    QFrame* ToolBar2 = nullptr;
    QPushButton* B_Producao = nullptr;
    QPushButton* btnProduto = nullptr;
    QPushButton* B_UltimaEtiqueta = nullptr;
    QPushButton* B_SegundaVia = nullptr;
    QPushButton* B_Estorno = nullptr;
    QPushButton* b_EstornaUltimaEtiqueta = nullptr;
    QPushButton* B_Tara = nullptr;
    QPushButton* B_Lote = nullptr;
    QFrame* pnlParar = nullptr;
    QPushButton* b_parar = nullptr;
    // Timers
    QTimer* Timer1 = nullptr; // scale lamp (the scale handling runs it)
    QTimer* Timer2 = nullptr; // hand-over file (the scale handling runs it)
    QTimer* TimerEtiquetaLida = nullptr;
    QTimer* TimerLeitorUSB = nullptr; // keyboard reader (the reader handling runs it)

    // ---- Station state ----
    EstadoEstacao estado;
    ParametrosProducao parametros;          // Q_Parametros
    ParametroNumeroEtiqueta numeroEtiqueta; // Q_ParametroNumeroEtiqueta
    DetalheProduto detalheProduto;          // the product's order details (product entry fills them)
    std::unique_ptr<TBalancaEstacao> balanca;
    std::unique_ptr<TLeitorCodigoEstacao> leitor;

    // Dialogs that live with the form.
    TF_ImpressaoEtiquetaSaldoProducao* F_SaldoProducao = nullptr;
    TF_ImpressaoEtiquetaQuantidade* F_Quantidade = nullptr;

    // ---- Screen state ----
    void Habilita_Desabilita_Botoes(int situacao);
    // Producing area and its captions; reversal buttons by the user's permission.
    void AjustaAreaProdutora(bool mudancaLinha);
    void AjustaBotoesEstorno();
    // The entry starts over after a line or process change: product, lot and standard weight cleared,
    // entry locked until F1.
    void ReiniciaEntrada();
    // Line change (DBLookupComboBox2 closed up). False when the new line's company refuses the station.
    bool DBLookupComboBox2CloseUp();
    // The process panels of the current line (the login adjusts them too).
    void AjustaPaineisProcesso();

    // ---- Buttons (a key never bypasses a disabled button) ----
    void B_ProducaoClick();
    void btnProdutoClick();
    void B_UltimaEtiquetaClick();
    void B_SegundaViaClick();
    void B_EstornoClick();
    void b_EstornaUltimaEtiquetaClick();
    void B_TaraClick();
    void B_LoteClick();
    void b_pararClick();
    void B_SaldoProducaoClick();
    void btnEtqPalletClick();
    void btnCarregarGRFClick();
    void btnLerPreEtiquetaClick();
    void BitBtn3Click();

    // ---- Operations of the weighing cycle and the other screens: empty here, filled by their own code ----
    virtual void SelecionaRecipiente();               // tare: the recipient selector
    virtual void ProducaoIniciar();                   // production mode and product entry
    virtual void ConfirmaImpressaoEtiqueta();         // box confirmation and label request
    virtual void ImprimeEtiqueta(int quantidade);     // the label request of one weighing, quantidade labels
    virtual bool GeradorEmAndamento() const;          // a label generator worker (v_gera_etiqueta) still runs
    virtual void TerminaGerador(bool aguardar);       // asks the worker to stop (and waits for it)
    virtual void UltimaEtiqueta();                    // reprint of the last label
    virtual void SegundaVia();                        // second copy
    virtual void Estorno();                           // reversal
    virtual void EstornaUltimaEtiqueta();             // reversal of the last label
    virtual void AlteraLote();                        // lot change
    virtual void AbreGradeLoteAbate();                // slaughter-lot grid
    virtual void ConfirmaLotesAbate();                // slaughter-lot confirmation
    virtual bool SolicitaEtiquetasInternas();         // internal labels of the box
    virtual void FechaPallet();                       // pallet close
    virtual void ReabrePallet();                      // previous pallet reopened
    virtual void EtiquetaPallet();                    // pallet label
    virtual void LerPreEtiqueta();                    // pre-label reading
    virtual void CarregarGRF();                       // GRF graphic packages
    virtual void PararProducao();                     // production stop
    virtual void IniciaControleParadas();             // stop control for the output program and line
    virtual void InformaLinhaControleParadas();       // stop control told of the new line
    virtual void AjustaPainelLoteAbate();             // slaughter-lot panel for the current order
    virtual void AtualizaGridProdutosProcessos();     // products per process
    virtual void AtualizaPainelTaraRecipiente();      // recipient tare panel, last recipient, rod tare
    virtual void AtualizaBotaoPreEtiqueta();          // pre-label button
    virtual void AtualizaResumo();                    // recent boxes of the current order
    virtual void AbreOrdensProducao();                // order list for the current product
    virtual void MoveFocoGradeLote(bool paraDireita); // lot grid: between lot number and pieces
    virtual void MoveLinhaGradeLote(bool paraBaixo);  // lot grid: post and move a row
    virtual bool GradeLoteComFoco() const;            // a lot-grid cell has the focus
    virtual bool PiecesCellFocused() const;           // the pieces cell of the lot grid has the focus

    // A new label for a closed pallet a reversal took a box off (pallet assembly prints it); false when
    // none was printed.
    virtual bool ImprimeEtiquetaPallet(double idPallet);

    // Shown by the label generator for 4 s after a label went out.
    void MostraEtiquetaExpedida();
    void TimerEtiquetaLidaTimer();

    // Weight figures, always with "." decimals.
    void MostraPesos(double bruto, double tara, double liquido);

    // ---- IEstacaoBalanca ----
    QComboBox* cmbBalanca() override { return comboBalanca; }
    QWidget* rotuloBalanca() override;
    void mostrarStatusBalanca(bool ligado) override;
    void mostrarChaveBalanca(bool visivel) override;
    void mostrarConfirmacao(bool habilitada) override;
    void mostrarPesoBruto(const QString& texto) override;
    void mostrarPesoLiquido(const QString& texto) override;
    void atualizarEstadoTela() override;
    void mostrarBalancaPerdida(bool perdida) override;
    bool pesoPadraoMarcado() const override;
    QString arquivoBalanca() const override;
    QString textoProduto() const override;
    void LeituraGenerica(const QString& mensagem) override;
    void LeituraToledo(const QString& mensagem) override;
    void LeituraLider(const QString& mensagem) override;
    void LeituraLibraTek(const QString& mensagem) override;
    void LeituraDigitron(const QString& mensagem) override;
    void Timer2Timer() override;
    void confirmarImpressaoEtiqueta() override;
    void reiniciarHistoricoPesagem() override;

    // ---- IEstacaoLeitor ----
    void desligarBalanca() override;
    void limparProduto() override;
    bool campoProdutoHabilitado() const override;
    bool produtoPorCodigoBarras() override;
    void localizarCodigoEAN13(const QString& codigo) override;
    void informarCodigoProduto(const QString& codigo) override;
    void limparLeituraTeclado() override;

    // ---- Orders, lots and processes (U_ImpressaoEtiquetasOrdem.cpp) ----
    // The order and item of a product: vIdTabelaPcP, generica and data_etiqueta_informada_op, the order
    // list and the order selector, the slaughter-lot panel. An empty code (or "0") means any product.
    void LocalizaOrdemProducao(const QString& codigo_produto);
    // Another order for the product in the field, when the current one is finished.
    void LocalizaProximaOrdem();
    // The production lot of the next boxes (Label22, Label16) and its parameters.
    virtual void BuscaLote();
    // The parameters of the lot number in Label22 (nothing for an empty number or "0").
    void CarregaParametrosLote();
    // The production day: the server date, or yesterday before the company's day-start hour.
    QDate DiaProducao();
    // The process chosen on a line with stages; 0 on a line without them.
    int processoAtual() const;
    // The order list of the selector (Q_OrdemProducao): one row per order item of the current product.
    QList<QVariantMap> Q_OrdemProducao;
    // A column of the selected order list row (lower-case name); null when no order is selected.
    QVariant ordemProducao(const QString& coluna) const;
    QVariant ordemSelecionada() const; // id_tabela_pcp of the selected order, null when none
    QVariant itemSelecionado() const;  // id_item_tabela_pcp of the selected order item, null when none
    // The row of the order list with that order (and item, when given); -1 when none.
    int IndiceOrdem(const QVariant& ordem, const QVariant& item) const;
    // Order selector: entered, an order chosen, closed.
    void cmbPrioridadeOPEnter();
    void cmbPrioridadeOPClick();
    void cmbPrioridadeOPCloseUp();
    // Pallet handling of the selected order item switched on or off (pallets build on it).
    virtual void AtivaControlePallet(bool ativo);
    // Slaughter lots: the panel's grid, the box's lots of the selected recent box, whether the product of
    // the order needs them, the order's lots loaded, and the lots of the next box (0 pieces left out).
    class TGradeLoteAbate* grdLoteAbate = nullptr;
    QTableWidget* pnlResumoLote = nullptr;
    bool ProdutoExigeLoteAbate();
    void CarregaLotesAbateOrdem();
    void FechaListaLotesAbate();
    QList<LoteAbateCaixa> LotesAbateCaixa() const;
    void AtualizaResumoLote(double idLoteEntrada);
    // Processes and the products-per-process grid.
    QComboBox* cmbClassificar = nullptr; // "Classificar por"
    void cmbProcessoDetalheCloseUp();
    void atualizarGridProdutosProcessos(const QString& vNomeTerminal, const QString& ordenacao,
                                        bool filtraMinhaEstacao, int idProcessoProducao, double idTabelaPcp);
    void grdProdutosProcessosClick(int linha);
    // The products of the process with their produced share (the grid shows them; the label generator
    // reopens them after every box).
    platform::CachedDataSet* Q_SaldoProducao = nullptr;
    void MostraProdutosProcessos();
    // Controls and signals of this area (the form's creation calls it).
    void CriaControlesOrdem();
    // The order of a row of the order search: vIdTabelaPcP, generica, data_etiqueta_informada_op.
    void TomaOrdem(const QVariantMap& linhaOrdem);
    // The row of a search result with that order; -1 when none.
    static int IndiceFonte(const QList<QVariantMap>& fonte, const QVariant& ordem);
    // Active items of a product in the current shift by priority (Q_Prioridade_OP).
    QList<QVariantMap> PrioridadeOP(const QString& produto);
    // After the order list opened: the pallet handling of its item (aborts without a pallet layout).
    void AposAbrirOrdens();
    void MostraBotaoPallet();
    // The product entry, as leaving the product field runs it.
    void ExecutaEntradaProduto();
    // The product details for the selected order, item and product.
    virtual void ReabreDetalhesProduto();
    bool m_localizandoProximaOrdem = false;
    // The lot change right of the station's user, or of the user who releases it.
    bool PodeAlterarLote();
    // Slaughter-lot grid: created, entered (F3 or focus), a typed lot checked, the weighing unlocked.
    void CriaGradeLoteAbate();
    void PreparaGradeLoteAbate();
    bool ValidaLoteAbate(LoteAbateCaixa& lote);
    void DesbloqueiaPesagemLoteAbate();
    QVariant OrdemLoteAbate() const;

    // ---- Production mode, product entry, tares and dates (U_ImpressaoEtiquetasProduto.cpp) ----
    // Product field Edit2 and the product search (U_ImpressaoEtiquetasProduto.cpp).
    void Edit2Enter();
    void Edit2Change();
    bool Edit2KeyPress(QKeyEvent* event); // true when the key was consumed
    void Edit2Exit();                     // leaving the field is the product entry
    void SpeedButton1Click();             // "Pesquisa Produto"
    // The product entry: the code in Edit2 becomes the product of the next boxes.
    void EntradaProduto();
    // Q_DetalhesProduto for the selected order and item, the entered product and the producing area.
    void AbreDetalhesProduto();
    // The SQL of the product search (the products of the line's active orders that are not blocked).
    QString SqlPesquisaProduto() const;
    static bool ProdutoBloqueado(const QVariant& sequencialProduto);
    void LigaSinaisProduto();
    void AjustaCampoProdutoLeitor(); // read-only while a serial reader or pre-weighing feeds it
    void EtiquetaInternaDigitada();
    void RecusaProduto(const QString& mensagem, bool limpaOrdem);
    bool LeEtiquetaPorcionado(const QString& codigo); // false: not a valid portioned-product label
    void LeDestinoAbate();                            // utilizaControlePC and DataProducaoDataAbate
    void MostraDescricaoProduto();
    bool EntradaProdutoNovo(); // the steps of a new product; false when it was refused
    void AplicaLoteDoItem();
    void FinalizaEntradaProduto(const QString& produto);
    // Call points of later features: the internal-label conference of the product (whether it needs
    // internal labels), the stop control told of the order, the internal GRF list reopened.
    virtual bool ConferenciaEtiquetaInterna();
    virtual void InformaOrdemControleParadas();
    virtual void AbreListaGRFInterna();

    // ---- Production stops and GRF packages (U_ImpressaoEtiquetasParadas, U_ImpressaoEtiquetasGRF) ----
    // The stop control and its screen, made when the control starts (null while the company does not use
    // it).
    TF_ControleParadaProducao* F_ControleParadaProducao = nullptr;
    // The stop screen is up: no box is made until the stop is closed.
    bool ParadaEmAndamento() const;
    // Logoff from the stop screen: the label under way is finished and recorded, the devices closed, then
    // the application ends.
    void LogoffParada();
    // The items of the current order with the layouts their labels use (Q_GRF).
    QList<QVariantMap> Q_GRF;
    // A button of the top tool bar shown or hidden (through its action: the tool bar owns its widgets'
    // visibility).
    void MostraBotaoBarra(QToolButton* botao, bool visivel);
    int m_entradasProduto = 0;     // product entries running (the entry itself may move the focus)
    QString m_textoEntradaProduto; // the code of the running entry

    // Tares, standard weight, pieces and dates (U_ImpressaoEtiquetasTaras.cpp).
    void Atualiza_Tara();
    void AtualizaPesoPadrao();
    void AjustaOpcoesPesoPadrao(bool entradaProduto);
    void CheckBox5Click();     // also "Peso Padrão Variável"
    void DesmarcaPesoPadrao(); // "Peso Padrão" unticked with the steps of its click
    void ndtPesoPadraoEnter();
    void ndtPesoPadraoExit();
    void AtualizaTaraRecipiente(); // recipient chosen, rods entered or left
    void PecasPadrao();            // default pieces of a newly entered product
    void VemticSpinEdit1Enter();
    void VemticSpinEdit1Change();
    void VemticSpinEdit1Exit();
    bool PecasNoIntervalo() const; // the item's minimum to maximum, or 0
    void CalculaDatas();
    void PermissoesData();
    void VemticDateTimeEdit1Exit();
    void Checkbox_DataClick();
    bool DataImpressaoBloqueada() const; // the line does not let the print date change
    // Dates of the box being recorded: validity and freezing (null when none).
    QDate DataValidadeCaixa() const;
    QDate DataCongelamentoCaixa() const;
    // Automatic weighing by the company's parameters for the producing area.
    bool PesagemAutomaticaPadrao(bool entradaProduto) const;
    void LimpaBufferBalanca();
    void RetomaPesagem(); // weighing resumes unless weights come from the hand-over file
    bool painelRecipienteVisivel = false;

    // ---- Box confirmation and label request (U_ImpressaoEtiquetasConfirmacao.cpp) ----
    // A scale reader or the standard weight accepted a weight: checks the item's produced quantity and,
    // with "Pesagem Automática" (or a one-press confirmation armed by the readers), confirms the box.
    void ConfirmacaoAutomatica();
    // Closes a fully produced order item and asks the host to close the order.
    void VerificaQuantidadeProduzida();
    // The confirmation of a weighing. `Sender` is the scale's packet port when a polled scale answered.
    void BitBtn31Click(QObject* Sender);
    // Whether the box goes onto a shelf (controla_prateleira, tipo_prateleira).
    void VerificaPrateleira();
    // The box number of the last request (empty when none was made).
    QString ultimoNumeroCaixa() const { return m_ultimoNumeroCaixa; }
    // The generator of the last label request.
    std::shared_ptr<TGeraEtiquetaTesteira> v_gera_etiqueta;
    // Recent boxes (Q_Resumo) and the grid that shows them.
    ResumoCaixas* resumoCaixas();
    platform::CachedDataSet* Q_Resumo();
    // Steps of the weighing cycle that belong to the product entry, the order and lot selection, pallets
    // and internal labels; the confirmation calls them at its points (ReabreDetalhesProduto, BuscaLote,
    // CalculaDatas and AtualizaPesoPadrao too, declared with their areas).
    virtual void AplicaPermissoesDatas();             // print-date permissions after a box
    virtual bool VerificaPecas();                     // pieces of the box against the item (false: refused)
    virtual int EtiquetasInternasLidas() const;       // internal labels read for the box
    virtual void DescartaEtiquetasInternas();         // internal labels read and their codes forgotten
    virtual QList<TLoteAbate> LotesAbateInformados(); // slaughter-lot rows of the box (0 pieces left out)
    virtual bool LotesAbateExigidos();                // the order requires slaughter lots on its boxes
    virtual QVariant PalletAtual() const;             // the open pallet of a pallet item (null: none)
    virtual bool PalletSemSaldo() const;              // the open pallet has no balance left
    virtual void LerProximaPreEtiqueta();             // automatic pre-label reading: the next one
    virtual QString LeituraPreEtiqueta() const;       // the pre-label text read for the box
    virtual double QtdePecasPreEtiqueta() const;      // the pre-label's pieces

    // ---- Scale model readers (U_ImpressaoEtiquetasLeitores.cpp) ----
    // Lider framing: the value of the last complete frame between inicio and fim, empty when none.
    static QString RetornaValor(const QString& inicio, const QString& fim, const QString& mensagem);
    // A scale field is a plain decimal number: optional sign, digits, at most one "." (blanks around it).
    static bool TestaReal(const QString& texto);
    // The generic reader's wait before each message (TempoEspera, ms); the messages keep their order.
    FilaMensagensBalanca* filaLeituraGenerica = nullptr;

private:
    void processaLeituraGenerica(const QString& mensagem);
    bool produtoEscolhido() const;
    bool leituraPermitida();
    void bloqueiaEntradaProduto();
    bool pesoEscalado(const QString& campo, double& peso) const;
    double mostraPesoBalanca(double peso, bool formatoLider = false);
    void armaEReiniciaHistorico();
    bool balancaVazia(double peso, bool comLimite, bool limiteIncluido) const;
    bool cargaSaiu(double peso, bool comLimite, bool limiteIncluido) const;
    void aplicaBalancaVazia(double peso);
    void aplicaBalancaVaziaEstavel(double peso);
    void leituraDupla(double peso);
    void confirmaPeso(double peso);
    void recusaPeso();
    void aceitaPesagemAutomatica();
    QString modeloBalanca() const;
    bool lePesoArquivo(const QString& arquivo);
    // The scale's weights, not the standard weight or the hand-over file, are the ones being confirmed.
    bool pesoDaBalanca() const;
    void esqueceLeituras();
    class AvisoBalanca* m_avisoBalanca = nullptr; // the scale lost or back, across the weights panel

public:
    // Start-up refused (no movement type, no factory code): the station does not open.
    bool inicioRecusado() const { return m_inicioRecusado; }

private:
    // ---- Box confirmation and label request (U_ImpressaoEtiquetasConfirmacao.cpp) ----
    bool ConfirmacaoRecusada();
    void FinalizaConfirmacao();
    bool DataImpressaoPermitida();
    bool PesoPadraoVariavelPermitido();
    void ImprimeMultiplasEtiquetas();
    void RearmaBalancaPolling();
    DadosRequisicao MontaDadosRequisicao(int qtdEtq);
    void VigiaGerador(); // the recent boxes read again once the request has ended
    ResumoCaixas* m_resumo = nullptr;
    QTimer* m_vigiaGerador = nullptr;
    QString m_ultimoNumeroCaixa;
    bool m_confirmando = false;

public:
protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Screen (U_ImpressaoEtiquetasTela.cpp)
    void CriaControles();
    void CriaBarraSuperior();
    void CriaSelecao(QWidget* pai);
    void CriaProduto(QWidget* pai);
    void CriaTaras(QWidget* pai);
    void CriaPesagem(QWidget* pai);
    void CriaListas(QWidget* pai);
    void CriaBarraFuncoes();
    void Dispoe();
    void LigaSinais();
    void AplicaEstilo();

    // Start-up (U_ImpressaoEtiquetas.cpp)
    void FormCreate();
    bool FormShow();
    void ResetaEstado();
    void FormClose();
    void FormDestroy();

    // Parameters (U_ImpressaoEtiquetasParametros.cpp)
    bool AbreParametros(int codigoEmpresa);
    void LeConfiguracoes();
    bool AbreBalancas(int codigoEmpresa);
    void AplicaPesoPadraoUsuario();
    bool AbreParametroNumeroEtiqueta(int codigoEmpresa);
    QString ItensAProduzirPadrao() const;
    void AjustaPesagemAutomatica();

    // Keys (U_ImpressaoEtiquetasTeclas.cpp)
    bool TrataTecla(QKeyEvent* event);

    void pintaCampo(QWidget* w, bool branco);
    int empresaLinha() const;
    QVariant linha(const QString& coluna) const;

    TF_ImpressaoEtiquetasLogin& m_login;
    QString m_textoLinhaAnterior;
    int m_empresaBalancas = 0;
    bool m_inicioRecusado = false;
    bool m_iniciado = false;
    bool m_destruido = false;
};

} // namespace korva
