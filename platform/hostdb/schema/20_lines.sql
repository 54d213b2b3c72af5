-- Production lines: the key columns the line list shows. The line setup adds the rest of the record.

CREATE TABLE korva_pcp.linha_producao (
    id_linha_producao INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER,
    descricao TEXT,
    tipo_processo TEXT DEFAULT 'D',
    ativa INTEGER DEFAULT 1
);

CREATE INDEX linha_producao_empresa ON korva_pcp.linha_producao (codigo_empresa);

CREATE SEQUENCE korva_pcp.sq_linha_producao;
