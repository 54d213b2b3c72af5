-- Demo plant: the company (a beef slaughterhouse and deboning plant under federal inspection), its general
-- configuration, warehouses, stock movement types, production parameters, box numbering and shifts.

-- sif is the plant's number at the federal inspection service (S.I.F.), printed on every label.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, sif)
VALUES (1, 'Frigorífico Vale do Korva S.A.', 'Frigorífico Vale do Korva', '12.345.678/0001-95', '12345678000195', '1871');

-- The workstations read their scales directly (no hand-over file); no yield control.
INSERT INTO korva.config_korva (id_config, utiliza_ctb_custo, utiliza_rendimento, permite_data_abate_impres_etq, utiliza_wf_producao)
VALUES (1, 0, 0, 0, 0);

INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Câmara de Resfriados');
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (20, 1, 'Câmara de Congelados');
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (30, 1, 'Câmara de Carcaças (Tendal)');
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (40, 1, 'Almoxarifado de Embalagens');

-- Movement types; codigo_especie is the species written on the box rows.
INSERT INTO korva_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, classificacao, operacao, codigo_especie, especie_relacionada)
VALUES (51, 'Entrada de Produção', 'P', 'E', 'PRD', 'PRD');
INSERT INTO korva_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, classificacao, operacao, codigo_especie, especie_relacionada)
VALUES (52, 'Entrada de Reprocesso', 'P', 'E', 'REP', 'REP');
INSERT INTO korva_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, classificacao, operacao, codigo_especie, especie_relacionada)
VALUES (53, 'Entrada de Reclassificação', 'P', 'E', 'RCL', 'RCL');
INSERT INTO korva_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, classificacao, operacao, codigo_especie, especie_relacionada)
VALUES (61, 'Requisição de Insumos', 'R', 'S', 'REQ', 'REQ');

-- Production parameters: boxes are labelled only for orders the production control has started; boxes of
-- the deboning lines go onto shelves; bone-in pieces hang on a trolley
-- (1.850 kg) and a hook (0.650 kg); print dates may lie 3 days around today; an idle station counts as
-- stopped after 15 minutes; the last label may be reversed within 60 seconds.
INSERT INTO korva_pcp.parametros (id_parametros, codigo_empresa, producao, reprocessamento, reclassificacao,
    tipo_mov_industrializado, miudos, desossa, hora_inicio_dia, utiliza_controle_producao, producao_por_local,
    impressao_automatica_producao, impressao_automatica_miudos, impressao_automatica_tendal,
    utiliza_estocagem_producao, utiliza_estocagem_miudos, tara_carretilha, tara_gancheira,
    utiliza_controle_paradas, tempo_ocioso_ctrl_paradas, confirmar_produto_saida_prod, atualiza_tara_embalagem,
    desmontar_pallet_ler_etq_exp, id_motivo_estorno, limite_tempo_estorno_etiqueta, quantidade_segunda_via,
    quantidade_max_etiq_multipla, utiliza_coleta_amostra_lote, imprime_lote_abate_testeira,
    layout_pallet_homogeneo, dias_limite_producao)
VALUES (1, 1, 51, 52, 53,
    51, 51, 51, NULL, 1, 0,
    0, 0, 0,
    1, 0, 1.850, 0.650,
    1, 15, 0, 0,
    0, 1, 60, 2,
    20, 0, 1,
    3, 3);

-- Box numbers: nine digits of the sequence followed by the line's factory code.
INSERT INTO korva_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
VALUES (1, NULL, 1);

-- The plant's shifts; cleaning runs between the second and the first.
INSERT INTO korva_pcp.turno_producao (id_turno_producao, descricao, hora_inicio, hora_fim) VALUES (1, '1º Turno', '05:00', '14:48');
INSERT INTO korva_pcp.turno_producao (id_turno_producao, descricao, hora_inicio, hora_fim) VALUES (2, '2º Turno', '15:00', '00:48');
INSERT INTO korva_pcp.turno_producao (id_turno_producao, descricao, hora_inicio, hora_fim) VALUES (3, 'Higienização', '01:00', '04:50');
