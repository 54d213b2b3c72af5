-- Products, materials and packaging: the host's product and material registers, warehouses, stock movement
-- types, sales orders and product receiving, and the production groups, families and technical sheets that
-- the yield and piece-traceability checks read.

-- Material families.
CREATE TABLE korva_mat.familia (
    codigo_familia INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT
);

-- One group of a material family; its code is unique within the family only.
CREATE TABLE korva_mat.grupo (
    codigo_familia INTEGER NOT NULL REFERENCES korva_mat.familia (codigo_familia),
    codigo_grupo INTEGER NOT NULL,
    descricao TEXT,
    ativo INTEGER DEFAULT 1,
    PRIMARY KEY (codigo_familia, codigo_grupo)
);

-- One warehouse of a company.
CREATE TABLE korva_mat.almoxarifado (
    codigo_almoxarifado INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER NOT NULL,
    nome TEXT,
    ativo INTEGER DEFAULT 1
);

CREATE INDEX almoxarifado_empresa ON korva_mat.almoxarifado (codigo_empresa);

-- One storage address inside a warehouse; id_camara is the cold chamber a pallet stored there goes to.
CREATE TABLE korva_mat.endereco_almoxarifado (
    id_endereco_almoxarifado INTEGER NOT NULL PRIMARY KEY,
    codigo_almoxarifado INTEGER NOT NULL REFERENCES korva_mat.almoxarifado (codigo_almoxarifado),
    descricao TEXT,
    id_camara INTEGER
);

CREATE INDEX endereco_almoxarifado_almox ON korva_mat.endereco_almoxarifado (codigo_almoxarifado);

CREATE SEQUENCE korva_mat.sq_endereco_almoxarifado;

-- The warehouses that may be chosen: the active ones.
CREATE VIEW korva_mat.v_almoxarifado AS
SELECT a.codigo_almoxarifado, a.codigo_empresa, a.nome
FROM korva_mat.almoxarifado a
WHERE a.ativo = 1;

-- One stock movement type. operacao: 'E' entry, 'S' exit; classificacao 'R' marks requisitions;
-- codigo_especie is the species written on the box rows, especie_relacionada the one shown in lookups.
CREATE TABLE korva_mat.tipo_movimentacao (
    codigo_tipo_movimentacao INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT,
    classificacao TEXT,
    operacao TEXT,
    codigo_especie TEXT,
    especie_relacionada TEXT
);

-- One material; products are sold forms of a material. id_layout_exp is the label layout of its products
-- when the order item names none; codigo_almoxarifado the warehouse its pallets fall back to.
CREATE TABLE korva_mat.material (
    codigo_material INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT,
    codigo_familia INTEGER,
    codigo_grupo INTEGER,
    codigo_almoxarifado INTEGER REFERENCES korva_mat.almoxarifado (codigo_almoxarifado),
    id_layout_exp INTEGER REFERENCES korva_ven.layout_exp (id_layout_exp)
);

CREATE INDEX material_familia_grupo ON korva_mat.material (codigo_familia, codigo_grupo);

-- One block ('B') or release (any other tipo) of a material; its latest row (highest id) is its state.
CREATE TABLE korva_mat.historico_bloqueio_material (
    id_historico_bloqueio_material INTEGER NOT NULL PRIMARY KEY,
    codigo_material INTEGER NOT NULL REFERENCES korva_mat.material (codigo_material),
    tipo TEXT NOT NULL,
    data TIMESTAMP,
    usuario TEXT,
    motivo TEXT
);

CREATE INDEX historico_bloqueio_material_id ON korva_mat.historico_bloqueio_material (codigo_material, id_historico_bloqueio_material);
CREATE INDEX historico_bloqueio_material_data ON korva_mat.historico_bloqueio_material (codigo_material, data);

CREATE SEQUENCE korva_mat.sq_historico_bloqueio_material;

-- One product line (meat line); origem is the producing area its products belong to: 'P' deboning,
-- 'E' sausages, 'M' offal, 'I' processed goods, 'T' bone-in carcass rail.
CREATE TABLE korva_ven.linha (
    codigo_linha INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT,
    origem TEXT
);

-- One packaging (box); peso is its tare in kg. Plastic-packed packaging carries the plastic's own weight,
-- which is product weight on the label, not box tare.
CREATE TABLE korva_ven.embalagem (
    id_embalagem INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT,
    peso DOUBLE,
    utiliza_embalagem_plastica INTEGER DEFAULT 0,
    peso_embalagem_plastica DOUBLE
);

CREATE SEQUENCE korva_ven.sq_embalagem;

-- One product. Weights in kg. The same product code may exist once per product line (producing area).
CREATE TABLE korva_ven.produto (
    sequencial_produto INTEGER NOT NULL PRIMARY KEY,
    codigo_produto INTEGER NOT NULL,
    descricao TEXT,
    codigo_barra TEXT,
    codigo_material INTEGER REFERENCES korva_mat.material (codigo_material),
    codigo_linha INTEGER REFERENCES korva_ven.linha (codigo_linha),
    -- production group (korva_pcp.grupo) for yield and piece traceability
    id_grupo_pcp INTEGER,
    -- piece type, matched against the return piece types of korva_pcp.parametros_produto_retorno
    id_tipo_peca INTEGER,
    codigo_unidade_medida TEXT,
    id_embalagem INTEGER REFERENCES korva_ven.embalagem (id_embalagem),
    quantidade_embalagem DOUBLE,
    embalagem_individual DOUBLE,
    embalagem_coletiva DOUBLE,
    peso_liquido DOUBLE,
    peso_bruto DOUBLE,
    -- standard weight: tipo_peso_padrao 'A' automatic, 'V' variable within the two variations (kg)
    permite_peso_padrao INTEGER DEFAULT 0,
    tipo_peso_padrao TEXT,
    valida_producao_peso_padrao INTEGER DEFAULT 0,
    variacao_peso_padrao_minimo DOUBLE,
    variacao_peso_padrao_maximo DOUBLE,
    especie_volume TEXT,
    -- 'CCO' marks bone-in products hung on trolleys (and hooks when utiliza_gancheira is 1)
    tipo_classificacao TEXT,
    utiliza_gancheira INTEGER DEFAULT 0,
    tara_gancheira DOUBLE,
    tara_carretilha DOUBLE,
    utiliza_recipiente_industrial INTEGER DEFAULT 0,
    tara_vara DOUBLE,
    dias_validade INTEGER,
    dias_congelamento INTEGER,
    -- validity counted from the label date ('E') or from the slaughter date
    calcula_validade_sobre TEXT DEFAULT 'E',
    utiliza_pre_pesagem INTEGER DEFAULT 0,
    imprimir_etiqueta_producao INTEGER DEFAULT 1,
    exige_etiqueta_interna INTEGER DEFAULT 0
);

CREATE INDEX produto_codigo ON korva_ven.produto (codigo_produto);
CREATE INDEX produto_material ON korva_ven.produto (codigo_material);
CREATE INDEX produto_grupo_pcp ON korva_ven.produto (id_grupo_pcp);

CREATE SEQUENCE korva_ven.sq_produto;

-- One bar code of a product for a company; padrao is the code standard ('13' for GTIN-13).
CREATE TABLE korva_ven.produto_ean (
    id_produto_ean INTEGER NOT NULL PRIMARY KEY,
    sequencial_produto INTEGER NOT NULL REFERENCES korva_ven.produto (sequencial_produto) ON DELETE CASCADE,
    codigo_empresa INTEGER,
    codigo_ean TEXT NOT NULL,
    padrao TEXT
);

CREATE INDEX produto_ean_codigo ON korva_ven.produto_ean (codigo_ean, codigo_empresa);
CREATE INDEX produto_ean_produto ON korva_ven.produto_ean (sequencial_produto);

CREATE SEQUENCE korva_ven.sq_produto_ean;

-- One sales order; its slaughter destination (korva_pec.destino_abate) decides slaughter lots, internal
-- labels and piece control of the boxes made for it.
CREATE TABLE korva_ven.ordem_venda (
    id_ordem_venda INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER,
    codigo_cliente INTEGER,
    id_destino_abate INTEGER,
    data_emissao TIMESTAMP,
    situacao TEXT
);

CREATE SEQUENCE korva_ven.sq_ordem_venda;

-- One receiving of products from outside; its traced items feed the boxes produced from them.
CREATE TABLE korva_ven.recepcao_produto (
    id_recepcao_produto INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER,
    data_recepcao TIMESTAMP,
    observacao TEXT
);

CREATE SEQUENCE korva_ven.sq_recepcao_produto;

-- Production families and groups (the yield structure): a product belongs to one group (produto.id_grupo_pcp).
CREATE TABLE korva_pcp.familia (
    id_familia INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT
);

CREATE TABLE korva_pcp.grupo (
    id_grupo INTEGER NOT NULL PRIMARY KEY,
    id_familia INTEGER NOT NULL REFERENCES korva_pcp.familia (id_familia),
    descricao TEXT
);

CREATE INDEX grupo_familia ON korva_pcp.grupo (id_familia);

-- One raw material that enters the production of a family (what makes a product's yield parameter).
CREATE TABLE korva_pcp.familia_materia_prima (
    id_familia_materia_prima INTEGER NOT NULL PRIMARY KEY,
    id_familia INTEGER NOT NULL REFERENCES korva_pcp.familia (id_familia),
    codigo_material INTEGER NOT NULL REFERENCES korva_mat.material (codigo_material)
);

CREATE INDEX familia_materia_prima_familia ON korva_pcp.familia_materia_prima (id_familia);

-- One composition link for piece traceability: the product's pieces count for the group's too.
CREATE TABLE korva_pcp.familia_composicao_produto (
    id_familia_composicao_produto INTEGER NOT NULL PRIMARY KEY,
    id_familia INTEGER REFERENCES korva_pcp.familia (id_familia),
    id_grupo INTEGER NOT NULL REFERENCES korva_pcp.grupo (id_grupo),
    sequencial_produto INTEGER NOT NULL REFERENCES korva_ven.produto (sequencial_produto)
);

CREATE INDEX familia_composicao_grupo ON korva_pcp.familia_composicao_produto (id_grupo);
CREATE INDEX familia_composicao_sequencial ON korva_pcp.familia_composicao_produto (sequencial_produto);

-- One item of a product's technical sheet: especie 'M' a material it is made from (with the quantity).
CREATE TABLE korva_pcp.ficha_tecnica_item (
    id_ficha_tecnica_item INTEGER NOT NULL PRIMARY KEY,
    sequencial_produto INTEGER NOT NULL REFERENCES korva_ven.produto (sequencial_produto),
    especie TEXT NOT NULL,
    codigo_material INTEGER REFERENCES korva_mat.material (codigo_material),
    quantidade DOUBLE
);

CREATE INDEX ficha_tecnica_item_material ON korva_pcp.ficha_tecnica_item (codigo_material, especie);
CREATE INDEX ficha_tecnica_item_produto ON korva_pcp.ficha_tecnica_item (sequencial_produto);

CREATE SEQUENCE korva_pcp.sq_ficha_tecnica_item;

-- One industrial recipient (trolley, tub) whose weight adds to the tare; codigo is the operator's key.
CREATE TABLE korva_pcp.recipiente_industrial (
    id_recipiente_industrial INTEGER NOT NULL PRIMARY KEY,
    codigo INTEGER NOT NULL,
    descricao TEXT,
    peso DOUBLE
);

CREATE INDEX recipiente_industrial_codigo ON korva_pcp.recipiente_industrial (codigo);

-- One return piece type of a product in a company's production parameters (korva_pcp.parametros):
-- deboning weighings of products of that piece type give the raw material the product may return to stock.
-- retorno_mp_etiqueta_por_peca 1 prints one return label per piece.
CREATE TABLE korva_pcp.parametros_produto_retorno (
    id_parametros_produto_retorno INTEGER NOT NULL PRIMARY KEY,
    id_parametros INTEGER NOT NULL,
    sequencial_produto INTEGER NOT NULL REFERENCES korva_ven.produto (sequencial_produto),
    id_tipo_peca INTEGER,
    retorno_mp_etiqueta_por_peca INTEGER DEFAULT 0
);

CREATE INDEX parametros_produto_retorno_produto ON korva_pcp.parametros_produto_retorno (sequencial_produto, id_parametros);
