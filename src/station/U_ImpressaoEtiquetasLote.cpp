// The production lot of the station's boxes: the lot of the order item or of the producing area, its
// parameters, and the lot change (Alt+F9) with its right, its release login and its dialog.
#include "U_ImpressaoEtiquetas.h"

#include "OrdemProducaoSQL.h"
#include "U_ImpressaoEtiquetasAlteraLote.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "U_LoginLiberacaoPesagemDesossa.h"
#include "core/U_KORVA.h"
#include "core/U_MensagemPadrao.h"

#include <db/Query.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace korva {

using platform::Query;
namespace sql = OrdemProducaoSQL;

namespace {

// Setting both WindowText and ButtonText lets the same helper colour the lot labels and the lot
// button.
void pinta(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::ButtonText, cor);
    w->setPalette(p);
}

} // namespace

void TF_ImpressaoEtiquetas::BuscaLote() {
    // While the user-chosen lot is in force only the colour changes to red, and the lot shown is
    // kept as it is.
    if (estado.gerandoCaixaEmLoteEspecificadoPeloUsuario) {
        for (QWidget* w :
             {static_cast<QWidget*>(Label22), static_cast<QWidget*>(Label16), static_cast<QWidget*>(B_Lote)})
            pinta(w, Qt::red);
        return;
    }
    pinta(Label22, Qt::blue);
    pinta(Label16, Qt::blue);
    pinta(B_Lote, QColor(0, 0, 128));

    // The order comes from the loaded product detail, otherwise from the station state.
    const QVariant ordem =
        detalheProduto.carregado ? detalheProduto.ID_TABELA_PCP : QVariant(estado.vIdTabelaPcP);
    // The programming date is read only for a positive order id; 0 or null gives null, which leads
    // to the lookup by operation.
    const QVariant programada =
        ordem.isNull() || ordem.toDouble() <= 0
            ? QVariant()
            : BuscaCampo(QStringLiteral("korva_pcp.tabela_pcp"), QStringLiteral("data_programacao"),
                         QStringLiteral("id_tabela_pcp"), ordem.toDouble());
    Query q;
    // The order-item lot is used only with a programming date, a loaded product detail and a
    // non-blank Edit2; otherwise the lot is looked up by operation.
    if (!programada.isNull() && programada.isValid() && detalheProduto.carregado &&
        !Edit2->text().trimmed().isEmpty()) {
        q.setSql(sql::Q_BuscaLoteOP());
        q.bind(QStringLiteral("id_tabela_pcp"), detalheProduto.ID_TABELA_PCP);
        q.bind(QStringLiteral("id_item_tabela_pcp"), detalheProduto.ID_ITEM_TABELA_PCP);
    } else {
        q.setSql(sql::Q_BuscaLote());
        q.bind(QStringLiteral("operacao"), estado.Operacao);
    }
    q.bind(QStringLiteral("codigo_empresa"), empresaLinha());
    q.bind(QStringLiteral("origem"), estado.Origem);
    q.bind(QStringLiteral("username"), UsuarioBanco());
    q.exec();
    if (!q.next()) {
        // With no lot found the operation and the lot number are cleared and a message explains
        // why.
        estado.operacao_lote.clear();
        Label22->clear();
        TF_ImpressaoEtiquetasMensagem::mostra(
            tr("Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário "
               "sem permissão para o mesmo!"),
            Qt::black);
        return;
    }
    // Column 0 is the number, 1 the description and 2 the operation, upper-cased;
    // CarregaParametrosLote then overwrites the operation and description from the parameter row.
    estado.operacao_lote = q.value(2).toString().toUpper();
    Label22->setText(q.value(0).toString());
    Label16->setText(q.value(1).toString());
    CarregaParametrosLote();
}

void TF_ImpressaoEtiquetas::CarregaParametrosLote() {
    const QString numero = Label22->text().trimmed();
    // A blank lot or "0" means no lot, so the parameters are left as they were.
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return;
    bool ok = false;
    const qint64 n = numero.toLongLong(&ok);
    Query q;
    q.setSql(sql::Q_ParametroLote());
    q.bind(QStringLiteral("codigo_empresa"), empresaLinha());
    // Text that is not a number, such as "12A", is looked up as -1 rather than converted to 0.
    q.bind(QStringLiteral("numero_lote"), ok ? n : -1);
    q.exec();
    if (!q.next()) {
        TF_ImpressaoEtiquetasMensagem::mostra(tr("Lote inválido!"), Qt::red);
        return;
    }
    // These parameters drive the later box checks: piece count, weight range and surplus.
    estado.parametro_lote = q.value("id_parametro_lote").toDouble();
    estado.valida_qtde_peca = q.value("valida_qtde_peca").toInt();
    estado.validaPesoMinimoMaximo = q.value("valida_peso").toInt() == 1;
    estado.operacao_lote = q.value("operacao_lote").toString();
    Label16->setText(q.value("descricao").toString());
    estado.loteSobra = q.value("sobra_producao").toInt();
    // A reclassification lot marks the station until the next start, line or process change or reversal.
    if (estado.operacao_lote == QLatin1String("RC"))
        estado.reclassifica = true;
    // A surplus lot takes the automatic standard weight away (and another lot gives it back).
    AjustaOpcoesPesoPadrao(false);
}

void TF_ImpressaoEtiquetas::AlteraLote() {
    // While the user-chosen lot is in force, the key only switches back to the automatic lot and
    // repaints it.
    if (estado.gerandoCaixaEmLoteEspecificadoPeloUsuario) {
        B_Lote->setText(tr("<Alt+F9>&Lote"));
        estado.gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
        BuscaLote();
        return;
    }
    if (!PodeAlterarLote())
        return;

    // Weighing is paused and its history reset while the dialog is open.
    estado.pesagemAtiva = false;
    reiniciarHistoricoPesagem();
    // The dialog sets the lot it validates at once; a cancelled change puts the previous one back.
    const QString numeroAnterior = Label22->text();
    const QString descricaoAnterior = Label16->text();
    // Snapshot of the state for a cancelled change; only the lot number, description and three lot
    // fields are put back from it.
    const EstadoEstacao anterior = estado;
    TF_ImpressaoEtiquetasAlteraLote dialogo(*this, this);
    const bool confirmado = platform::UiSeam::execModal(dialogo) == QDialog::Accepted;
    if (confirmado) {
        // The lot the dialog left in parameter_lote must be allowed for the user; an invalid or
        // null result shows the not-allowed message.
        const QVariant valido = Query::scalar(Query().database(), sql::Q_ValidaLote(),
                                              {{QStringLiteral("usuario"), UsuarioBanco()},
                                               {QStringLiteral("id_parametro_lote"), estado.parametro_lote}});
        if (valido.isValid() && !valido.isNull()) {
            const QString digitado = dialogo.Edit1->text().trimmed();
            if (!digitado.isEmpty()) {
                Label22->setText(digitado);
                CarregaParametrosLote();
                Edit2->setFocus(Qt::OtherFocusReason);
            }
            // A definitive change is written on the order item, which needs both a selected order
            // and a loaded product; otherwise a message explains why it was not saved.
            if (dialogo.cbAlterarDefinitivo->isChecked()) {
                if (!ordemSelecionada().isNull() && detalheProduto.carregado) {
                    Query::execute(
                        Query().database(), sql::GravaLoteItem(),
                        {{QStringLiteral("id_parametro_lote"), estado.parametro_lote},
                         {QStringLiteral("id_tabela_pcp"), ordemSelecionada()},
                         {QStringLiteral("sequencial_produto"), detalheProduto.SEQUENCIAL_PRODUTO}});
                } else {
                    TF_ImpressaoEtiquetasMensagem::mostra(
                        tr("O Lote não pode ser definitivo porque ainda não foi localizada a Ordem "
                           "de Produção!"),
                        Qt::black, false, 15);
                }
            } else {
                // A temporary change marks the station as using the user's lot until Alt+F9 is
                // pressed again.
                estado.gerandoCaixaEmLoteEspecificadoPeloUsuario = true;
            }
        } else {
            TF_ImpressaoEtiquetasMensagem::mostra(
                tr("Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado "
                   "nos lotes de produção ou se o usuário possui permissão para o mesmo!"),
                Qt::black);
        }
    } else {
        Label22->setText(numeroAnterior);
        Label16->setText(descricaoAnterior);
        estado.parametro_lote = anterior.parametro_lote;
        estado.valida_qtde_peca = anterior.valida_qtde_peca;
        estado.validaPesoMinimoMaximo = anterior.validaPesoMinimoMaximo;
    }
    // Weighing resumes only when no scale file is configured.
    estado.pesagemAtiva = arquivoBalanca().isEmpty();
    // For a temporary lot the button now offers the way back, and BuscaLote paints the lot red.
    if (estado.gerandoCaixaEmLoteEspecificadoPeloUsuario) {
        B_Lote->setText(tr("<Alt+F9>&Voltar Lote"));
        BuscaLote();
    }
}

// Column 0 is the right to change the lot and column 1 whether a release login is required. With
// no row the answer is false and no message is shown.
bool TF_ImpressaoEtiquetas::PodeAlterarLote() {
    const QString usuario = UsuarioBanco();
    Query q;
    q.setSql(sql::PermissaoAlterarLote());
    q.bind(QStringLiteral("username"), usuario);
    q.exec();
    if (!q.next())
        return false;
    const auto semPermissao = [](const QString& quem) {
        TF_ImpressaoEtiquetasMensagem::mostra(
            tr("O usuário \"%1\" não possui permissão para alterar o lote!").arg(quem), Qt::black, false, 13);
        return false;
    };
    if (q.value(0).toInt() == 0)
        return semPermissao(usuario);
    // A user who has the right and needs no release may change the lot straight away.
    if (q.value(1).toInt() != 1)
        return true;

    // The change is released by a user who has the right, proven by that user's own password.
    TF_LoginLiberacaoPesagemDesossa liberacao(this);
    platform::UiSeam::execModal(liberacao);
    if (!liberacao.Conected)
        return false;
    Query l;
    l.setSql(sql::PermissaoAlterarLote());
    l.bind(QStringLiteral("username"), liberacao.Username);
    l.exec();
    // The releasing user must connect and also have the right set to 1; otherwise the refusal
    // names that user.
    if (l.next() && l.value(0).toInt() == 1)
        return true;
    return semPermissao(liberacao.Username);
}

} // namespace korva
