-- On SQLite a key that is not the table's INTEGER PRIMARY KEY is a second index beside the row ids, written
-- with every box: the box rows and their slaughter-lot rows take their key as the row id. SQLite changes a
-- key only by building the table again; the installer applies a file with foreign keys off, so the rows
-- that point to these tables (shelf positions, second copies, internal labels, slaughter-lot rows) stay as
-- they are. The server keeps its BIGINT keys.

-- @sqlite
CREATE TABLE korva_pcp.lote_entrada_chave (
    id_lote_entrada INTEGER NOT NULL PRIMARY KEY,
    numero_caixa TEXT,
    sequencial_produto INTEGER,
    -- net weight (kg), pieces, tares (kg)
    peso DOUBLE,
    quantidade INTEGER,
    tara_total DOUBLE,
    tara_embalagem DOUBLE,
    tara_caixa DOUBLE,
    tipo_embalagem INTEGER,
    -- weighed net of a variable standard weight; the box carries the product's standard net in peso
    peso_padrao_real DOUBLE,
    data_producao TIMESTAMP,
    data_impressa TIMESTAMP,
    data_validade TIMESTAMP,
    data_abate TIMESTAMP,
    data_congelamento TIMESTAMP,
    -- when the label was made (also the newest-first order of a workstation's boxes)
    data_etiqueta TIMESTAMP DEFAULT (sysdate()),
    usuario_criacao TEXT DEFAULT (usuario_sessao()),
    sexo TEXT,
    -- stock movement type and species
    tipo_movimento INTEGER,
    especie_movimento TEXT,
    -- 1 for a box made by production; reprint and reprocessing marks
    producao INTEGER DEFAULT 0,
    reimpressao INTEGER DEFAULT 0,
    reprocessamento INTEGER DEFAULT 0,
    -- 1 once printed in second copy
    segunda_via INTEGER DEFAULT 0,
    -- non-zero once shipped, reversed, cancelled, blocked
    expedido INTEGER DEFAULT 0,
    estorno INTEGER DEFAULT 0,
    cancelado INTEGER DEFAULT 0,
    bloqueado INTEGER DEFAULT 0,
    -- reason of a reversal that waits for approval
    id_motivo_estorno INTEGER,
    id_parametro_lote INTEGER,
    id_tabela_pcp INTEGER,
    id_item_tabela_pcp INTEGER,
    id_ordem_venda INTEGER,
    sequencial_pedido INTEGER,
    id_idioma INTEGER,
    -- the box this one was reprocessed from
    id_lote_anterior BIGINT,
    codigo_sif TEXT,
    id_local_producao INTEGER,
    id_linha_producao INTEGER,
    id_pallet INTEGER,
    nome_terminal TEXT,
    -- line stage: process, its AGRUPAR group, 1 when the line works with stages
    id_processo INTEGER,
    agruparprocesso TEXT,
    utiliza_processo_producao INTEGER DEFAULT 0,
    -- rods, industrial recipient, rod tare and recipient weight (kg)
    qtde_vara INTEGER,
    id_recipiente_industrial INTEGER,
    tara_total_vara DOUBLE,
    peso_recipiente DOUBLE,
    -- receiving record and traced received item the box consumes
    id_recepcao_origem INTEGER,
    id_rastreio_origem INTEGER,
    -- set on boxes of returns, receptions and sales-order lots (not production output)
    id_item_lote_devolucao INTEGER,
    id_item_recepcao_produto INTEGER,
    id_item_pedido_lote INTEGER,
    -- deboning weighing (korva_pec.pesagem_desossa) the box came from
    id_pesagem_desossa INTEGER
);

-- @sqlite
INSERT INTO korva_pcp.lote_entrada_chave (
    id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, tara_total, tara_embalagem,
    tara_caixa, tipo_embalagem, peso_padrao_real, data_producao, data_impressa, data_validade, data_abate,
    data_congelamento, data_etiqueta, usuario_criacao, sexo, tipo_movimento, especie_movimento, producao,
    reimpressao, reprocessamento, segunda_via, expedido, estorno, cancelado, bloqueado, id_motivo_estorno,
    id_parametro_lote, id_tabela_pcp, id_item_tabela_pcp, id_ordem_venda, sequencial_pedido, id_idioma,
    id_lote_anterior, codigo_sif, id_local_producao, id_linha_producao, id_pallet, nome_terminal,
    id_processo, agruparprocesso, utiliza_processo_producao, qtde_vara, id_recipiente_industrial,
    tara_total_vara, peso_recipiente, id_recepcao_origem, id_rastreio_origem, id_item_lote_devolucao,
    id_item_recepcao_produto, id_item_pedido_lote, id_pesagem_desossa)
SELECT
    id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, tara_total, tara_embalagem,
    tara_caixa, tipo_embalagem, peso_padrao_real, data_producao, data_impressa, data_validade, data_abate,
    data_congelamento, data_etiqueta, usuario_criacao, sexo, tipo_movimento, especie_movimento, producao,
    reimpressao, reprocessamento, segunda_via, expedido, estorno, cancelado, bloqueado, id_motivo_estorno,
    id_parametro_lote, id_tabela_pcp, id_item_tabela_pcp, id_ordem_venda, sequencial_pedido, id_idioma,
    id_lote_anterior, codigo_sif, id_local_producao, id_linha_producao, id_pallet, nome_terminal,
    id_processo, agruparprocesso, utiliza_processo_producao, qtde_vara, id_recipiente_industrial,
    tara_total_vara, peso_recipiente, id_recepcao_origem, id_rastreio_origem, id_item_lote_devolucao,
    id_item_recepcao_produto, id_item_pedido_lote, id_pesagem_desossa
FROM korva_pcp.lote_entrada;

-- @sqlite
DROP TABLE korva_pcp.lote_entrada;

-- @sqlite
ALTER TABLE korva_pcp.lote_entrada_chave RENAME TO lote_entrada;

-- @sqlite
CREATE INDEX lote_entrada_numero_caixa ON korva_pcp.lote_entrada (numero_caixa);

-- @sqlite
CREATE INDEX lote_entrada_item ON korva_pcp.lote_entrada (id_item_tabela_pcp, producao);

-- @sqlite
CREATE INDEX lote_entrada_ordem_terminal ON korva_pcp.lote_entrada (id_tabela_pcp, nome_terminal, data_etiqueta);

-- @sqlite
CREATE INDEX lote_entrada_ordem_produto ON korva_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, id_lote_entrada);

-- @sqlite
CREATE INDEX lote_entrada_terminal ON korva_pcp.lote_entrada (nome_terminal, data_etiqueta);

-- @sqlite
CREATE INDEX lote_entrada_produto_linha ON korva_pcp.lote_entrada (sequencial_produto, id_linha_producao, data_producao);

-- @sqlite
CREATE INDEX lote_entrada_produto_caixa ON korva_pcp.lote_entrada (sequencial_produto, numero_caixa);

-- @sqlite
CREATE INDEX lote_entrada_pallet ON korva_pcp.lote_entrada (id_pallet) WHERE id_pallet IS NOT NULL;

-- @sqlite
CREATE INDEX lote_entrada_rastreio ON korva_pcp.lote_entrada (id_rastreio_origem) WHERE id_rastreio_origem IS NOT NULL;

-- The box row's delete trigger went with the table.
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

-- @sqlite
CREATE TABLE korva_pcp.lote_entrada_lote_abate_chave (
    id_lote_entrada_lote_abate INTEGER NOT NULL PRIMARY KEY,
    id_lote_entrada BIGINT NOT NULL REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE CASCADE,
    id_lote_abate INTEGER NOT NULL,
    quantidade_peca INTEGER
);

-- @sqlite
INSERT INTO korva_pcp.lote_entrada_lote_abate_chave (id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate, quantidade_peca)
SELECT id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate, quantidade_peca FROM korva_pcp.lote_entrada_lote_abate;

-- @sqlite
DROP TABLE korva_pcp.lote_entrada_lote_abate;

-- @sqlite
ALTER TABLE korva_pcp.lote_entrada_lote_abate_chave RENAME TO lote_entrada_lote_abate;

-- @sqlite
CREATE INDEX lote_entrada_lote_abate_caixa ON korva_pcp.lote_entrada_lote_abate (id_lote_entrada, id_lote_abate);
