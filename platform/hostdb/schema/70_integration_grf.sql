-- Integration with the external production service (its address, resources, call log and the contingency
-- periods of the lines) and the GRF graphic packages that label layouts need in the printer's memory.

-- An external service the host integrates with; the production client uses the row named 'BRIVANTAAPI'.
-- url is the base address with its port; usuario and senha are the service's basic-authentication
-- credentials, which the client must send as they are: never show or log them.
CREATE TABLE korva_mat.integracao_api (
    id_integracao_api INTEGER NOT NULL PRIMARY KEY,
    nome TEXT NOT NULL,
    url TEXT,
    usuario TEXT,
    senha TEXT
);

CREATE SEQUENCE korva_mat.sq_integracao_api;

-- A resource of a service ('Recebimento', 'EscalaAbate', 'PesagemAbate'); stored_procedure is its path,
-- appended to the service's address.
CREATE TABLE korva_mat.integracao_recurso (
    id_integracao_recurso INTEGER NOT NULL PRIMARY KEY,
    id_integracao_api INTEGER NOT NULL REFERENCES korva_mat.integracao_api (id_integracao_api),
    nome_recurso TEXT NOT NULL,
    stored_procedure TEXT,
    UNIQUE (id_integracao_api, nome_recurso)
);

CREATE SEQUENCE korva_mat.sq_integracao_recurso;

-- One call (or offline operation) of an integration resource, written by pkg_integracao_log.
-- timestamp_log is the moment as text 'DD/MM/YYYY HH24:MI:SS' and data_log the same moment as a date.
-- The key of the data sent is in chave when it is a number, else in chave_caracter (dates).
-- situacao: 'Executada', 'Resolvido', 'Falha na Execução' or 'Offline'. An entry settled by a later
-- successful call has resolve_integracao 1 and the settling entry in id_resolve_integracao.
-- id_brivantaapi_contingencia is the line's contingency period, 0 outside one (hence no foreign key).
CREATE TABLE korva_mat.integracao_log (
    id_integracao_log INTEGER NOT NULL PRIMARY KEY,
    id_integracao_recurso INTEGER REFERENCES korva_mat.integracao_recurso (id_integracao_recurso),
    timestamp_log TEXT,
    data_log TIMESTAMP,
    identificador TEXT,
    chave INTEGER,
    chave_caracter TEXT,
    situacao TEXT,
    json_envio TEXT,
    json_retorno TEXT,
    mensagem_retorno TEXT,
    resolve_integracao INTEGER DEFAULT 0,
    id_resolve_integracao INTEGER,
    id_brivantaapi_contingencia INTEGER DEFAULT 0
);

-- The pending entries of a contingency period; the earlier entries of the same data; entries by date.
CREATE INDEX integracao_log_contingencia ON korva_mat.integracao_log (id_brivantaapi_contingencia, data_log);
CREATE INDEX integracao_log_chave ON korva_mat.integracao_log (id_integracao_recurso, identificador, chave, chave_caracter);
CREATE INDEX integracao_log_data ON korva_mat.integracao_log (data_log);

CREATE SEQUENCE korva_mat.sq_integracao_log;

-- A contingency (offline) period of a line's integration: open while data_fim is null.
CREATE TABLE korva_pcp.brivantaapi_contingencia (
    id_brivantaapi_contingencia INTEGER NOT NULL PRIMARY KEY,
    id_linha_producao INTEGER NOT NULL REFERENCES korva_pcp.linha_producao (id_linha_producao),
    data_inicio TIMESTAMP NOT NULL,
    motivo TEXT NOT NULL,
    usuario_contingencia TEXT,
    data_fim TIMESTAMP,
    usuario_online TEXT
);

CREATE INDEX brivantaapi_contingencia_linha ON korva_pcp.brivantaapi_contingencia (id_linha_producao, data_fim);

CREATE SEQUENCE korva_pcp.sq_brivantaapi_contingencia;

-- A package of GRF graphics (logos, seals) that label layouts need in the printer's memory.
CREATE TABLE korva_pcp.pacote_grf (
    id_pacote_grf INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT NOT NULL
);

CREATE SEQUENCE korva_pcp.sq_pacote_grf;

-- One GRF file of a package; arquivo is the file's text, sent to the printer unchanged.
CREATE TABLE korva_pcp.arquivos_grf (
    id_arquivos_grf INTEGER NOT NULL PRIMARY KEY,
    id_pacote_grf INTEGER NOT NULL REFERENCES korva_pcp.pacote_grf (id_pacote_grf) ON DELETE CASCADE,
    nome_arquivo TEXT NOT NULL,
    arquivo TEXT
);

CREATE INDEX arquivos_grf_pacote ON korva_pcp.arquivos_grf (id_pacote_grf);

CREATE SEQUENCE korva_pcp.sq_arquivos_grf;

-- One GRF file sent to a printer. The package and file names are copied so that the record survives the
-- file (hence no foreign key).
CREATE TABLE korva_pcp.arquivos_grf_impressao (
    id_arquivos_grf_impressao INTEGER NOT NULL PRIMARY KEY,
    id_arquivos_grf INTEGER,
    descricao_pacote TEXT,
    nome_arquivo TEXT,
    data_impressao TIMESTAMP,
    usuario_impressao TEXT,
    estacao_trabalho TEXT,
    porta_impressao TEXT
);

CREATE INDEX arquivos_grf_impressao_estacao ON korva_pcp.arquivos_grf_impressao (estacao_trabalho, data_impressao);

CREATE SEQUENCE korva_pcp.sq_arquivos_grf_impressao;

-- A GRF package that a label layout needs.
CREATE TABLE korva_ven.layout_exp_grf (
    id_layout_exp INTEGER NOT NULL REFERENCES korva_ven.layout_exp (id_layout_exp) ON DELETE CASCADE,
    id_pacote_grf INTEGER NOT NULL REFERENCES korva_pcp.pacote_grf (id_pacote_grf) ON DELETE CASCADE,
    PRIMARY KEY (id_layout_exp, id_pacote_grf)
);

CREATE INDEX layout_exp_grf_pacote ON korva_ven.layout_exp_grf (id_pacote_grf);
