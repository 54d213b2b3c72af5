#pragma once

#include <QString>

// The statements of the production stop control. Every value is a bound parameter.
namespace korva::ControleParadaSQL {

// The open stop of a workstation (Q_ControleParadaProducao), with its line's description and the
// workstation's alias among its scale settings for the line's company.
QString Q_ControleParadaProducao();
// The statements that store the stop's changes: a new stop (its first seven columns) and the operator,
// end and reason of a stop, by its key as it was read.
QString InsereParada();
QString AlteraParada();
// Categories by description; the reasons of one category by description.
QString Q_CategoriaParada();
QString Q_CategoriaParadaMotivo();
// The order a stop belongs to (Q_PesquisaOPAtivaSaidaProducao): an open order of the line with boxes of
// this workstation, either the given order or any with boxes of the production day.
QString Q_PesquisaOPAtivaOrdem();
QString Q_PesquisaOPAtivaDia();
// The stop control's company parameters: idle minutes and the production day's start hour.
QString ParametrosParada();
// The company of a line.
QString EmpresaLinha();
// The workstation's alias among its scale settings for a company.
QString AliasEstacao();

} // namespace korva::ControleParadaSQL
