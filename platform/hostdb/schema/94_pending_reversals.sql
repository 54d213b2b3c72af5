-- A reversal asked for while the plant's approval workflow is on (korva.config_korva.utiliza_wf_producao):
-- the box stays live, whole, until the workflow decides. A box has at most one open request.
CREATE SEQUENCE korva_pcp.sq_lote_entrada_estorno_pendente;

CREATE TABLE korva_pcp.lote_entrada_estorno_pendente (
    id_lote_entrada_estorno_pendente BIGINT DEFAULT (nextval('korva_pcp.sq_lote_entrada_estorno_pendente')) NOT NULL PRIMARY KEY,
    id_lote_entrada BIGINT NOT NULL,
    id_motivo_estorno INTEGER,
    usuario TEXT,
    -- workstation that asked for it
    estacao TEXT,
    data_solicitacao TIMESTAMP,
    -- 'P' waiting; the workflow sets 'A' approved or 'R' refused
    situacao TEXT DEFAULT 'P' NOT NULL
);

CREATE UNIQUE INDEX lote_entrada_estorno_pendente_aberto ON korva_pcp.lote_entrada_estorno_pendente (id_lote_entrada) WHERE situacao = 'P';
