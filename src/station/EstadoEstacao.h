#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace korva {

// A portioned-product label read in the product field ("F" + 31 characters).
struct EtiquetaPorcionado {
    qint64 codigoProduto = 0;
    double pesoBruto = 0, pesoLiquido = 0; // kg
    int quantidadePeca = 0;
    QDate dataProducao;
};

// One internal label read for the box.
struct EtiquetaInterna {
    QVariant ID;
    QString CODIGO_PRODUTO;
    QString CODIGO_BARRA;
};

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
    QString codigo_produto_new_pecas, codigo_produto_old_pecas;
    bool leituraEtiquetaPorcionado = false;
    EtiquetaPorcionado etiquetaPorcionado;
    QVariant idioma_padrao;
    double peso_minimo = 0, peso_maximo = 0;
    double limite_peso = 0; // the lightest box the scale readers accept (the details' limite_peso)
    QString codigoProtudoEtiquetaInterna;
    bool v_lerQRCODE = false, v_utilizaQRCODE = false;
    QList<EtiquetaInterna> etiquetaInterna;
    QString codigoProdutoPecasPadrao; // product of the last pieces default
    // Tares (kg): p_tara is the one subtracted from the scale's gross weight.
    double p_tara = 0, p_pesoCarretilha = 0, p_pesoGancheira = 0;
    double peso_embalagem_externa = 0, tara_embalagem = 0, peso_embalagem_agregado = 0, taraAgregada = 0;
    int vUtilizaEmbalagemPlastica = 0;
    double vtaraVara = 0, vTaraTotalRecipiente = 0, vTaraTotalVara = 0;
    int pecasTara = 0; // pieces bound to the tare query (kept while the pieces edit is disabled)
    double Peso_Gravar = 0;
    bool permite_alterar_data_impressa = false;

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
    double p_quantidade = 0; // pieces of the box

    // Scale model readers (besides Peso_Gravar, p_tara, taraAgregada, vUtilizaEmbalagemPlastica, limite_peso,
    // nPeso1..nPeso3 and habilita_botao above): the readers' own history.
    int ligou = 0;     // 1 right after the scale switch was turned on
    double nPeso = 0;  // hand-over file reading
    double npeso4 = 0; // fourth reading of the Lider agreement test
    int contador = 0;  // hand-over file reader
    int contador1 = 0; // Lider
    int contador2 = 0; // Toledo, LibraTek, Digitron
    bool Gravou = false;
    QString Linha;               // the current message line
    double pesoCargaAceita = 0; // gross weight of the load accepted last: the next waits until it left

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

// The order details of the product being produced (Q_DetalhesProduto; the product entry fills them).
// carregado: the details are open (for a product, an order and an item); campos: their row, by column
// name in upper case, empty when the product has no row for the producing area.
struct DetalheProduto {
    bool carregado = false;
    QVariant ID_TABELA_PCP;
    QVariant SEQUENCIAL_PRODUTO;
    QVariant ID_ITEM_TABELA_PCP;
    // The columns the box confirmation reads, copied from the row.
    QVariant CODIGO_PRODUTO, TIPO_UNIDADE_MEDIDA, ID_ORDEM_VENDA, SEQUENCIAL_PEDIDO, ID_IDIOMA;
    QVariant PESO_LIQUIDO, VARIACAO_PESO_PADRAO_MINIMO, VARIACAO_PESO_PADRAO_MAXIMO;
    QVariant QTD_MINIMA_PECAS, QTD_MAXIMA_PECAS;
    QVariant DATA_VALIDADE, DIAS_VALIDADE, DATA_ABATE, DIAS_CONGELAMENTO, SEXO;
    QVariant RETORNO_MP_ETIQUETA_POR_PECA, EXIGE_ETIQUETA_INTERNA, IMPRIME_ETIQUETA_PALLET;
    QVariantMap campos;

    bool temLinha() const { return carregado && !campos.isEmpty(); }
    QVariant valor(const QString& coluna) const { return campos.value(coluna.toUpper()); }
    QString texto(const QString& coluna) const { return valor(coluna).toString(); }
    double numero(const QString& coluna) const { return valor(coluna).toDouble(); }
    int inteiro(const QString& coluna) const { return qRound(valor(coluna).toDouble()); }
    QDate data(const QString& coluna) const { return valor(coluna).toDate(); }
};

// One slaughter lot of the next box (the slaughter-lot grid's rows).
struct LoteAbateCaixa {
    QVariant numero_lote;
    QVariant id_lote_abate;
    int quantidade_peca = 0;
    QVariant sequencia;
};

} // namespace korva
