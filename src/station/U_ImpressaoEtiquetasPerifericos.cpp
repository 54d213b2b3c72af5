// What the scale and code reader handling asks of the station: its controls, its state and the steps of
// the weighing cycle a reading feeds.
#include "U_ImpressaoEtiquetas.h"

#include "AvisoBalanca.h"
#include "FilaMensagensBalanca.h"
#include "Lampada.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "U_ImpressaoEtiquetasMensagem.h"

#include "devices/U_BalancaEstacao.h"

#include <db/Query.h>
#include <serial/SerialConnection.h>
#include <widgets/LineEdit.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace korva {

using platform::Query;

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
    // Nothing is offered for confirmation while the scale the weight comes from is lost.
    if (habilitada && balanca && balanca->balancaPerdida() && pesoDaBalanca())
        habilitada = false;
    // A weight offered for confirmation is seen whole: the notice that the scale is back gives way.
    if (habilitada && m_avisoBalanca)
        m_avisoBalanca->esconder();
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

bool TF_ImpressaoEtiquetas::pesoDaBalanca() const {
    return !CheckBox5->isChecked() && m_login.arquivo_balanca.isEmpty();
}

// A lost scale never looks live: its figures go grey, the weighing cannot be confirmed, and no reading
// taken before the loss counts towards the next confirmation. The notice says the station is calling the
// scale again, and then that it is back.
void TF_ImpressaoEtiquetas::mostrarBalancaPerdida(bool perdida) {
    if (!m_avisoBalanca)
        m_avisoBalanca = new AvisoBalanca(findChild<QFrame*>(QStringLiteral("pnlPesos")));
    if (!pesoDaBalanca()) {
        m_avisoBalanca->esconder();
        return;
    }
    for (QLabel* figura : {lblPesoBruto, lblTara, lblPesoLiq}) {
        figura->setProperty("pesoPerdido", perdida);
        figura->setStyleSheet(perdida ? QStringLiteral("color: #5f6b76;") : QString());
    }
    if (perdida) {
        mostrarConfirmacao(false);
        esqueceLeituras();
        if (filaLeituraGenerica)
            filaLeituraGenerica->limpar();
        m_avisoBalanca->mostrar(tr("Balança sem comunicação. Reconectando..."));
    } else {
        m_avisoBalanca->mostrar(tr("Balança reconectada."), 3000, false);
    }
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
    // The polled scale's answer: the confirmation knows it by its sender, the scale's port. An answer the
    // reader refused (unreadable, empty scale, not armed) confirms nothing; the button is offered again
    // after the confirmation panel's time, as after a confirmation.
    if (BitBtn3->isEnabled())
        BitBtn31Click(balanca ? balanca->ComPortBalanca() : nullptr);
    else
        RearmaBalancaPolling();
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

// A code the reader read as a GTIN-13 code: its product, or the operator is told none has it.
void TF_ImpressaoEtiquetas::localizarCodigoEAN13(const QString& codigo) {
    estado.codigo_produto_old.clear();
    Query q;
    q.setSql(
        QStringLiteral("SELECT /*PRG# 4902*/ p.codigo_produto\n"
                       "  FROM korva_ven.produto p\n"
                       "  JOIN korva_ven.produto_ean pre ON pre.sequencial_produto = p.sequencial_produto\n"
                       " WHERE pre.codigo_empresa = :codigo_empresa AND pre.padrao = '13'\n"
                       "   AND pre.codigo_ean = :codigo_ean"));
    q.bind(QStringLiteral("codigo_empresa"), empresaLinha());
    q.bind(QStringLiteral("codigo_ean"), codigo.trimmed());
    q.exec();
    if (q.next()) {
        estado.codigoEAN13Lido = codigo.trimmed();
        Edit2->setText(q.value("codigo_produto").toString());
        EntradaProduto();
        estado.codigoEAN13LidoOld = codigo.trimmed();
        return;
    }
    Edit2->clear();
    b_Liga->setChecked(false);
    TF_ImpressaoEtiquetasMensagem::mostra(tr("Produto não localizado. Verifique o código GTIN-13 informado."),
                                          QColor(Qt::red), false, 15);
    Label22->clear();
    Label16->clear();
    EntradaProduto();
    if (Edit2->isEnabled())
        Edit2->setFocus(Qt::OtherFocusReason);
}

} // namespace korva
