-- Label layouts and the workstation's peripheral settings (printers, resolution, scales, readers).

-- One label layout. A template layout (novo_layout = 1) keeps a ZPL program per printer resolution whose
-- "<<COLUMN>>" placeholders take the columns of its data select (sql); a field layout is built from its
-- records and fields below.
CREATE TABLE korva_ven.layout_exp (
    id_layout_exp INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT,
    prefixo TEXT,
    extensao TEXT,
    tipo TEXT,
    id_idioma INTEGER,
    sql TEXT,
    ativo INTEGER DEFAULT 1,
    novo_layout INTEGER DEFAULT 0,
    layout_etiqueta TEXT,
    layout_etiqueta_300dpi TEXT,
    layout_etiqueta_600dpi TEXT,
    data_utilizacao TIMESTAMP
);

CREATE SEQUENCE korva_ven.sq_layout_exp;

-- Records (lines) of a field layout; ordem names the record and orders the lines.
CREATE TABLE korva_ven.layout_exp_registro (
    id_layout_exp_registro INTEGER NOT NULL PRIMARY KEY,
    id_layout_exp INTEGER NOT NULL REFERENCES korva_ven.layout_exp (id_layout_exp) ON DELETE CASCADE,
    ordem INTEGER NOT NULL,
    fixo INTEGER DEFAULT 0
);

CREATE INDEX layout_exp_registro_layout ON korva_ven.layout_exp_registro (id_layout_exp, ordem);

CREATE SEQUENCE korva_ven.sq_layout_exp_registro;

-- Fields of a record: tipo 'V' a column of the data select, 'U' the same holding hexadecimal UTF-16 text,
-- anything else constant text (conteudo); formato is a TO_CHAR format, tamanho the padded width.
CREATE TABLE korva_ven.layout_exp_campo (
    id_layout_exp_campo INTEGER NOT NULL PRIMARY KEY,
    id_layout_exp_registro INTEGER NOT NULL REFERENCES korva_ven.layout_exp_registro (id_layout_exp_registro) ON DELETE CASCADE,
    ordem INTEGER NOT NULL,
    tipo TEXT,
    formato TEXT,
    tamanho INTEGER,
    conteudo TEXT,
    nome TEXT,
    elimina_espaco_vazio INTEGER DEFAULT 0
);

CREATE INDEX layout_exp_campo_registro ON korva_ven.layout_exp_campo (id_layout_exp_registro, ordem);

CREATE SEQUENCE korva_ven.sq_layout_exp_campo;

-- The peripheral settings of one workstation (estacao) of a company: code readers, pH reader, carcass
-- classification device, label printers and their resolution, and the scale defaults its scale items
-- may override. Texts that name ports are stored as typed (the station upper-cases them).
CREATE TABLE korva_pcp.parametro_balanca (
    id_parametro_balanca INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER NOT NULL,
    estacao TEXT NOT NULL,
    -- scale defaults
    balanca TEXT,
    armazena_buffer INTEGER,
    porta TEXT,
    sleep INTEGER,
    caracter_estab TEXT,
    caracter_zerada TEXT,
    mascara_string_peso TEXT,
    utiliza_estabilizacao_balanca INTEGER,
    utiliza_estabilizacao_balancao INTEGER,
    tamanho_string INTEGER,
    numero_decimais INTEGER,
    inicio_string INTEGER,
    fim_string INTEGER,
    posicoes_peso INTEGER,
    posicoes_estab INTEGER,
    quantidade_verificacao_peso INTEGER,
    variacao_verificacao_peso NUMERIC,
    bits_segundos INTEGER,
    bits_dados INTEGER,
    bits_parada NUMERIC,
    paridade TEXT,
    controle_fluxo TEXT,
    intervalo_peso INTEGER,
    -- code reader 1
    porta_leitor TEXT,
    tipo_leitor TEXT,
    string_inicio_leitor TEXT,
    string_fim_leitor TEXT,
    bits_segundos_leitor INTEGER,
    bits_dados_leitor INTEGER,
    bits_parada_leitor NUMERIC,
    paridade_leitor TEXT,
    controle_fluxo_leitor TEXT,
    enviar_feedback_leitor_serial INTEGER,
    -- code reader 2
    ativa_leitor_2 INTEGER,
    porta_leitor_2 TEXT,
    tipo_leitor_2 TEXT,
    string_inicio_leitor_2 TEXT,
    string_fim_leitor_2 TEXT,
    bits_segundos_leitor_2 INTEGER,
    bits_dados_leitor_2 INTEGER,
    bits_parada_leitor_2 NUMERIC,
    paridade_leitor_2 TEXT,
    controle_fluxo_leitor_2 TEXT,
    env_feedback_leitor_serial_2 INTEGER,
    -- pH reader
    utiliza_leitor_ph INTEGER,
    porta_leitor_ph TEXT,
    tipo_leitor_ph TEXT,
    bits_segundos_leitor_ph INTEGER,
    bits_dados_leitor_ph INTEGER,
    bits_parada_leitor_ph NUMERIC,
    paridade_leitor_ph TEXT,
    controle_fluxo_leitor_ph TEXT,
    string_inicio_leitor_ph TEXT,
    string_fim_leitor_ph TEXT,
    tamanho_medicao_ph INTEGER,
    posicao_inicio_medicao_ph INTEGER,
    numero_decimais_medicao_ph INTEGER,
    -- workstation
    usa_spool_impressao_etiqueta INTEGER,
    terminal_sem_porta_serial INTEGER,
    utiliza_rfid INTEGER,
    trocar_prod_balanca_zerada INTEGER,
    terminal_dif INTEGER,
    -- carcass classification device
    equip_clas_confirmacao_auto INTEGER,
    equip_clas_carc_ini_str TEXT,
    equip_clas_carc_fim_str TEXT,
    equip_clas_porta TEXT,
    equip_clas_bits_segundos INTEGER,
    equip_clas_bits_dados INTEGER,
    equip_clas_bits_parada NUMERIC,
    equip_clas_paridade TEXT,
    equip_clas_controle_fluxo TEXT,
    equip_clas_inicio_toucinho INTEGER,
    equip_clas_tamanho_toucinho INTEGER,
    equip_clas_inicio_lombo INTEGER,
    equip_clas_tamanho_lombo INTEGER,
    equip_clas_inicio_pcm INTEGER,
    equip_clas_tamanho_pcm INTEGER,
    -- label printers: port texts (see the printer ports of the README) and the resolution of the ZPL
    -- template to use: '1' 203 dpi, '2' 300 dpi, '3' 600 dpi
    porta_impressora_1 TEXT,
    porta_impressora_2 TEXT,
    resolucao_impressora_zebra TEXT DEFAULT '1',
    UNIQUE (codigo_empresa, estacao)
);

CREATE SEQUENCE korva_pcp.sq_parametro_balanca;
