/*
 * Helpers shared by the line setup's code fields, all on the connection named Data_Base. A search
 * button and F3 open the shared word-search lookup through escolhe; ExecutaSaida then runs the
 * edit's exit check as if the user had left it. Exit checks use Consulta and Existe with bound
 * values, and Recusa shows a message and throws Abort to stop the action. ListaIn and
 * EmpresasDaLinha fill scratch lists in korva.clausula_in and return subselects for IN clauses.
 */
#include "U_CodigoPesquisa.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "core/U_KORVA.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/Connections.h>
#include <db/Query.h>
#include <widgets/DBEdit.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QKeyEvent>
#include <QToolButton>

namespace korva::linhas {

namespace {

// F3 in a code field clicks its search button.
class TeclaF3 : public QObject {
public:
    // The filter is a child of the edit, so it is freed with it.
    TeclaF3(QToolButton* botao, bool soHabilitado, QObject* pai)
        : QObject(pai), m_botao(botao), m_soHabilitado(soHabilitado) {}

protected:
    // F3 is swallowed even when the button is disabled, so the edit never receives it; other
    // events pass on.
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
            if (!m_soHabilitado || m_botao->isEnabled())
                m_botao->click();
            return true;
        }
        return QObject::eventFilter(alvo, evento);
    }

private:
    QToolButton* m_botao;
    bool m_soHabilitado;
};

QString titulo(QMessageBox::Icon icone) {
    switch (icone) {
    case QMessageBox::Critical:
        return QObject::tr("Erro");
    case QMessageBox::Information:
        return QObject::tr("Informação");
    default:
        return QObject::tr("Atenção");
    }
}

} // namespace

QSqlDatabase Base() {
    return platform::Connections::database(QStringLiteral("Data_Base"));
}

QVariant Consulta(const QString& sql, const QVariantMap& parametros) {
    return platform::Query::scalar(Base(), sql, parametros);
}

bool Existe(const QString& sql, const QVariantMap& parametros) {
    return Consulta(sql, parametros).isValid();
}

// The shared lookup dialogs are created on first use.
QVariant Pesquisa(const QString& select, int operadorPadrao, int colunaPadrao) {
    if (!F_PesquisaGlobal5)
        createSharedLookupDialogs();
    return F_PesquisaGlobal5->Open(select, 1, {}, TF_PesquisaGlobal5::Estilo::WordSearch, operadorPadrao,
                                   colunaPadrao);
}

void LigaTeclaF3(platform::DBEdit* edit, QToolButton* botao, bool soHabilitado) {
    edit->installEventFilter(new TeclaF3(botao, soHabilitado, edit));
}

void LigaPesquisa(platform::DBEdit* edit, QToolButton* botao, std::function<void()> escolhe,
                  bool soHabilitado) {
    LigaTeclaF3(edit, botao, soHabilitado);
    // The focus moves only to an enabled edit, but escolhe runs either way.
    QObject::connect(botao, &QToolButton::clicked, edit, platform::guarded([edit, escolhe](bool) {
                         if (edit->isEnabled())
                             edit->setFocus(Qt::OtherFocusReason);
                         escolhe();
                     }));
}

// An edit with no exit check does nothing.
void ExecutaSaida(platform::DBEdit* edit) {
    if (const auto& saida = edit->onExit())
        saida(edit);
}

// An inactive or absent dataset is left alone; an edit already under way is kept, not restarted.
void Atribui(platform::CachedDataSet* ds, const QString& campo, const QVariant& valor) {
    if (!ds || !ds->isActive())
        return;
    if (!ds->isEditing())
        ds->edit();
    ds->setValue(campo, valor);
}

// Text is trimmed before comparing, so " 0 " and blanks count as empty, but "00" does not.
bool Vazio(const QVariant& valor) {
    return valor.isNull() || !valor.isValid() || valor.toString().trimmed().isEmpty() ||
           valor.toString().trimmed() == QLatin1String("0");
}

void Avisa(const QString& texto, QMessageBox::Icon icone) {
    platform::UiSeam::message(icone, titulo(icone), texto);
}

// Abort is thrown after the message, so the rest of the caller's action never runs.
void Recusa(const QString& texto, QMessageBox::Icon icone) {
    Avisa(texto, icone);
    throw platform::Abort();
}

} // namespace korva::linhas

namespace korva::linhas {

QString ListaIn(ListaLookup chave, const QVariantList& valores, bool texto) {
    LimpaClausulaIn(chave);
    for (const QVariant& v : valores)
        if (!v.isNull())
            InsereClausulaIn(chave, texto ? QVariant(v.toString()) : QVariant(v.toDouble()));
    return QStringLiteral("(SELECT ci.%1 FROM korva.clausula_in ci WHERE ci.chave = %2)")
        .arg(texto ? QStringLiteral("caracter") : QStringLiteral("numero"))
        .arg(int(chave));
}

// Both the filials' companies and the listed numbers themselves come back, joined by UNION.
QString EmpresasDaLinha(const QVariant& empresa) {
    const QString lista = ListaIn(ListaEmpresaLinha, {empresa});
    return QStringLiteral(
               "(SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial IN %1 "
               "UNION SELECT ci2.numero FROM korva.clausula_in ci2 WHERE ci2.chave = %2)")
        .arg(lista)
        .arg(int(ListaEmpresaLinha));
}

} // namespace korva::linhas
