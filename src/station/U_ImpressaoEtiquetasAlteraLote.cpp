/*
 * A dialog where the operator types a lot number or picks one from a list, to be used by the label
 * station that opened it. The lot is checked against lot parameters linked to the session user,
 * the current company and the station's origin and operation. A lot that passes writes its
 * parameters straight into the station's state and labels. ValidaLote runs in three places: when
 * the edit loses focus while botaoSaida is 1, after a pick from the list, and on OK when the focus
 * is elsewhere. Cancel sets botaoSaida to 2 so that the exit check is skipped.
 */
#include "U_ImpressaoEtiquetasAlteraLote.h"

#include "U_ImpressaoEtiquetas.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "core/U_KORVA.h"

#include <common/Abort.h>
#include <db/Query.h>
#include <widgets/LineEdit.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

namespace korva {

using platform::Query;

// Returns a row only for a lot linked to the session user. It binds four named parameters:
// codigo_empresa, numero_lote, origem and operacao.
QString TF_ImpressaoEtiquetasAlteraLote::Q_ParametroLoteSQL() {
    return QStringLiteral(
        "SELECT /*PRG# 4902*/ t.id_parametro_lote, t.descricao, t.valida_qtde_peca, t.numero_lote,\n"
        "       t.valida_peso\n"
        "  FROM korva_pcp.parametro_lote t\n"
        "  JOIN korva_pcp.parametro_lote_usuario u ON u.id_parametro_lote = t.id_parametro_lote\n"
        " WHERE u.usuario = TRIM(usuario_sessao())\n"
        "   AND t.codigo_empresa = :codigo_empresa\n"
        "   AND t.numero_lote = :numero_lote\n"
        "   AND t.origem = :origem\n"
        "   AND t.operacao = :operacao");
}

TF_ImpressaoEtiquetasAlteraLote::TF_ImpressaoEtiquetasAlteraLote(TF_ImpressaoEtiquetas& estacao,
                                                                 QWidget* parent)
    : TFilter5(parent), m_estacao(estacao) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasAlteraLote"));
    setWindowTitle(tr("Informe o Lote"));
    Edit1 = new platform::LineEdit(body());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Accepts an empty text or up to nine digits. An empty text becomes "0" in ValidaLote, so
    // toLongLong there always gets digits.
    Edit1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), Edit1));
    QFont grande = Edit1->font();
    grande.setPointSize(18);
    Edit1->setFont(grande);
    btnPesquisa = new QToolButton(body());
    btnPesquisa->setObjectName(QStringLiteral("btnPesquisa"));
    btnPesquisa->setText(QStringLiteral("..."));
    btnPesquisa->setToolTip(tr("Pesquisa de lotes (F3)"));
    lblDescricao = new QLabel(body());
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    cbAlterarDefinitivo = new QCheckBox(tr("Alterar Definitivo"), body());
    cbAlterarDefinitivo->setObjectName(QStringLiteral("cbAlterarDefinitivo"));
    auto* rotulo = new QLabel(tr("Lote"), body());
    rotulo->setBuddy(Edit1);
    auto* g = new QGridLayout;
    g->addWidget(rotulo, 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(btnPesquisa, 0, 2);
    g->addWidget(lblDescricao, 1, 0, 1, 3);
    g->addWidget(cbAlterarDefinitivo, 2, 0, 1, 3);
    bodyLayout()->addLayout(g);
    setMinimumWidth(420);
    // An invalid lot throws platform::Abort out of the exit handler. With botaoSaida 2, set by
    // Cancel, the check is skipped, so the dialog can close whatever the edit holds.
    Edit1->setOnExit([this](QWidget*) {
        if (botaoSaida == 1 && !ValidaLote())
            throw platform::Abort();
    });
    connect(btnPesquisa, &QToolButton::clicked, this, [this] { PesquisaLote(); });
}

void TF_ImpressaoEtiquetasAlteraLote::showEvent(QShowEvent* event) {
    TFilter5::showEvent(event);
    // Resets to 1 on every show, so a Cancel from an earlier opening does not keep the exit check
    // switched off.
    botaoSaida = 1;
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TF_ImpressaoEtiquetasAlteraLote::keyPressEvent(QKeyEvent* event) {
    // F3 opens the list only while its button is enabled. Every other key goes to the base filter.
    if (event->key() == Qt::Key_F3 && btnPesquisa->isEnabled()) {
        PesquisaLote();
        return;
    }
    TFilter5::keyPressEvent(event);
}

bool TF_ImpressaoEtiquetasAlteraLote::ValidaLote() {
    // An empty lot is searched as number 0, and the edit then shows "0".
    if (Edit1->text().trimmed().isEmpty())
        Edit1->setText(QStringLiteral("0"));
    Query q;
    q.setSql(Q_ParametroLoteSQL());
    q.bind(QStringLiteral("codigo_empresa"), EmpresaAtual());
    q.bind(QStringLiteral("numero_lote"), Edit1->text().toLongLong());
    q.bind(QStringLiteral("origem"), m_estacao.estado.Origem);
    q.bind(QStringLiteral("operacao"), m_estacao.estado.Operacao);
    q.exec();
    if (!q.next()) {
        TF_ImpressaoEtiquetasMensagem::mostra(tr("Lote inválido ou não permitido para o usuário!"), Qt::red);
        Edit1->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Only a lot that passed reaches these lines. validaPesoMinimoMaximo is true only when
    // valida_peso is exactly 1. Label22 gets the lot number, which the station later reads back
    // when it builds the box request.
    m_estacao.estado.parametro_lote = q.value("id_parametro_lote").toDouble();
    m_estacao.estado.valida_qtde_peca = q.value("valida_qtde_peca").toInt();
    m_estacao.estado.validaPesoMinimoMaximo = q.value("valida_peso").toInt() == 1;
    m_estacao.Label22->setText(q.value("numero_lote").toString());
    m_estacao.Label16->setText(q.value("descricao").toString());
    lblDescricao->setText(q.value("descricao").toString());
    return true;
}

void TF_ImpressaoEtiquetasAlteraLote::PesquisaLote() {
    // With no global search form available, the lookup does nothing.
    if (!F_PesquisaGlobal5)
        return;
    // The company is a number and the area and operation come from the station's fixed sets: the list's
    // conditions hold no operator text.
    static const QRegularExpression codigo(QStringLiteral("^[A-Z]{1,2}$"));
    const QString origem = m_estacao.estado.Origem;
    const QString operacao = m_estacao.estado.Operacao;
    // Origin and operation are pasted into the SQL text, so each must be one or two uppercase
    // letters. For example "T" passes, while "t" or "ABC" ends the lookup.
    if (!codigo.match(origem).hasMatch() || !codigo.match(operacao).hasMatch())
        return;
    // The first arg fills %1 with the company. The five-string arg then fills %2 to %5: the quoted
    // origin, the quoted operation and the two column titles.
    const QString sql =
        QStringLiteral(
            "SELECT t.numero_lote AS %4, t.descricao AS %5\n"
            "  FROM korva_pcp.parametro_lote t\n"
            "  JOIN korva_pcp.parametro_lote_usuario u ON u.id_parametro_lote = t.id_parametro_lote\n"
            " WHERE u.usuario = TRIM(usuario_sessao())\n"
            "   AND t.codigo_empresa = %1 AND t.origem = '%2' AND t.operacao = '%3'")
            .arg(EmpresaAtual())
            .arg(origem, operacao, NomeColuna(tr("Número do Lote")), NomeColuna(tr("Descrição")));
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1);
    if (escolhido.isNull())
        return;
    // A null result means nothing was chosen. Otherwise the chosen lot number replaces the edit
    // text.
    Edit1->setText(escolhido.toString());
    // The result is not used here. An invalid pick still shows the red message and puts the focus
    // back on the edit.
    ValidaLote();
}

void TF_ImpressaoEtiquetasAlteraLote::SpeedButton2Click() {
    botaoSaida = 1;
    // The exit check of the lot runs first; an invalid lot keeps the dialog open.
    if (focusWidget() == Edit1) {
        // Taking the focus off the edit fires its exit handler, which validates the lot. The lot
        // is therefore checked once, and an invalid lot throws before done is reached.
        TiraFoco();
    } else if (!ValidaLote()) {
        return;
    }
    done(QDialog::Accepted);
}

void TF_ImpressaoEtiquetasAlteraLote::SpeedButton1Click() {
    // Set before done, so that any exit of the edit caused by closing skips validation.
    botaoSaida = 2;
    done(QDialog::Rejected);
}

} // namespace korva
