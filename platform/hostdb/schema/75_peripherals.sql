-- The workstation's scales: scale models and the scales of each workstation row (korva_pcp.parametro_balanca,
-- 30_labels.sql), whose scale columns override the workstation's defaults when not null.

-- The name the workstation is shown by ("Estação Trabalho"); estacao stays the computer name.
ALTER TABLE korva_pcp.parametro_balanca ADD COLUMN nome_alias TEXT;

-- A scale model. nome_modelo_balanca picks the model reader ('TOLEDO', 'LIDER', 'LIBRATEK', 'DIGITRON'),
-- unless rotina is 'G' (or null): then the generic parser reads its messages. forma_envio_peso and the
-- weighing-sequence position and length describe how the model sends weights (models that number them).
CREATE TABLE korva_pcp.balanca (
    id_balanca INTEGER NOT NULL PRIMARY KEY,
    nome_modelo_balanca TEXT NOT NULL,
    rotina TEXT DEFAULT 'G',
    forma_envio_peso INTEGER DEFAULT 0,
    posicao_inicio_seq_pesagem INTEGER,
    tamanho_seq_pesagem INTEGER
);

CREATE SEQUENCE korva_pcp.sq_balanca;

-- One scale of a workstation. padrao 1 (or null) marks the default scale; comunicacao 'S' serial (porta)
-- or 'I' network (ip, ip_porta). The columns from armazena_buffer on override the workstation's or the
-- model's column of the same name when not null.
CREATE TABLE korva_pcp.parametro_balanca_item (
    id_parametro_balanca_item INTEGER NOT NULL PRIMARY KEY,
    id_parametro_balanca INTEGER NOT NULL REFERENCES korva_pcp.parametro_balanca (id_parametro_balanca) ON DELETE CASCADE,
    id_balanca INTEGER REFERENCES korva_pcp.balanca (id_balanca),
    descricao_balanca TEXT,
    padrao INTEGER,
    comunicacao TEXT DEFAULT 'S',
    porta TEXT,
    ip TEXT,
    ip_porta INTEGER,
    -- exact length of a scale message, 0 for any
    tamanho_buffer INTEGER,
    -- 1: the polled protocol, the station sends comando_leitura_balanca (a character code) to ask a weight
    protocolo_captura_peso INTEGER DEFAULT 0,
    comando_leitura_balanca INTEGER,
    -- 1: look for the scale on the other serial ports when opening it
    detectar_porta_serial INTEGER DEFAULT 0,
    armazena_buffer INTEGER,
    sleep INTEGER,
    caracter_estab TEXT,
    caracter_zerada TEXT,
    mascara_string_peso TEXT,
    utiliza_estabilizacao_balanca INTEGER,
    tamanho_string INTEGER,
    numero_decimais INTEGER,
    inicio_string INTEGER,
    fim_string INTEGER,
    posicoes_peso INTEGER,
    posicoes_estab INTEGER,
    quantidade_verificacao_peso INTEGER,
    variacao_verificacao_peso DOUBLE,
    bits_segundos INTEGER,
    bits_dados INTEGER,
    bits_parada DOUBLE,
    paridade TEXT,
    controle_fluxo TEXT,
    intervalo_peso INTEGER,
    forma_envio_peso INTEGER,
    posicao_inicio_seq_pesagem INTEGER,
    tamanho_seq_pesagem INTEGER
);

-- The scales of a workstation row, the default first.
CREATE INDEX parametro_balanca_item_estacao ON korva_pcp.parametro_balanca_item (id_parametro_balanca, padrao);

CREATE SEQUENCE korva_pcp.sq_parametro_balanca_item;
