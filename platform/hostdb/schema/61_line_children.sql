-- The child tables of a production line: its users and shifts, its production processes with the terminals
-- (workstations) that feed and empty them and the products a terminal is restricted to, the accounting of
-- its inputs, and its indicators. A line with children cannot be deleted until they are removed; the parts
-- of a process or of an indicator go with it.

-- A production process (step) that lines may be made of.
CREATE TABLE korva_pcp.processo (
    id_processo INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT NOT NULL
);

CREATE SEQUENCE korva_pcp.sq_processo;

-- A production shift (1 to 4) of the plant; line users are tied to the shifts of this table. Hours are
-- texts 'HH:MM'; a shift whose end is before its start runs past midnight.
CREATE TABLE korva_pcp.turno_producao (
    id_turno_producao INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT,
    hora_inicio TEXT,
    hora_fim TEXT
);

-- A database user allowed to work on a line. tipo_usuario 'O' operator or 'G' manager (a manager has no
-- shift); turno1 to turno4 flag the user's shift (at most one).
CREATE TABLE korva_pcp.usuario_linha_producao (
    id_usuario_linha_producao INTEGER NOT NULL PRIMARY KEY,
    id_linha_producao INTEGER NOT NULL REFERENCES korva_pcp.linha_producao (id_linha_producao),
    usuario TEXT NOT NULL,
    tipo_usuario TEXT DEFAULT 'O',
    turno1 INTEGER DEFAULT 0,
    turno2 INTEGER DEFAULT 0,
    turno3 INTEGER DEFAULT 0,
    turno4 INTEGER DEFAULT 0,
    UNIQUE (id_linha_producao, usuario)
);

-- The station offers a user the lines that name him.
CREATE INDEX usuario_linha_producao_usuario ON korva_pcp.usuario_linha_producao (usuario);

CREATE SEQUENCE korva_pcp.sq_usuario_linha_producao;

-- A process of a line, in the order of sequencia. Weighing of its input and output: 'A' automatic (by a
-- terminal), 'M' manual. Processes sharing an agrupar code form one group; codigo_almoxarifado is the
-- warehouse of the step.
CREATE TABLE korva_pcp.linha_producao_processo (
    id_linha_producao_processo INTEGER NOT NULL PRIMARY KEY,
    id_linha_producao INTEGER NOT NULL REFERENCES korva_pcp.linha_producao (id_linha_producao),
    id_processo INTEGER NOT NULL REFERENCES korva_pcp.processo (id_processo),
    sequencia INTEGER NOT NULL,
    pesagem_entrada TEXT DEFAULT 'M',
    pesagem_saida TEXT DEFAULT 'M',
    agrupar TEXT DEFAULT 'A',
    imprimir_etiqueta INTEGER DEFAULT 0,
    codigo_almoxarifado INTEGER,
    -- the step enters the cost-result analysis
    gerar_resultado_custo INTEGER DEFAULT 1,
    UNIQUE (id_linha_producao, id_processo)
);

CREATE INDEX linha_producao_processo_sequencia ON korva_pcp.linha_producao_processo (id_linha_producao, sequencia);

CREATE SEQUENCE korva_pcp.sq_linha_producao_processo;

-- A workstation (a scale settings row) that weighs the input (tipo 'E') or the output ('S') of a process.
CREATE TABLE korva_pcp.linha_producao_proc_terminal (
    id_linha_producao_proc_term INTEGER NOT NULL PRIMARY KEY,
    id_linha_producao_processo INTEGER NOT NULL REFERENCES korva_pcp.linha_producao_processo (id_linha_producao_processo) ON DELETE CASCADE,
    tipo TEXT NOT NULL,
    id_parametro_balanca INTEGER NOT NULL REFERENCES korva_pcp.parametro_balanca (id_parametro_balanca),
    UNIQUE (id_linha_producao_processo, tipo, id_parametro_balanca)
);

-- The station looks up the terminals of its own workstation.
CREATE INDEX linha_producao_proc_terminal_estacao ON korva_pcp.linha_producao_proc_terminal (id_parametro_balanca, tipo);

CREATE SEQUENCE korva_pcp.sq_linha_producao_proc_term;

-- A product (korva_ven.produto) that a terminal is restricted to.
CREATE TABLE korva_pcp.linha_proc_terminal_produto (
    id_linha_proc_terminal_produto INTEGER NOT NULL PRIMARY KEY,
    id_linha_producao_proc_term INTEGER NOT NULL REFERENCES korva_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term) ON DELETE CASCADE,
    sequencial_produto INTEGER NOT NULL REFERENCES korva_ven.produto (sequencial_produto),
    UNIQUE (id_linha_producao_proc_term, sequencial_produto)
);

CREATE SEQUENCE korva_pcp.sq_linha_proc_terminal_produto;

-- The debit account (korva_fis.conta_contabil.codigo_conta_contabil) that receives the consumption of the
-- inputs of one material family and group (korva_mat.familia, korva_mat.grupo) on a line.
CREATE TABLE korva_pcp.linha_producao_contabil (
    id_linha_producao_contabil INTEGER NOT NULL PRIMARY KEY,
    id_linha_producao INTEGER NOT NULL REFERENCES korva_pcp.linha_producao (id_linha_producao),
    codigo_familia INTEGER NOT NULL,
    codigo_grupo INTEGER NOT NULL,
    codigo_conta_debito INTEGER NOT NULL,
    UNIQUE (id_linha_producao, codigo_familia, codigo_grupo)
);

CREATE SEQUENCE korva_pcp.sq_linha_producao_contabil;

-- A production indicator lines may show. tipo 1: segments (items with a lower limit), 2: weight ranges.
CREATE TABLE korva_pcp.indicador (
    id_indicador INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT NOT NULL,
    tipo INTEGER NOT NULL DEFAULT 2
);

CREATE SEQUENCE korva_pcp.sq_indicador;

-- The indicators as the line setup lists them, with the name of their type.
CREATE VIEW korva_pcp.v_indicador AS
SELECT i.id_indicador, i.descricao AS descricao_indicador, i.tipo,
       CASE i.tipo WHEN 1 THEN 'Segmento' WHEN 2 THEN 'Faixa de Peso' ELSE 'Outro' END AS descricao_tipo
FROM korva_pcp.indicador i;

-- An indicator attached to a line (up to seven per line).
CREATE TABLE korva_pcp.linha_producao_indicador (
    id_linha_producao_indicador INTEGER NOT NULL PRIMARY KEY,
    id_indicador INTEGER NOT NULL REFERENCES korva_pcp.indicador (id_indicador),
    id_linha_producao INTEGER NOT NULL REFERENCES korva_pcp.linha_producao (id_linha_producao),
    UNIQUE (id_linha_producao, id_indicador)
);

CREATE SEQUENCE korva_pcp.sq_linha_producao_indicador;

-- One segment or weight range of a line's indicator. Limits are kilograms; cor is the colour it is shown
-- in, as '#rrggbb'.
CREATE TABLE korva_pcp.linha_producao_indicador_item (
    id_linha_producao_indicador_it INTEGER NOT NULL PRIMARY KEY,
    id_linha_producao_indicador INTEGER NOT NULL REFERENCES korva_pcp.linha_producao_indicador (id_linha_producao_indicador) ON DELETE CASCADE,
    descricao_segmento TEXT,
    limite_inicial DOUBLE,
    limite_final DOUBLE,
    cor TEXT
);

CREATE INDEX linha_producao_indicador_item_faixa ON korva_pcp.linha_producao_indicador_item (id_linha_producao_indicador, limite_inicial);

CREATE SEQUENCE korva_pcp.sq_linha_producao_indicador_it;
