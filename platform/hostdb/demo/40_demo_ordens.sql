-- Demo plant: production lots and today's production orders. Every line has one active order programmed
-- for today whose working hours were started by the production control an hour before the install (the
-- station finds it); the deboning line also has yesterday's order, closed. Quantities are kilograms, or
-- boxes and pieces where the item counts units ('U').

-- Production lots of each producing area; the deboning area also has reprocessing, reclassification and a
-- surplus lot.
INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao, valida_peso, valida_qtde_peca, amostra, sobra_producao, retorno_materia_prima)
VALUES (1, 1, 101, 'Produção Desossa', 'P', 'PR', 1, 0, 0, 0, 0);
INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao, valida_peso, valida_qtde_peca, amostra, sobra_producao, retorno_materia_prima)
VALUES (2, 1, 201, 'Produção Miúdos', 'M', 'PR', 1, 0, 0, 0, 0);
INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao, valida_peso, valida_qtde_peca, amostra, sobra_producao, retorno_materia_prima)
VALUES (3, 1, 301, 'Produção Tendal', 'T', 'PR', 0, 0, 0, 0, 0);
INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao, valida_peso, valida_qtde_peca, amostra, sobra_producao, retorno_materia_prima)
VALUES (4, 1, 401, 'Produção Porcionados', 'P', 'PR', 1, 1, 0, 0, 0);
INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao, valida_peso, valida_qtde_peca, amostra, sobra_producao, retorno_materia_prima)
VALUES (5, 1, 102, 'Reprocesso Desossa', 'P', 'RP', 0, 0, 0, 0, 0);
INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao, valida_peso, valida_qtde_peca, amostra, sobra_producao, retorno_materia_prima)
VALUES (6, 1, 103, 'Reclassificação Desossa', 'P', 'RC', 0, 0, 0, 0, 0);
INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao, valida_peso, valida_qtde_peca, amostra, sobra_producao, retorno_materia_prima)
VALUES (7, 1, 104, 'Sobra de Produção Desossa', 'P', 'PR', 1, 0, 0, 1, 0);

-- The operator labels in the production lots; the supervisor may also reprocess, reclassify and book surplus.
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (1, 'OPERADOR');
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (2, 'OPERADOR');
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (3, 'OPERADOR');
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (4, 'OPERADOR');
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (1, 'SUPERVISOR');
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (2, 'SUPERVISOR');
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (3, 'SUPERVISOR');
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (4, 'SUPERVISOR');
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (5, 'SUPERVISOR');
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (6, 'SUPERVISOR');
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (7, 'SUPERVISOR');

-- Today's orders, one per line; the carcass rail's pieces carry their slaughter lots.
INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, situacao, origem, operacao, prioridade, data_programacao, data_producao, lote_abate_etiqueta, producao_conjunta)
VALUES (1, 1, 1, 'Desossa de Traseiros e Dianteiros - Mercado Interno', 'A', 'P', 'P', 1, :hoje, :hoje, 0, 0);
INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, situacao, origem, operacao, prioridade, data_programacao, data_producao, lote_abate_etiqueta, producao_conjunta)
VALUES (2, 1, 2, 'Miúdos Congelados do Abate do Dia', 'A', 'M', 'P', 1, :hoje, :hoje, 0, 0);
INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, situacao, origem, operacao, prioridade, data_programacao, data_producao, lote_abate_etiqueta, producao_conjunta)
VALUES (3, 1, 3, 'Expedição de Carcaças e Quartos Resfriados', 'A', 'T', 'P', 1, :hoje, :hoje, 1, 0);
INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, situacao, origem, operacao, prioridade, data_programacao, data_producao, lote_abate_etiqueta, producao_conjunta)
VALUES (4, 1, 4, 'Porcionados para Varejo', 'A', 'P', 'P', 1, :hoje, :hoje, 0, 0);
INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, situacao, origem, operacao, prioridade, data_programacao, data_producao, data_encerramento, lote_abate_etiqueta, producao_conjunta)
VALUES (5, 1, 1, 'Desossa de Traseiros - Dia Anterior', 'C', 'P', 'P', 1, :ontem, :ontem, :ontem, 0, 0);

-- Items of order 1. The picanha of the demo's walk-through is programmed for far more than a day's boxes, so
-- the demo scale, a box every few seconds, never completes the item while the demo runs.
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (1, 1, 1, 'A', 1, NULL, 1, 99000.000, 5, 'P', 10, 14, 14.400, 22.500, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (2, 1, 2, 'A', 2, NULL, 1, 3600.000, 5, 'P', 4, 8, 19.200, 30.000, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (3, 1, 3, 'A', 3, NULL, 1, 1500.000, 5, 'P', 8, 12, 16.000, 25.000, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (4, 1, 4, 'A', 4, NULL, 1, 3000.000, 5, 'P', 1, 5, 19.200, 30.000, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (5, 1, 5, 'A', 5, NULL, 1, 1200.000, 5, 'P', 14, 18, 16.000, 25.000, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (6, 1, 6, 'A', 6, NULL, 1, 900.000, 5, 'P', 14, 18, 14.400, 22.500, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (7, 1, 7, 'A', 7, NULL, 1, 4200.000, 5, 'P', 1, 5, 21.600, 33.750, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (8, 1, 8, 'A', 8, NULL, 1, 3600.000, 5, 'P', 2, 6, 19.200, 30.000, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (9, 1, 9, 'A', 9, NULL, 1, 3300.000, 5, 'P', 4, 8, 19.200, 30.000, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (10, 1, 10, 'A', 10, NULL, 1, 4800.000, 5, 'P', 2, 6, 20.800, 32.500, 1, 1, NULL, NULL, 1, 1, 3, 40, 'C');
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (11, 1, 11, 'A', 11, NULL, 1, 1000.000, 5, 'P', 6, 10, 16.000, 25.000, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (12, 1, 12, 'A', 12, NULL, 1, 2200.000, 5, 'P', 8, 12, 17.600, 27.500, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (13, 1, 13, 'A', 13, NULL, 1, 6000.000, 5, 'P', 1, 3, 20.000, 31.250, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);

-- Items of order 2.
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (14, 2, 14, 'A', 1, NULL, 2, 120.000, 5, 'U', 1, 4, 8.000, 12.500, 2, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (15, 2, 15, 'A', 2, NULL, 2, 60.000, 5, 'U', 3, 7, 8.000, 12.500, 2, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (16, 2, 16, 'A', 3, NULL, 2, 40.000, 5, 'U', 6, 10, 9.600, 15.000, 2, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (17, 2, 17, 'A', 4, NULL, 2, 50.000, 5, 'U', 6, 10, 8.000, 12.500, 2, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (18, 2, 18, 'A', 5, NULL, 2, 80.000, 5, 'U', 2, 6, 8.000, 12.500, 2, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (19, 2, 19, 'A', 6, NULL, 2, 30.000, 5, 'U', 12, 16, 8.000, 12.500, 2, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);

-- Items of order 3.
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (20, 3, 20, 'A', 1, NULL, 3, 400.000, 5, 'U', NULL, NULL, NULL, NULL, 1, 1, :ontem, 'M', 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (21, 3, 21, 'A', 2, NULL, 3, 300.000, 5, 'U', NULL, NULL, NULL, NULL, 1, 1, :ontem, 'M', 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (22, 3, 22, 'A', 3, NULL, 3, 300.000, 5, 'U', NULL, NULL, NULL, NULL, 1, 1, :ontem, 'M', 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (23, 3, 23, 'A', 4, NULL, 3, 150.000, 5, 'U', NULL, NULL, NULL, NULL, 1, 1, :ontem, 'M', 1, 0, NULL, NULL, NULL);

-- Items of order 4.
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (24, 4, 24, 'A', 1, 3, 4, 800.000, 5, 'P', 8, 12, 8.000, 12.500, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (25, 4, 25, 'A', 2, 3, 4, 600.000, 5, 'P', 8, 12, 8.000, 12.500, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (26, 4, 26, 'A', 3, 2, 4, 300.000, 5, 'P', 8, 12, 4.000, 6.250, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_processo, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, id_layout_exp, id_idioma, data_abate, sexo, imprime_validade, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
VALUES (27, 4, 27, 'A', 4, 1, 4, 500.000, 5, 'P', 3, 7, 8.000, 12.500, 1, 1, NULL, NULL, 1, 0, NULL, NULL, NULL);

-- Items of yesterday's closed order.
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, id_layout_exp, id_idioma, imprime_validade)
VALUES (28, 5, 1, 'C', 1, 1, 1500.000, 5, 'P', 1, 1, 1);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao, id_parametro_lote, quantidade_produzir, tolerancia, tipo_unidade_medida, id_layout_exp, id_idioma, imprime_validade)
VALUES (29, 5, 2, 'C', 2, 1, 3000.000, 5, 'P', 1, 1, 1);

-- Working hours: today's orders running since the start of production, yesterday's finished.
INSERT INTO korva_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, usuario)
VALUES (1, 1, 'A', :inicio_producao, NULL, 'SUPERVISOR');
INSERT INTO korva_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, usuario)
VALUES (2, 2, 'A', :inicio_producao, NULL, 'SUPERVISOR');
INSERT INTO korva_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, usuario)
VALUES (3, 3, 'A', :inicio_producao, NULL, 'SUPERVISOR');
INSERT INTO korva_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, usuario)
VALUES (4, 4, 'A', :inicio_producao, NULL, 'SUPERVISOR');
INSERT INTO korva_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, usuario)
VALUES (5, 5, 'F', :ontem, :hoje, 'SUPERVISOR');

-- The slaughter-side orders under each labelling order, and the slaughter lots that feed them: the
-- deboning room works carcasses chilled since the day before yesterday, the carcass rail yesterday's,
-- the offal room today's slaughter.
INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_linha_producao, data_producao, situacao)
VALUES (1, 1, 1, 1, :hoje, 'A');
INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_linha_producao, data_producao, situacao)
VALUES (2, 1, 2, 2, :hoje, 'A');
INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_linha_producao, data_producao, situacao)
VALUES (3, 1, 3, 3, :hoje, 'A');
INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_linha_producao, data_producao, situacao)
VALUES (4, 1, 4, 4, :hoje, 'A');

INSERT INTO korva_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate) VALUES (1, 1, 1);
INSERT INTO korva_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate) VALUES (2, 1, 2);
INSERT INTO korva_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate) VALUES (3, 3, 3);
INSERT INTO korva_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate) VALUES (4, 3, 4);
INSERT INTO korva_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate) VALUES (5, 2, 5);
INSERT INTO korva_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate) VALUES (6, 4, 1);
