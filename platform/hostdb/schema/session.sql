-- Session-private tables, created on every new connection: rows written by one session are never seen
-- by another (the host's global temporary tables).

-- Lists of values handed to queries under an integer key.
CREATE TEMP TABLE IF NOT EXISTS clausula_in (
    chave INTEGER NOT NULL,
    numero NUMERIC,
    data TIMESTAMP,
    caracter TEXT
);

-- The host's hand-over rows: connection parameters written before the module takes the session over.
CREATE TEMP TABLE IF NOT EXISTS korva_session (
    name TEXT,
    c_value TEXT,
    n_value NUMERIC
);
