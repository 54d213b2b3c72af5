#include "Module.h"

#include "U_DataModule_Library.h"
#include "U_Erro.h"
#include "core/U_KORVA.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "labels/U_GeraEtiquetaProducao.h"

#include <db/Connections.h>
#include <db/Field.h>
#include <hostdb/HostDatabase.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <memory>
#include <utility>

namespace korva {

TF_Erro* F_Erro = nullptr;
TDataModule_Library* DataModule_Library = nullptr;
QPointer<TF_LinhaProducao> F_LinhaProducao;
QPointer<TF_ImpressaoEtiquetasLogin> F_ImpressaoEtiquetasLogin;

namespace {
// The module's "application object": owner of the screens opened without waiting.
QList<QPointer<QDialog>>& telasModulo() {
    static QList<QPointer<QDialog>> telas;
    return telas;
}
std::function<QDateTime()>& relogio() {
    static std::function<QDateTime()> r;
    return r;
}
} // namespace

QDateTime relogioLocal() {
    return relogio() ? relogio()() : QDateTime::currentDateTime();
}
void definirRelogioLocal(std::function<QDateTime()> r) {
    relogio() = std::move(r);
}

bool moduloInicializado() {
    return DataModule_Library != nullptr;
}

void inicializarModulo() {
    if (moduloInicializado())
        return;
    platform::hostdb::initialise();
    createSharedLookupDialogs();
    F_Erro = new TF_Erro;
    DataModule_Library = new TDataModule_Library;
    // The module's screens read and show numbers and dates the Brazilian way (dates dd/mm/yyyy), without
    // touching the process-wide default locale, which is the host's.
    platform::setFormatLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void sincronizarSessao(const QString& conexaoHost) {
    using platform::EventGuard;
    EventGuard::setHandler([](const QString& mensagem) {
        if (F_Erro)
            F_Erro->Translate(mensagem);
        else
            platform::UiSeam::critical(QStringLiteral("Erro"), mensagem);
    });
    platform::NamedConnection* db = DataModule_Library->Database1;
    db->closeDataSets();
    db->detach();
    db->attach(conexaoHost);
    const QStringList parametros = LeParametrosSessao();
    db->detach();
    db->setParams(parametros);
    db->attach(conexaoHost);
    bool ok = false;
    const int idioma = db->param(QStringLiteral("LANGUAGE")).toInt(&ok);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(ok ? idioma : 1);
}

void ExibeTela(QDialog* form, bool modal) {
    // Freed on every way out, the failed clock read included, unless the module keeps it open.
    std::unique_ptr<QDialog> dono(form);
    const QDateTime servidor = DataHoraServidor();
    const QDateTime local = relogioLocal();
    if (!modal) {
        adotarTela(dono.release());
        form->show();
        return;
    }
    // 0.125 day either way: exactly three hours still passes.
    constexpr qint64 tresHoras = 3 * 3600 * 1000;
    const qint64 diferenca = servidor.msecsTo(local);
    if (diferenca > tresHoras || diferenca < -tresHoras)
        platform::UiSeam::warning(
            QCoreApplication::translate("korva::Module", "Aviso"),
            QCoreApplication::translate("korva::Module",
                                        "Data/hora do servidor é muito diferente do computador local."));
    else
        platform::UiSeam::execModal(*form);
}

void adotarTela(QDialog* form) {
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    telasModulo().append(form);
}

void finalizarModulo() {
    // Label requests end first: they use the session's connection and show their messages here.
    TGeraEtiquetaTesteira::encerrarGeradores();
    platform::EventGuard::setHandler({});
    // The screens opened without waiting belong to the module and go with it.
    const QList<QPointer<QDialog>> telas = std::exchange(telasModulo(), {});
    for (const QPointer<QDialog>& tela : telas)
        delete tela.data();
    freeSharedLookupDialogs();
    TF_Erro* erro = F_Erro;
    F_Erro = nullptr;
    delete erro;
    TDataModule_Library* dm = DataModule_Library;
    DataModule_Library = nullptr;
    delete dm;
}

} // namespace korva
