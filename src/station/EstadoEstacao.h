#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace korva {

// The station state the weighing cycle and the station's operations share (held by the main form).
struct EstadoEstacao {
    QString Operacao = QStringLiteral("PR"); // "PR" production, "RP" reprocessing, "RC" reclassification
    QString Origem;                          // producing area: P, E, M, I, T
    bool producao = false;
    bool reclassifica = false;
    bool segunda_via = false;
    bool ultima_etiqueta = false;
    bool Estorno = false;
    bool pesagemAtiva = false;
    bool parametrizado = false;
    bool Nova_Pesagem = false;
    int replicar = 0;
    bool multiplas_etiquetas = false;
    double generica = 1;
    double vIdTabelaPcP = -1;
    double tipo_movimento = 0;
    QString v_especieMovimento, v_especieReprocessamento, v_especieReclassificacao;
    bool vHabilitado_UE = false;
    QString nomeTerminal;
    QString vEmpresaEtiqueta;
    QVariant utiliza_rendimento = 0;
    bool v_permite_data_abate_impres_etq = false;
    QString codigo_produto_new, codigo_produto_old, id_item_tabela_pcp_new, id_item_tabela_pcp_old,
        id_tabela_pcp_new;
    QVariant data_producao;
    QDate p_data;
    bool AbortaProcesso = true;
    int teclaPressionada = 0;

    // Reset at every show and line change.
    bool vUtilizaPrePesagem = false;
    int qtdePecaLoteOld = 0;
    double taraCarretilha = 0;
    QString codigoEAN13Lido, codigoEAN13LidoOld;
    double tara = 0;
    bool utilizaControlePC = false;
    bool DataProducaoDataAbate = false;
    bool verifica_tara = false;
    int contador_botao = 0;
    bool ler_peso = false;
    bool numero_caixa = false;
    double vPreEtiquetasID = 0;
    bool gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
    bool vAumomatizarLeituraPreEtiquetaSaidaProducao = false;
    bool vProdutoExigeLeituraEtiqueta = false;

    // Orders, lots and processes.
    QVariant data_etiqueta_informada_op; // label date of the order found (null when it has none)
    QString id_tabela_pcp_old;           // the order selected when the order selector was entered
    QString operacao_lote;               // operation of the production lot: "PR", "RP", "RC"
    int loteSobra = 0;                   // the lot is a surplus lot (SOBRA_PRODUCAO)

    // Product entry, tares, pieces and dates.

    // Box confirmation and label request.
    bool validou = false;       // the confirmation under way passed its checks
    bool vContinuar = true;     // the next weighing may go on
    double vPesoPadraoReal = 0; // weighed net of a variable standard weight
    QString clausula_in;        // box numbers printed in multiple-label mode, quoted, " , " between
    double peso_bruto_repl = 0, peso_liq_repl = 0, tara_repl = 0; // weights kept for multiple labels
    bool controla_prateleira = false;
    QString tipo_prateleira;                   // "P" product shelves, "A" general shelves
    double nPeso1 = 0, nPeso2 = 0, nPeso3 = 0; // confirmation history of the scale readers
    bool habilita_botao = false;
    // Weighing values the product entry and the tares fill (p_quantidade: pieces of the box).
    double p_quantidade = 0;
    double Peso_Gravar = 0;
    double p_tara = 0, p_pesoCarretilha = 0, p_pesoGancheira = 0;
    double peso_embalagem_externa = 0, tara_embalagem = 0, peso_embalagem_agregado = 0, taraAgregada = 0;
    double vTaraTotalVara = 0, vTaraTotalRecipiente = 0;
    QVariant idioma_padrao;
    double peso_minimo = 0, peso_maximo = 0;
    bool leituraEtiquetaPorcionado = false;

    // Scale model readers.

    // The lot chosen for the boxes (lot dialog).
    double parametro_lote = 0;
    int valida_qtde_peca = 0;
    bool validaPesoMinimoMaximo = false;
};

// The company's production parameters (Q_Parametros) the station reads.
struct ParametrosProducao {
    bool aberto = false;
    QVariant PRODUCAO, REPROCESSAMENTO, RECLASSIFICACAO;
    QString hora_inicio_dia, hora_transacao;
    int impressao_automatica_producao = 0, impressao_automatica_miudos = 0, impressao_automatica_tendal = 0;
    int utiliza_estocagem_producao = 0, utiliza_estocagem_miudos = 0;
    double tara_carretilha = 0, tara_gancheira = 0;
    int habilitado_ue = 0;
    int utiliza_controle_paradas = 0;
    int confirmar_produto_saida_prod = 0;
    int atualiza_tara_embalagem = 0, desmontar_pallet_ler_etq_exp = 0;
    QVariant id_motivo_estorno;
    int limite_tempo_estorno_etiqueta = 5;
    int quantidade_segunda_via = 0, utiliza_coleta_amostra_lote = 0;
    QVariant miudos, desossa, tipo_mov_industrializado;
    int imprime_lote_abate_testeira = 0;
};

// The company's box numbering (Q_ParametroNumeroEtiqueta).
struct ParametroNumeroEtiqueta {
    QString sif;
    int imprime_empresa = 0;
    QString formato_numero_caixa;
};

// The order details of the product being produced (the product entry fills them).
struct DetalheProduto {
    bool carregado = false;
    QVariant ID_TABELA_PCP;
    QVariant SEQUENCIAL_PRODUTO;
    QVariant ID_ITEM_TABELA_PCP;
    // Read by the box confirmation.
    QVariant CODIGO_PRODUTO, TIPO_UNIDADE_MEDIDA, ID_ORDEM_VENDA, SEQUENCIAL_PEDIDO, ID_IDIOMA;
    QVariant PESO_LIQUIDO, VARIACAO_PESO_PADRAO_MINIMO, VARIACAO_PESO_PADRAO_MAXIMO;
    QVariant QTD_MINIMA_PECAS, QTD_MAXIMA_PECAS;
    QVariant DATA_VALIDADE, DIAS_VALIDADE, DATA_ABATE, DIAS_CONGELAMENTO, SEXO;
    QVariant RETORNO_MP_ETIQUETA_POR_PECA, EXIGE_ETIQUETA_INTERNA, IMPRIME_ETIQUETA_PALLET;
};

// One slaughter lot of the next box (the slaughter-lot grid's rows).
struct LoteAbateCaixa {
    QVariant numero_lote;
    QVariant id_lote_abate;
    int quantidade_peca = 0;
    QVariant sequencia;
};

} // namespace korva
