-- Production orders and lots: the company's production parameters, production orders (tabela_pcp) with
-- their items and working hours, the production orders of the slaughter side with their slaughter lots,
-- production lots and who may use them, production places, box numbering and barcode layouts, reversal
-- permissions, pre-label production records, origins and contracts.

-- The production parameters of one company (one row per company).
CREATE TABLE korva_pcp.parametros (
    id_parametros INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER NOT NULL UNIQUE,
    -- stock movement types (korva_mat.tipo_movimentacao) of production, reprocessing and reclassification
    producao INTEGER,
    reprocessamento INTEGER,
    reclassificacao INTEGER,
    -- movement types of processed goods, offal and deboning
    tipo_mov_industrializado INTEGER,
    miudos INTEGER,
    desossa INTEGER,
    -- the production day starts at this hour (only the time counts): before it, the day is yesterday
    hora_inicio_dia TIMESTAMP,
    -- orders must be started by the production control (working hours) before boxes are labelled
    utiliza_controle_producao INTEGER DEFAULT 0,
    producao_por_local INTEGER DEFAULT 0,
    -- default of automatic weighing on deboning and sausage lines, offal and processed-goods lines, rail lines
    impressao_automatica_producao INTEGER DEFAULT 0,
    impressao_automatica_miudos INTEGER DEFAULT 0,
    impressao_automatica_tendal INTEGER DEFAULT 0,
    -- boxes of deboning/sausage lines and of offal lines are placed on shelves
    utiliza_estocagem_producao INTEGER DEFAULT 0,
    utiliza_estocagem_miudos INTEGER DEFAULT 0,
    -- default trolley and hook tares (kg)
    tara_carretilha DOUBLE,
    tara_gancheira DOUBLE,
    utiliza_controle_paradas INTEGER DEFAULT 0,
    -- idle minutes before the station declares a stop by itself (0 or null: 30 seconds)
    tempo_ocioso_ctrl_paradas INTEGER,
    -- 1 clears the product code after every confirmed box
    confirmar_produto_saida_prod INTEGER DEFAULT 0,
    atualiza_tara_embalagem INTEGER DEFAULT 0,
    -- new pallets are taken apart automatically when their shipping label is read
    desmontar_pallet_ler_etq_exp INTEGER DEFAULT 0,
    -- reversal reason (korva_pcp.motivo_estorno_producao) recorded by the last-label reversal
    id_motivo_estorno INTEGER,
    -- seconds after printing in which the last label may still be reversed (null: 5)
    limite_tempo_estorno_etiqueta INTEGER,
    -- second copies allowed per label
    quantidade_segunda_via INTEGER,
    -- largest number of labels of one weighing (0 or null: no limit)
    quantidade_max_etiq_multipla INTEGER,
    -- pre-labels chosen for sampling must have their sample taken before they are boxed
    utiliza_coleta_amostra_lote INTEGER DEFAULT 0,
    imprime_lote_abate_testeira INTEGER DEFAULT 0,
    -- label layout (korva_ven.layout_exp) of pallets whose order item names none
    layout_pallet_homogeneo INTEGER,
    -- print dates may lie this many days before or after today (0 or null: not configured, no box)
    dias_limite_producao INTEGER
);

CREATE SEQUENCE korva_pcp.sq_parametros;

-- A production place of the plant; users are assigned to places per company.
CREATE TABLE korva_pcp.local_producao (
    id_local_producao INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER,
    descricao TEXT NOT NULL
);

CREATE SEQUENCE korva_pcp.sq_local_producao;

-- A user's production place under a company's parameters (the lowest place id wins at the station).
CREATE TABLE korva_pcp.local_producao_usuario (
    id_parametros INTEGER NOT NULL REFERENCES korva_pcp.parametros (id_parametros) ON DELETE CASCADE,
    id_local_producao INTEGER NOT NULL REFERENCES korva_pcp.local_producao (id_local_producao) ON DELETE CASCADE,
    usuario TEXT NOT NULL,
    PRIMARY KEY (id_parametros, usuario, id_local_producao)
);

-- A user's right to reverse labels of a company's production.
CREATE TABLE korva_pcp.parametro_usuario_estorno (
    codigo_empresa INTEGER NOT NULL,
    usuario TEXT NOT NULL,
    -- 'T' every reversal, 'U' only the last label; anything else none
    tipo_permissao_estorno TEXT,
    -- 'L' reader only, 'M' manual only, other: both; empty: no reversal permission
    forma_leitura TEXT,
    PRIMARY KEY (codigo_empresa, usuario)
);

-- Box numbering of a company's labels.
CREATE TABLE korva_pcp.parametro_numero_etiqueta (
    codigo_empresa INTEGER NOT NULL PRIMARY KEY,
    -- numeric picture of box numbers ('0' digit always, '#' significant digit, others copied); may be empty
    formato_numero_caixa TEXT,
    -- 1: box numbers end with the line's factory code (three digits)
    imprime_empresa INTEGER DEFAULT 0
);

-- A barcode layout: where the fields of a scanned label code of one length lie.
CREATE TABLE korva_pcp.parametro_codigo_barras (
    id_parametro_codigo_barras INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT,
    -- length of the codes this layout reads
    campo_chave INTEGER NOT NULL
);

CREATE INDEX parametro_codigo_barras_chave ON korva_pcp.parametro_codigo_barras (campo_chave);

CREATE SEQUENCE korva_pcp.sq_parametro_codigo_barras;

-- One field of a barcode layout, e.g. NUMERO_CAIXA or CODIGO_FABRICA.
CREATE TABLE korva_pcp.item_parametro_codigo_barras (
    id_item_parametro_codigo_barras INTEGER NOT NULL PRIMARY KEY,
    id_parametro_codigo_barras INTEGER NOT NULL
        REFERENCES korva_pcp.parametro_codigo_barras (id_parametro_codigo_barras) ON DELETE CASCADE,
    coluna_relacionada TEXT NOT NULL,
    -- first character of the field (1-based) and its length
    posicao INTEGER NOT NULL,
    qtd_digitos INTEGER NOT NULL
);

CREATE INDEX item_parametro_codigo_barras_layout ON korva_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada);

CREATE SEQUENCE korva_pcp.sq_item_parametro_codigo_barras;

-- An origin of raw material a line may record.
CREATE TABLE korva_pcp.procedencia (
    id_procedencia INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT NOT NULL
);

CREATE SEQUENCE korva_pcp.sq_procedencia;

-- A customer contract order items are produced for.
CREATE TABLE korva_pcp.contrato (
    id_contrato INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER,
    descricao TEXT NOT NULL,
    codigo_cliente INTEGER
);

CREATE SEQUENCE korva_pcp.sq_contrato;

-- A production lot of a company: every box names the lot it was made in.
CREATE TABLE korva_pcp.parametro_lote (
    id_parametro_lote INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER NOT NULL,
    numero_lote INTEGER NOT NULL,
    descricao TEXT,
    -- producing area: 'P' deboning, 'E' sausages, 'M' offal, 'I' processed goods, 'T' carcass rail
    origem TEXT,
    -- 'PR' production, 'RP' reprocessing, 'RC' reclassification
    operacao TEXT,
    -- check each box's weight against the product's limits, and its pieces against the item's
    valida_peso INTEGER DEFAULT 0,
    valida_qtde_peca INTEGER DEFAULT 0,
    amostra INTEGER DEFAULT 0,
    -- surplus lot: no automatic standard weight
    sobra_producao INTEGER DEFAULT 0,
    -- boxes return raw material, one label per piece
    retorno_materia_prima INTEGER DEFAULT 0
);

CREATE INDEX parametro_lote_numero ON korva_pcp.parametro_lote (codigo_empresa, numero_lote);

CREATE SEQUENCE korva_pcp.sq_parametro_lote;

-- A user allowed to label boxes in a production lot.
CREATE TABLE korva_pcp.parametro_lote_usuario (
    id_parametro_lote INTEGER NOT NULL REFERENCES korva_pcp.parametro_lote (id_parametro_lote) ON DELETE CASCADE,
    usuario TEXT NOT NULL,
    PRIMARY KEY (id_parametro_lote, usuario)
);

CREATE INDEX parametro_lote_usuario_usuario ON korva_pcp.parametro_lote_usuario (usuario);

-- A production order ("OP") of a line: the products to make (its items) on a programmed day, or on any
-- day when it has no programmed date (a generic order).
CREATE TABLE korva_pcp.tabela_pcp (
    id_tabela_pcp INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER NOT NULL,
    id_linha_producao INTEGER,
    descricao TEXT,
    -- 'A' active, 'I' inactive, 'C' closed
    situacao TEXT DEFAULT 'A',
    -- producing area of its boxes (same letters as the lot's origem)
    origem TEXT,
    -- 'P' production (and others of the host)
    operacao TEXT,
    prioridade INTEGER,
    data_programacao TIMESTAMP,
    data_producao TIMESTAMP,
    -- set when the order is closed
    data_encerramento TIMESTAMP,
    id_ordem_venda INTEGER,
    -- 1: boxes carry the slaughter lots they came from
    lote_abate_etiqueta INTEGER DEFAULT 0,
    producao_conjunta INTEGER DEFAULT 0
);

CREATE INDEX tabela_pcp_linha ON korva_pcp.tabela_pcp (id_linha_producao, situacao, data_encerramento);

CREATE SEQUENCE korva_pcp.sq_tabela_pcp;

-- One product of a production order, with its quantity, limits, label and pallet settings.
CREATE TABLE korva_pcp.item_tabela_pcp (
    id_item_tabela_pcp INTEGER NOT NULL PRIMARY KEY,
    id_tabela_pcp INTEGER NOT NULL REFERENCES korva_pcp.tabela_pcp (id_tabela_pcp) ON DELETE CASCADE,
    sequencial_produto INTEGER NOT NULL,
    -- 'A' active, 'P' paused, 'C' closed
    situacao TEXT DEFAULT 'A',
    prioridade_producao INTEGER,
    -- line process (korva_pcp.processo) that makes it, on lines with production stages
    id_processo INTEGER,
    id_parametro_lote INTEGER,
    id_ordem_venda INTEGER,
    sequencial_pedido INTEGER,
    id_contrato INTEGER,
    codigo_cliente INTEGER,
    -- quantity to produce: kg, or boxes when tipo_unidade_medida is 'U'; tolerance in percent
    quantidade_produzir DOUBLE,
    tolerancia DOUBLE,
    -- 'U' units (boxes), 'P' weight; null counts as 'U'
    tipo_unidade_medida TEXT,
    -- quantity posted by hand outside the station
    quantidade_produzida DOUBLE,
    qtd_minima_pecas INTEGER,
    qtd_maxima_pecas INTEGER,
    limite_minimo_peso DOUBLE,
    limite_maximo_peso DOUBLE,
    -- the lowest box weight the scale accepts is the gross weight less this percentage
    percentual_variacao_embalagem DOUBLE,
    tara_embalagem DOUBLE,
    tara_ordem_producao DOUBLE,
    -- label layouts (korva_ven.layout_exp): main, secondary, of reprocessed boxes; label language
    id_layout_exp INTEGER,
    id_layout_exp_secundario INTEGER,
    id_layout_exp_reprocesso INTEGER,
    id_idioma INTEGER,
    -- production and print dates of its boxes when set (else the production day)
    data_producao TIMESTAMP,
    data_etiqueta TIMESTAMP,
    data_abate TIMESTAMP,
    dias_validade INTEGER,
    dias_congelamento INTEGER,
    imprime_validade INTEGER DEFAULT 1,
    sexo TEXT,
    -- pieces of heads per box for piece traceability of deboning
    fator_rastreabilidade_desossa DOUBLE,
    -- pallets: programmed quantity per pallet in boxes ('C') or kg, one pallet per workstation or shared,
    -- storage address a closed pallet goes to
    imprime_etiqueta_pallet INTEGER DEFAULT 0,
    id_layout_etiqueta_pallet INTEGER,
    quantidade_produzida_pallet DOUBLE,
    unidade_produzida_pallet TEXT,
    pallet_distinto INTEGER DEFAULT 0,
    enderecar_automaticamente INTEGER DEFAULT 0,
    id_endereco_almoxarifado INTEGER
);

CREATE INDEX item_tabela_pcp_ordem ON korva_pcp.item_tabela_pcp (id_tabela_pcp, sequencial_produto);
CREATE INDEX item_tabela_pcp_produto ON korva_pcp.item_tabela_pcp (sequencial_produto, situacao);

CREATE SEQUENCE korva_pcp.sq_item_tabela_pcp;

-- A period in which an order was worked by the production control: open while data_fim is null.
CREATE TABLE korva_pcp.historico_horas_tabela_pcp (
    id_historico_horas_tabela_pcp INTEGER NOT NULL PRIMARY KEY,
    id_tabela_pcp INTEGER NOT NULL REFERENCES korva_pcp.tabela_pcp (id_tabela_pcp) ON DELETE CASCADE,
    -- 'A' running, 'S' running (resumed), 'P' paused, 'F' finished
    situacao TEXT NOT NULL,
    data_inicio TIMESTAMP,
    data_fim TIMESTAMP,
    usuario TEXT
);

CREATE INDEX historico_horas_tabela_pcp_ordem ON korva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_fim, situacao);

CREATE SEQUENCE korva_pcp.sq_historico_horas_tabela_pcp;

-- A production order of the slaughter and deboning side (weighings and receiving point to it), under a
-- production order of the labelling side.
CREATE TABLE korva_pcp.ordem_producao (
    id_ordem_producao INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER,
    id_tabela_pcp INTEGER,
    -- the order item its output goes to
    id_item_tabela_pcp INTEGER,
    id_linha_producao INTEGER,
    data_producao TIMESTAMP,
    situacao TEXT DEFAULT 'A',
    -- receiving record and traced received item whose goods it works (null when none)
    id_recepcao_produto INTEGER,
    id_recepcao_item_rastreado INTEGER
);

CREATE INDEX ordem_producao_tabela ON korva_pcp.ordem_producao (id_tabela_pcp);

CREATE SEQUENCE korva_pcp.sq_ordem_producao;

-- A slaughter lot (korva_pec.lote_abate) that feeds a production order.
CREATE TABLE korva_pcp.ordem_producao_lote (
    id_ordem_producao_lote INTEGER NOT NULL PRIMARY KEY,
    id_ordem_producao INTEGER NOT NULL REFERENCES korva_pcp.ordem_producao (id_ordem_producao) ON DELETE CASCADE,
    id_lote_abate INTEGER NOT NULL
);

CREATE INDEX ordem_producao_lote_ordem ON korva_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate);

CREATE SEQUENCE korva_pcp.sq_ordem_producao_lote;

-- A box produced from a pre-label read on an automated boxing conveyor (or by another automatic
-- process); id_lote_entrada is the box, null once the box was reversed.
CREATE TABLE korva_pcp.producao_automatica (
    id_producao_automatica INTEGER NOT NULL PRIMARY KEY,
    id_linha_producao INTEGER,
    id_pre_etiqueta INTEGER,
    id_lote_entrada BIGINT,
    id_tabela_pcp INTEGER,
    data_producao TIMESTAMP,
    data_criacao TIMESTAMP,
    usuario_criacao TEXT,
    -- the pre-label text, pieces and weight in grams as the conveyor reported them
    string_plc TEXT,
    mensagem_erro TEXT,
    -- 1 when written by the conveyor's own process, 0 by the station
    origem_automatica INTEGER DEFAULT 0
);

CREATE INDEX producao_automatica_lote_entrada ON korva_pcp.producao_automatica (id_lote_entrada);
CREATE INDEX producao_automatica_pre_etiqueta ON korva_pcp.producao_automatica (id_pre_etiqueta);

CREATE SEQUENCE korva_pcp.sq_producao_automatica;
