#include "U_Erro.h"

#include "U_ProcessarContabilizacaoInconsistencia.h"

#include <db/Connections.h>
#include <db/Query.h>
#include <db/Transaction.h>
#include <hostdb/Routines.h>
#include <widgets/UiSeam.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva {

using platform::Query;
using platform::UiSeam;

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setMinimumSize(460, 240);
    setStyleSheet(
        QStringLiteral("TF_Erro, korva--TF_Erro { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 #fdf3f3, stop:1 #f2d4d4); }"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));

    PopupMenu1 = new QMenu(this);
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    Memo1->addAction(Fechar1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignRight);

    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Fechar1, &QAction::triggered, this, &QDialog::accept);
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });
    retranslateUi();
}

// Built when the module loads, before the host's language is known: the texts follow every change.
void TF_Erro::retranslateUi() {
    setWindowTitle(tr("Erro"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_Erro::Translate(const QString& mensagem) {
    if (mensagem.contains(QLatin1String("CTB_ONLINE"))) {
        mostrarInconsistenciasContabeis();
        return;
    }
    sMensagemTecnica = mensagem;
    Query q(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("SELECT mensagem_erro(:1) AS mensagem"));
    q.bind(QStringLiteral("1"), mensagem);
    q.exec();
    Memo1->setPlainText(q.next() ? q.value(QStringLiteral("mensagem")).toString() : QString());
    UiSeam::execModal(*this, Memo1->toPlainText());
}

void TF_Erro::mostrarInconsistenciasContabeis() {
    const QSqlDatabase db = platform::Connections::database(QStringLiteral("Data_Base"));
    platform::hostdb::gravaInconsistencia(db);
    // Whatever happens while the list is shown, the inconsistencies are cleared before the error goes on.
    // The clearing belongs to the session's transaction when one is open (the host's): it must neither
    // commit that transaction nor fail because one is open.
    auto limpar = [&db] {
        platform::Transaction tx(db, platform::Transaction::Mode::JoinOpen);
        platform::hostdb::zeraInconsistencia(db);
        Query::execute(db, QStringLiteral("DELETE FROM korva_fis.inconsistencia_contabilizacao"));
        tx.commit();
    };
    try {
        TF_ProcessarContabilizacaoInconsistencia form;
        form.Q_InconsistenciaOpen();
        if (form.quantidade() > 0)
            UiSeam::execModal(form);
    } catch (...) {
        limpar();
        throw;
    }
    limpar();
}

QString TF_Erro::textoInformacoesTecnicas() const {
    return QStringList{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                       QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica}
        .join(QLatin1Char('\n'));
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    QGuiApplication::clipboard()->setText(textoInformacoesTecnicas());
}

} // namespace korva
