-- What the host's production routines need of the tables: the trace of undone boxes written by the box
-- row's delete trigger (and by the reversal routine of platform/hostdb), with the pallet the box was on.

ALTER TABLE korva_pcp.lote_entrada_estornado ADD COLUMN id_pallet INTEGER;

-- Every deleted box row leaves its trace. While the label generator undoes a box it could not complete,
-- the session's v_cancelando_impressao is 1 and v_motivo_nao_impressao holds its reason ("04-Falha na
-- impressão"). The workstation is the session's "estacao" when one was set, else the box's own.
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

-- On the server the trigger function korva.lote_entrada_exclusao() comes with the function pack.
-- @postgres
CREATE TRIGGER lote_entrada_exclusao AFTER DELETE ON korva_pcp.lote_entrada FOR EACH ROW
EXECUTE FUNCTION korva.lote_entrada_exclusao();
