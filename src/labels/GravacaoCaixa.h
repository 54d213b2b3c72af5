#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

struct TEtiqueta;

// The rows of one new box, written on the generator's connection inside the box's transaction (the caller
// opens and ends it). Keys come from sequences drawn beforehand, outside the transaction, so a number is
// never handed out twice and a rolled-back box leaves only a gap.
struct ChavesCaixa {
    qint64 idLoteEntrada = 0;
    qint64 idProducaoAutomatica = 0;       // 0 without a pre-label
    QList<qint64> idsLoteEntradaLoteAbate; // one per slaughter lot of the request
};

// Draws the keys a box of this request needs.
ChavesCaixa reservarChavesCaixa(const QSqlDatabase& db, const TEtiqueta& etiqueta);

// The box row (inserirLoteEntrada): the box, its internal labels and, from a pre-label, its automatic
// production row.
void inserirLoteEntrada(const QSqlDatabase& db, const TEtiqueta& etiqueta, const ChavesCaixa& chaves,
                        const QList<QVariant>& etiquetasInternas);

// Adds the pieces of each slaughter lot of the request to the box (vincularLotesAbate).
void vincularLotesAbate(const QSqlDatabase& db, const TEtiqueta& etiqueta, const ChavesCaixa& chaves);

// Places the box `idLoteEntrada` on a free shelf position of its kind ("P" the product's shelves, "A"
// general shelves; alocarPrateleira). A position is taken only while it is free: one another workstation
// took meanwhile makes the choice again. Returns false when no position is free (or no box is given);
// throws when the placement fails.
bool alocarPrateleira(const QSqlDatabase& db, const TEtiqueta& etiqueta, const QVariant& idLoteEntrada);

// Records a box that was never written (its insert failed) as undone with `motivo`, as the box row's
// delete trigger records an undone box.
void registrarCaixaNaoGravada(const QSqlDatabase& db, const TEtiqueta& etiqueta, const ChavesCaixa& chaves,
                              const QString& motivo);

// Undoes the box inside its transaction: the session tells the box row's delete trigger that a label
// could not be completed and why, and the row goes (its slaughter lots with it).
void desfazerCaixa(const QSqlDatabase& db, qint64 idLoteEntrada, const QString& motivo);

// Second copies: the box's mark, and the record of the copy.
void marcarSegundaVia(const QSqlDatabase& db, const QString& numeroCaixa, int segundaVia);
void registrarSegundaVia(const QSqlDatabase& db, const TEtiqueta& etiqueta);

// A box found by the number typed or scanned. Box numbers are kept as printed ("000000001101"); boxes
// stored while numbers were whole numbers kept only their digits ("1101"), so an all-digit number also
// finds those. The condition on `coluna` takes the parameters of parametrosNumeroCaixa.
QString condicaoNumeroCaixa(const QString& coluna);
QVariantMap parametrosNumeroCaixa(const QString& numeroCaixa);
// The newest box row with that number (null when none).
QVariant caixaDoNumero(const QSqlDatabase& db, const QString& numeroCaixa);
