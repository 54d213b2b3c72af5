-- Demo plant: the storage shelves of the chilled-cuts chamber. Product shelves keep one cut each (the
-- prime cuts of the deboning line); the general shelves take the boxes of every other product. Every
-- position is free: the station fills them, shelf by shelf, in the order of their positions.

INSERT INTO korva_pcp.prateleira (id_prateleira, codigo_empresa, numero_prateleira, corredor, sequencial_produto, descricao)
VALUES (1, 1, 1, 1, 1, 'Picanha - Corredor 1, Prateleira 1');
INSERT INTO korva_pcp.prateleira (id_prateleira, codigo_empresa, numero_prateleira, corredor, sequencial_produto, descricao)
VALUES (2, 1, 2, 1, 1, 'Picanha - Corredor 1, Prateleira 2');
INSERT INTO korva_pcp.prateleira (id_prateleira, codigo_empresa, numero_prateleira, corredor, sequencial_produto, descricao)
VALUES (3, 1, 3, 1, 3, 'Filé Mignon - Corredor 1, Prateleira 3');
INSERT INTO korva_pcp.prateleira (id_prateleira, codigo_empresa, numero_prateleira, corredor, sequencial_produto, descricao)
VALUES (4, 1, 4, 2, 2, 'Contra-Filé - Corredor 2, Prateleira 4');
INSERT INTO korva_pcp.prateleira (id_prateleira, codigo_empresa, numero_prateleira, corredor, sequencial_produto, descricao)
VALUES (5, 1, 10, 3, NULL, 'Geral - Corredor 3, Prateleira 10');
INSERT INTO korva_pcp.prateleira (id_prateleira, codigo_empresa, numero_prateleira, corredor, sequencial_produto, descricao)
VALUES (6, 1, 11, 3, NULL, 'Geral - Corredor 3, Prateleira 11');

INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (1, 1, 1, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (2, 1, 2, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (3, 1, 3, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (4, 1, 4, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (5, 1, 5, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (6, 1, 6, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (7, 1, 7, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (8, 1, 8, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (9, 1, 9, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (10, 1, 10, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (11, 1, 11, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (12, 1, 12, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (13, 2, 1, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (14, 2, 2, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (15, 2, 3, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (16, 2, 4, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (17, 2, 5, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (18, 2, 6, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (19, 2, 7, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (20, 2, 8, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (21, 2, 9, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (22, 2, 10, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (23, 2, 11, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (24, 2, 12, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (25, 3, 1, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (26, 3, 2, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (27, 3, 3, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (28, 3, 4, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (29, 3, 5, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (30, 3, 6, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (31, 3, 7, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (32, 3, 8, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (33, 3, 9, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (34, 3, 10, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (35, 3, 11, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (36, 3, 12, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (37, 4, 1, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (38, 4, 2, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (39, 4, 3, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (40, 4, 4, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (41, 4, 5, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (42, 4, 6, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (43, 4, 7, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (44, 4, 8, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (45, 4, 9, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (46, 4, 10, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (47, 4, 11, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (48, 4, 12, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (49, 5, 1, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (50, 5, 2, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (51, 5, 3, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (52, 5, 4, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (53, 5, 5, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (54, 5, 6, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (55, 5, 7, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (56, 5, 8, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (57, 5, 9, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (58, 5, 10, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (59, 5, 11, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (60, 5, 12, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (61, 5, 13, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (62, 5, 14, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (63, 5, 15, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (64, 5, 16, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (65, 5, 17, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (66, 5, 18, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (67, 5, 19, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (68, 5, 20, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (69, 6, 1, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (70, 6, 2, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (71, 6, 3, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (72, 6, 4, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (73, 6, 5, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (74, 6, 6, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (75, 6, 7, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (76, 6, 8, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (77, 6, 9, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (78, 6, 10, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (79, 6, 11, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (80, 6, 12, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (81, 6, 13, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (82, 6, 14, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (83, 6, 15, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (84, 6, 16, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (85, 6, 17, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (86, 6, 18, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (87, 6, 19, NULL);
INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (88, 6, 20, NULL);
