-- Demo plant: the scale models and this workstation's peripheral settings, keyed by the workstation name
-- the module computes (:estacao, bound by the installer). Every line has a scale of its own, chosen in the
-- station's scale list: the deboning room's bench scale (the default) is a serial scale sending the generic
-- positional message (<STX>, stability 'E', six digits with three decimals, <CR>) on the device
-- :porta_balanca_serial; the carcass rail's platform scale, the offal room's and the portioning room's bench
-- scales send the same message over TCP. Labels go to the printer port :porta_impressora, which the
-- workstation's port map sends to its label printer. The workstation is the output terminal of the
-- portioning room's three stages.

INSERT INTO korva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso) VALUES (1, 'GENERICA', 'G', 0);
INSERT INTO korva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso) VALUES (2, 'TOLEDO', 'M', 0);
INSERT INTO korva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso) VALUES (3, 'LIDER', 'M', 0);
INSERT INTO korva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso) VALUES (4, 'LIBRATEK', 'M', 0);
INSERT INTO korva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso) VALUES (5, 'DIGITRON', 'M', 0);

-- The workstation: a keyboard-wedge barcode reader, the label printer at 203 dpi, and the scale defaults
-- (those of the serial scale).
INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias,
    balanca, armazena_buffer, porta, sleep, caracter_estab, caracter_zerada, utiliza_estabilizacao_balanca,
    utiliza_estabilizacao_balancao, tamanho_string, numero_decimais, inicio_string, fim_string, posicoes_peso,
    posicoes_estab, quantidade_verificacao_peso, variacao_verificacao_peso, bits_segundos, bits_dados, bits_parada,
    paridade, controle_fluxo, intervalo_peso,
    tipo_leitor, ativa_leitor_2, utiliza_leitor_ph, usa_spool_impressao_etiqueta, terminal_sem_porta_serial,
    utiliza_rfid, trocar_prod_balanca_zerada, terminal_dif,
    porta_impressora_1, porta_impressora_2, resolucao_impressora_zebra)
VALUES (1, 1, :estacao, 'Balança Desossa 01',
    'GENERICA', 0, :porta_balanca_serial, 0, 'E', 'I', 1,
    1, 6, 3, 2, 13, 3,
    2, 2, 0, 9600, 8, 1,
    'Nenhum', 'Nenhum', 0,
    'L', 0, 0, 0, 0,
    0, 0, 0,
    :porta_impressora, NULL, '1');

INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, descricao_balanca,
    padrao, comunicacao, porta, ip, ip_porta, tamanho_buffer, protocolo_captura_peso, comando_leitura_balanca,
    detectar_porta_serial, caracter_estab, utiliza_estabilizacao_balanca, tamanho_string, numero_decimais,
    inicio_string, fim_string, posicoes_peso, posicoes_estab, bits_segundos, bits_dados, bits_parada, paridade,
    controle_fluxo)
VALUES (1, 1, 1, 'Balança de Bancada da Desossa (serial)',
    1, 'S', :porta_balanca_serial, NULL, NULL, 9, 0, NULL,
    0, 'E', 1, 6, 3,
    2, 13, 3, 2, 9600, 8, 1, 'Nenhum',
    'Nenhum');

-- Over TCP the message is cut as the eight characters after <STX>, so the positions move back by one.
INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, descricao_balanca,
    padrao, comunicacao, porta, ip, ip_porta, tamanho_buffer, protocolo_captura_peso, comando_leitura_balanca,
    detectar_porta_serial, caracter_estab, utiliza_estabilizacao_balanca, tamanho_string, numero_decimais,
    inicio_string, fim_string, posicoes_peso, posicoes_estab)
VALUES (2, 1, 1, 'Balança de Plataforma do Tendal (rede)',
    0, 'I', NULL, :ip_balanca, :ip_porta_balanca, 8, 0, NULL,
    0, 'E', 1, 6, 3,
    2, 13, 2, 1);

INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, descricao_balanca,
    padrao, comunicacao, porta, ip, ip_porta, tamanho_buffer, protocolo_captura_peso, comando_leitura_balanca,
    detectar_porta_serial, caracter_estab, utiliza_estabilizacao_balanca, tamanho_string, numero_decimais,
    inicio_string, fim_string, posicoes_peso, posicoes_estab)
VALUES (3, 1, 1, 'Balança de Bancada dos Miúdos (rede)',
    0, 'I', NULL, :ip_balanca_miudos, :ip_porta_balanca_miudos, 8, 0, NULL,
    0, 'E', 1, 6, 3,
    2, 13, 2, 1);

INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, descricao_balanca,
    padrao, comunicacao, porta, ip, ip_porta, tamanho_buffer, protocolo_captura_peso, comando_leitura_balanca,
    detectar_porta_serial, caracter_estab, utiliza_estabilizacao_balanca, tamanho_string, numero_decimais,
    inicio_string, fim_string, posicoes_peso, posicoes_estab)
VALUES (4, 1, 1, 'Balança de Bancada dos Porcionados (rede)',
    0, 'I', NULL, :ip_balanca_porcionados, :ip_porta_balanca_porcionados, 8, 0, NULL,
    0, 'E', 1, 6, 3,
    2, 13, 2, 1);

-- The portioning stages this workstation weighs: the output of each stage (and the input of the first),
-- and the products each output is restricted to.
INSERT INTO korva_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, id_linha_producao_processo, tipo, id_parametro_balanca)
VALUES (1, 1, 'S', 1);
INSERT INTO korva_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, id_linha_producao_processo, tipo, id_parametro_balanca)
VALUES (2, 2, 'S', 1);
INSERT INTO korva_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, id_linha_producao_processo, tipo, id_parametro_balanca)
VALUES (3, 3, 'S', 1);
INSERT INTO korva_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, id_linha_producao_processo, tipo, id_parametro_balanca)
VALUES (4, 1, 'E', 1);

INSERT INTO korva_pcp.linha_proc_terminal_produto (id_linha_proc_terminal_produto, id_linha_producao_proc_term, sequencial_produto)
VALUES (1, 1, 27);
INSERT INTO korva_pcp.linha_proc_terminal_produto (id_linha_proc_terminal_produto, id_linha_producao_proc_term, sequencial_produto)
VALUES (2, 2, 26);
INSERT INTO korva_pcp.linha_proc_terminal_produto (id_linha_proc_terminal_produto, id_linha_producao_proc_term, sequencial_produto)
VALUES (3, 3, 24);
INSERT INTO korva_pcp.linha_proc_terminal_produto (id_linha_proc_terminal_produto, id_linha_producao_proc_term, sequencial_produto)
VALUES (4, 3, 25);
