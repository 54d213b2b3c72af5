-- Demo plant: the categories and reasons of production stops a station records.

INSERT INTO korva_pcp.categoria_parada (id_categoria_parada, descricao) VALUES (1, 'Manutenção');
INSERT INTO korva_pcp.categoria_parada (id_categoria_parada, descricao) VALUES (2, 'Falta de Matéria-Prima');
INSERT INTO korva_pcp.categoria_parada (id_categoria_parada, descricao) VALUES (3, 'Qualidade e Inspeção');
INSERT INTO korva_pcp.categoria_parada (id_categoria_parada, descricao) VALUES (4, 'Operacional');

INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, descricao, id_categoria_parada) VALUES (1, 'Quebra da seladora a vácuo', 1);
INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, descricao, id_categoria_parada) VALUES (2, 'Falha da esteira de desossa', 1);
INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, descricao, id_categoria_parada) VALUES (3, 'Impressora de etiquetas sem ribbon', 1);
INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, descricao, id_categoria_parada) VALUES (4, 'Aguardando quartos da câmara', 2);
INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, descricao, id_categoria_parada) VALUES (5, 'Falta de caixas de papelão', 2);
INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, descricao, id_categoria_parada) VALUES (6, 'Inspeção do SIF na linha', 3);
INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, descricao, id_categoria_parada) VALUES (7, 'Higienização de equipamentos', 3);
INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, descricao, id_categoria_parada) VALUES (8, 'Troca de turno', 4);
INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, descricao, id_categoria_parada) VALUES (9, 'Intervalo de refeição', 4);
