// The station's screen state: which controls are open when, the producing area and its captions, the
// process panels and the change of line.
#include "U_ImpressaoEtiquetas.h"

#include "Lampada.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "core/U_KORVA.h"

#include "devices/U_BalancaEstacao.h"
#include "devices/U_LeitorCodigoEstacao.h"

#include <widgets/DBLookupComboBox.h>
#include <widgets/LineEdit.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace korva {

namespace {

bool linhaConfirmaSemBalanca(const QString& origem) {
    return origem == QLatin1String("D") || origem == QLatin1String("E");
}

} // namespace

void TF_ImpressaoEtiquetas::Habilita_Desabilita_Botoes(int situacao) {
    if (situacao == 1) {
        VemticDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
        Edit2->setEnabled(true);
        SpeedButton1->setEnabled(true);
        const bool pecas =
            linha(QStringLiteral("INFORMAR_QTDE_PECAS")).toInt() == 1 && !estado.vProdutoExigeLeituraEtiqueta;
        VemticSpinEdit1->setEnabled(pecas);
        pintaCampo(VemticSpinEdit1, pecas);
        BitBtn3->setEnabled(true);
        B_Lote->setEnabled(true);
        AjustaBotoesEstorno();
        const bool porLeitor = produtoPorCodigoBarras();
        Edit2->setReadOnly(porLeitor && balanca->parametroPeriferico.TipoLeitor == QLatin1String("S"));
        pintaCampo(Edit2, !Edit2->isReadOnly());
        B_UltimaEtiqueta->setEnabled(true);
        estado.AbortaProcesso = false;
        return;
    }
    Edit2->clear();
    VemticSpinEdit1->setValue(0);
    Label5->clear();
    VemticDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
    // The pieces go first: a focus leaving the locked product field must not land in them (their entry
    // would ask for a product).
    VemticSpinEdit1->setEnabled(false);
    SpeedButton1->setEnabled(false);
    Edit2->setEnabled(false);
    if (!estado.multiplas_etiquetas && !linhaConfirmaSemBalanca(m_login.v_origem))
        mostrarConfirmacao(false);
    B_Lote->setEnabled(false);
    B_Estorno->setEnabled(false);
    b_EstornaUltimaEtiqueta->setEnabled(false);
    pintaCampo(Edit2, false);
    pintaCampo(VemticSpinEdit1, false);
    B_Producao->setEnabled(true);
    B_UltimaEtiqueta->setEnabled(false);
    edtEtiqueta->setEnabled(true);
    pintaCampo(edtEtiqueta, true);
    estado.AbortaProcesso = true;
}

void TF_ImpressaoEtiquetas::AjustaAreaProdutora(bool mudancaLinha) {
    struct Area {
        const char* tipo;
        const char* origem;
        QString nome;
    };
    const QList<Area> areas = {{"D", "P", tr("Desossa")},
                               {"E", "E", tr("Embutidos")},
                               {"M", "M", tr("Miúdos")},
                               {"I", "I", tr("Industrializados")},
                               {"T", "T", tr("Tendal")}};
    const QString tipo = m_login.v_origem;
    for (const Area& a : areas) {
        if (tipo != QLatin1String(a.tipo))
            continue;
        Label15->setText(a.nome);
        estado.Origem = QLatin1String(a.origem);
        if (!mudancaLinha)
            B_Producao->setText(tr("<F1> Pr&odução"));
        else if (tipo == QLatin1String("E"))
            B_Producao->setText(tr("F1-Embutidos"));
        B_SegundaVia->setEnabled(true);
        B_UltimaEtiqueta->setEnabled(true);
        return;
    }
    // Another process type keeps the captions and the producing area it had.
}

void TF_ImpressaoEtiquetas::AjustaBotoesEstorno() {
    const QString permissao = m_login.tipoPermissaoEstorno();
    B_Estorno->setEnabled(permissao == QLatin1String("T"));
    b_EstornaUltimaEtiqueta->setEnabled(permissao == QLatin1String("T") || permissao == QLatin1String("U"));
}

void TF_ImpressaoEtiquetas::AjustaPaineisProcesso() {
    const bool etapas = linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() == 1;
    pnlProcesso->setVisible(etapas);
    pnlProdutosProcessos->setVisible(etapas);
    MostraBotaoBarra(B_SaldoProducao, !etapas);
    pnlEtiqueta->setVisible(linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).toInt() == 1);
}

bool TF_ImpressaoEtiquetas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBLookupComboBox2 && event->type() == QEvent::FocusIn) {
        Edit2->clear();
        Label5->clear();
    }
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this && isActiveWindow() && TrataTecla(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_ImpressaoEtiquetas::ReiniciaEntrada() {
    // As at start-up: multiple labels off, lot and product cleared, entry controls locked.
    estado.multiplas_etiquetas = false;
    CheckBox1->setChecked(false);
    Label22->clear();
    Edit2->clear();
    Label5->clear();
    B_SaldoProducao->setEnabled(false);
    estado.p_data = DataHoraServidor().date();
    VemticDateTimeEdit1->setDate(estado.p_data);
    Label14->setText(UsuarioBanco());
    estado.Operacao = QStringLiteral("PR");
    estado.producao = estado.reclassifica = estado.Estorno = false;
    bloqueiaEntradaProduto();
    if (linha(QStringLiteral("INFORMAR_QTDE_PECAS")).toInt() != 1)
        VemticSpinEdit1->setValue(1);
    estado.pesagemAtiva = false;
    estado.verifica_tara = false;

    if (CheckBox5->isChecked()) {
        b_Liga->setChecked(false);
        mostrarConfirmacao(false);
        ndtPesoPadrao->setValue(0);
        MostraPesos(0, 0, 0);
        CheckBox5->setChecked(false);
    }
    CheckBox5->setEnabled(false);
    ndtPesoPadrao->setVisible(false);
}

bool TF_ImpressaoEtiquetas::DBLookupComboBox2CloseUp() {
    m_login.v_origem = linha(QStringLiteral("TIPO_PROCESSO")).toString();
    if (pnlParar->isVisible())
        InformaLinhaControleParadas();
    if (!AbreParametros(empresaLinha()))
        return false;
    if (DBLookupComboBox2->currentText() != m_textoLinhaAnterior) {
        cmbPrioridadeOP->clear();
        cmbPrioridadeOP->setEnabled(false);
        LimpaClausulaIn(9);
        AbreOrdensProducao();
    }
    m_textoLinhaAnterior = DBLookupComboBox2->currentText();
    AjustaPesagemAutomatica();

    ReiniciaEntrada();
    AjustaAreaProdutora(true);
    m_login.AbreDireitosEstorno();
    AjustaBotoesEstorno();

    // Connections belong to the company's scale list: kept for a line of the same company.
    if (empresaLinha() != m_empresaBalancas) {
        leitor->fecharLeitor();
        balanca->liberarConexoes();
        AbreBalancas(empresaLinha());
    } else {
        B_Producao->setEnabled(true);
    }
    CheckBox5->setEnabled(false);
    ndtPesoPadrao->setVisible(false);
    AplicaPesoPadraoUsuario();
    estado.vEmpresaEtiqueta = linha(QStringLiteral("CODIGO_FABRICA")).toString();
    if (!AbreParametroNumeroEtiqueta(empresaLinha()))
        return false;
    AjustaPainelLoteAbate();
    edtEtiqueta->setEnabled(false);
    pintaCampo(edtEtiqueta, false);
    if (pnlProcesso->isVisible())
        AtualizaGridProdutosProcessos();
    MostraBotaoBarra(btnCarregarGRF, false);
    AtualizaBotaoPreEtiqueta();
    return true;
}

} // namespace korva
