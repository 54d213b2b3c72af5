-- Changes that were once made inside files already applied, so a database installed before them never
-- got them: the order item's reprocessing layout and production date, the index of the newest box of a
-- product in an order, and the partial indexes of pallets and traced receipts. Each statement leaves a
-- database that has the change as it is.

ALTER TABLE korva_pcp.item_tabela_pcp ADD COLUMN IF NOT EXISTS id_layout_exp_reprocesso INTEGER;

ALTER TABLE korva_pcp.item_tabela_pcp ADD COLUMN IF NOT EXISTS data_producao TIMESTAMP;

CREATE INDEX IF NOT EXISTS lote_entrada_ordem_produto ON korva_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, id_lote_entrada);

-- SQLite cannot be asked whether an index is partial inside a script: the two are made again (they hold
-- only the boxes on pallets or from traced receipts, so that is quick).
-- @sqlite
DROP INDEX IF EXISTS korva_pcp.lote_entrada_pallet;

-- @sqlite
CREATE INDEX lote_entrada_pallet ON korva_pcp.lote_entrada (id_pallet) WHERE id_pallet IS NOT NULL;

-- @sqlite
DROP INDEX IF EXISTS korva_pcp.lote_entrada_rastreio;

-- @sqlite
CREATE INDEX lote_entrada_rastreio ON korva_pcp.lote_entrada (id_rastreio_origem) WHERE id_rastreio_origem IS NOT NULL;

-- @postgres
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_indexes WHERE schemaname = 'korva_pcp'
                   AND indexname = 'lote_entrada_pallet' AND indexdef LIKE '%WHERE%') THEN
        DROP INDEX IF EXISTS korva_pcp.lote_entrada_pallet;
        CREATE INDEX lote_entrada_pallet ON korva_pcp.lote_entrada (id_pallet) WHERE id_pallet IS NOT NULL;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_indexes WHERE schemaname = 'korva_pcp'
                   AND indexname = 'lote_entrada_rastreio' AND indexdef LIKE '%WHERE%') THEN
        DROP INDEX IF EXISTS korva_pcp.lote_entrada_rastreio;
        CREATE INDEX lote_entrada_rastreio ON korva_pcp.lote_entrada (id_rastreio_origem)
            WHERE id_rastreio_origem IS NOT NULL;
    END IF;
END
$$;
