#pragma once

#include "U_EtiquetaZPL.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <optional>

struct TEtiqueta;

namespace korva::platform {
class Query;
}

// Field layouts and template layouts bind slightly different sets of the named label parameters.
enum class UsoParametros { CamposLayout, ModeloZPL };

// The values of label parameters that come from the database rather than from the label request. Each is
// asked only when the layout's select names its parameter.
class FonteValoresEtiqueta {
public:
    virtual ~FonteValoresEtiqueta() = default;
    // ID_PARAMETRO_BALANCA of the workstation's peripheral settings; null when none.
    virtual QVariant maquina() = 0;
    // CODIGO_EMPRESA of a production line; null when there is no such line.
    virtual QVariant codigoEmpresaLinha(double idLinhaProducao) = 0;
    // The company of the database session.
    virtual QVariant empresaConectada() = 0;
};

// The same values read on a connection (the label generator's own).
class ValoresEtiquetaBanco : public FonteValoresEtiqueta {
public:
    ValoresEtiquetaBanco(const QSqlDatabase& db, const QString& estacao) : m_db(db), m_estacao(estacao) {}
    QVariant maquina() override;
    QVariant codigoEmpresaLinha(double idLinhaProducao) override;
    QVariant empresaConectada() override;

private:
    QSqlDatabase m_db;
    QString m_estacao;
};

// The label parameters a select names (`nomesNoSQL`, any case), in the order of the table of named label
// parameters, with their types and their values for this label.
TParametrosEtiquetaList montarParametrosEtiqueta(const TEtiqueta& etiqueta, const QStringList& nomesNoSQL,
                                                 UsoParametros uso, FonteValoresEtiqueta& fonte);

// The names of a select's parameters as written in it (first spelling of each), in order of appearance.
QStringList parametrosDoSQL(const QString& sql);

// The value as the parameter's type takes it; throws ErroEtiqueta "Atenção Problemas no parâmetro ..."
// when it cannot.
QVariant valorConvertido(const TParametrosEtiqueta& parametro);

// Binds every parameter of the list to the query, converted to its type.
void vincularParametros(korva::platform::Query& query, const TParametrosEtiquetaList& parametros);
