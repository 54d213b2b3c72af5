-- Demo plant: the graphic packages its label printers keep in memory (ZPL ~DG downloads of 16x16 dot
-- graphics), and the layouts that need them: the box label needs the company's logo and the inspection
-- seals, the pallet label the logo.

INSERT INTO korva_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (1, 'Logotipos Vale do Korva');
INSERT INTO korva_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (2, 'Selos de Inspeção');

INSERT INTO korva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo)
VALUES (1, 1, 'LOGOKORVA.GRF', '~DGR:LOGOKORVA.GRF,00032,002,F87EF8FCF9F8FBF0FFE0FFC0FF80FF00FF80FFC0FFE0FBF0F9F8F8FCF87EF83F');
INSERT INTO korva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo)
VALUES (2, 2, 'SIF1871.GRF', '~DGR:SIF1871.GRF,00032,002,0FF0381C6006C7E38C318C01878180C180618C3187E1C0036006381C0FF00000');
INSERT INTO korva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo)
VALUES (3, 2, 'BOVINO.GRF', '~DGR:BOVINO.GRF,00032,002,C00360063FFC37EC3FFC1FF80FF00DB00FF007E003C000000000000000000000');

INSERT INTO korva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (1, 1);
INSERT INTO korva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (1, 2);
INSERT INTO korva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (3, 1);
