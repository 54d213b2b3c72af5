#pragma once

#include "TestDatabase.h"

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QVariant>

namespace korva::test {

// A slaughter line that sends its data to the external service: the company's CNPJ, line 501 using the
// integration (online), purchase order 10 (the service's 5010) with its reception, truck weighing, pens,
// producer invoice, slaughter lot 60 of 15/03/2024 and two carcass weighings; and the service's rows
// (the BRIVANTAAPI address and its three resources) when told where it is.
class PlantaIntegracao {
public:
    static constexpr int kLinha = 501;
    static constexpr qint64 kOrdem = 10;
    static constexpr qint64 kLote = 60;
    static QDate dataAbate() { return QDate(2024, 3, 15); }

    explicit PlantaIntegracao(TestDatabase& db);

    // The service's row and resources.
    void api(const QString& url, const QString& usuario, const QString& senha);
    // Puts the line into contingency (a period opened with a reason) or, without a period, only sets
    // its flag; returns the period.
    QVariant contingencia(bool abrePeriodo = true);

    // The JSON bodies the fixture's data must give, whatever the engine.
    static QJsonObject jsonRecebimento();
    static QJsonObject jsonEscala();
    static QJsonObject jsonPesagens();

    // Log entries, as "situacao|identificador|chave|contingencia" in the order they were logged.
    QStringList log(const QString& condicao = {});
    int conta(const QString& tabela, const QString& condicao = {});
    QVariant valor(const QString& sql, const QVariantMap& params = {});

private:
    TestDatabase& m_db;
};

} // namespace korva::test
