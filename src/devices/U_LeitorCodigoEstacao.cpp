#include "U_LeitorCodigoEstacao.h"

#include "PortasPeriferico.h"

#include <widgets/EventGuard.h>

#include <QLineEdit>

using korva::platform::EventGuard;
using korva::platform::guarded;
using korva::platform::SerialConnection;

TLeitorCodigoEstacao::TLeitorCodigoEstacao(IEstacaoLeitor& form, int leitor, QObject* parent)
    : QObject(parent), m_form(form), m_leitor(leitor) {
    m_porta.setObjectName(leitor == 2 ? QStringLiteral("ComPortLeitor2") : QStringLiteral("ComPortLeitor"));
    m_timer.setObjectName(QStringLiteral("TimerLeitorUSB"));
    m_timer.setInterval(intervaloLeitorTeclado);
    connect(&m_timer, &QTimer::timeout, this, [this] { EventGuard::run([this] { TimerLeitorUSBTimer(); }); });
    connect(&m_porta, &SerialConnection::packetReceived, this, guarded([this](const QByteArray& codigo) {
        DataPacketLeitorPacket(QString::fromLatin1(codigo));
    }));
}

bool TLeitorCodigoEstacao::abrirLeitor(const TParametrizacaoPeriferico& r) {
    const QString tipo = m_leitor == 2 ? r.TipoLeitor2 : r.TipoLeitor;
    if (tipo != QLatin1String("S"))
        return false;
    return Rotinas::abrirPortaLeitor(&m_porta, r, m_leitor);
}

void TLeitorCodigoEstacao::fecharLeitor() {
    Rotinas::fecharPortaPeriferico(&m_porta);
}

void TLeitorCodigoEstacao::ligarCampoProduto(QLineEdit* campo) {
    m_campo = campo;
    connect(campo, &QLineEdit::textChanged, this, guarded([this](const QString&) { produtoAlterado(); }));
    connect(campo, &QLineEdit::returnPressed, this, guarded([this] { codigoTecladoConcluido(); }));
}

void TLeitorCodigoEstacao::produtoAlterado() {
    if (!m_timer.isActive())
        m_timer.start();
}

void TLeitorCodigoEstacao::codigoTecladoConcluido() {
    const QString codigo = m_campo ? m_campo->text().trimmed() : QString();
    if (!codigo.isEmpty() && m_form.produtoPorCodigoBarras())
        m_form.localizarCodigoEAN13(codigo);
    m_timer.stop();
}

void TLeitorCodigoEstacao::TimerLeitorUSBTimer() {
    if (m_form.produtoPorCodigoBarras())
        m_form.limparLeituraTeclado();
    m_timer.stop();
}

void TLeitorCodigoEstacao::DataPacketLeitorPacket(const QString& codigo) {
    m_form.desligarBalanca();
    m_form.limparProduto();
    DadosEntrada = codigo.trimmed();
    if (!codigo.isEmpty()) {
        m_porta.setDiscardNull(true);
        if (!DadosEntrada.isEmpty() && m_form.campoProdutoHabilitado()) {
            if (m_form.produtoPorCodigoBarras()) {
                m_form.localizarCodigoEAN13(DadosEntrada);
                m_timer.stop();
            } else {
                m_form.informarCodigoProduto(DadosEntrada);
            }
        }
        m_porta.clearBuffers();
        m_porta.setDiscardNull(false);
    }
    DadosEntrada.clear();
}
