#include "U_ImpressaoEtiquetasEstorno.h"

#include "ConsultaEtiqueta.h"
#include "Lampada.h"
#include "ResumoCaixas.h"
#include "U_ImpressaoEtiquetas.h"
#include "U_ImpressaoEtiquetasDetalhe.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "core/U_MensagemPadrao.h"
#include "labels/U_GeraEtiquetaProducao.h"

#include "devices/ClienteSocketBalanca.h"
#include "devices/U_BalancaEstacao.h"
#include "devices/U_LeitorCodigoEstacao.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/Errors.h>
#include <widgets/EventGuard.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace korva {

using platform::UiSeam;

namespace {

const QColor kAzul(Qt::blue);
const QColor kVermelho(Qt::red);

// The words a refusal uses for the producing area a label belongs to.
QString palavrasArea(const QString& origem) {
    if (origem == QLatin1String("P"))
        return TEstornoEtiqueta::tr("pela Desossa!");
    if (origem == QLatin1String("M"))
        return TEstornoEtiqueta::tr("pelo Miúdos!");
    if (origem == QLatin1String("E"))
        return TEstornoEtiqueta::tr("pelo Embutidos!");
    if (origem == QLatin1String("I"))
        return TEstornoEtiqueta::tr("pelo Industrializados!");
    if (origem == QLatin1String("T"))
        return TEstornoEtiqueta::tr("pelo Tendal!");
    return {};
}

void mensagem(const QString& texto, const QColor& cor) {
    TF_ImpressaoEtiquetasMensagem::mostra(texto, cor);
}

void cinza(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

} // namespace

TEstornoEtiqueta::TEstornoEtiqueta(TF_ImpressaoEtiquetas& estacao) : m_f(estacao) {}

TEstornoEtiqueta::~TEstornoEtiqueta() {
    // An error on the way (reported by the event guard) still leaves the station in production.
    if (m_preparado) {
        try {
            Restaura();
        } catch (...) {
        }
    }
}

// ---- Full reversal ----

void TEstornoEtiqueta::EstornoTotal() {
    if (!m_f.B_Estorno->isEnabled()) {
        Finaliza();
        return;
    }
    if (!PermissaoConfigurada())
        return;
    Prepara();
    TF_ImpressaoEtiquetasDetalhe& dlg = *m_dialogo;
    const QString forma = m_f.login().formaLeituraEstorno();
    const bool manual = forma != QLatin1String("L");
    dlg.VemticRadioButton2->setEnabled(manual);
    dlg.VemticRadioButton2->setChecked(manual);
    const bool leitor = forma != QLatin1String("M");
    dlg.VemticRadioButton1->setEnabled(leitor);
    dlg.VemticRadioButton1->setChecked(leitor);
    const int resposta = UiSeam::execModal(dlg);
    if (resposta != QDialog::Accepted || !dlg.confirmado() || !dlg.Q_Etiqueta().encontrada())
        return Encerra(Saida::Fecha);

    const EtiquetaConsultada& etiqueta = dlg.Q_Etiqueta();
    const std::optional<CaixaEstorno> caixa = CaixaEstorno::Q_Produto(etiqueta.idLoteEntrada());
    if (!caixa) {
        mensagem(tr("Número de Etiqueta inexistente! [%1]").arg(etiqueta.numeroCaixa()), kVermelho);
        return Encerra(Saida::Fecha);
    }
    Saida saida = ConfereCaixa(*caixa, true);
    if (saida != Saida::Continua)
        return Encerra(saida);
    QVariant palletNovo;
    saida = ConferePallet(*caixa, palletNovo);
    if (saida != Saida::Continua)
        return Encerra(saida);

    const std::optional<EstornoCaixa::Resultado> resultado =
        Executa(*caixa, ConsultaEtiqueta::idMotivo(dlg.motivo()));
    if (!resultado)
        return Encerra(Saida::Fecha);
    const bool estornada = *resultado == EstornoCaixa::Resultado::Estornado;
    // The reversal is done whatever becomes of the pallet's new label: the operator is told both.
    QString erroPallet;
    const bool palletImpresso = !estornada || EtiquetaPallet(palletNovo, erroPallet);
    mensagem(estornada ? tr("Estorno de Etiqueta realizado com sucesso!")
                       : tr("Estorno encaminhado para aprovação!"),
             kAzul);
    AvisaPallet(palletImpresso, palletNovo, erroPallet);
    AtualizaTela();
    Encerra(Saida::Fecha);
}

// ---- Reversal of the last label ----

void TEstornoEtiqueta::EstornoUltima() {
    if (!m_f.b_EstornaUltimaEtiqueta->isEnabled() ||
        !TF_ImpressaoEtiquetasMensagem::mostra(tr("Deseja estornar a última pesagem?"), QColor(Qt::black),
                                               true)) {
        Finaliza();
        return;
    }
    if (!PermissaoConfigurada())
        return;
    const QVariant motivo = m_f.parametros.id_motivo_estorno;
    if (motivo.isNull() || motivo.toString().trimmed().isEmpty() || motivo.toLongLong() == 0) {
        UiSeam::warning(
            tr("Atenção"),
            tr("ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!"));
        return;
    }
    Prepara();
    const QVariant id = UltimaCaixa();
    if (id.isNull()) {
        UiSeam::warning(tr("Atenção"),
                        tr("ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de "
                           "Trabalho ou esta O.P! "));
        return Encerra(Saida::Interrompe);
    }
    TF_ImpressaoEtiquetasDetalhe& dlg = *m_dialogo;
    dlg.v_OrigemEstorno = QStringLiteral("ULTIMA_ETIQUETA");
    if (!dlg.LocalizaUltimaEtiqueta(id.toLongLong()))
        return Encerra(Saida::Fecha);

    const std::optional<CaixaEstorno> caixa = CaixaEstorno::Q_Produto(dlg.Q_Etiqueta().idLoteEntrada());
    if (!caixa) {
        mensagem(tr("Número de Etiqueta inexistente!"), kVermelho);
        return Encerra(Saida::Fecha);
    }
    if (caixa->possuiPreEtiqueta) {
        ExibeMensagemPadrao(tr("Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. "
                               "Utilize o botão \"Estorno\" !"),
                            15, false);
        return Encerra(Saida::Fecha);
    }
    Saida saida = ConfereCaixa(*caixa, false);
    if (saida != Saida::Continua)
        return Encerra(saida);
    QVariant palletNovo;
    saida = ConferePallet(*caixa, palletNovo);
    if (saida != Saida::Continua)
        return Encerra(saida);

    const std::optional<EstornoCaixa::Resultado> resultado = Executa(*caixa, motivo);
    if (!resultado)
        return Encerra(Saida::Fecha);
    const bool estornada = *resultado == EstornoCaixa::Resultado::Estornado;
    QString erroPallet;
    AvisaPallet(!estornada || EtiquetaPallet(palletNovo, erroPallet), palletNovo, erroPallet);
    // The box leaves the recent boxes at once; a box only waiting for approval is still there, and says so.
    if (!estornada)
        mensagem(tr("Estorno encaminhado para aprovação!"), kAzul);
    AtualizaTela();
    Encerra(Saida::Fecha);
}

// The newest box of the current order at this workstation, or the one the operator chose in the list.
// A box whose label is still being made is waited for: it is the newest.
QVariant TEstornoEtiqueta::UltimaCaixa() {
    ResumoCaixas* resumo = m_f.resumoCaixas();
    const int linha = m_f.grdResumo->currentRow();
    QVariant escolhida = linha >= 0 ? resumo->idLoteEntrada(linha) : QVariant();
    if (m_f.GeradorEmAndamento()) {
        // Waited for, never stopped: a generator stopped before its first label would never make the box
        // just weighed, and the reversal would take the one before it.
        m_f.v_gera_etiqueta->aguardarTermino();
        escolhida = QVariant();
    }
    if (escolhida.isNull()) {
        m_f.AtualizaResumo();
        m_f.grdResumo->setCurrentCell(-1, -1);
    }
    platform::CachedDataSet* lista = resumo->Q_Resumo();
    if (!lista->isActive() || lista->isEmpty())
        return {};
    if (!escolhida.isNull())
        return escolhida;
    return lista->valueAt(0, lista->fieldIndex(QStringLiteral("id_lote_entrada")));
}

// ---- Checks ----

bool TEstornoEtiqueta::PermissaoConfigurada() {
    if (!m_f.login().formaLeituraEstorno().isEmpty())
        return true;
    UiSeam::warning(tr("Atenção"),
                    tr("ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o "
                       "usuário: em Parâmetros Módulo Produção -> Aba Permissões -> Aba Estorno "
                       "Produção."));
    return false;
}

TEstornoEtiqueta::Saida TEstornoEtiqueta::ConfereCaixa(const CaixaEstorno& caixa, bool total) {
    const QString numero = caixa.numeroCaixa;
    // Rights of one company never reverse another's box.
    if (caixa.codigoEmpresa != m_f.login().empresaLinha()) {
        mensagem(tr("A Etiqueta %1 pertence a outra empresa!").arg(numero), kVermelho);
        return Saida::Fecha;
    }
    if (total && !caixa.ativo.isNull() && caixa.ativo.toInt() == 0) {
        UiSeam::warning(
            m_f.windowTitle(),
            tr("Layout (%1) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir "
               "com a cópia! [%2]")
                .arg(caixa.idLayoutExp.toString(), numero));
        return Saida::Interrompe;
    }
    if (caixa.bloqueado) {
        UiSeam::warning(
            m_f.windowTitle(),
            tr("A Etiqueda informada [%1] encontra-se BLOQUEADA! Não é possível efetuar o estorno!")
                .arg(numero));
        return Saida::Interrompe;
    }
    const QString area = palavrasArea(caixa.origem);
    if (area.isEmpty() || palavrasArea(m_f.estado.Origem).isEmpty()) {
        mensagem(tr("A Etiqueta %1 não possui área produtora válida e não pode ser estornada!").arg(numero),
                 kVermelho);
        return Saida::Fecha;
    }
    if (caixa.origem != m_f.estado.Origem) {
        mensagem(tr("A Etiqueta %1 deverá ser estornada %2").arg(numero, area), kVermelho);
        return Saida::Fecha;
    }
    if (caixa.estorno) {
        mensagem(tr("A Etiqueta %1 já passou pelo Estorno!").arg(numero), kVermelho);
        return Saida::Fecha;
    }
    if (caixa.estornoPendente) {
        mensagem(tr("O Estorno da Etiqueta %1 já aguarda aprovação!").arg(numero), kVermelho);
        return Saida::Fecha;
    }
    if (caixa.expedido) {
        mensagem(tr("A Etiqueta %1 já foi Expedida!").arg(numero), kVermelho);
        return Saida::Fecha;
    }
    return Saida::Continua;
}

TEstornoEtiqueta::Saida TEstornoEtiqueta::ConferePallet(const CaixaEstorno& caixa, QVariant& idPallet) {
    idPallet = QVariant();
    // The box's own pallet and order item decide, not the item the station is producing.
    if (!caixa.palletFechadoComOutras())
        return Saida::Continua;
    const bool sim = TF_ImpressaoEtiquetasMensagem::mostra(
        tr("Atenção! Essa etiqueta pertence ao Pallet %1 já finalizado, caso confirme a operação uma nova "
           "Etiqueta de Pallet será impressa!")
            .arg(caixa.idPallet.toLongLong()),
        kVermelho, true);
    if (!sim)
        return Saida::Interrompe;
    idPallet = caixa.idPallet;
    return Saida::Continua;
}

// ---- The change ----

std::optional<EstornoCaixa::Resultado> TEstornoEtiqueta::Executa(const CaixaEstorno& caixa,
                                                                 const QVariant& idMotivo) {
    try {
        return EstornoCaixa::executa(caixa.idLoteEntrada, idMotivo);
    } catch (const platform::DbError&) {
        // Nothing changed. A box another station reversed, shipped or sent for approval meanwhile is
        // refused with the words of the checks; any other failure reaches the error form.
        const std::optional<CaixaEstorno> agora = CaixaEstorno::Q_Produto(caixa.idLoteEntrada);
        if (agora && (agora->estorno || agora->estornoPendente || agora->expedido || agora->bloqueado)) {
            ConfereCaixa(*agora, false);
            return std::nullopt;
        }
        throw;
    }
}

// Pallet assembly's new label for the pallet the box left (none asked for: nothing to print). A failure
// there never hides that the reversal itself is done.
bool TEstornoEtiqueta::EtiquetaPallet(const QVariant& idPallet, QString& erro) {
    if (idPallet.isNull())
        return true;
    try {
        return m_f.ImprimeEtiquetaPallet(idPallet.toDouble());
    } catch (const platform::Abort&) {
        return false; // it told the operator itself
    } catch (const platform::DbError& e) {
        erro = e.message();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    return false;
}

void TEstornoEtiqueta::AvisaPallet(bool impresso, const QVariant& idPallet, const QString& erro) {
    if (impresso)
        return;
    mensagem(tr("A nova Etiqueta do Pallet %1 não foi impressa!").arg(idPallet.toLongLong()), kVermelho);
    if (!erro.isEmpty())
        platform::EventGuard::report(erro);
}

void TEstornoEtiqueta::AtualizaTela() {
    m_f.AtualizaResumo();
    if (m_f.pnlProcesso->isVisible())
        m_f.AtualizaGridProdutosProcessos();
    // The open pallet of the item being produced may have lost the box.
    if (m_f.PnlPallet->isVisible())
        m_f.AtivaControlePallet(true);
}

// ---- The station around a reversal ----

void TEstornoEtiqueta::Prepara() {
    EstadoEstacao& e = m_f.estado;
    TBalancaEstacao* balanca = m_f.balanca.get();
    const bool conectada = balanca && ((balanca->ComPortBalanca() && balanca->ComPortBalanca()->isOpen()) ||
                                       balanca->ssClientBalanca().Active());
    if (conectada)
        e.pesagemAtiva = false;
    if (m_f.leitor && m_f.leitor->ComPortLeitor().isOpen())
        m_f.leitor->fecharLeitor();
    e.producao = e.segunda_via = e.reclassifica = e.ultima_etiqueta = false;
    e.Estorno = true;
    m_preparado = true;
    m_f.Habilita_Desabilita_Botoes(0);
    m_dialogo = std::make_unique<TF_ImpressaoEtiquetasDetalhe>(&m_f, &m_f);
    m_dialogo->setWindowTitle(tr("Estorno de Etiqueta"));
    m_dialogo->origemChamada = QStringLiteral("ESTORNO_PRODUCAO");
    m_dialogo->empresaLinha = m_f.login().empresaLinha();
    m_dialogo->limiteTempoEstornoEtiqueta = m_f.parametros.limite_tempo_estorno_etiqueta;
}

void TEstornoEtiqueta::Restaura() {
    m_preparado = false;
    m_f.estado.Estorno = false;
    m_dialogo.reset();
    m_f.estado.producao = true;
    m_f.Habilita_Desabilita_Botoes(1);
    // The product entry waits for F1 again.
    const QColor face = m_f.palette().color(QPalette::Button);
    m_f.Edit2->setEnabled(false);
    m_f.SpeedButton1->setEnabled(false);
    m_f.VemticSpinEdit1->setEnabled(false);
    cinza(m_f.Edit2, face);
    cinza(m_f.VemticSpinEdit1, face);
    const QString tipo = m_f.login().v_origem;
    if (m_f.estado.replicar == 0 && tipo != QLatin1String("D") && tipo != QLatin1String("E")) {
        m_f.BitBtn3->setEnabled(false);
        m_f.LedConfirma->setLigada(false);
    }
}

void TEstornoEtiqueta::Finaliza() {
    m_f.AplicaPermissoesDatas();
}

void TEstornoEtiqueta::Encerra(Saida saida) {
    Restaura();
    if (saida == Saida::Fecha)
        Finaliza();
}

// ---- The station's entry points ----

// F11 and Alt+F11 reach these from the key handler too: an error ends here, reported, never past the
// event loop.
void TF_ImpressaoEtiquetas::Estorno() {
    platform::EventGuard::run([this] { TEstornoEtiqueta(*this).EstornoTotal(); });
}

void TF_ImpressaoEtiquetas::EstornaUltimaEtiqueta() {
    platform::EventGuard::run([this] { TEstornoEtiqueta(*this).EstornoUltima(); });
}

} // namespace korva
