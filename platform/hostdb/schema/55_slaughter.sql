-- Slaughter, carcasses and cattle receiving: cattle purchase orders with their receivings, scale weighings
-- and producer invoices, slaughter lots and their pens, carcass weighings and slaughter records, slaughter
-- destinations, and the deboning weighings (and returns) that feed the deboning lines.

-- The livestock parameters of a company.
CREATE TABLE korva_pec.parametros (
    codigo_empresa INTEGER NOT NULL PRIMARY KEY,
    -- the plant is enabled to slaughter for the European Union
    habilitado_ue INTEGER DEFAULT 0
);

-- One slaughter destination (market). mercado_interno 1 with tipo_destino 'D' is the domestic default.
-- modelo_rastreabilidade decides which carcass classifications suit it: 'N' takes 'EX' and 'NR', 'S' and 'B'
-- only 'EX'.
CREATE TABLE korva_pec.destino_abate (
    id_destino_abate INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT,
    mercado_interno INTEGER DEFAULT 0,
    tipo_destino TEXT,
    modelo_rastreabilidade TEXT,
    -- boxes of orders for this destination carry slaughter lots
    lote_abate_testeira INTEGER DEFAULT 0,
    utiliza_controle_peca INTEGER DEFAULT 0,
    -- the production (print) date of the boxes is the slaughter date
    data_producao_data_abate INTEGER DEFAULT 0,
    exige_etiqueta_interna INTEGER DEFAULT 0
);

CREATE INDEX destino_abate_tipo ON korva_pec.destino_abate (mercado_interno, tipo_destino);

-- One scale weighing of a cattle truck at the plant's truck scale.
CREATE TABLE korva_pec.pesagem_gado (
    id_pesagem_gado INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER,
    placa_caminhao TEXT,
    data_entrada TIMESTAMP,
    peso_entrada DOUBLE,
    data_saida TIMESTAMP,
    peso_saida DOUBLE,
    peso_liquido DOUBLE,
    usuario TEXT
);

CREATE SEQUENCE korva_pec.sq_pesagem_gado;

-- One cattle purchase order; id_ordem_compra_integracao is the order's id at the external slaughter
-- management service (null until it was sent there).
CREATE TABLE korva_pec.ordem_compra_gado (
    id_ordem_compra_gado INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER NOT NULL,
    id_linha_producao INTEGER REFERENCES korva_pcp.linha_producao (id_linha_producao),
    id_ordem_compra_integracao INTEGER,
    id_entidade_fornecedor INTEGER,
    data_emissao TIMESTAMP,
    data_abate TIMESTAMP,
    quantidade_cabecas INTEGER,
    situacao TEXT
);

CREATE INDEX ordem_compra_gado_abate ON korva_pec.ordem_compra_gado (data_abate, codigo_empresa);
CREATE INDEX ordem_compra_gado_linha ON korva_pec.ordem_compra_gado (id_linha_producao);

CREATE SEQUENCE korva_pec.sq_ordem_compra_gado;

-- One receiving of the cattle of a purchase order (one truck).
CREATE TABLE korva_pec.recebimento_gado (
    id_recebimento_gado INTEGER NOT NULL PRIMARY KEY,
    id_ordem_compra_gado INTEGER NOT NULL REFERENCES korva_pec.ordem_compra_gado (id_ordem_compra_gado),
    data_emissao TIMESTAMP,
    conferente TEXT,
    id_propriedade_rural INTEGER,
    id_entidade_proprietario INTEGER,
    observacao TEXT,
    id_pesagem_gado INTEGER REFERENCES korva_pec.pesagem_gado (id_pesagem_gado),
    meio_transporte TEXT,
    pecuarista_principal TEXT,
    km_recebimento DOUBLE,
    km_negociado DOUBLE,
    data_embarque TIMESTAMP,
    data_chegada TIMESTAMP,
    placa_caminhao TEXT,
    valor_frete DOUBLE,
    km_negociado_terra DOUBLE,
    -- travel time in hours
    tempo_viagem DOUBLE,
    cabecas_negociada INTEGER,
    uf_placa TEXT,
    usuario_fechamento TEXT,
    data_fechamento TIMESTAMP
);

CREATE INDEX recebimento_gado_ordem ON korva_pec.recebimento_gado (id_ordem_compra_gado);

CREATE SEQUENCE korva_pec.sq_recebimento_gado;

-- One species and breed line of a cattle receiving, with its head count.
CREATE TABLE korva_pec.item_recebimento_gado (
    id_item_recebimento_gado INTEGER NOT NULL PRIMARY KEY,
    id_recebimento_gado INTEGER NOT NULL REFERENCES korva_pec.recebimento_gado (id_recebimento_gado) ON DELETE CASCADE,
    id_especie_gado INTEGER,
    quantidade INTEGER,
    id_raca INTEGER
);

CREATE INDEX item_recebimento_gado_receb ON korva_pec.item_recebimento_gado (id_recebimento_gado);

CREATE SEQUENCE korva_pec.sq_item_recebimento_gado;

-- One producer's invoice (nota fiscal de produtor) that came with the cattle of a purchase order.
CREATE TABLE korva_pec.nota_fiscal_produtor (
    id_nota_fiscal_produtor INTEGER NOT NULL PRIMARY KEY,
    id_ordem_compra_gado INTEGER NOT NULL REFERENCES korva_pec.ordem_compra_gado (id_ordem_compra_gado),
    numero_nota INTEGER,
    serie TEXT,
    data_emissao TIMESTAMP,
    id_entidade_produtor INTEGER,
    chave_acesso TEXT,
    quantidade_cabecas INTEGER,
    valor_total DOUBLE
);

CREATE INDEX nota_fiscal_produtor_ordem ON korva_pec.nota_fiscal_produtor (id_ordem_compra_gado);

CREATE SEQUENCE korva_pec.sq_nota_fiscal_produtor;

-- One line of a producer's invoice.
CREATE TABLE korva_pec.item_nota_fiscal_produtor (
    id_item_nota_fiscal_produtor INTEGER NOT NULL PRIMARY KEY,
    id_nota_fiscal_produtor INTEGER NOT NULL REFERENCES korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor) ON DELETE CASCADE,
    id_especie_gado INTEGER,
    quantidade INTEGER,
    peso DOUBLE,
    valor_unitario DOUBLE,
    valor_total DOUBLE
);

CREATE INDEX item_nota_fiscal_produtor_nota ON korva_pec.item_nota_fiscal_produtor (id_nota_fiscal_produtor);

CREATE SEQUENCE korva_pec.sq_item_nota_fiscal_produtor;

-- One slaughter lot: the cattle of a purchase order slaughtered on a day. sequencia is the lot's number in
-- the day's schedule (what the operator types), numero_lote the plant's lot number.
CREATE TABLE korva_pec.lote_abate (
    id_lote_abate INTEGER NOT NULL PRIMARY KEY,
    id_ordem_compra_gado INTEGER REFERENCES korva_pec.ordem_compra_gado (id_ordem_compra_gado),
    data TIMESTAMP,
    sequencia INTEGER,
    numero_lote INTEGER,
    integral INTEGER DEFAULT 0,
    situacao_lote TEXT,
    rastreado INTEGER DEFAULT 0,
    habilitado_ue INTEGER DEFAULT 0,
    qtde_graxa_boi DOUBLE,
    qtde_graxa_vaca DOUBLE,
    data_fechamento TIMESTAMP,
    usuario_fechamento TEXT,
    -- end of the lot's carcass weighing
    data_encerramento TIMESTAMP,
    usuario_encerramento TEXT
);

CREATE INDEX lote_abate_numero ON korva_pec.lote_abate (numero_lote);
CREATE INDEX lote_abate_data ON korva_pec.lote_abate (data, sequencia);
CREATE INDEX lote_abate_ordem ON korva_pec.lote_abate (id_ordem_compra_gado);

CREATE SEQUENCE korva_pec.sq_lote_abate;

-- One pen of a slaughter lot: the heads of a receiving item kept in a pen until slaughter.
CREATE TABLE korva_pec.lote_abate_curral (
    id_lote_abate_curral INTEGER NOT NULL PRIMARY KEY,
    id_lote_abate INTEGER REFERENCES korva_pec.lote_abate (id_lote_abate),
    id_item_recebimento_gado INTEGER REFERENCES korva_pec.item_recebimento_gado (id_item_recebimento_gado),
    numero_curral INTEGER,
    quantidade INTEGER,
    quantidade_morto INTEGER,
    quantidade_rejeitado INTEGER,
    quantidade_emergencia INTEGER,
    rastreado INTEGER DEFAULT 0,
    situacao TEXT,
    observacao TEXT
);

CREATE INDEX lote_abate_curral_lote ON korva_pec.lote_abate_curral (id_lote_abate);
CREATE INDEX lote_abate_curral_item ON korva_pec.lote_abate_curral (id_item_recebimento_gado);

CREATE SEQUENCE korva_pec.sq_lote_abate_curral;

-- One carcass weighing on the slaughter line: the two half-carcasses (carcaca1/carcaca2 their numbers,
-- peso1/peso2 their weights in kg) of one head of a slaughter lot.
CREATE TABLE korva_pec.carcaca_pesagem (
    id_carcaca_pesagem INTEGER NOT NULL PRIMARY KEY,
    id_lote_abate INTEGER NOT NULL REFERENCES korva_pec.lote_abate (id_lote_abate),
    id_classificacao_pesagem INTEGER,
    carcaca1 INTEGER,
    carcaca2 INTEGER,
    peso1 DOUBLE,
    peso2 DOUBLE,
    tara DOUBLE,
    id_qualidade_carcaca INTEGER,
    id_tipificacao_gado INTEGER,
    id_especie_gado INTEGER,
    id_tipificacao_carcaca INTEGER,
    id_endereco_almoxarifado INTEGER,
    id_ocorrencia_abate INTEGER,
    origem TEXT,
    modificado INTEGER DEFAULT 0,
    nome_terminal TEXT,
    data_pesagem TIMESTAMP
);

CREATE INDEX carcaca_pesagem_lote ON korva_pec.carcaca_pesagem (id_lote_abate);

CREATE SEQUENCE korva_pec.sq_carcaca_pesagem;

-- The slaughter record of one carcass: its classification for the markets ('EX' export, 'NR' no
-- restriction, others restricted), matched against the destination's traceability model.
CREATE TABLE korva_pec.registro_abate (
    id_registro_abate INTEGER NOT NULL PRIMARY KEY,
    id_carcaca_pesagem INTEGER NOT NULL REFERENCES korva_pec.carcaca_pesagem (id_carcaca_pesagem) ON DELETE CASCADE,
    id_lote_abate INTEGER REFERENCES korva_pec.lote_abate (id_lote_abate),
    classificacao TEXT,
    data_registro TIMESTAMP
);

CREATE INDEX registro_abate_carcaca ON korva_pec.registro_abate (id_carcaca_pesagem);
CREATE INDEX registro_abate_lote ON korva_pec.registro_abate (id_lote_abate);

CREATE SEQUENCE korva_pec.sq_registro_abate;

-- One deboning weighing: a piece (product) entering deboning for a production order
-- (korva_pcp.ordem_producao); quantidade is its pieces.
CREATE TABLE korva_pec.pesagem_desossa (
    id_pesagem_desossa INTEGER NOT NULL PRIMARY KEY,
    id_ordem_producao INTEGER NOT NULL,
    sequencial_produto INTEGER REFERENCES korva_ven.produto (sequencial_produto),
    peso DOUBLE,
    quantidade DOUBLE,
    data_pesagem TIMESTAMP,
    usuario TEXT,
    nome_terminal TEXT,
    -- written by an automatic process rather than an operator
    pesagem_gerada_processo_autom INTEGER DEFAULT 0
);

CREATE INDEX pesagem_desossa_ordem ON korva_pec.pesagem_desossa (id_ordem_producao);

CREATE SEQUENCE korva_pec.sq_pesagem_desossa;

-- One return of deboning raw material to stock, booked against a production order (weight in kg).
CREATE TABLE korva_pec.entrada_desossa_retorno (
    id_entrada_desossa_retorno INTEGER NOT NULL PRIMARY KEY,
    id_ordem_producao INTEGER NOT NULL,
    peso_retorno DOUBLE,
    data_retorno TIMESTAMP,
    usuario TEXT
);

CREATE INDEX entrada_desossa_retorno_ordem ON korva_pec.entrada_desossa_retorno (id_ordem_producao);

CREATE SEQUENCE korva_pec.sq_entrada_desossa_retorno;
