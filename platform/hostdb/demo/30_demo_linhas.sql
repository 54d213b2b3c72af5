-- Demo plant: the production lines (deboning, slaughter and offal, carcass rail, and a portioning room made
-- of production stages), the stages and the users of each line. All lines print box numbers ending with
-- the plant's factory code 101 and let the operator choose among the orders of a product.

INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa, tipo_abate,
    codigo_almoxarifado_producao, sif, codigo_fabrica, dias_producao, reabertura_producao, identifica_produto_produzir,
    permite_selecionar_op, informar_qtde_pecas, possui_etapas_producao, permite_alt_dt_impres_sd_prd,
    lote_abate_etiqueta, lote_abate_etiqueta_op, codigo_almoxarifado_mp)
VALUES (1, 1, 'Desossa Bovinos', 'D', 1, 'B',
    10, '1871', '101', 1, 2, 'P',
    1, 1, 0, 1,
    0, 0, 30);

INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa, tipo_abate,
    codigo_almoxarifado_producao, sif, codigo_fabrica, dias_producao, reabertura_producao, identifica_produto_produzir,
    permite_selecionar_op, informar_qtde_pecas, possui_etapas_producao, permite_alt_dt_impres_sd_prd,
    lote_abate_etiqueta, lote_abate_etiqueta_op, codigo_almoxarifado_mp)
VALUES (2, 1, 'Abate e Miúdos Bovinos', 'M', 1, 'B',
    20, '1871', '101', 1, 2, 'P',
    1, 1, 0, 1,
    0, 0, NULL);

-- The carcass rail labels each piece with the slaughter lots it came from.
INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa, tipo_abate,
    codigo_almoxarifado_producao, sif, codigo_fabrica, dias_producao, reabertura_producao, identifica_produto_produzir,
    permite_selecionar_op, informar_qtde_pecas, possui_etapas_producao, permite_alt_dt_impres_sd_prd,
    lote_abate_etiqueta, lote_abate_etiqueta_op, codigo_almoxarifado_mp)
VALUES (3, 1, 'Tendal - Carcaças e Quartos', 'T', 1, 'B',
    30, '1871', '101', 1, 2, 'P',
    1, 1, 0, 1,
    1, 1, NULL);

INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa, tipo_abate,
    codigo_almoxarifado_producao, sif, codigo_fabrica, dias_producao, reabertura_producao, identifica_produto_produzir,
    permite_selecionar_op, informar_qtde_pecas, possui_etapas_producao, permite_alt_dt_impres_sd_prd,
    lote_abate_etiqueta, lote_abate_etiqueta_op, codigo_almoxarifado_mp)
VALUES (4, 1, 'Porcionados Bovinos', 'D', 1, 'B',
    10, '1871', '101', 1, 2, 'P',
    1, 1, 1, 1,
    0, 0, 10);

-- The stages of the portioning room, each weighed and labelled by hand at its output.
INSERT INTO korva_pcp.processo (id_processo, descricao) VALUES (1, 'Porcionamento');
INSERT INTO korva_pcp.processo (id_processo, descricao) VALUES (2, 'Embalagem a Vácuo');
INSERT INTO korva_pcp.processo (id_processo, descricao) VALUES (3, 'Encaixotamento');

INSERT INTO korva_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo, sequencia,
    pesagem_entrada, pesagem_saida, agrupar, imprimir_etiqueta, codigo_almoxarifado)
VALUES (1, 4, 1, 1, 'A', 'M', 'A', 1, 10);
INSERT INTO korva_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo, sequencia,
    pesagem_entrada, pesagem_saida, agrupar, imprimir_etiqueta, codigo_almoxarifado)
VALUES (2, 4, 2, 2, 'M', 'M', 'B', 1, 10);
INSERT INTO korva_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo, sequencia,
    pesagem_entrada, pesagem_saida, agrupar, imprimir_etiqueta, codigo_almoxarifado)
VALUES (3, 4, 3, 3, 'M', 'M', 'B', 1, 10);

-- The operator works the first shift on every line; the supervisor manages them all.
INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario, tipo_usuario, turno1)
VALUES (1, 1, 'OPERADOR', 'O', 1);
INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario, tipo_usuario, turno1)
VALUES (2, 2, 'OPERADOR', 'O', 1);
INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario, tipo_usuario, turno1)
VALUES (3, 3, 'OPERADOR', 'O', 1);
INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario, tipo_usuario, turno1)
VALUES (4, 4, 'OPERADOR', 'O', 1);
INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario, tipo_usuario, turno1)
VALUES (5, 1, 'SUPERVISOR', 'G', 0);
INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario, tipo_usuario, turno1)
VALUES (6, 2, 'SUPERVISOR', 'G', 0);
INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario, tipo_usuario, turno1)
VALUES (7, 3, 'SUPERVISOR', 'G', 0);
INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario, tipo_usuario, turno1)
VALUES (8, 4, 'SUPERVISOR', 'G', 0);
