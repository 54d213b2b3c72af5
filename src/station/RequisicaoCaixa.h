#pragma once

#include "PesosCaixa.h"

#include "labels/Etiqueta.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace korva {

// The label request of a new box, from what the station knows when the operator confirms a weighing.
// Everything is gathered first (DadosRequisicao) and the request is then built without the screen or the
// database, so each rule can be checked on its own.
struct DadosRequisicao {
    // Line, workstation and mode
    QString Origem;            // producing area: "T" carcass rail behaves differently for dates
    QString tipoProcessoLinha; // the line's process type, copied into the request
    QString Operacao;          // "PR"
    double idLinhaProducao = 0;
    QString nomeTerminal;
    QString portaImpressora;
    QVariant idLocalProducao; // null when the company does not work by production place
    bool reclassifica = false;
    // Product and order (the product's order details)
    double sequencialProduto = 0;
    QString codigoProduto;
    QString unidadeMedidaProduto;
    QVariant idTabelaPcp, idItemTabelaPcp, idOrdemVenda, sequencialPedido;
    QVariant idIdioma;
    bool ordemProgramada = false; // generica 0
    // Box number and company
    QString numeroCaixa;
    QString codigoSif;
    bool imprimeEmpresa = false;
    QString codigoFabrica;
    // Lot
    double numeroLote = 0;
    double idParametroLote = 0;
    QString operacaoLote; // "PR", "RP" (reprocessing), "RC" (reclassification)
    bool validaQtdePeca = false;
    int qtdPcMinima = 0, qtdPcMaxima = 0;
    bool validaPeso = false;
    double pesoMinimo = 0, pesoMaximo = 0;
    // Movement
    double tipo_movimento = 0;
    QVariant REPROCESSAMENTO, RECLASSIFICACAO; // the company's movement types (null when unset)
    QString v_especieMovimento, v_especieReprocessamento, v_especieReclassificacao;
    // Weights
    PesosCaixa::Entrada pesos;
    double vPesoPadraoReal = 0;
    int qtdEtiquetas = 1;
    // Dates: production day, print date and the order details' date settings
    QVariant data_producao;
    QDate p_data;
    QVariant dataValidadeDetalhe; // the details' data_validade
    QVariant diasValidadeDetalhe; // the details' dias_validade
    QVariant diasValidadeProduto; // the product's DIAS_VALIDADE
    QVariant dataAbateDetalhe;    // the details' data_abate
    QVariant diasCongelamento;    // the details' dias_congelamento
    QVariant sexoDetalhe;         // the details' sexo
    // Flags
    bool imprimeTesteira = true;
    bool utilizaRendimento = false;
    // Pre-label read for this box
    double vPreEtiquetasID = 0;
    QString preEtiquetaLeitura;
    double preEtiquetaQtdePecas = 0;
    // Layouts
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0;
    // Shelf
    bool atualizaPrateleira = false;
    QString tipoPrateleira;
    // Pallet, slaughter lots, stage, recipient, receiving origin
    QVariant idPallet;
    std::optional<QList<TLoteAbate>> lotesAbate;
    bool utilizaProcessoProducao = false;
    double idProcesso = 0;
    QString agruparProcesso;
    double qtdeVara = 0, idRecipienteIndustrial = 0, taraTotalVara = 0, pesoRecipiente = 0;
    QVariant idRecepcaoOrigem, idRastreioOrigem;
};

class RequisicaoCaixa {
public:
    // The request of a new box; the station adds its screen objects (lists, panel, progress) itself.
    static TEtiqueta montar(const DadosRequisicao& d);

    // Movement type and species of the box: production, or reprocessing / reclassification lots.
    struct Movimento {
        double tipo = 0;
        QString especie;
    };
    static Movimento movimento(const DadosRequisicao& d);

    // Expiry, slaughter and freezing dates and sex of the box.
    struct Datas {
        QDateTime dataValidade;
        QVariant dataAbate, dataCongelamento, sexo;
    };
    static Datas datas(const DadosRequisicao& d);
};

} // namespace korva
