-- Demo: two production lines of the demo company.
INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa)
VALUES (1, 1, 'Desossa Bovinos', 'D', 1);
INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa)
VALUES (2, 1, 'Abate e Miúdos', 'M', 1);
