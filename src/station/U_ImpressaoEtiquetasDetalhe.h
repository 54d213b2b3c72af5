#pragma once

#include "ConsultaEtiqueta.h"
#include "devices/TParametrizacaoPeriferico.h"
#include "forms/base/C_Filter5.h"

#include <serial/SerialConnection.h>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace korva::platform {
class LineEdit;
}

namespace korva {

class Lampada;
class TF_ImpressaoEtiquetas;

// "Informe o Número da Etiqueta....": identifies one box label before the station acts on it (a reversal,
// a second copy). The operator types the label number, a pre-label id or a product code, or scans the
// label with the workstation's serial reader; the dialog finds the box, shows its details (whether it was
// reversed, how many second copies it has had) and, for the calling operation, asks for a reason. OK
// closes it only for a box the operation may take; the caller then reads the box found, never the text
// of a field: number and row come from one looked-up row, and OK looks again when the text changed since.
class TF_ImpressaoEtiquetasDetalhe : public TFilter5 {
    Q_OBJECT
public:
    // estacao: the station main form that owns the dialog (its pre-weighing mode, its line, the time limit
    // of the last label, its label language); null outside the station.
    explicit TF_ImpressaoEtiquetasDetalhe(TF_ImpressaoEtiquetas* estacao, QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetasDetalhe() override;

    // ---- Set by the caller ----
    QString origemChamada = QStringLiteral("NORMAL");    // "ESTORNO_PRODUCAO" for a reversal
    QString v_OrigemEstorno = QStringLiteral("ESTORNO"); // "ULTIMA_ETIQUETA" for the last label
    int empresaLinha = 0;                                // the company of the station's line
    int limiteTempoEstornoEtiqueta = 5;                  // seconds a last label may be reversed in
    bool cancelou = false;
    TParametrizacaoPeriferico parametroPeriferico;
    QString DadosEntrada; // the code just received from the reader

    // ---- Controls (objectName = the member's name) ----
    QRadioButton* VemticRadioButton1 = nullptr; // "Leitor"
    QRadioButton* VemticRadioButton2 = nullptr; // "Manual"
    QCheckBox* CheckBox1 = nullptr;             // "Etiqueta"
    platform::LineEdit* Edit1 = nullptr;
    QFrame* pnlPreEtiqueta = nullptr;
    QCheckBox* CheckBox3 = nullptr; // "Pré-Etiqueta"
    platform::LineEdit* Edit4 = nullptr;
    QCheckBox* CheckBox2 = nullptr; // "Produto"
    platform::LineEdit* Edit2 = nullptr;
    QToolButton* SpeedButton5 = nullptr; // product search (F3)
    QLabel* Label1 = nullptr;            // product description
    QGroupBox* gbDetalhes = nullptr;     // "Detalhes da Etiqueta"
    QLabel* lblProduto = nullptr;
    QLabel* lblLote = nullptr;
    QLabel* lblDataProducao = nullptr;
    QLabel* lblQuantidade = nullptr;
    QLabel* lblNumeroSerie = nullptr;
    QLabel* lblPesoBruto = nullptr;
    QLabel* lblTara = nullptr;
    QLabel* lblPesoLiquido = nullptr;
    QLabel* lblUsuario = nullptr;
    QLabel* lblSituacao = nullptr;     // live, reversed, reversal waiting for approval
    QLabel* lblSegundasVias = nullptr; // second copies printed so far
    QFrame* pnlIDPreEtiqueta = nullptr;
    QLabel* lblIDPreEtiqueta = nullptr;
    QGroupBox* pnlMotivoEstorno = nullptr; // "Motivo Estorno"
    platform::LineEdit* edtMotivoEstorno = nullptr;
    QToolButton* btnMotivoEstorno = nullptr;
    QLabel* lblMotivoEstorno = nullptr;
    QGroupBox* pnlMotivoSegundaVia = nullptr; // "Motivo"
    platform::LineEdit* Edit3 = nullptr;
    QToolButton* btnMotivoSegundaVia = nullptr;
    QLabel* Label21 = nullptr;
    Lampada* ComLed3 = nullptr;             // the dialog's reader port: green while open
    QToolButton* B_ConfigScanner = nullptr; // "<F8> Configurar"

    // ---- What OK hands over ----
    // The box found; empty until a lookup succeeded.
    const EtiquetaConsultada& Q_Etiqueta() const { return m_etiqueta; }
    // Closed by OK, every check passed.
    bool confirmado() const { return m_confirmado; }
    // The reason typed (a reason id as text).
    QString motivo() const;

    // ---- Lookups ----
    // The label lookup (leaving Edit1 or Edit4, F9): true when a box the operation may take was found.
    bool LocalizaEtiqueta();
    // The last label of the workstation, known by its row: the same checks as a typed number, without
    // showing the dialog.
    bool LocalizaUltimaEtiqueta(qint64 idLoteEntrada);
    // One code from the reader (a serial packet, or a keyboard reader's text): the box number is cut out
    // of it by the barcode layouts; a code no layout reads is ignored.
    void LeituraLeitor(const QString& codigo);
    // The newest unshipped box of the product in Edit2.
    bool LocalizaProduto();

    void SpeedButton2Click() override; // OK
    void SpeedButton1Click() override; // Cancel
    void reject() override { SpeedButton1Click(); }

    // Radios and input kinds.
    void VemticRadioButton1Click();
    void VemticRadioButton2Click();
    void TipoEtiqueta();
    void TipoPreEtiqueta();
    void TipoProduto();
    void LimpaDetalhes();
    void ConfiguraLeitor(); // F8: the reader port closed (settings kept) and opened again

    platform::SerialConnection& ComPortLeitor() { return m_porta; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriaControles();
    void Dispoe();
    void LigaSinais();
    void FormShow();
    bool entradaManual() const;
    bool aceita(const EtiquetaConsultada& etiqueta);
    bool recusa(const QString& mensagem);
    void mostraDetalhes(const EtiquetaConsultada& etiqueta);
    void editavel(platform::LineEdit* campo, bool sim);
    void PesquisaProduto();
    void PesquisaMotivo(platform::LineEdit* campo, QLabel* descricao, bool estorno);
    void MostraMotivo(platform::LineEdit* campo, QLabel* descricao, bool estorno);
    void fechaLeitor();
    QString textoConsulta() const;

    TF_ImpressaoEtiquetas* m_estacao = nullptr;
    platform::SerialConnection m_porta;
    NumeracaoCaixa m_numeracao;
    EtiquetaConsultada m_etiqueta;
    // The text the last lookup ran for: OK looks again when the field no longer holds it.
    QString m_textoConsultado;
    bool m_consultou = false;
    bool m_confirmado = false;
    bool m_aberto = false;
};

} // namespace korva
