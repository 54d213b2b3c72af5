// What the scale and code reader handling asks of the station: its controls, its state and the steps of
// the weighing cycle a reading feeds.
#include "U_ImpressaoEtiquetas.h"

#include "Lampada.h"
#include "U_ImpressaoEtiquetasLogin.h"

#include "devices/U_BalancaEstacao.h"

#include <serial/SerialConnection.h>
#include <widgets/LineEdit.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace korva {

QWidget* TF_ImpressaoEtiquetas::rotuloBalanca() {
    return lblBalanca;
}

void TF_ImpressaoEtiquetas::mostrarStatusBalanca(bool ligado) {
    StatusBalanca->setLigada(ligado);
}

void TF_ImpressaoEtiquetas::mostrarChaveBalanca(bool visivel) {
    b_Liga->setVisible(visivel);
}

void TF_ImpressaoEtiquetas::mostrarConfirmacao(bool habilitada) {
    BitBtn3->setEnabled(habilitada);
    LedConfirma->setLigada(habilitada);
}

void TF_ImpressaoEtiquetas::mostrarPesoBruto(const QString& texto) {
    lblPesoBruto->setText(texto);
}

void TF_ImpressaoEtiquetas::mostrarPesoLiquido(const QString& texto) {
    lblPesoLiq->setText(texto);
}

void TF_ImpressaoEtiquetas::atualizarEstadoTela() {
    update();
}

bool TF_ImpressaoEtiquetas::pesoPadraoMarcado() const {
    return CheckBox5->isChecked();
}

QString TF_ImpressaoEtiquetas::arquivoBalanca() const {
    return m_login.arquivo_balanca;
}

QString TF_ImpressaoEtiquetas::textoProduto() const {
    return Edit2->text();
}

void TF_ImpressaoEtiquetas::confirmarImpressaoEtiqueta() {
    // The polled scale's answer: the confirmation knows it by its sender, the scale's port.
    if (BitBtn3->isEnabled())
        BitBtn31Click(balanca ? balanca->ComPortBalanca() : nullptr);
}

void TF_ImpressaoEtiquetas::desligarBalanca() {
    b_Liga->setChecked(false);
}

void TF_ImpressaoEtiquetas::limparProduto() {
    Edit2->clear();
    Label5->clear();
    VemticSpinEdit1->setValue(0);
}

bool TF_ImpressaoEtiquetas::campoProdutoHabilitado() const {
    return Edit2->isEnabled();
}

bool TF_ImpressaoEtiquetas::produtoPorCodigoBarras() {
    return linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).toInt() == 0 &&
           linha(QStringLiteral("IDENTIFICA_PRODUTO_PRODUZIR")).toString() == QLatin1String("B");
}

void TF_ImpressaoEtiquetas::informarCodigoProduto(const QString& codigo) {
    Edit2->setText(codigo);
    EntradaProduto();
}

void TF_ImpressaoEtiquetas::limparLeituraTeclado() {
    estado.codigo_produto_old.clear();
    estado.codigoEAN13LidoOld.clear();
    Edit2->clear();
}

} // namespace korva
