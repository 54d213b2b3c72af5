-- The host's general tables: users, rights, companies, configuration, accounting inconsistencies.
-- Portable SQL: the installer translates what differs per engine (schemas, sequences, BLOB, indexes).

CREATE TABLE korva.usuario (
    usuario TEXT NOT NULL PRIMARY KEY,
    nome TEXT,
    senha_hash TEXT,
    senha_sal TEXT,
    iteracoes INTEGER,
    ativo INTEGER DEFAULT 1 NOT NULL,
    criado_em TIMESTAMP
);

-- The database users, as the host's dictionary view lists them: on SQLite the rows of korva.usuario, on
-- the server the login roles that belong to the application role korva_user.
-- @sqlite
CREATE VIEW korva.all_users AS
SELECT usuario AS username, 0 AS user_id, criado_em AS created FROM korva.usuario WHERE ativo = 1;

-- @postgres
CREATE VIEW korva.all_users AS
SELECT CAST(upper(r.rolname) AS TEXT) AS username, CAST(r.oid AS BIGINT) AS user_id, CAST(NULL AS TIMESTAMP) AS created
FROM pg_catalog.pg_roles r
WHERE r.rolcanlogin AND EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m JOIN pg_catalog.pg_roles g ON g.oid = m.roleid
                                WHERE m.member = r.oid AND g.rolname = 'korva_user');

-- Rights per user and program: 1 denies, 0 or no row allows.
CREATE TABLE korva.permissao_programa (
    usuario TEXT NOT NULL,
    programa TEXT NOT NULL,
    no_insert INTEGER DEFAULT 0,
    no_update INTEGER DEFAULT 0,
    no_delete INTEGER DEFAULT 0,
    PRIMARY KEY (usuario, programa)
);

-- Companies a user may work for.
CREATE TABLE korva.usuario_empresa (
    usuario TEXT NOT NULL,
    codigo_empresa INTEGER NOT NULL,
    PRIMARY KEY (usuario, codigo_empresa)
);

CREATE TABLE korva.config_korva (
    id_config INTEGER NOT NULL PRIMARY KEY,
    utiliza_ctb_custo INTEGER DEFAULT 0,
    arquivo_balanca TEXT,
    utiliza_rendimento INTEGER,
    permite_data_abate_impres_etq INTEGER,
    utiliza_wf_producao INTEGER
);

CREATE TABLE korva_fis.empresa (
    codigo_empresa INTEGER NOT NULL PRIMARY KEY,
    razao_social TEXT NOT NULL,
    nome_fantasia TEXT,
    cnpj TEXT,
    logotipo BLOB
);

CREATE TABLE korva_fis.inconsistencia_contabilizacao (
    codigo_empresa INTEGER,
    data TIMESTAMP,
    chave TEXT,
    especie TEXT,
    documento TEXT,
    descricao_erro TEXT
);

-- Inconsistencies found by the online accounting while it works for a user, waiting to be recorded.
CREATE TABLE korva_fis.inconsistencia_contabil_pendente (
    usuario TEXT NOT NULL,
    codigo_empresa INTEGER,
    data TIMESTAMP,
    chave TEXT,
    especie TEXT,
    documento TEXT,
    descricao_erro TEXT
);

CREATE INDEX inconsistencia_pendente_usuario ON korva_fis.inconsistencia_contabil_pendente (usuario);
