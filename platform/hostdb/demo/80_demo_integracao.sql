-- Demo plant: the external slaughter management service. The slaughter line sends its data to the service
-- (its simulator while the demo runs; address, user and password come from the demo settings), and the
-- three cattle purchase orders are known to the service, each with the reception of its truck: the truck
-- scale's weighing, the species line and the pen its heads wait in for their slaughter lot.

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (1, 'BRIVANTAAPI', :integracao_url, :integracao_usuario, :integracao_senha);
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (1, 1, 'Recebimento', '/api/recebimento');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (2, 1, 'EscalaAbate', '/api/escala-abate');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (3, 1, 'PesagemAbate', '/api/pesagem-abate');

UPDATE korva_pcp.linha_producao SET utiliza_integ_api_brivanta = 1, id_integracao_api = 1, modo_operacao_integracao = 0
WHERE id_linha_producao = 2;

UPDATE korva_pec.ordem_compra_gado SET id_ordem_compra_integracao = 7000 + id_ordem_compra_gado, id_entidade_fornecedor = 310;

INSERT INTO korva_pec.pesagem_gado (id_pesagem_gado, codigo_empresa, placa_caminhao, data_entrada, peso_entrada, data_saida, peso_saida, peso_liquido, usuario)
VALUES (1, 1, 'QRT4B21', :anteontem, 31820.0, :anteontem, 13460.0, 18360.0, 'SUPERVISOR');
INSERT INTO korva_pec.pesagem_gado (id_pesagem_gado, codigo_empresa, placa_caminhao, data_entrada, peso_entrada, data_saida, peso_saida, peso_liquido, usuario)
VALUES (2, 1, 'MKJ7C05', :ontem, 32650.0, :ontem, 13390.0, 19260.0, 'SUPERVISOR');
INSERT INTO korva_pec.pesagem_gado (id_pesagem_gado, codigo_empresa, placa_caminhao, data_entrada, peso_entrada, data_saida, peso_saida, peso_liquido, usuario)
VALUES (3, 1, 'HBV2D88', :hoje, 25480.0, :hoje, 13210.0, 12270.0, 'SUPERVISOR');

INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao, conferente, id_propriedade_rural,
    id_entidade_proprietario, id_pesagem_gado, meio_transporte, pecuarista_principal, km_recebimento, km_negociado,
    data_embarque, data_chegada, placa_caminhao, valor_frete, tempo_viagem, cabecas_negociada, uf_placa)
VALUES (1, 1, :anteontem, 'SUPERVISOR', 41, 310, 1, 'R', 'Fazenda Santa Clara', 212.0, 210.0, :anteontem, :anteontem, 'QRT4B21', 2650.0, 4.5, 36, 'MS');
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao, conferente, id_propriedade_rural,
    id_entidade_proprietario, id_pesagem_gado, meio_transporte, pecuarista_principal, km_recebimento, km_negociado,
    data_embarque, data_chegada, placa_caminhao, valor_frete, tempo_viagem, cabecas_negociada, uf_placa)
VALUES (2, 2, :ontem, 'SUPERVISOR', 41, 310, 2, 'R', 'Fazenda Santa Clara', 212.0, 210.0, :ontem, :ontem, 'MKJ7C05', 2650.0, 4.0, 38, 'MS');
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao, conferente, id_propriedade_rural,
    id_entidade_proprietario, id_pesagem_gado, meio_transporte, pecuarista_principal, km_recebimento, km_negociado,
    data_embarque, data_chegada, placa_caminhao, valor_frete, tempo_viagem, cabecas_negociada, uf_placa)
VALUES (3, 3, :hoje, 'SUPERVISOR', 58, 310, 3, 'R', 'Fazenda Boa Vista', 96.5, 95.0, :hoje, :hoje, 'HBV2D88', 1320.0, 2.0, 24, 'MS');

INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade, id_raca)
VALUES (1, 1, 1, 36, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade, id_raca)
VALUES (2, 2, 1, 38, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade, id_raca)
VALUES (3, 3, 2, 24, 2);

INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral, quantidade, quantidade_morto,
    quantidade_rejeitado, quantidade_emergencia, rastreado, situacao)
VALUES (1, 1, 1, 4, 18, 0, 0, 0, 1, 'F');
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral, quantidade, quantidade_morto,
    quantidade_rejeitado, quantidade_emergencia, rastreado, situacao)
VALUES (2, 2, 1, 5, 18, 0, 0, 0, 1, 'F');
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral, quantidade, quantidade_morto,
    quantidade_rejeitado, quantidade_emergencia, rastreado, situacao)
VALUES (3, 5, 3, 2, 24, 0, 0, 0, 1, 'F');
