-- Production stops: the stop categories and reasons, and the stops recorded at the workstations.

-- A category of production stops (maintenance, lack of raw material, ...).
CREATE TABLE korva_pcp.categoria_parada (
    id_categoria_parada INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT NOT NULL
);

CREATE SEQUENCE korva_pcp.sq_categoria_parada;

-- A stop reason of a category.
CREATE TABLE korva_pcp.categoria_parada_motivo (
    id_categoria_parada_motivo INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT NOT NULL,
    id_categoria_parada INTEGER NOT NULL REFERENCES korva_pcp.categoria_parada (id_categoria_parada)
);

CREATE INDEX categoria_parada_motivo_categoria ON korva_pcp.categoria_parada_motivo (id_categoria_parada);

CREATE SEQUENCE korva_pcp.sq_categoria_parada_motivo;

-- One stop of a workstation, open from data_hora_inicio until data_hora_final and the reason are written.
-- id_tabela_pcp is the order that was active; operador the database user who opened the stop or last
-- resumed it; origem_parada 1 the production output station, 0 the production input program.
CREATE TABLE korva_pcp.controle_parada_producao (
    id_controle_parada_producao INTEGER NOT NULL PRIMARY KEY,
    id_linha_producao INTEGER REFERENCES korva_pcp.linha_producao (id_linha_producao),
    id_tabela_pcp INTEGER REFERENCES korva_pcp.tabela_pcp (id_tabela_pcp),
    estacao_trabalho TEXT NOT NULL,
    data_hora_inicio TIMESTAMP NOT NULL,
    operador TEXT,
    origem_parada INTEGER DEFAULT 1,
    data_hora_final TIMESTAMP,
    id_categoria_parada_motivo INTEGER REFERENCES korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo)
);

-- The open stop of a workstation; the stops of a line by date.
CREATE INDEX controle_parada_producao_estacao ON korva_pcp.controle_parada_producao (estacao_trabalho, data_hora_final);
CREATE INDEX controle_parada_producao_linha ON korva_pcp.controle_parada_producao (id_linha_producao, data_hora_inicio);

CREATE SEQUENCE korva_pcp.sq_controle_parada_producao;
