/*
 * Dialog that sends the files of chosen GRF packages to a printer port. The constructor lists the
 * given rows, all ticked. btnEnviarClick walks the ticked rows and calls enviaArquivo for each.
 * enviaArquivo reads the file's content by id, sends it through EnvioGRF::envia to sPorta, and
 * records the sending through registraEnvio. Each outcome goes to the log and to the row's Status
 * column.
 */
#include "U_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include "EnvioGRF.h"
#include "GRFSQL.h"
#include "GradeSelecao.h"
#include "core/U_KORVA.h"

#include <db/Query.h>
#include <db/Transaction.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace korva {

using platform::Query;
using platform::UiSeam;

TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(
    const QList<QVariantMap>& arquivos, QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF_Enviar"));
    setWindowTitle(tr("Selecionar Arquivos"));
    btnEnviar = new QToolButton(ToolBar1);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    btnEnviar->setText(tr("&Enviar"));
    btnEnviar->setToolTip(tr("Envia .GRF para a Impressora"));
    // The button is placed before the toolbar's first action.
    ToolBar1->insertWidget(ToolBar1->actions().value(0), btnEnviar);

    grdArquivos = new GradeSelecao({tr("Arquivo GRF"), tr("ID"), tr("Pacote"), tr("Status")}, body());
    grdArquivos->setObjectName(QStringLiteral("grdArquivos"));
    // Every row starts ticked, and its Status cell starts empty.
    for (const QVariantMap& a : arquivos)
        grdArquivos->adicionaLinha(true, {a.value(QStringLiteral("nome_arquivo")).toString(),
                                          a.value(QStringLiteral("id_arquivos_grf")).toString(),
                                          a.value(QStringLiteral("descricao_pacote")).toString(), QString()});
    grdArquivos->resizeColumnsToContents();
    mmoLog = new QPlainTextEdit(body());
    mmoLog->setObjectName(QStringLiteral("mmoLog"));
    mmoLog->setReadOnly(true);
    // The log keeps at most 10000 blocks; older lines are dropped first.
    mmoLog->setMaximumBlockCount(10000);
    bodyLayout()->addWidget(grdArquivos, 3);
    bodyLayout()->addWidget(mmoLog, 1);
    resize(760, 480);
    connect(btnEnviar, &QToolButton::clicked, this, platform::guarded([this](bool) { btnEnviarClick(); }));
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnEnviarClick() {
    mmoLog->clear();
    // The ticked rows are read once, before any sending, so unticking inside the loop does not
    // change the walk.
    const QList<int> linhas = grdArquivos->linhasMarcadas();
    if (linhas.isEmpty()) {
        UiSeam::warning(windowTitle(), tr("É Necessário selecionar ao menos um arquivo!"));
        return;
    }
    // The screen waits for each printer; the operator cannot start another sending meanwhile.
    btnEnviar->setEnabled(false);
    bool falhas = false;
    for (int linha : linhas) {
        const QString nome = grdArquivos->texto(linha, ColArquivo);
        QString erro;
        // An exception from reading, sending or recording becomes that row's error text, so one
        // bad file does not stop the rest.
        try {
            erro = enviaArquivo(linha);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        if (erro.isEmpty()) {
            mmoLog->appendPlainText(tr("SUCESSO: Arquivo %1 OK!").arg(nome));
            // Unticking a sent row means the next Enviar retries only the rows that failed.
            grdArquivos->marca(linha, false);
            grdArquivos->defineTexto(linha, ColStatus, tr("Enviado com sucesso!"));
        } else {
            falhas = true;
            mmoLog->appendPlainText(tr("FALHA: %1. Arquivo %2").arg(erro, nome));
            grdArquivos->defineTexto(linha, ColStatus, tr("Falhou"));
        }
    }
    btnEnviar->setEnabled(true);
    if (grdArquivos->rowCount() > 0)
        grdArquivos->setCurrentCell(0, 0);
    if (falhas)
        UiSeam::warning(windowTitle(),
                        tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
    else
        UiSeam::information(windowTitle(), tr("Procedimento de Envio concluído!"));
}

QString TF_ImpressaoEtiquetaInternaGRF_Enviar::enviaArquivo(int linha) {
    // A port named GENERIC, with any case or surrounding spaces, is refused. The message box opens
    // once for each ticked row, since this check runs per row.
    if (sPorta.trimmed().compare(QLatin1String("GENERIC"), Qt::CaseInsensitive) == 0) {
        const QString erro = tr("Porta inválida! (%1)").arg(sPorta);
        UiSeam::critical(windowTitle(), erro);
        return erro;
    }
    // The content is read as text and encoded as UTF-8; a NULL result gives an empty array and the
    // "Arquivo vazio" error.
    const QVariant arquivo =
        Query::scalar(Query().database(), GRFSQL::ArquivoGRF(),
                      {{QStringLiteral("id_arquivos_grf"), grdArquivos->texto(linha, ColId).toLongLong()}});
    // An empty graphic would count as loaded while the printer got nothing.
    const QByteArray dados = arquivo.toString().toUtf8();
    if (dados.isEmpty())
        return tr("Arquivo vazio");
    const EnvioGRF::Resultado r = EnvioGRF::envia(sPorta.trimmed(), dados);
    if (!r.enviado)
        return r.erro;
    // The sending is recorded only after EnvioGRF reports it as sent.
    registraEnvio(linha);
    return {};
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::registraEnvio(int linha) {
    const QSqlDatabase db = Query().database();
    // The insert runs inside a transaction that commits only if Query::execute returns without
    // throwing.
    platform::Transaction tx(db);
    // The user name is stored trimmed, while the port is stored as typed, untrimmed.
    Query::execute(db, GRFSQL::InsereImpressaoGRF(),
                   {{QStringLiteral("id_arquivos_grf"), grdArquivos->texto(linha, ColId).toLongLong()},
                    {QStringLiteral("descricao_pacote"), grdArquivos->texto(linha, ColPacote)},
                    {QStringLiteral("nome_arquivo"), grdArquivos->texto(linha, ColArquivo)},
                    {QStringLiteral("usuario_impressao"), UsuarioBanco().trimmed()},
                    {QStringLiteral("estacao_trabalho"), NomeMaquinaCliente()},
                    {QStringLiteral("porta_impressao"), sPorta}});
    tx.commit();
}

} // namespace korva
