-- The host's accounting, costing, finance and staff registers the production module reads: ledger accounts,
-- branches, accounting histories, cost objects, customers, employees with their station rights, and the
-- company columns the labels and the integration use.

-- Company columns: the inspection service number printed on labels and the CNPJ as the tax register keeps it.
ALTER TABLE korva_fis.empresa ADD COLUMN sif TEXT;
ALTER TABLE korva_fis.empresa ADD COLUMN cgc TEXT;

-- One ledger account of a company: typed and shown by its number (conta), stored by its internal code.
-- codigo_conta_pai is the account it sums into; an account with children is not of the last level.
CREATE TABLE korva_fis.conta_contabil (
    codigo_conta_contabil INTEGER NOT NULL PRIMARY KEY,
    codigo_empresa INTEGER NOT NULL,
    conta BIGINT NOT NULL,
    descricao TEXT,
    codigo_conta_pai INTEGER,
    ativa INTEGER DEFAULT 1,
    visivel_financeiro INTEGER DEFAULT 1
);

CREATE INDEX conta_contabil_conta ON korva_fis.conta_contabil (conta);
CREATE INDEX conta_contabil_empresa ON korva_fis.conta_contabil (codigo_empresa);
CREATE INDEX conta_contabil_pai ON korva_fis.conta_contabil (codigo_conta_pai);

-- One branch: company codigo_empresa keeps its books under the main company codigo_empresa_filial.
CREATE TABLE korva_fis.filial (
    codigo_empresa INTEGER NOT NULL,
    codigo_empresa_filial INTEGER NOT NULL,
    PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);

CREATE INDEX filial_principal ON korva_fis.filial (codigo_empresa_filial);

-- One standard accounting history text: typed by its code, stored by its id.
CREATE TABLE korva_fis.historico (
    id_historico INTEGER NOT NULL PRIMARY KEY,
    codigo_historico INTEGER NOT NULL,
    descricao TEXT
);

CREATE INDEX historico_codigo ON korva_fis.historico (codigo_historico);

-- One cost object (cost centre) of the costing module.
CREATE TABLE korva_ger.objeto_custo (
    codigo_objeto_custo INTEGER NOT NULL PRIMARY KEY,
    descricao TEXT,
    ativo INTEGER DEFAULT 1
);

-- One customer.
CREATE TABLE korva_fin.cliente (
    codigo_cliente INTEGER NOT NULL PRIMARY KEY,
    nome TEXT,
    cnpj TEXT
);

-- One employee; username is the database user the employee logs in with. The flags are the employee's
-- rights at the label station (1 allows).
CREATE TABLE korva_rh.funcionario (
    codigo_funcionario INTEGER NOT NULL PRIMARY KEY,
    nome TEXT,
    username TEXT,
    -- process types the employee may label: deboning, offal, carcass rail, sausages, processed goods
    imprimir_etiqueta_desossa INTEGER DEFAULT 0,
    imprimir_etiqueta_miudos INTEGER DEFAULT 0,
    imprimir_etiqueta_tendal INTEGER DEFAULT 0,
    imprimir_etiqueta_embutidos INTEGER DEFAULT 0,
    imprimir_etiq_industrializado INTEGER DEFAULT 0,
    utiliza_peso_padrao INTEGER DEFAULT 0,
    permite_alterar_data_impressa INTEGER DEFAULT 0,
    permite_alterar_lote_imp_eqta INTEGER DEFAULT 0,
    -- a lot change must be confirmed with a password
    solicita_senha_altera_lote INTEGER DEFAULT 0,
    permite_impressao_2_via INTEGER DEFAULT 0,
    permite_reimpressao_etiquetas INTEGER DEFAULT 0
);

CREATE INDEX funcionario_username ON korva_rh.funcionario (username);
CREATE INDEX funcionario_username_upper ON korva_rh.funcionario (upper(username));

CREATE SEQUENCE korva_rh.sq_funcionario;

-- The companies an employee works for.
CREATE TABLE korva_rh.funcionario_empresa (
    codigo_funcionario INTEGER NOT NULL REFERENCES korva_rh.funcionario (codigo_funcionario) ON DELETE CASCADE,
    codigo_empresa INTEGER NOT NULL,
    PRIMARY KEY (codigo_funcionario, codigo_empresa)
);

CREATE INDEX funcionario_empresa_empresa ON korva_rh.funcionario_empresa (codigo_empresa);
