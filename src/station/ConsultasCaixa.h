#pragma once

#include <QString>
#include <QVariant>

namespace korva {

// What the box confirmation reads from (and the one thing it writes to) the database, each on the
// station's connection, statement by statement.
namespace ConsultasCaixa {

// NVL(dias_limite_producao, 0) of the company's production parameters.
int diasLimiteProducao(int codigoEmpresa);

// Situation of an order item ('A', 'P', 'C'); empty when the item does not exist.
QString situacaoItem(const QVariant& idItemTabelaPcp);

// Produced quantity of an order item: the weight of its production boxes, or their number for items
// counted in units ('U'); and its quantity to produce (null 0).
double quantidadeProduzida(const QVariant& idItemTabelaPcp, bool emUnidades);
double quantidadeProduzir(const QVariant& idItemTabelaPcp);
// Closes the item ('C').
void concluiItem(const QVariant& idItemTabelaPcp, const QVariant& sequencialProduto);
// Asks the host to close the order (it decides whether it closes) and commits.
void encerraOrdemProducao(double idTabelaPcp);

// Label layouts of a box: the order item's (null when the product is no item of the order, 0 when the
// item names none), the product material's with its active flag, and the item's active secondary one
// (0 when none).
QVariant layoutOrdem(const QString& codigoProduto, const QVariant& idTabelaPcp);
struct LayoutMaterial {
    double id = 0;
    bool ativo = true;
};
LayoutMaterial layoutMaterial(const QString& codigoProduto);
double layoutSecundario(const QString& codigoProduto, const QVariant& idTabelaPcp);

// The production lot shown on the station (Q_ParametroLote): id, operation and its validation flags.
struct ParametroLote {
    bool existe = false;
    double id = 0;
    QString operacao;
    bool validaPeso = false;
    bool validaQtdePeca = false;
    bool retornoMateriaPrima = false;
};
ParametroLote parametroLote(int codigoEmpresa, double numeroLote);

// The line process row of a line and process.
struct ProcessoLinha {
    bool existe = false;
    double idProcesso = 0;
    QString agrupar;
    int imprimirEtiqueta = 0;
    int processosNoGrupo = 0; // POSSUI_PROCESSO_IRMAO
};
ProcessoLinha processoLinha(double idLinhaProducao, double idProcesso);

// Whether the product prints production labels (IMPRIMIR_ETIQUETA_PRODUCAO 1).
bool produtoImprimeEtiqueta(double sequencialProduto);

// Receiving record and traced item of the order's production order that has a receiving record.
struct OrigemRecepcao {
    QVariant idRecepcao;
    QVariant idRastreio;
};
OrigemRecepcao origemRecepcao(const QVariant& idTabelaPcp);

// Shelves of a product: whether it has any, and whether one of their positions is free.
struct PrateleirasProduto {
    bool possui = false;
    bool posicaoLivre = false;
};
PrateleirasProduto prateleirasProduto(double sequencialProduto);

} // namespace ConsultasCaixa

} // namespace korva
