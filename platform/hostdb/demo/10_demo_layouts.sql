-- Demo plant: the label layouts. The box label of the chilled and portioned cuts and of the carcass rail is
-- a ZPL template for 203 dpi printers (100 x 100 mm: company and inspection seal, product, lot, pieces,
-- dates, conservation, weights and the box number as a Code 128 barcode), filled from its data select with
-- the label's parameters. The frozen offal section still prints a field layout (the same label built line
-- by line from the box row, in the printer's Windows-1252 code page). Pallets get a ZPL template of their own.
-- A select that finds its box by the number finds it also in the digits a box stored while numbers were
-- whole numbers kept ("1101" for the label "000000001101").

INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, sql, ativo, novo_layout,
    layout_etiqueta)
VALUES (1, 'Etiqueta Caixa Padrão 100x100 (ZPL 203 dpi)', 'CX', 'zpl', 'E', 1,
'SELECT e.razao_social AS "EMPRESA", e.cnpj AS "CNPJ", e.sif AS "SIF",
       p.codigo_produto AS "CODIGO_PRODUTO", p.descricao AS "DESCRICAO",
       (SELECT MIN(pe.codigo_ean) FROM korva_ven.produto_ean pe
         WHERE pe.sequencial_produto = p.sequencial_produto AND pe.padrao = ''13'') AS "GTIN",
       CAST(:NUMERO_CAIXA AS TEXT) AS "NUMERO_CAIXA",
       CAST(:NUMERO_LOTE AS INTEGER) AS "NUMERO_LOTE",
       CAST(:QUANTIDADE AS INTEGER) AS "QUANTIDADE",
       to_char(:DATA_PRODUCAO, ''DD/MM/YYYY'') AS "DATA_PRODUCAO",
       to_char(:DATA_VALIDADE, ''DD/MM/YYYY'') AS "DATA_VALIDADE",
       to_char(:PESO_LIQUIDO, ''FM999G990D000'', ''NLS_NUMERIC_CHARACTERS='''',.'''''') AS "PESO_LIQUIDO",
       to_char(:PESO_BRUTO, ''FM999G990D000'', ''NLS_NUMERIC_CHARACTERS='''',.'''''') AS "PESO_BRUTO",
       CASE WHEN COALESCE(p.dias_congelamento, 0) > 0 THEN ''CONSERVAR CONGELADO A -18 °C OU MAIS FRIO''
            ELSE ''CONSERVAR RESFRIADO DE 0 °C A 4 °C'' END AS "CONSERVACAO"
  FROM korva_ven.produto p
  JOIN korva_fis.empresa e ON e.codigo_empresa = :CODIGO_EMPRESA
 WHERE p.sequencial_produto = :SEQUENCIAL_PRODUTO',
1, 1,
'^XA
^CI28
^PW800
^LL800
^LH0,0
^FO25,20^A0N,30,30^FD<<EMPRESA>>^FS
^FO25,58^A0N,22,22^FDCNPJ <<CNPJ>>^FS
^FO25,85^A0N,22,22^FDINDÚSTRIA BRASILEIRA^FS
^FO575,15^GB205,95,3^FS
^FO600,27^A0N,26,26^FDS.I.F.^FS
^FO600,60^A0N,40,40^FD<<SIF>>^FS
^FO25,120^GB755,3,3^FS
^FO25,138^A0N,42,38^FB755,2,6,L^FD<<DESCRICAO>>^FS
^FO25,240^A0N,26,26^FDProduto: <<CODIGO_PRODUTO>>^FS
^FO400,240^A0N,26,26^FDGTIN: <<GTIN>>^FS
^FO25,280^A0N,26,26^FDLote: <<NUMERO_LOTE>>^FS
^FO400,280^A0N,26,26^FDPeças: <<QUANTIDADE>>^FS
^FO25,320^A0N,26,26^FDProdução: <<DATA_PRODUCAO>>^FS
^FO400,320^A0N,26,26^FDValidade: <<DATA_VALIDADE>>^FS
^FO25,362^A0N,24,24^FD<<CONSERVACAO>>^FS
^FO25,400^GB755,3,3^FS
^FO25,418^A0N,26,26^FDPESO LÍQUIDO^FS
^FO25,450^A0N,64,60^FD<<PESO_LIQUIDO>> kg^FS
^FO420,418^A0N,26,26^FDPESO BRUTO^FS
^FO420,450^A0N,64,60^FD<<PESO_BRUTO>> kg^FS
^FO25,530^GB755,3,3^FS
^FO90,555^BY3,3,150^BCN,150,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ');

INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, sql, ativo, novo_layout)
VALUES (2, 'Etiqueta Caixa Miúdos Congelados (campos)', 'MI', 'txt', 'E', 1,
'SELECT CAST(:NUMERO_CAIXA AS TEXT) AS "NUMERO_CAIXA", p.codigo_produto AS "CODIGO_PRODUTO", p.descricao AS "DESCRICAO",
       le.peso AS "PESO", le.quantidade AS "QUANTIDADE",
       le.data_producao AS "DATA_PRODUCAO", le.data_validade AS "DATA_VALIDADE"
  FROM korva_pcp.lote_entrada le
  JOIN korva_ven.produto p ON p.sequencial_produto = le.sequencial_produto
 WHERE le.numero_caixa IN (CAST(:NUMERO_CAIXA AS TEXT), LTRIM(CAST(:NUMERO_CAIXA AS TEXT), ''0''))', 1, 0);

-- Its records, one printer line each; tipo 'V' fields take a column of the data select, 'C' fields are text.
INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (1, 2, 1, 0);
INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (2, 2, 2, 0);
INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (3, 2, 3, 0);
INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (4, 2, 4, 0);
INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (5, 2, 5, 0);
INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (6, 2, 6, 0);
INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (7, 2, 7, 0);
INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (8, 2, 8, 0);

INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (1, 1, 1, 'C', NULL, NULL, '^XA^CI27^PW800^LL520', 'Início', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (2, 2, 1, 'C', NULL, NULL, '^FO30,30^A0N,40,36^FD', 'Descrição', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (3, 2, 2, 'V', NULL, 60, 'DESCRICAO', 'Descrição', 1);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (4, 2, 3, 'C', NULL, NULL, '^FS', 'Descrição', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (5, 3, 1, 'C', NULL, NULL, '^FO30,90^A0N,28,28^FDCódigo: ', 'Produto', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (6, 3, 2, 'V', 'FM99999990', 8, 'CODIGO_PRODUTO', 'Produto', 1);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (7, 3, 3, 'C', NULL, NULL, '   Peças: ', 'Peças', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (8, 3, 4, 'V', 'FM9990', 4, 'QUANTIDADE', 'Peças', 1);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (9, 3, 5, 'C', NULL, NULL, '^FS', 'Peças', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (10, 4, 1, 'C', NULL, NULL, '^FO30,130^A0N,28,28^FDProdução: ', 'Datas', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (11, 4, 2, 'V', 'DD/MM/YYYY', 10, 'DATA_PRODUCAO', 'Produção', 1);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (12, 4, 3, 'C', NULL, NULL, '   Validade: ', 'Datas', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (13, 4, 4, 'V', 'DD/MM/YYYY', 10, 'DATA_VALIDADE', 'Validade', 1);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (14, 4, 5, 'C', NULL, NULL, '^FS', 'Datas', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (15, 5, 1, 'C', NULL, NULL, '^FO30,175^A0N,26,26^FDCONSERVAR CONGELADO A -18 °C OU MAIS FRIO^FS', 'Conservação', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (16, 6, 1, 'C', NULL, NULL, '^FO30,220^A0N,56,52^FDPeso Líquido: ', 'Peso', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (17, 6, 2, 'V', 'FM990D000', 8, 'PESO', 'Peso', 1);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (18, 6, 3, 'C', NULL, NULL, ' kg^FS', 'Peso', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (19, 7, 1, 'C', NULL, NULL, '^FO90,310^BY3,3,150^BCN,150,Y,N,N^FD', 'Código de barras', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (20, 7, 2, 'V', NULL, 12, 'NUMERO_CAIXA', 'Código de barras', 1);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (21, 7, 3, 'C', NULL, NULL, '^FS', 'Código de barras', 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES (22, 8, 1, 'C', NULL, NULL, '^XZ', 'Fim', 0);

INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, sql, ativo, novo_layout,
    layout_etiqueta)
VALUES (3, 'Etiqueta Pallet Homogêneo 100x150 (ZPL 203 dpi)', 'PL', 'zpl', 'P', 1,
'SELECT e.razao_social AS "EMPRESA", CAST(:ID_PALLET AS INTEGER) AS "ID_PALLET",
       p.codigo_produto AS "CODIGO_PRODUTO", p.descricao AS "DESCRICAO",
       CAST(:QUANTIDADE AS INTEGER) AS "QUANTIDADE",
       to_char(:PESO_LIQUIDO, ''FM999G990D000'', ''NLS_NUMERIC_CHARACTERS='''',.'''''') AS "PESO_LIQUIDO",
       to_char(:DATA_PRODUCAO, ''DD/MM/YYYY'') AS "DATA_PRODUCAO"
  FROM korva_fis.empresa e
  LEFT JOIN korva_ven.produto p ON p.sequencial_produto = :SEQUENCIAL_PRODUTO
 WHERE e.codigo_empresa = :CODIGO_EMPRESA',
1, 1,
'^XA
^CI28
^PW800
^LL1200
^FO25,25^A0N,34,34^FD<<EMPRESA>>^FS
^FO25,80^GB755,3,3^FS
^FO25,110^A0N,60,60^FDPALLET <<ID_PALLET>>^FS
^FO25,200^A0N,40,36^FB755,2,6,L^FD<<CODIGO_PRODUTO>> - <<DESCRICAO>>^FS
^FO25,320^A0N,30,30^FDProdução: <<DATA_PRODUCAO>>^FS
^FO25,370^A0N,30,30^FDPeso líquido: <<PESO_LIQUIDO>> kg^FS
^FO25,420^A0N,30,30^FDCaixas: <<QUANTIDADE>>^FS
^FO100,520^BY4,3,200^BCN,200,Y,N,N^FD<<ID_PALLET>>^FS
^XZ');
