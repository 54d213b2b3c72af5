// integracao-enviar: one integration operation of a purchase order, slaughter date or slaughter lot, sent to
// the external service (or logged offline when the line is in contingency) through the module's client.

#include "HostSettings.h"

#include "integration/ErroIntegracao.h"
#include "integration/U_BrivantaAPI.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <hostdb/HostDatabase.h>
#include <hostdb/Routines.h>
#include <hostdb/Users.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace korva;

namespace {

int falha(const QString& texto) {
    QTextStream(stderr) << "integracao-enviar: " << texto << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(
        QStringLiteral("Sends an integration operation as the plant's programs do.\n"
                       "  recebimento ORDEM            the reception of a cattle purchase order\n"
                       "  escala DD/MM/AAAA            the slaughter schedule of a day\n"
                       "  pesagens DD/MM/AAAA LOTE     the carcass weighings of a slaughter lot\n"
                       "The user's password comes from KORVA_PASSWORD."));
    opcoes.addHelpOption();
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("INI file of the installation."),
                                    QStringLiteral("file"));
    const QCommandLineOption usuario(QStringLiteral("user"), QStringLiteral("Database user."),
                                     QStringLiteral("name"));
    const QCommandLineOption retirar(QStringLiteral("retirar"), QStringLiteral("Withdraw instead of send."));
    opcoes.addOptions({config, usuario, retirar});
    opcoes.addPositionalArgument(QStringLiteral("operacao"),
                                 QStringLiteral("recebimento | escala | pesagens"));
    opcoes.process(app);

    host::HostSettings settings = host::HostSettings::fromFile(opcoes.value(config));
    if (opcoes.isSet(usuario))
        settings.database.user = opcoes.value(usuario);
    settings.database.password = qEnvironmentVariable("KORVA_PASSWORD");
    if (opcoes.isSet(config))
        qputenv("KORVA_CONFIG", QFileInfo(opcoes.value(config)).absoluteFilePath().toLocal8Bit());
    const QStringList args = opcoes.positionalArguments();
    const QString operacao = args.value(0);
    const tOperacao tipo = opcoes.isSet(retirar) ? tOperacao::tDelete : tOperacao::tInsere;

    try {
        platform::hostdb::initialise();
        if (settings.database.engine == platform::Engine::SQLite &&
            !platform::hostdb::Users::checkPassword(settings.database, settings.database.user,
                                                    settings.database.password))
            return falha(QStringLiteral("user or password refused"));
        const QSqlDatabase db =
            platform::Connections::open(QStringLiteral("integracao_enviar"), settings.database);
        platform::hostdb::setEmpresa(db, settings.company);
        tBrivantaApi api(db);
        TResultado r;
        const QDate dia = QDate::fromString(args.value(1), QStringLiteral("dd/MM/yyyy"));
        if (operacao == QLatin1String("recebimento") && args.size() == 2)
            api.integrarRecebimentoGado(tipo, r, args.at(1).toLongLong());
        else if (operacao == QLatin1String("escala") && args.size() == 2 && dia.isValid())
            api.integrarEscalaAbate(tipo, r, dia);
        else if (operacao == QLatin1String("pesagens") && args.size() == 3 && dia.isValid())
            api.integrarPesagensAbate(tipo, r, dia, args.at(2).toLongLong());
        else
            opcoes.showHelp(2);
        if (r.situacaoIntegracao.isEmpty())
            QTextStream(stdout) << "Nada enviado: a linha não usa a integração." << Qt::endl;
        else
            QTextStream(stdout) << r.situacaoIntegracao
                                << (r.mensagemRetorno.isEmpty() ? QString()
                                                                : QStringLiteral(": ") + r.mensagemRetorno)
                                << Qt::endl;
    } catch (const ErroIntegracao& e) {
        return falha(e.mensagem());
    } catch (const platform::DbError& e) {
        return falha(e.message());
    }
    return 0;
}
