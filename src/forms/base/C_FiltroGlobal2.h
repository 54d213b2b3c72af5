#pragma once

#include "C_Filter5.h"

#include <QPointer>
#include <QVariantMap>

namespace korva::platform {
class CachedDataSet;
class DataSource;
class DBGrid;
class DBNavigator;
} // namespace korva::platform

namespace korva {

// The filter dialog of a list: the operator stacks criteria (connector, column, operator, values), and on
// OK they become the WHERE part of the list's query, every value bound as a parameter of the column's
// kind. The statement is tried first; a criterion the database refuses, or a value that is not a date or
// a number where one is needed, is reported and the dialog stays open with the criteria as typed.
class TF_FiltroGlobal2 : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);

    platform::CachedDataSet* Q_Criterio = nullptr; // CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2
    platform::DataSource* DS_Criterio = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    platform::DBNavigator* DBNavigator1 = nullptr;

    QVariantMap ParametersValues; // the list's parameter values when the dialog opened
    QString CampoDefault;         // the list query's first column
    bool OK = false;              // the filter was applied

    static const QStringList& Operadores();

    // Runs the dialog on the list's query; on OK the query has been rewritten and reopened. Returns OK.
    bool Filtro(platform::CachedDataSet* query);

    // The criteria to start from, and the criteria to keep (same columns, copied in column order).
    void CarregaCriterios(platform::CachedDataSet& de);
    void DescarregaCriterios(platform::CachedDataSet& para) const;

    void SpeedButton2Click() override;

    // The criteria as the five columns every criteria table has (in memory).
    static void DefineCampos(platform::CachedDataSet& criterios, bool maiusculas);

private:
    void CriaControles();
    void Dispoe();
    void LigaDados();
    bool AplicaFiltro();
    void AplicaRegras(bool limpa);

    QPointer<platform::CachedDataSet> m_query;
    bool m_copiando = false;
};

} // namespace korva
