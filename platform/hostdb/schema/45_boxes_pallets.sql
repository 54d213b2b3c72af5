-- Boxes and what hangs on them: the box row (lote_entrada) with its slaughter lots, pallets, storage
-- shelves, second copies and their reasons, reversal reasons and the record of undone boxes, pre-labels,
-- internal piece labels, traced received items and the process outputs of deboning.

-- A pallet that boxes of one order item are stacked on: 'I' open, 'C' closed, 'E' discarded.
CREATE TABLE korva_pcp.pallet (
    id_pallet INTEGER NOT NULL PRIMARY KEY,
    sequencial_produto INTEGER,
    id_item_tabela_pcp INTEGER,
    situacao TEXT DEFAULT 'I' NOT NULL,
    -- 'P' opened by the production station
    origem TEXT,
    -- workstation that opened it (pallets of an item with pallet_distinto are per workstation)
    nome_terminal TEXT,
    data_abertura TIMESTAMP,
    usuario_abertura TEXT,
    -- 'N' normal
    tipo TEXT,
    codigo_almoxarifado INTEGER,
    -- storage address and chamber the closed pallet was allocated to
    id_endereco_almoxarifado INTEGER,
    id_camara INTEGER,
    codigo_cliente INTEGER,
    id_ordem_venda INTEGER,
    id_destino_abate INTEGER,
    desmontar_automatico INTEGER DEFAULT 0,
    tara_pallet DOUBLE DEFAULT 0,
    tara_rack DOUBLE DEFAULT 0,
    tara_strech DOUBLE DEFAULT 0,
    tara_cantoneira DOUBLE DEFAULT 0
);

-- The open pallet of an item (per workstation), and the previous pallet of an item.
CREATE INDEX pallet_item_situacao ON korva_pcp.pallet (id_item_tabela_pcp, situacao, nome_terminal);
CREATE INDEX pallet_item ON korva_pcp.pallet (id_item_tabela_pcp, id_pallet);

CREATE SEQUENCE korva_pcp.sq_pallet;

-- One labelled box of production. Its key comes from sq_lote_entrada and its printed number from
-- sq_numero_caixa; several rows may share a number (a second copy updates "the rows with this number").
CREATE TABLE korva_pcp.lote_entrada (
    id_lote_entrada BIGINT NOT NULL PRIMARY KEY,
    numero_caixa BIGINT,
    sequencial_produto INTEGER,
    -- net weight (kg), pieces, tares (kg)
    peso DOUBLE,
    quantidade INTEGER,
    tara_total DOUBLE,
    tara_embalagem DOUBLE,
    tara_caixa DOUBLE,
    tipo_embalagem INTEGER,
    -- weighed net of a variable standard weight; the box carries the product's standard net in peso
    peso_padrao_real DOUBLE,
    data_producao TIMESTAMP,
    data_impressa TIMESTAMP,
    data_validade TIMESTAMP,
    data_abate TIMESTAMP,
    data_congelamento TIMESTAMP,
    -- when the label was made (also the newest-first order of a workstation's boxes)
    data_etiqueta TIMESTAMP DEFAULT (sysdate()),
    usuario_criacao TEXT DEFAULT (usuario_sessao()),
    sexo TEXT,
    -- stock movement type and species
    tipo_movimento INTEGER,
    especie_movimento TEXT,
    -- 1 for a box made by production; reprint and reprocessing marks
    producao INTEGER DEFAULT 0,
    reimpressao INTEGER DEFAULT 0,
    reprocessamento INTEGER DEFAULT 0,
    -- 1 once printed in second copy
    segunda_via INTEGER DEFAULT 0,
    -- non-zero once shipped, reversed, cancelled, blocked
    expedido INTEGER DEFAULT 0,
    estorno INTEGER DEFAULT 0,
    cancelado INTEGER DEFAULT 0,
    bloqueado INTEGER DEFAULT 0,
    -- reason of a reversal that waits for approval
    id_motivo_estorno INTEGER,
    id_parametro_lote INTEGER,
    id_tabela_pcp INTEGER,
    id_item_tabela_pcp INTEGER,
    id_ordem_venda INTEGER,
    sequencial_pedido INTEGER,
    id_idioma INTEGER,
    -- the box this one was reprocessed from
    id_lote_anterior BIGINT,
    codigo_sif TEXT,
    id_local_producao INTEGER,
    id_linha_producao INTEGER,
    id_pallet INTEGER,
    nome_terminal TEXT,
    -- line stage: process, its AGRUPAR group, 1 when the line works with stages
    id_processo INTEGER,
    agruparprocesso TEXT,
    utiliza_processo_producao INTEGER DEFAULT 0,
    -- rods, industrial recipient, rod tare and recipient weight (kg)
    qtde_vara INTEGER,
    id_recipiente_industrial INTEGER,
    tara_total_vara DOUBLE,
    peso_recipiente DOUBLE,
    -- receiving record and traced received item the box consumes
    id_recepcao_origem INTEGER,
    id_rastreio_origem INTEGER,
    -- set on boxes of returns, receptions and sales-order lots (not production output)
    id_item_lote_devolucao INTEGER,
    id_item_recepcao_produto INTEGER,
    id_item_pedido_lote INTEGER,
    -- deboning weighing (korva_pec.pesagem_desossa) the box came from
    id_pesagem_desossa INTEGER
);

CREATE INDEX lote_entrada_numero_caixa ON korva_pcp.lote_entrada (numero_caixa);
-- Boxes of an order item: produced quantity, balance, item closing.
CREATE INDEX lote_entrada_item ON korva_pcp.lote_entrada (id_item_tabela_pcp, producao);
-- Boxes of an order at a workstation, newest first; boxes of an order.
CREATE INDEX lote_entrada_ordem_terminal ON korva_pcp.lote_entrada (id_tabela_pcp, nome_terminal, data_etiqueta);
-- Newest box of a product in an order (the slaughter lots it carried).
CREATE INDEX lote_entrada_ordem_produto ON korva_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, id_lote_entrada);
-- Last label of a workstation for any order; the workstation's order of the day.
CREATE INDEX lote_entrada_terminal ON korva_pcp.lote_entrada (nome_terminal, data_etiqueta);
-- Last box of a product on a line today (recipient and rods); newest box of a product.
CREATE INDEX lote_entrada_produto_linha ON korva_pcp.lote_entrada (sequencial_produto, id_linha_producao, data_producao);
CREATE INDEX lote_entrada_produto_caixa ON korva_pcp.lote_entrada (sequencial_produto, numero_caixa);
-- Only a share of the boxes go on pallets or come from traced receipts: partial indexes keep the empty
-- entries out, so that the planner, which counts them once statistics exist, still finds these lookups
-- selective (a full index on a mostly empty column makes SQLite scan the table after ANALYZE).
CREATE INDEX lote_entrada_pallet ON korva_pcp.lote_entrada (id_pallet) WHERE id_pallet IS NOT NULL;
CREATE INDEX lote_entrada_rastreio ON korva_pcp.lote_entrada (id_rastreio_origem) WHERE id_rastreio_origem IS NOT NULL;

CREATE SEQUENCE korva_pcp.sq_lote_entrada;
CREATE SEQUENCE korva_pcp.sq_numero_caixa;

-- Pieces of one slaughter lot (korva_pec.lote_abate) in a box.
CREATE TABLE korva_pcp.lote_entrada_lote_abate (
    id_lote_entrada_lote_abate BIGINT NOT NULL PRIMARY KEY,
    id_lote_entrada BIGINT NOT NULL REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE CASCADE,
    id_lote_abate INTEGER NOT NULL,
    quantidade_peca INTEGER
);

CREATE INDEX lote_entrada_lote_abate_caixa ON korva_pcp.lote_entrada_lote_abate (id_lote_entrada, id_lote_abate);

CREATE SEQUENCE korva_pcp.sq_lote_entrada_lote_abate;

-- A storage shelf: of one product (sequencial_produto), or general when it has none.
CREATE TABLE korva_pcp.prateleira (
    id_prateleira INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER,
    numero_prateleira INTEGER NOT NULL,
    corredor INTEGER,
    sequencial_produto INTEGER,
    descricao TEXT
);

CREATE INDEX prateleira_produto ON korva_pcp.prateleira (sequencial_produto, corredor, numero_prateleira);

CREATE SEQUENCE korva_pcp.sq_prateleira;

-- One position of a shelf, filled in ordem; id_lote_entrada is the box on it, null when free.
CREATE TABLE korva_pcp.item_prateleira (
    id_item_prateleira INTEGER NOT NULL PRIMARY KEY,
    id_prateleira INTEGER NOT NULL REFERENCES korva_pcp.prateleira (id_prateleira) ON DELETE CASCADE,
    ordem INTEGER NOT NULL,
    id_lote_entrada BIGINT REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE SET NULL
);

-- Free (and occupied) positions of a shelf by order; the last position of a shelf; a box's position.
CREATE INDEX item_prateleira_livre ON korva_pcp.item_prateleira (id_prateleira, id_lote_entrada, ordem);
CREATE INDEX item_prateleira_ultima ON korva_pcp.item_prateleira (id_prateleira, id_item_prateleira);
CREATE INDEX item_prateleira_lote_entrada ON korva_pcp.item_prateleira (id_lote_entrada);

CREATE SEQUENCE korva_pcp.sq_item_prateleira;

-- A reason for printing a second copy of a label.
CREATE TABLE korva_pcp.motivo_segunda_via (
    id_motivo_segunda_via INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT NOT NULL
);

CREATE SEQUENCE korva_pcp.sq_motivo_segunda_via;

-- One second copy (or last-label reprint, reason 0) of a box's label. The key fills itself from
-- sq_segunda_via, so the row may be written naming only the box, the reason and the workstation.
CREATE SEQUENCE korva_pcp.sq_segunda_via;

CREATE TABLE korva_pcp.segunda_via (
    id_segunda_via BIGINT DEFAULT (nextval('korva_pcp.sq_segunda_via')) NOT NULL PRIMARY KEY,
    id_lote_entrada BIGINT NOT NULL REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE CASCADE,
    id_motivo_segunda_via INTEGER,
    estacao TEXT,
    data_segunda_via TIMESTAMP DEFAULT (sysdate()),
    usuario TEXT DEFAULT (usuario_sessao())
);

CREATE INDEX segunda_via_lote_entrada ON korva_pcp.segunda_via (id_lote_entrada);

-- A reason for reversing a box.
CREATE TABLE korva_pcp.motivo_estorno_producao (
    id_motivo_estorno INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT NOT NULL
);

CREATE SEQUENCE korva_pcp.sq_motivo_estorno_producao;

-- One undone box: reversed by an operator (with a reason id) or undone by the label generator after a
-- failure (with a reason text); written by the box row's delete trigger, so every undone box leaves a
-- trace. The key fills itself from sq_lote_entrada_estornado.
CREATE SEQUENCE korva_pcp.sq_lote_entrada_estornado;

CREATE TABLE korva_pcp.lote_entrada_estornado (
    id_lote_entrada_estornado BIGINT DEFAULT (nextval('korva_pcp.sq_lote_entrada_estornado')) NOT NULL PRIMARY KEY,
    id_lote_entrada BIGINT NOT NULL,
    numero_caixa BIGINT,
    sequencial_produto INTEGER,
    id_tabela_pcp INTEGER,
    id_item_tabela_pcp INTEGER,
    id_linha_producao INTEGER,
    peso DOUBLE,
    tara_total DOUBLE,
    quantidade INTEGER,
    data_producao TIMESTAMP,
    data_etiqueta TIMESTAMP,
    -- reversal reason (korva_pcp.motivo_estorno_producao), or the generator's reason text ("01-", "05-" ...)
    id_motivo_estorno INTEGER,
    motivo TEXT,
    usuario TEXT,
    -- workstation that undid the box
    estacao TEXT,
    data_estorno TIMESTAMP
);

CREATE INDEX lote_entrada_estornado_caixa ON korva_pcp.lote_entrada_estornado (numero_caixa);
CREATE INDEX lote_entrada_estornado_lote_entrada ON korva_pcp.lote_entrada_estornado (id_lote_entrada);

-- A pre-label printed by an automated boxing conveyor for a box still to be weighed.
CREATE TABLE korva_pcp.pre_etiqueta (
    id_pre_etiqueta INTEGER NOT NULL PRIMARY KEY,
    -- alphanumeric id printed on lines that use one
    id_alfa TEXT,
    sequencial_produto INTEGER,
    id_linha_producao INTEGER,
    id_tabela_pcp INTEGER,
    pecas INTEGER,
    -- 'S' when the box was chosen for sampling; set once the sample was taken
    amostra TEXT,
    data_coleta_amostra TIMESTAMP,
    data_criacao TIMESTAMP DEFAULT (sysdate())
);

CREATE INDEX pre_etiqueta_id_alfa ON korva_pcp.pre_etiqueta (id_alfa);

CREATE SEQUENCE korva_pcp.sq_pre_etiqueta;

-- An internal label of one piece (a 22-digit code: order item, product, serial); id_lote_entrada is the
-- box the piece went into.
CREATE TABLE korva_pcp.etiqueta_interna (
    id_etiqueta_interna INTEGER NOT NULL PRIMARY KEY,
    codigo_barra TEXT NOT NULL,
    id_item_tabela_pcp INTEGER,
    codigo_produto INTEGER,
    id_lote_entrada BIGINT REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE SET NULL,
    data_criacao TIMESTAMP DEFAULT (sysdate())
);

CREATE INDEX etiqueta_interna_codigo_barra ON korva_pcp.etiqueta_interna (codigo_barra);
CREATE INDEX etiqueta_interna_lote_entrada ON korva_pcp.etiqueta_interna (id_lote_entrada);

CREATE SEQUENCE korva_pcp.sq_etiqueta_interna;

-- A traced item of a goods receiving (korva_ven.recepcao_produto) that production orders consume.
CREATE TABLE korva_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado INTEGER NOT NULL PRIMARY KEY,
    id_recepcao_produto INTEGER NOT NULL,
    sequencial_produto INTEGER,
    quantidade DOUBLE,
    -- 1 leaves the item out of the received-goods balance
    ignorar_recepcao INTEGER DEFAULT 0
);

CREATE INDEX recepcao_item_rastreado_recepcao ON korva_pcp.recepcao_item_rastreado (id_recepcao_produto);

CREATE SEQUENCE korva_pcp.sq_recepcao_item_rastreado;

-- One output of a deboning weighing (korva_pec.pesagem_desossa) through a line process: the order item
-- it came from and, when a box was labelled from it, the box (its fabrication process).
CREATE TABLE korva_pcp.saida_producao_processos (
    id_saida_producao_processos INTEGER NOT NULL PRIMARY KEY,
    id_pesagem_desossa INTEGER,
    id_item_tabela_pcp_origem INTEGER,
    id_processo INTEGER,
    id_lote_entrada BIGINT,
    data_criacao TIMESTAMP DEFAULT (sysdate())
);

CREATE INDEX saida_producao_processos_origem ON korva_pcp.saida_producao_processos (id_item_tabela_pcp_origem);
CREATE INDEX saida_producao_processos_pesagem ON korva_pcp.saida_producao_processos (id_pesagem_desossa);
CREATE INDEX saida_producao_processos_lote_entrada ON korva_pcp.saida_producao_processos (id_lote_entrada);

CREATE SEQUENCE korva_pcp.sq_saida_producao_processos;
