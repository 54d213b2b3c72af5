#include "Demo.h"

#include "Installer.h"
#include "Users.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/SqlDialect.h>
#include <db/Transaction.h>
#include <db/sqlite/SqliteSetup.h>

#include <QDir>
#include <QSettings>
#include <QSysInfo>

namespace korva::platform::hostdb {

namespace {

const QString kDemoFolder = QStringLiteral(":/hostdb/demo/");

// Keys the demo scripts write by hand, and the sequence that hands out the next key of each table: the
// sequence is moved past the demo's keys, so the screens' new rows never collide with them.
struct KeySequence {
    const char* sequence;
    const char* table;
    const char* key;
};

const KeySequence kKeySequences[] = {
    {"korva_ven.sq_layout_exp", "korva_ven.layout_exp", "id_layout_exp"},
    {"korva_ven.sq_layout_exp_registro", "korva_ven.layout_exp_registro", "id_layout_exp_registro"},
    {"korva_ven.sq_layout_exp_campo", "korva_ven.layout_exp_campo", "id_layout_exp_campo"},
    {"korva_ven.sq_embalagem", "korva_ven.embalagem", "id_embalagem"},
    {"korva_ven.sq_produto", "korva_ven.produto", "sequencial_produto"},
    {"korva_ven.sq_produto_ean", "korva_ven.produto_ean", "id_produto_ean"},
    {"korva_rh.sq_funcionario", "korva_rh.funcionario", "codigo_funcionario"},
    {"korva_pec.sq_ordem_compra_gado", "korva_pec.ordem_compra_gado", "id_ordem_compra_gado"},
    {"korva_pec.sq_lote_abate", "korva_pec.lote_abate", "id_lote_abate"},
    {"korva_pec.sq_carcaca_pesagem", "korva_pec.carcaca_pesagem", "id_carcaca_pesagem"},
    {"korva_pec.sq_pesagem_gado", "korva_pec.pesagem_gado", "id_pesagem_gado"},
    {"korva_pec.sq_recebimento_gado", "korva_pec.recebimento_gado", "id_recebimento_gado"},
    {"korva_pec.sq_item_recebimento_gado", "korva_pec.item_recebimento_gado", "id_item_recebimento_gado"},
    {"korva_pec.sq_registro_abate", "korva_pec.registro_abate", "id_registro_abate"},
    {"korva_pcp.sq_parametros", "korva_pcp.parametros", "id_parametros"},
    {"korva_pcp.sq_linha_producao", "korva_pcp.linha_producao", "id_linha_producao"},
    {"korva_pcp.sq_processo", "korva_pcp.processo", "id_processo"},
    {"korva_pcp.sq_linha_producao_processo", "korva_pcp.linha_producao_processo",
     "id_linha_producao_processo"},
    {"korva_pcp.sq_usuario_linha_producao", "korva_pcp.usuario_linha_producao", "id_usuario_linha_producao"},
    {"korva_pcp.sq_parametro_lote", "korva_pcp.parametro_lote", "id_parametro_lote"},
    {"korva_pcp.sq_tabela_pcp", "korva_pcp.tabela_pcp", "id_tabela_pcp"},
    {"korva_pcp.sq_item_tabela_pcp", "korva_pcp.item_tabela_pcp", "id_item_tabela_pcp"},
    {"korva_pcp.sq_historico_horas_tabela_pcp", "korva_pcp.historico_horas_tabela_pcp",
     "id_historico_horas_tabela_pcp"},
    {"korva_pcp.sq_ordem_producao", "korva_pcp.ordem_producao", "id_ordem_producao"},
    {"korva_pcp.sq_ordem_producao_lote", "korva_pcp.ordem_producao_lote", "id_ordem_producao_lote"},
    {"korva_pcp.sq_categoria_parada", "korva_pcp.categoria_parada", "id_categoria_parada"},
    {"korva_pcp.sq_categoria_parada_motivo", "korva_pcp.categoria_parada_motivo",
     "id_categoria_parada_motivo"},
    {"korva_pcp.sq_pacote_grf", "korva_pcp.pacote_grf", "id_pacote_grf"},
    {"korva_pcp.sq_arquivos_grf", "korva_pcp.arquivos_grf", "id_arquivos_grf"},
    {"korva_pcp.sq_prateleira", "korva_pcp.prateleira", "id_prateleira"},
    {"korva_pcp.sq_item_prateleira", "korva_pcp.item_prateleira", "id_item_prateleira"},
    {"korva_pcp.sq_motivo_segunda_via", "korva_pcp.motivo_segunda_via", "id_motivo_segunda_via"},
    {"korva_pcp.sq_motivo_estorno_producao", "korva_pcp.motivo_estorno_producao", "id_motivo_estorno"},
    {"korva_pcp.sq_parametro_codigo_barras", "korva_pcp.parametro_codigo_barras",
     "id_parametro_codigo_barras"},
    {"korva_pcp.sq_item_parametro_codigo_barras", "korva_pcp.item_parametro_codigo_barras",
     "id_item_parametro_codigo_barras"},
    {"korva_pcp.sq_balanca", "korva_pcp.balanca", "id_balanca"},
    {"korva_pcp.sq_parametro_balanca", "korva_pcp.parametro_balanca", "id_parametro_balanca"},
    {"korva_pcp.sq_parametro_balanca_item", "korva_pcp.parametro_balanca_item", "id_parametro_balanca_item"},
    {"korva_pcp.sq_linha_producao_proc_term", "korva_pcp.linha_producao_proc_terminal",
     "id_linha_producao_proc_term"},
    {"korva_pcp.sq_linha_proc_terminal_produto", "korva_pcp.linha_proc_terminal_produto",
     "id_linha_proc_terminal_produto"},
};

// Every named value a demo statement may bind.
QVariantMap demoValues(const QSqlDatabase& db, const DemoSettings& settings) {
    QVariantMap values = demoDates(toDateTime(Query::scalar(db, QStringLiteral("SELECT sysdate()"))));
    values.insert(QStringLiteral("estacao"), demoWorkstationName());
    values.insert(QStringLiteral("porta_balanca_serial"), settings.serialScale);
    values.insert(QStringLiteral("ip_balanca"), settings.networkScaleHost);
    values.insert(QStringLiteral("ip_porta_balanca"), settings.networkScalePort);
    values.insert(QStringLiteral("ip_balanca_miudos"), settings.offalScale.host);
    values.insert(QStringLiteral("ip_porta_balanca_miudos"), settings.offalScale.port);
    values.insert(QStringLiteral("ip_balanca_porcionados"), settings.portionedScale.host);
    values.insert(QStringLiteral("ip_porta_balanca_porcionados"), settings.portionedScale.port);
    values.insert(QStringLiteral("porta_impressora"), settings.printerPort);
    values.insert(QStringLiteral("integracao_url"), settings.integrationUrl);
    values.insert(QStringLiteral("integracao_usuario"), settings.integrationUser);
    values.insert(QStringLiteral("integracao_senha"), settings.integrationPassword);
    return values;
}

// Runs one demo script, each statement with the values of the names it uses.
void runDemoScript(const QSqlDatabase& db, const QString& file, const QVariantMap& values) {
    const QStringList statements = splitScript(resourceText(kDemoFolder + file));
    for (const QString& statement : statements) {
        QVariantMap params;
        for (const QString& name : Query::placeholders(statement)) {
            if (!values.contains(name))
                throw DbError(QStringLiteral("Demonstração (%1): valor :%2 desconhecido").arg(file, name));
            params.insert(name, values.value(name));
        }
        try {
            Query::execute(db, statement, params);
        } catch (const DbError& e) {
            throw DbError(QStringLiteral("Demonstração (%1): %2\n%3")
                              .arg(file, e.message(), statement.trimmed().left(300)),
                          e.nativeCode());
        }
    }
}

// Moves a sequence so that its next value lies above highest, without drawing the values one by one.
void advanceSequence(const QSqlDatabase& db, const QString& sequence, qint64 highest) {
    if (Connections::engine(db) == Engine::SQLite) {
        const QString folder = sqlite::folderOf(db);
        const qint64 first = sqlite::reserveSequenceValues(folder, sequence, 1);
        if (first < highest)
            sqlite::reserveSequenceValues(folder, sequence, highest - first);
        return;
    }
    const qint64 first =
        Query::scalar(db, QStringLiteral("SELECT nextval(:s)"), {{QStringLiteral("s"), sequence}})
            .toLongLong();
    if (first < highest)
        Query::scalar(db, QStringLiteral("SELECT setval(:s, :v)"),
                      {{QStringLiteral("s"), sequence}, {QStringLiteral("v"), highest}});
}

void advanceSequences(const QSqlDatabase& db) {
    for (const KeySequence& k : kKeySequences) {
        const qint64 highest = Query::scalar(db, QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                                     .arg(QLatin1String(k.key), QLatin1String(k.table)))
                                   .toLongLong();
        advanceSequence(db, QLatin1String(k.sequence), highest);
    }
}

} // namespace

namespace {

DemoNetworkScale networkScale(QSettings& settings, const QString& key, const QString& fallback) {
    const QString text = settings.value(QStringLiteral("demo/") + key, fallback).toString();
    return {text.section(QLatin1Char(':'), 0, 0).trimmed(), text.section(QLatin1Char(':'), 1, 1).toInt()};
}

} // namespace

DemoSettings demoSettingsFrom(QSettings& settings) {
    DemoSettings demo;
    const QStringList entries = settings.value(QStringLiteral("demo/users")).toStringList();
    for (const QString& entry : entries) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        if (colon > 0)
            demo.users.append({entry.left(colon).trimmed(), entry.mid(colon + 1)});
    }
    demo.serialScale = settings.value(QStringLiteral("demo/serial_scale"), QStringLiteral("/dev/ttyUSB0"))
                           .toString()
                           .trimmed();
    const DemoNetworkScale rail =
        networkScale(settings, QStringLiteral("network_scale"), QStringLiteral("127.0.0.1:9301"));
    demo.networkScaleHost = rail.host;
    demo.networkScalePort = rail.port;
    demo.offalScale = networkScale(settings, QStringLiteral("offal_scale"), QStringLiteral("127.0.0.1:9302"));
    demo.portionedScale =
        networkScale(settings, QStringLiteral("portioned_scale"), QStringLiteral("127.0.0.1:9303"));
    demo.printerPort =
        settings.value(QStringLiteral("demo/printer_port"), QStringLiteral("LPT1")).toString().trimmed();
    demo.integrationUrl =
        settings.value(QStringLiteral("demo/integration_service"), QStringLiteral("http://127.0.0.1:9310"))
            .toString()
            .trimmed();
    demo.integrationUser = settings.value(QStringLiteral("demo/integration_user")).toString().trimmed();
    demo.integrationPassword = settings.value(QStringLiteral("demo/integration_password")).toString();
    return demo;
}

QMap<QString, QString> demoScaleWeights(QSettings& settings) {
    QMap<QString, QString> weights;
    for (const char* scale : {"serial_scale", "network_scale", "offal_scale", "portioned_scale"}) {
        const QString key = QStringLiteral("demo/%1_weights").arg(QLatin1String(scale));
        if (settings.contains(key))
            weights.insert(QLatin1String(scale), settings.value(key).toString());
    }
    return weights;
}

QString demoWorkstationName() {
    const QString cliente = qEnvironmentVariable("ClientName").trimmed();
    const bool rejeitado = cliente.isEmpty() || cliente == QLatin1String("Console") ||
                           cliente == QLatin1String("MS Sans Serif") || cliente.size() < 4 ||
                           cliente.contains(QLatin1Char('?')) || cliente.contains(QChar(0x00FF));
    if (!rejeitado)
        return cliente.toUpper();
    return QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0).left(15).toUpper();
}

QVariantMap demoDates(const QDateTime& now) {
    const QDate today = now.date();
    const QDateTime midnight = today.startOfDay();
    // The shift's production was started an hour ago by the production control (not before midnight).
    QDateTime started = now.addSecs(-3600);
    started.setTime(QTime(started.time().hour(), started.time().minute()));
    if (started < midnight)
        started = midnight;
    return {{QStringLiteral("agora"), QDateTime(today, QTime(now.time().hour(), now.time().minute()))},
            {QStringLiteral("inicio_producao"), started},
            {QStringLiteral("hoje"), midnight},
            {QStringLiteral("ontem"), today.addDays(-1).startOfDay()},
            {QStringLiteral("anteontem"), today.addDays(-2).startOfDay()},
            {QStringLiteral("amanha"), today.addDays(1).startOfDay()}};
}

void installDemoData(const QSqlDatabase& db, const DemoSettings& settings) {
    const QStringList files = QDir(kDemoFolder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    {
        Transaction tx(db);
        const QVariantMap values = demoValues(db, settings);
        for (const QString& file : files)
            runDemoScript(db, file, values);
        tx.commit();
    }
    advanceSequences(db);
}

void installDemo(const QSqlDatabase& db, const DemoSettings& settings) {
    if (settings.users.isEmpty())
        throw DbError(QStringLiteral(
            "As configurações da demonstração não trazem usuários ([demo] users=NOME:senha,...)."));
    installDemoData(db, settings);
    for (const DemoUser& user : settings.users) {
        Users::createUser(db, user.name, user.password);
        Query::execute(
            db,
            QStringLiteral("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) "
                           "SELECT :usuario, codigo_empresa FROM korva_fis.empresa e WHERE NOT EXISTS "
                           "(SELECT 1 FROM korva.usuario_empresa u WHERE u.usuario = :usuario AND "
                           "u.codigo_empresa = e.codigo_empresa)"),
            {{QStringLiteral("usuario"), user.name.toUpper()}});
    }
}

} // namespace korva::platform::hostdb
