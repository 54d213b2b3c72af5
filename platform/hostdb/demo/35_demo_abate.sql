-- Demo plant: slaughter. The livestock parameters, the slaughter destinations (domestic market and two
-- export markets that require slaughter lots on the boxes), and three days of slaughter: one cattle
-- purchase order per day, slaughtered in lots (sequencia is the lot's number in the day, what the operator
-- types at the station), each with its weighed carcasses (two half-carcasses of 125 to 150 kg) and their
-- slaughter records.

INSERT INTO korva_pec.parametros (codigo_empresa, habilitado_ue) VALUES (1, 0);

INSERT INTO korva_pec.destino_abate (id_destino_abate, descricao, mercado_interno, tipo_destino, modelo_rastreabilidade,
    lote_abate_testeira, utiliza_controle_peca, data_producao_data_abate, exige_etiqueta_interna)
VALUES (1, 'Mercado Interno', 1, 'D', 'N', 0, 0, 0, 0);
INSERT INTO korva_pec.destino_abate (id_destino_abate, descricao, mercado_interno, tipo_destino, modelo_rastreabilidade,
    lote_abate_testeira, utiliza_controle_peca, data_producao_data_abate, exige_etiqueta_interna)
VALUES (2, 'Exportação União Europeia (Cota Hilton)', 0, 'E', 'S', 1, 1, 0, 0);
INSERT INTO korva_pec.destino_abate (id_destino_abate, descricao, mercado_interno, tipo_destino, modelo_rastreabilidade,
    lote_abate_testeira, utiliza_controle_peca, data_producao_data_abate, exige_etiqueta_interna)
VALUES (3, 'Exportação China', 0, 'E', 'B', 1, 0, 0, 0);

INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_emissao, data_abate, quantidade_cabecas, situacao)
VALUES (1, 1, 2, :anteontem, :anteontem, 36, 'A');
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_emissao, data_abate, quantidade_cabecas, situacao)
VALUES (2, 1, 2, :ontem, :ontem, 38, 'A');
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_emissao, data_abate, quantidade_cabecas, situacao)
VALUES (3, 1, 2, :hoje, :hoje, 24, 'A');

INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, integral, situacao_lote, rastreado, habilitado_ue)
VALUES (1, 1, :anteontem, 1, 348, 1, 'F', 1, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, integral, situacao_lote, rastreado, habilitado_ue)
VALUES (2, 1, :anteontem, 2, 349, 1, 'F', 1, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, integral, situacao_lote, rastreado, habilitado_ue)
VALUES (3, 2, :ontem, 1, 350, 1, 'F', 1, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, integral, situacao_lote, rastreado, habilitado_ue)
VALUES (4, 2, :ontem, 2, 351, 1, 'F', 1, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, integral, situacao_lote, rastreado, habilitado_ue)
VALUES (5, 3, :hoje, 1, 352, 1, 'F', 1, 0);

-- Six weighed heads per lot (the rest of each lot is still in the chambers' records of the host).
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (1, 1, 1, 2, 133.100, 131.000, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (2, 1, 3, 4, 141.300, 138.700, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (3, 1, 5, 6, 138.400, 137.600, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (4, 1, 7, 8, 126.400, 126.400, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (5, 1, 9, 10, 125.900, 125.500, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (6, 1, 11, 12, 126.700, 124.200, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (7, 2, 13, 14, 135.600, 137.600, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (8, 2, 15, 16, 128.100, 126.400, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (9, 2, 17, 18, 140.700, 143.400, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (10, 2, 19, 20, 139.400, 138.800, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (11, 2, 21, 22, 149.400, 146.700, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (12, 2, 23, 24, 146.500, 145.200, 0.000, 'B', 'ABATE-PESAGEM-01', :anteontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (13, 3, 25, 26, 128.600, 126.300, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (14, 3, 27, 28, 132.700, 134.600, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (15, 3, 29, 30, 129.500, 130.000, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (16, 3, 31, 32, 141.000, 140.200, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (17, 3, 33, 34, 138.700, 136.100, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (18, 3, 35, 36, 126.500, 124.700, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (19, 4, 37, 38, 142.000, 141.600, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (20, 4, 39, 40, 132.900, 133.400, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (21, 4, 41, 42, 136.300, 135.100, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (22, 4, 43, 44, 144.900, 146.100, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (23, 4, 45, 46, 131.100, 131.500, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (24, 4, 47, 48, 138.100, 140.400, 0.000, 'B', 'ABATE-PESAGEM-01', :ontem);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (25, 5, 49, 50, 143.200, 141.900, 0.000, 'B', 'ABATE-PESAGEM-01', :hoje);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (26, 5, 51, 52, 149.500, 147.200, 0.000, 'B', 'ABATE-PESAGEM-01', :hoje);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (27, 5, 53, 54, 135.500, 137.000, 0.000, 'B', 'ABATE-PESAGEM-01', :hoje);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (28, 5, 55, 56, 128.800, 128.700, 0.000, 'B', 'ABATE-PESAGEM-01', :hoje);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (29, 5, 57, 58, 126.000, 127.000, 0.000, 'B', 'ABATE-PESAGEM-01', :hoje);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, carcaca1, carcaca2, peso1, peso2, tara, origem, nome_terminal, data_pesagem) VALUES (30, 5, 59, 60, 144.100, 144.500, 0.000, 'B', 'ABATE-PESAGEM-01', :hoje);

INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (1, 1, 1, 'EX', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (2, 2, 1, 'EX', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (3, 3, 1, 'NR', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (4, 4, 1, 'EX', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (5, 5, 1, 'EX', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (6, 6, 1, 'NR', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (7, 7, 2, 'EX', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (8, 8, 2, 'EX', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (9, 9, 2, 'NR', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (10, 10, 2, 'EX', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (11, 11, 2, 'EX', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (12, 12, 2, 'NR', :anteontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (13, 13, 3, 'EX', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (14, 14, 3, 'EX', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (15, 15, 3, 'NR', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (16, 16, 3, 'EX', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (17, 17, 3, 'EX', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (18, 18, 3, 'NR', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (19, 19, 4, 'EX', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (20, 20, 4, 'EX', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (21, 21, 4, 'NR', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (22, 22, 4, 'EX', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (23, 23, 4, 'EX', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (24, 24, 4, 'NR', :ontem);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (25, 25, 5, 'EX', :hoje);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (26, 26, 5, 'EX', :hoje);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (27, 27, 5, 'NR', :hoje);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (28, 28, 5, 'EX', :hoje);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (29, 29, 5, 'EX', :hoje);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, classificacao, data_registro) VALUES (30, 30, 5, 'NR', :hoje);
