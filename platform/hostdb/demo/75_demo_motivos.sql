-- Demo plant: the reasons an operator gives for a second copy of a label and for reversing a box.

INSERT INTO korva_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES (1, 'Etiqueta danificada na câmara');
INSERT INTO korva_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES (2, 'Etiqueta ilegível (falha de impressão)');
INSERT INTO korva_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES (3, 'Troca de caixa avariada');

INSERT INTO korva_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES (1, 'Estorno da última etiqueta');
INSERT INTO korva_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES (2, 'Produto trocado na pesagem');
INSERT INTO korva_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES (3, 'Peso incorreto');
INSERT INTO korva_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES (4, 'Caixa reprovada pela inspeção');
