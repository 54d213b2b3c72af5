#pragma once

#include <QString>

// The statements of the GRF graphic packages. Every value is a bound parameter; lists of ids come through
// the session's scratch list korva.clausula_in (88: the current order, 99: the layouts of the order, 1: the
// chosen packages).
namespace korva::GRFSQL {

// The items of the orders of list 88 with every layout their labels use (Q_GRF): the item's layout (else
// its material's), secondary, reprocessing and pallet layouts, the company's homogeneous pallet layout.
QString Q_GRF();
// The layouts of an order's items that need a graphic package (Q_CarregaGRF).
QString Q_CarregaGRF();
// Every package, unticked, by id (Q_Grf).
QString Q_Grf();
// The packages the layouts of list 99 need, by id (Q_ExpGRF).
QString Q_ExpGRF();
// The layouts of list 99 (Q_Layout).
QString Q_Layout();
// The files of the packages of list 1, ticked, by package (Q_GrfItem).
QString Q_GrfItem();
// The text of one file.
QString ArquivoGRF();
// One file sent, logged.
QString InsereImpressaoGRF();

} // namespace korva::GRFSQL
