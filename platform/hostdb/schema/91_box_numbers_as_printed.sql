-- A box number is kept as its label prints it: "000000001101" stays that (a whole number lost the zeros),
-- and a picture with literal characters ("00-0123007") makes a number too. Numbers stored before keep
-- their digits as text.

-- @postgres
ALTER TABLE korva_pcp.lote_entrada ALTER COLUMN numero_caixa TYPE TEXT USING CAST(numero_caixa AS TEXT);

-- @postgres
ALTER TABLE korva_pcp.lote_entrada_estornado ALTER COLUMN numero_caixa TYPE TEXT USING CAST(numero_caixa AS TEXT);

-- SQLite keeps a column's type with the table: the column is replaced by a text one, which needs the
-- indexes and the trigger that name it out of the way while it is.
-- @sqlite
DROP TRIGGER korva_pcp.lote_entrada_exclusao;

-- @sqlite
DROP INDEX korva_pcp.lote_entrada_numero_caixa;

-- @sqlite
DROP INDEX korva_pcp.lote_entrada_produto_caixa;

-- @sqlite
DROP INDEX korva_pcp.lote_entrada_estornado_caixa;

-- @sqlite
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN numero_caixa_impresso TEXT;

-- @sqlite
UPDATE korva_pcp.lote_entrada SET numero_caixa_impresso = CAST(numero_caixa AS TEXT);

-- @sqlite
ALTER TABLE korva_pcp.lote_entrada DROP COLUMN numero_caixa;

-- @sqlite
ALTER TABLE korva_pcp.lote_entrada RENAME COLUMN numero_caixa_impresso TO numero_caixa;

-- @sqlite
ALTER TABLE korva_pcp.lote_entrada_estornado ADD COLUMN numero_caixa_impresso TEXT;

-- @sqlite
UPDATE korva_pcp.lote_entrada_estornado SET numero_caixa_impresso = CAST(numero_caixa AS TEXT);

-- @sqlite
ALTER TABLE korva_pcp.lote_entrada_estornado DROP COLUMN numero_caixa;

-- @sqlite
ALTER TABLE korva_pcp.lote_entrada_estornado RENAME COLUMN numero_caixa_impresso TO numero_caixa;

-- @sqlite
CREATE INDEX lote_entrada_numero_caixa ON korva_pcp.lote_entrada (numero_caixa);

-- @sqlite
CREATE INDEX lote_entrada_produto_caixa ON korva_pcp.lote_entrada (sequencial_produto, numero_caixa);

-- @sqlite
CREATE INDEX lote_entrada_estornado_caixa ON korva_pcp.lote_entrada_estornado (numero_caixa);

-- The box row's delete trigger, as before.
-- @sqlite
CREATE TRIGGER korva_pcp.lote_entrada_exclusao AFTER DELETE ON korva_pcp.lote_entrada FOR EACH ROW
BEGIN
    INSERT INTO korva_pcp.lote_entrada_estornado (id_lote_entrada, numero_caixa, sequencial_produto, id_tabela_pcp,
        id_item_tabela_pcp, id_linha_producao, peso, tara_total, quantidade, data_producao, data_etiqueta, id_pallet,
        motivo, usuario, estacao, data_estorno)
    VALUES (OLD.id_lote_entrada, OLD.numero_caixa, OLD.sequencial_produto, OLD.id_tabela_pcp, OLD.id_item_tabela_pcp,
        OLD.id_linha_producao, OLD.peso, OLD.tara_total, OLD.quantidade, OLD.data_producao, OLD.data_etiqueta,
        OLD.id_pallet,
        CASE WHEN valor_sessao('v_cancelando_impressao') = '1' THEN valor_sessao('v_motivo_nao_impressao') END,
        usuario_sessao(), COALESCE(valor_sessao('estacao'), OLD.nome_terminal), sysdate());
END;
