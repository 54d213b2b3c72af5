/*
 * Generates production box labels on a label worker thread. CriarEtq copies the request and queues
 * Execute for a named connection. The queued end callback calls terminar, which aguardarTermino
 * waits for. Execute rounds the weights and runs fazerEtiqueta once per requested label: each pass
 * gets a box number, validates, writes the box inside a transaction (gravarCaixa), prints, then
 * commits or undoes the box (encerrarCaixa, cancelarCaixa). m_caixaAberta is the state these steps
 * share: while it is set, messages are queued instead of shown, and every exit path rolls the box
 * back and records it as undone.
 */
#include "U_GeraEtiquetaProducao.h"

#include "ErroEtiqueta.h"
#include "ImpressaoLayoutEtiqueta.h"
#include "InterfaceSincronizada.h"
#include "NumeroCaixa.h"
#include "Pesos.h"
#include "TFixCriticalSection.h"
#include "TextoValor.h"
#include "TrabalhadorEtiquetas.h"
#include "UsoLayoutAdiado.h"
#include "ValidacaoEtiqueta.h"
#include "core/U_MensagemPadrao.h"

#include <db/CachedDataSet.h>
#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/Transaction.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QWidget>

Q_LOGGING_CATEGORY(lcGerador, "korva.etiquetas.gerador")

using korva::platform::CachedDataSet;
using korva::platform::Query;
using korva::platform::Transaction;

namespace {

// How long the weighing confirmation panel stays visible; 800 ms unless definirPausaConfirmacao
// changes it.
std::atomic<int> g_pausaConfirmacaoMs{800};

const QString kProblemasGerar = QStringLiteral("Problemas ao gerar Etiqueta Testeira! \r");
const QString kConexaoPerdida = QStringLiteral(
    "A conexão com o banco de dados foi perdida!\rA caixa não foi gravada: faça a pesagem novamente.");

// Function-local static so the hook exists on first use; encerrarCaixa calls it, when set, just
// before the commit.
std::function<void(const TEtiqueta&)>& antesDaGravacao() {
    static std::function<void(const TEtiqueta&)> f;
    return f;
}

// The labels of a box that is not kept, for the operator to take off the line.
QString mensagemEtiquetaSemCaixa(const QString& numeroCaixa, int etiquetas) {
    // One label takes the singular wording; 3 gives "Retire da linha as 3 etiquetas da caixa ...".
    if (etiquetas == 1)
        return QStringLiteral("Retire da linha a etiqueta da caixa ") + numeroCaixa +
               QStringLiteral(": ela foi impressa, mas a caixa não foi gravada!");
    return QStringLiteral("Retire da linha as ") + QString::number(etiquetas) +
           QStringLiteral(" etiquetas da caixa ") + numeroCaixa +
           QStringLiteral(": elas foram impressas, mas a caixa não foi gravada!");
}

bool isento(const TEtiqueta& e) {
    // Trimmed and upper-cased, so " isento " also counts. fazerEtiqueta never generates a number
    // for such a box.
    return e.numeroCaixa.trimmed().toUpper() == QLatin1String("ISENTO");
}

void reabrir(CachedDataSet* dados) {
    // Close and open again so the dataset reads the rows the box just changed.
    dados->close();
    dados->open();
}

} // namespace

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta& e) : etiqueta(e) {}

std::shared_ptr<TGeraEtiquetaTesteira> TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& e, bool etqInterna) {
    std::shared_ptr<TGeraEtiquetaTesteira> gerador(new TGeraEtiquetaTesteira(e));
    // A request that is not for internal labels has every internal-label field cleared, so it
    // handles none of them.
    if (!etqInterna) {
        gerador->etiqueta.Q_ParametrosAdicionais = nullptr;
        gerador->etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
        gerador->etiqueta.etiquetaInterna = false;
    }
    const QString nome = e.dataBaseName.trimmed();
    // A blank connection name falls back to "data_base".
    gerador->dataBaseNameThread = nome.isEmpty() ? QStringLiteral("data_base") : nome;
    // The label thread keeps the generator alive until the request has ended.
    TrabalhadorEtiquetas::enfileirar(
        gerador->dataBaseNameThread,
        [gerador](QSqlDatabase& db, const QString& conexao) { gerador->Execute(db, conexao); },
        [gerador](const QString& motivo) {
            // An empty reason is an ordinary end; otherwise it is shown with the generation
            // prefix. terminar runs in both cases.
            if (!motivo.isEmpty())
                gerador->exibirMensagem(kProblemasGerar + motivo, 12, true);
            gerador->terminar();
        });
    return gerador;
}

void TGeraEtiquetaTesteira::definirPausaConfirmacao(int ms) {
    g_pausaConfirmacaoMs.store(ms);
}

void TGeraEtiquetaTesteira::definirAntesDaGravacao(std::function<void(const TEtiqueta&)> etapa) {
    antesDaGravacao() = std::move(etapa);
}

void TGeraEtiquetaTesteira::encerrarGeradores() {
    TrabalhadorEtiquetas::encerrarTodos();
}

// A negative ms waits forever. On the application's thread the event loop keeps running, so the
// worker's interface calls can still be served, and the single-shot timer posts an event at the
// deadline so that WaitForMoreEvents returns. Other threads block on m_fim. Returns whether the
// request ended; false means the time ran out.
bool TGeraEtiquetaTesteira::aguardarTermino(int ms) {
    const QDeadlineTimer prazo = ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(ms);
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        // The end of the request posts an event, and so does every display update: both wake this loop.
        std::unique_ptr<QTimer> despertador;
        if (!prazo.isForever()) {
            despertador = std::make_unique<QTimer>();
            despertador->setSingleShot(true);
            despertador->start(int(prazo.remainingTime()));
        }
        while (!m_terminado.load() && !prazo.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        return m_terminado.load();
    }
    QMutexLocker lock(&m_mutex);
    // The flag is set under the same mutex in terminar, so no wake is lost, and the loop absorbs
    // spurious wakeups.
    while (!m_terminado.load())
        if (!m_fim.wait(&m_mutex, prazo))
            break;
    return m_terminado.load();
}

// Copied under the mutex, so the caller gets a consistent snapshot.
TEtiqueta TGeraEtiquetaTesteira::etiquetaFinal() const {
    QMutexLocker lock(&m_mutex);
    return etiqueta;
}

void TGeraEtiquetaTesteira::terminar() {
    {
        QMutexLocker lock(&m_mutex);
        // Set and signalled under the mutex that aguardarTermino waits on.
        m_terminado.store(true);
        m_fim.wakeAll();
    }
    // The empty queued call only posts an event, so processEvents in aguardarTermino returns and
    // checks the flag.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] {}, Qt::QueuedConnection);
}

void TGeraEtiquetaTesteira::Execute(QSqlDatabase& db, const QString& conexao) {
    {
        // secaoCriticaEtiquetas() is held for the whole request; terminar runs after it is
        // released.
        SecaoCriticaTravada trava(secaoCriticaEtiquetas());
        m_db = db;
        m_conexao = conexao;
        TEtiqueta& e = etiqueta;
        e.iteracaoEtiquetas = 0;
        // Weights are kilograms with three decimals: the checks, the box row and the label see the same.
        for (double* peso :
             {&e.pesoLiquido, &e.pesoBruto, &e.tara, &e.taraEmbalagem, &e.taraCaixa, &e.pesoPadraoReal,
              &e.taraTotalVara, &e.pesoRecipiente, &e.pesoRetornoMateriaPrima})
            *peso = arredondarPeso(*peso);
        // The total is taken before the clamp: a request for 0 labels prints one but shows
        // "Etiquetas : 1 de 0".
        const QString total = QString::number(e.qtdEtiquetas);
        if (e.qtdEtiquetas <= 0)
            e.qtdEtiquetas = 1;
        // QPointer copies let the interface lambda skip widgets deleted in the meantime.
        const QPointer<QStatusBar> status = e.BarraStatus;
        const QPointer<QProgressBar> progresso = e.BarraProgressao;
        const int maximo = e.qtdEtiquetas;
        if (status || progresso)
            executarNaInterface([status, progresso, total, maximo] {
                if (status) {
                    const QList<QWidget*> paineis =
                        status->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
                    for (QWidget* painel : paineis)
                        status->removeWidget(painel);
                    status->showMessage(QStringLiteral("Etiquetas : 1 de ") + total);
                }
                if (progresso) {
                    progresso->setMaximum(maximo);
                    progresso->setValue(0);
                }
            });
        // While this object lives, registrarUsoLayout may defer use records; gravarAdiados writes
        // them on this connection.
        UsoLayoutAdiado usosLayout;
        try {
            for (int i = 0; i < e.qtdEtiquetas; ++i) {
                if (m_parar.load())
                    break;
                if (!fazerEtiqueta(i == 0))
                    break;
            }
        } catch (const std::exception& erro) {
            // Whatever went wrong, a box without its label is not kept.
            const bool silenciosa = dynamic_cast<const korva::platform::Abort*>(&erro) != nullptr;
            if (!silenciosa)
                exibirMensagem(textoFalha(erro), 12, true);
            if (m_caixaAberta)
                cancelarCaixa(QStringLiteral("05-") + textoFalha(erro));
        }
        // Covers the break paths that left a box open, canceling it with a bare "05-" reason.
        if (m_caixaAberta)
            cancelarCaixa(QStringLiteral("05-"));
        UsoLayoutAdiado::gravarAdiados(m_conexao);
        mostrarMensagensPendentes();
        // A request that ended at a label before its displays were refreshed leaves the station's lists as
        // the database holds them: the station put the box it asked for on top of its recent boxes.
        if (!m_listasAtualizadas)
            atualizarTela(false);
        // The slaughter lots are released and the connection handle dropped, so nothing from the
        // worker's database outlives the request.
        etiqueta.listaLoteAbate.reset();
        m_db = QSqlDatabase();
    }
    terminar();
}

// The LEFT JOIN keeps the line's factory code even with no numbering parameters, which leaves the
// format empty. The number comes from the next value of korva_pcp.sq_numero_caixa. Any failure
// returns an empty string with the reason in erroTexto.
QString TGeraEtiquetaTesteira::gerarNumeroCaixa(QString* erroTexto) {
    try {
        Query q(m_db);
        q.setSql(QStringLiteral(
            "/*PRG #8214*/ SELECT lp.codigo_fabrica, pne.formato_numero_caixa, pne.imprime_empresa "
            "FROM korva_pcp.linha_producao lp "
            "LEFT JOIN korva_pcp.parametro_numero_etiqueta pne ON pne.codigo_empresa = lp.codigo_empresa "
            "WHERE lp.id_linha_producao = :id_linha_producao"));
        q.bind(QStringLiteral("id_linha_producao"), etiqueta.idLinhaProducao);
        q.exec();
        QString formato;
        bool imprimeEmpresa = false;
        if (q.next()) {
            etiqueta.codigoFabricaCodBar = q.value(0).toString();
            formato = q.value(1).toString().trimmed();
            imprimeEmpresa = q.value(2).toInt() == 1;
        }
        q.close();
        const QVariant sequencia =
            Query::scalar(m_db, QStringLiteral("SELECT nextval(:sequencia)"),
                          {{QStringLiteral("sequencia"), QStringLiteral("korva_pcp.sq_numero_caixa")}});
        if (sequencia.isNull()) {
            *erroTexto = QStringLiteral("Sequence korva_pcp.sq_numero_caixa não existe!");
            return {};
        }
        return montarNumeroCaixa(sequencia.toLongLong(), formato, imprimeEmpresa,
                                 etiqueta.codigoFabricaCodBar);
    } catch (const std::exception& erro) {
        qCWarning(lcGerador) << "box number:" << erro.what();
        *erroTexto = textoFalha(erro);
        return {};
    }
}

QString TGeraEtiquetaTesteira::textoFalha(const std::exception& erro) const {
    // A broken connection always gives kConexaoPerdida, whatever the error, so callers can compare
    // the text with it.
    if (m_db.isValid() && korva::platform::Connections::isBroken(m_db))
        return kConexaoPerdida;
    return kProblemasGerar + textoErro(erro);
}

bool TGeraEtiquetaTesteira::fazerEtiqueta(bool primeira) {
    TEtiqueta& e = etiqueta;
    e.iteracaoEtiquetas += 1;
    m_enviadas = 0;
    m_listasAtualizadas = false;
    // The first label keeps a number the caller supplied; each later label, or a first one without
    // a number, gets a new number unless the box is exempt.
    if (!isento(e) && (e.numeroCaixa.isEmpty() || !primeira)) {
        QString erro;
        e.numeroCaixa = gerarNumeroCaixa(&erro);
        // A box is never made without its number.
        if (e.numeroCaixa.isEmpty()) {
            // The kProblemasGerar prefix is cut from erro so it does not appear twice:
            // "Problemas...\rX" becomes the prefix, "O número da caixa não foi gerado: " and "X".
            exibirMensagem(erro == kConexaoPerdida
                               ? erro
                               : kProblemasGerar + QStringLiteral("O número da caixa não foi gerado: ") +
                                     erro.mid(kProblemasGerar.size()),
                           12, true);
            return false;
        }
    }

    validouEtq = true;
    etiquetaImpressa = false;
    m_caixaDesfeita = false;
    m_encerrar = false;
    bool fecharItem = false;
    if (e.validaTesteira) {
        try {
            // A broken connection is turned into DbError so that the catch below shows
            // kConexaoPerdida instead of the validation text.
            ValidacaoEtiqueta validacao(e, m_db, [this](const QString& texto, int tamanho) {
                // A check that failed because the server went away says so, not the driver's words.
                if (korva::platform::Connections::isBroken(m_db))
                    throw korva::platform::DbError(texto);
                exibirMensagem(texto, tamanho, true);
            });
            validouEtq = validacao.validar();
            fecharItem = validacao.itemAFechar();
        } catch (const std::exception& erro) {
            if (korva::platform::Connections::isBroken(m_db)) {
                exibirMensagem(kConexaoPerdida, 12, true);
                return false;
            }
            exibirMensagem(textoErro(erro), 12, true);
            validouEtq = false;
        }
        // Runs whether or not validation passed: it takes the net weight from the remaining return
        // weight, so 10.000 minus 2.345 leaves 7.655, and one fewer return label is due.
        if (e.etiquetaRetornoMateriaPrima) {
            e.pesoRetornoMateriaPrima =
                arredondarPeso(arredondarPeso(e.pesoRetornoMateriaPrima) - arredondarPeso(e.pesoLiquido));
            e.qtdeEtiquetaRetorno -= 1;
        }
    }
    // An item closed by a label that makes no box is closed at once; otherwise with the box.
    if (fecharItem && (!validouEtq || !e.geraLoteEntrada)) {
        try {
            fecharItemTabelaPcp(m_db, e);
        } catch (const std::exception& erro) {
            qCWarning(lcGerador) << "closing the order item:" << erro.what();
        }
    }
    if (!validouEtq && e.validaTesteira && e.etiquetaRetornoMateriaPrima)
        return false;

    // With geraLoteEntrada a new box is written; otherwise the shelf update targets the existing
    // box found by its number.
    if (validouEtq && e.geraLoteEntrada) {
        if (!gravarCaixa(fecharItem))
            return false;
    } else if (validouEtq && e.atualizaPrateleira) {
        try {
            alocarPrateleira(m_db, e, caixaDoNumero(m_db, e.numeroCaixa));
        } catch (const std::exception& erro) {
            exibirMensagem(kProblemasGerar + QStringLiteral("A caixa não foi alocada na prateleira: ") +
                               textoErro(erro),
                           12, true);
        }
    }

    // A box undone during writing is never printed.
    if (validouEtq && !m_caixaDesfeita && e.imprimeTesteira)
        etiquetaImpressa = imprimir();
    // Commits or undoes the box, then writes the deferred uses and shows the queued messages now
    // that no transaction is open.
    encerrarCaixa();
    UsoLayoutAdiado::gravarAdiados(m_conexao);
    mostrarMensagensPendentes();
    if (m_encerrar)
        return false;

    // A label is good only when it was validated, its box survived, and it was printed or no print
    // was asked for.
    const bool boa = validouEtq && !m_caixaDesfeita && (etiquetaImpressa || !e.imprimeTesteira);
    e.retornoValidacaoTesteira = boa;
    atualizarTela();
    if (boa)
        confirmarPesagem();
    return true;
}

bool TGeraEtiquetaTesteira::gravarCaixa(bool fecharItem) {
    TEtiqueta& e = etiqueta;
    e.producao = 1;
    QList<QVariant> internas;
    try {
        // Keys first, outside the box's transaction: a number is never handed out twice.
        m_chaves = reservarChavesCaixa(m_db, e);
        // Reads the ID of every row of the internal label list on the interface thread, skipping a
        // list that is gone or closed.
        if (const QPointer<CachedDataSet> lista = e.Q_EtiquetaInterna)
            executarNaInterface([lista, &internas] {
                if (!lista || !lista->isActive())
                    return;
                for (int i = 0; i < lista->recordCount(); ++i)
                    internas.append(lista->valueAt(i, lista->fieldIndex(QStringLiteral("ID"))));
            });
    } catch (const std::exception& erro) {
        exibirMensagem(textoFalha(erro), 12, true);
        m_encerrar = true;
        return false;
    }

    e.idLoteEntradaGerado = m_chaves.idLoteEntrada;
    try {
        Transaction::begin(m_db);
    } catch (const std::exception& erro) {
        exibirMensagem(textoFalha(erro), 12, true);
        m_encerrar = true;
        return false;
    }
    // From here on, messages queue and any failure must go through cancelarCaixa.
    m_caixaAberta = true;
    m_caixaGravada = false;
    try {
        inserirLoteEntrada(m_db, e, m_chaves, internas);
        // Set only after the insert, so registrarCaixaDesfeita knows whether the box row itself
        // can be written again.
        m_caixaGravada = true;
        if (fecharItem)
            fecharItemTabelaPcp(m_db, e);
    } catch (const std::exception& erro) {
        const QString mensagem = textoFalha(erro);
        exibirMensagem(mensagem, 12, true);
        cancelarCaixa(QStringLiteral("05-") + mensagem);
        m_encerrar = true;
        return false;
    }
    if (e.atualizaLoteAbate == 1) {
        try {
            vincularLotesAbate(m_db, e, m_chaves);
        } catch (const std::exception& erro) {
            const QString mensagem = textoFalha(erro);
            e.listaLoteAbate.reset();
            exibirMensagem(mensagem, 12, true);
            // Reason prefixes tell where the box was undone: "05-" writing or commit, "06-"
            // slaughter lots, "01-" shelf, "03-" missing layout, "04-" failed print.
            cancelarCaixa(QStringLiteral("06-") + mensagem);
            m_encerrar = true;
            return false;
        }
        // Later labels of the request link nothing.
        e.listaLoteAbate.reset();
    }
    if (e.atualizaPrateleira) {
        try {
            alocarPrateleira(m_db, e, m_chaves.idLoteEntrada);
        } catch (const std::exception& erro) {
            // A box that found no shelf is not made, so its label is not printed; the operator is told.
            const QString motivo = textoErro(erro);
            exibirMensagem(korva::platform::Connections::isBroken(m_db)
                               ? kConexaoPerdida
                               : kProblemasGerar + QStringLiteral("A caixa não foi alocada na prateleira: ") +
                                     motivo,
                           12, true);
            // A shelf failure cancels the box but returns true: fazerEtiqueta goes on, and
            // m_caixaDesfeita stops the print.
            cancelarCaixa(QStringLiteral("01-") + motivo);
        }
    }
    return true;
}

bool TGeraEtiquetaTesteira::imprimir() {
    TEtiqueta& e = etiqueta;
    // The second copy is marked before printing and set back to 0 when the print fails or is
    // abandoned.
    if (e.seta2ViaImpressa) {
        try {
            marcarSegundaVia(m_db, e.numeroCaixa, 1);
            registrarSegundaVia(m_db, e);
        } catch (const std::exception& erro) {
            exibirMensagem(kProblemasGerar + textoErro(erro), 12, true);
            return false;
        }
    }
    bool impresso = false;
    try {
        // The secondary layout is printed only after the primary one succeeded.
        impresso = imprimirLayoutEtiqueta(false);
        if (impresso)
            impresso = imprimirLayoutEtiqueta(true);
    } catch (const EtiquetaAbandonada&) {
        // The layout does not exist (its message was shown): the request ends, and its box is not kept.
        cancelarCaixa(QStringLiteral("03-Verifique a existência do Layout Informado(") +
                      textoValor(e.idLayoutImpressao) + QStringLiteral(")!"));
        m_encerrar = true;
        impresso = false;
    }
    if (!impresso && e.seta2ViaImpressa) {
        try {
            marcarSegundaVia(m_db, e.numeroCaixa, 0);
        } catch (const std::exception& erro) {
            qCWarning(lcGerador) << "second copy mark:" << erro.what();
        }
    }
    return impresso;
}

bool TGeraEtiquetaTesteira::imprimirLayoutEtiqueta(bool secundaria) {
    // Each call builds a new printer object with this generator as its owner; etiquetaImpressa
    // keeps the result of the latest call.
    TImpressaoLayoutEtiqueta impressao(etiqueta, m_conexao, *this);
    const bool impresso = impressao.imprimirLayoutEtiqueta(secundaria);
    Impressaodll = false;
    etiquetaImpressa = impresso;
    return impresso;
}

void TGeraEtiquetaTesteira::encerrarCaixa() {
    if (!m_caixaAberta)
        return;
    // A box whose label was required but not printed is undone with "04-" instead of being
    // committed.
    if (etiqueta.imprimeTesteira && !etiquetaImpressa) {
        cancelarCaixa(QStringLiteral("04-Falha na impressão"));
        return;
    }
    if (const auto& etapa = antesDaGravacao())
        etapa(etiqueta);
    try {
        Transaction::commit(m_db);
        m_caixaAberta = false;
    } catch (const std::exception& erro) {
        const QString mensagem = textoFalha(erro);
        exibirMensagem(mensagem, 12, true);
        cancelarCaixa(QStringLiteral("05-") + mensagem);
        m_encerrar = true;
    }
}

void TGeraEtiquetaTesteira::cancelarCaixa(const QString& motivo) {
    if (!m_caixaAberta)
        return;
    // Clearing the flag first makes a repeated call do nothing and lets queued messages show.
    // m_caixaDesfeita then blocks printing and marks the label as not good.
    m_caixaAberta = false;
    m_caixaDesfeita = true;
    try {
        if (Transaction::inTransaction(m_db))
            Transaction::rollback(m_db);
    } catch (const std::exception& erro) {
        qCWarning(lcGerador) << "box rollback:" << erro.what();
    }
    registrarCaixaDesfeita(motivo);
    etiqueta.idLoteEntradaGerado = QVariant();
    mostrarMensagensPendentes();
    // A label that reached the printer belongs to no box now.
    if (m_enviadas > 0)
        exibirMensagem(mensagemEtiquetaSemCaixa(etiqueta.numeroCaixa, m_enviadas), 20, true);
}

void TGeraEtiquetaTesteira::etiquetaEnviada() {
    ++m_enviadas;
}

void TGeraEtiquetaTesteira::registrarCaixaDesfeita(const QString& motivo) {
    // The undo is recorded by the box row's delete trigger, as for any undone box: the row is written and
    // deleted again with the reason in one transaction of its own, leaving only the record.
    TEtiqueta registro = etiqueta;
    // The copy has automatic production turned off, so rewriting the row for the record starts
    // none.
    registro.geraProducaoAutomatica = false;
    if (m_caixaGravada) {
        try {
            Transaction transacao(m_db);
            inserirLoteEntrada(m_db, registro, m_chaves, {});
            desfazerCaixa(m_db, m_chaves.idLoteEntrada, motivo);
            transacao.commit();
            return;
        } catch (const std::exception& erro) {
            qCWarning(lcGerador).noquote()
                << "recording the undone box" << m_chaves.idLoteEntrada << motivo << ":" << erro.what();
        }
    }
    // The box row itself could not be written (what failed may be just that): the record is written
    // directly, so the reason is never lost.
    try {
        Transaction transacao(m_db);
        registrarCaixaNaoGravada(m_db, registro, m_chaves, motivo);
        transacao.commit();
    } catch (const std::exception& erro) {
        qCWarning(lcGerador).noquote()
            << "recording the box not written" << m_chaves.idLoteEntrada << motivo << ":" << erro.what();
    }
}

void TGeraEtiquetaTesteira::exibirMensagem(const QString& texto, int tamanhoFonte, bool somErro) {
    if (m_caixaAberta) {
        // Nobody waits for the operator while the box's transaction is open.
        m_pendentes.append({texto, tamanhoFonte, somErro});
        return;
    }
    mensagemSincronizada = texto;
    tamanhoFonteMsg = tamanhoFonte;
    disparaSomErro = somErro;
    executarNaInterface(
        [texto, tamanhoFonte, somErro] { korva::ExibeMensagemPadrao(texto, tamanhoFonte, somErro); });
}

void TGeraEtiquetaTesteira::mostrarMensagensPendentes() {
    if (m_caixaAberta)
        return;
    // The queue is swapped out before showing, so the loop reads a list that nothing else changes.
    const QList<Mensagem> pendentes = std::exchange(m_pendentes, {});
    for (const Mensagem& m : pendentes)
        exibirMensagem(m.texto, m.tamanho, m.som);
}

// With progresso false the bar and status are left alone but the lists are still reopened. Returns
// early when no display is attached.
void TGeraEtiquetaTesteira::atualizarTela(bool progresso) {
    m_listasAtualizadas = true;
    const TEtiqueta& e = etiqueta;
    if (!e.BarraProgressao && !e.BarraStatus && !e.Q_Rastreabilidade && !e.Q_Resumo && !e.Q_BuscaPallet &&
        !e.Q_SaldoProducao && !e.Q_EtiquetaInterna)
        return;
    const QString status = QStringLiteral("Etiquetas Impressas: ") + QString::number(e.iteracaoEtiquetas) +
                           QStringLiteral(" de ") + QString::number(e.qtdEtiquetas);
    bool palletFalhou = false;
    const TEtiqueta* alvo = &e;
    // alvo points at this request's label and is read on the interface thread; palletFalhou is
    // written there and read after the call.
    executarNaInterface([alvo, status, progresso, &palletFalhou] {
        const auto ignorarErro = [](const auto& passo) {
            try {
                passo();
            } catch (const std::exception& erro) {
                qCWarning(lcGerador) << "display update:" << erro.what();
            }
        };
        if (progresso && alvo->BarraProgressao)
            alvo->BarraProgressao->setValue(alvo->BarraProgressao->value() + 1);
        if (progresso && alvo->BarraStatus)
            alvo->BarraStatus->showMessage(status);
        if (alvo->Q_Rastreabilidade)
            ignorarErro([&] { reabrir(alvo->Q_Rastreabilidade); });
        if (alvo->Q_Resumo)
            ignorarErro([&] { reabrir(alvo->Q_Resumo); });
        if (alvo->Q_BuscaPallet) {
            try {
                reabrir(alvo->Q_BuscaPallet);
            } catch (const std::exception&) {
                palletFalhou = true;
            }
        }
        // Keeps the current product selected after the reopen, and closes the dataset when it
        // comes back empty.
        if (CachedDataSet* saldo = alvo->Q_SaldoProducao)
            ignorarErro([&] {
                const QVariant atual =
                    saldo->isActive() ? saldo->value(QStringLiteral("CODIGO_PRODUTO")) : QVariant();
                reabrir(saldo);
                if (saldo->isEmpty())
                    saldo->close();
                else if (!atual.isNull())
                    saldo->locate(QStringLiteral("CODIGO_PRODUTO"), atual);
            });
        if (alvo->Q_EtiquetaInterna && alvo->Q_EtiquetaInterna->isActive())
            ignorarErro([&] { reabrir(alvo->Q_EtiquetaInterna); });
    });
    if (palletFalhou)
        exibirMensagem(QStringLiteral("Problemas com a impressão da Etiqueta Pallet!"), 20, true);
}

void TGeraEtiquetaTesteira::confirmarPesagem() {
    const QPointer<QWidget> painel = etiqueta.pnlConfirmaPesagem;
    if (!painel)
        return;
    executarNaInterface([painel] {
        if (painel) {
            painel->show();
            painel->repaint();
        }
    });
    // The worker thread sleeps while the panel is shown; a negative pause counts as 0.
    QThread::msleep(ulong(std::max(0, g_pausaConfirmacaoMs.load())));
    executarNaInterface([painel] {
        if (painel)
            painel->hide();
    });
}
