#include "U_LogIntegracaoLinha.h"

#include "ConsultasLogIntegracao.h"

#include "core/U_KORVA.h"

#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <db/Query.h>
#include <widgets/DBGrid.h>
#include <widgets/EventGuard.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

using platform::CachedDataSet;
using platform::guarded;

namespace {
constexpr int kDiasOnline = 30;
}

TLogIntegracaoLinha::TLogIntegracaoLinha(QWidget* parent) : QGroupBox(tr("Log da Integração"), parent) {
    setObjectName(QStringLiteral("pnlLogIntegracao"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    cbPeriodoLog = new QComboBox(this);
    cbPeriodoLog->setObjectName(QStringLiteral("cbPeriodoLog"));
    cbPeriodoLog->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    btnAtualizaLog = new QToolButton(this);
    btnAtualizaLog->setObjectName(QStringLiteral("btnAtualizaLog"));
    btnAtualizaLog->setText(tr("Atualizar"));
    auto* rotulo = new QLabel(tr("Período"), this);
    rotulo->setBuddy(cbPeriodoLog);
    topo->addWidget(rotulo);
    topo->addWidget(cbPeriodoLog, 1);
    topo->addWidget(btnAtualizaLog);
    v->addLayout(topo);

    QLogIntegracao = new CachedDataSet(this);
    QLogIntegracao->setObjectName(QStringLiteral("QLogIntegracao"));
    QLogIntegracao->setCachedUpdates(false);
    m_ds = new platform::DataSource(QLogIntegracao, this);
    m_ds->setAutoEdit(false);

    auto* divisao = new QSplitter(Qt::Vertical, this);
    DBGridLogIntegracao = new platform::DBGrid(divisao);
    DBGridLogIntegracao->setObjectName(QStringLiteral("DBGridLogIntegracao"));
    DBGridLogIntegracao->setDataSource(m_ds);
    DBGridLogIntegracao->setReadOnly(true);
    DBGridLogIntegracao->setRowSelect(true);
    DBGridLogIntegracao->addColumn(QStringLiteral("id_integracao_log"), tr("Id"), 60);
    DBGridLogIntegracao->addColumn(QStringLiteral("timestamp_log"), tr("Data/Hora"), 130);
    DBGridLogIntegracao->addColumn(QStringLiteral("situacao"), tr("Situação"), 120);
    DBGridLogIntegracao->addColumn(QStringLiteral("identificador"), tr("Identificador"), 240);
    DBGridLogIntegracao->addColumn(QStringLiteral("chave"), tr("Chave"), 80);
    DBGridLogIntegracao->addColumn(QStringLiteral("mensagem_retorno"), tr("Mensagem Retorno"), 240);
    DBGridLogIntegracao->addColumn(QStringLiteral("id_resolve_integracao"), tr("Substituído por"), 100);
    DBGridLogIntegracao->addColumn(QStringLiteral("json_envio"), tr("JSON (Enviado)"), 160);
    DBGridLogIntegracao->addColumn(QStringLiteral("json_retorno"), tr("JSON (Retorno)"), 160);
    memoRetornoLog = new QPlainTextEdit(divisao);
    memoRetornoLog->setObjectName(QStringLiteral("memoRetornoLog"));
    memoRetornoLog->setReadOnly(true);
    memoRetornoLog->setPlaceholderText(tr("Resposta do serviço ao registro escolhido"));
    divisao->setStretchFactor(0, 3);
    divisao->setStretchFactor(1, 1);
    v->addWidget(divisao, 1);

    connect(cbPeriodoLog, &QComboBox::activated, this, guarded([this](int) { AbrePeriodo(); }));
    connect(btnAtualizaLog, &QToolButton::clicked, this, guarded([this](bool) { Atualiza(); }));
    connect(QLogIntegracao, &CachedDataSet::currentChanged, this, guarded([this](int) { MostraRetorno(); }));
    connect(QLogIntegracao, &CachedDataSet::rowsReset, this, guarded([this] { MostraRetorno(); }));
}

void TLogIntegracaoLinha::MostraLinha(const QVariant& idLinhaProducao) {
    m_idLinha = idLinhaProducao;
    m_pendente = true;
    if (isVisible())
        Atualiza();
}

void TLogIntegracaoLinha::showEvent(QShowEvent* event) {
    QGroupBox::showEvent(event);
    if (m_pendente)
        platform::EventGuard::run([this] { Atualiza(); });
}

void TLogIntegracaoLinha::Atualiza() {
    m_pendente = false;
    const QVariant escolhido = cbPeriodoLog->currentData();
    cbPeriodoLog->clear();
    cbPeriodoLog->addItem(tr("Fora de contingência (últimos %1 dias)").arg(kDiasOnline), 0);
    if (!m_idLinha.isNull()) {
        platform::Query q(QStringLiteral("Data_Base"));
        q.setSql(QStringLiteral("SELECT id_brivantaapi_contingencia, data_inicio, data_fim, motivo\n"
                                "  FROM korva_pcp.brivantaapi_contingencia\n"
                                " WHERE id_linha_producao = :id_linha_producao\n"
                                " ORDER BY id_brivantaapi_contingencia DESC"));
        q.bind(QStringLiteral("id_linha_producao"), m_idLinha);
        q.exec();
        const QString formato = QStringLiteral("dd/MM/yyyy HH:mm");
        while (q.next()) {
            const QDateTime fim = platform::toDateTime(q.value(2));
            const QString inicio = platform::toDateTime(q.value(1)).toString(formato);
            const QString motivo = q.value(3).toString().simplified();
            cbPeriodoLog->addItem(fim.isValid()
                                      ? tr("Contingência %1: %2 a %3 - %4")
                                            .arg(q.value(0).toString(), inicio, fim.toString(formato), motivo)
                                      : tr("Contingência %1: desde %2, em aberto - %3")
                                            .arg(q.value(0).toString(), inicio, motivo),
                                  q.value(0));
        }
    }
    const int i = cbPeriodoLog->findData(escolhido);
    cbPeriodoLog->setCurrentIndex(i >= 0 ? i : 0);
    AbrePeriodo();
}

void TLogIntegracaoLinha::AbrePeriodo() {
    CachedDataSet* q = QLogIntegracao;
    if (q->isActive())
        q->close();
    const QVariant periodo = cbPeriodoLog->currentData();
    if (periodo.toLongLong() == 0) {
        q->setSql(ConsultasLogIntegracao::logsOnlineLinha());
        q->setParam(QStringLiteral("id_linha_producao"), m_idLinha);
        q->setParam(QStringLiteral("desde"), DataHoraServidor().addDays(-kDiasOnline));
    } else {
        q->setSql(ConsultasLogIntegracao::logsPeriodo());
        q->setParam(QStringLiteral("id_brivantaapi_contingencia"), periodo);
    }
    q->open();
    q->last();
    MostraRetorno();
}

void TLogIntegracaoLinha::MostraRetorno() {
    CachedDataSet* q = QLogIntegracao;
    if (!q->isActive() || q->isEmpty()) {
        memoRetornoLog->clear();
        return;
    }
    memoRetornoLog->setPlainText(tr("Situação: %1\nMensagem: %2\n\nJSON (Retorno):\n%3")
                                     .arg(q->value(QStringLiteral("situacao")).toString(),
                                          q->value(QStringLiteral("mensagem_retorno")).toString(),
                                          q->value(QStringLiteral("json_retorno")).toString()));
}

} // namespace korva
