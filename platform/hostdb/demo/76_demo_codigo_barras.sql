-- Demo plant: where the box number lies in a scanned label. The demo's labels carry the box number in
-- Code 128 as printed: twelve digits, nine of the sequence and the factory code 101; a reader that types
-- the code into the label identification dialog (F11) finds the box by it.
INSERT INTO korva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave)
VALUES (1, 'Número da caixa (Code 128 da etiqueta)', 12);

INSERT INTO korva_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,
    coluna_relacionada, posicao, qtd_digitos)
VALUES (1, 1, 'NUMERO_CAIXA', 1, 9);
INSERT INTO korva_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,
    coluna_relacionada, posicao, qtd_digitos)
VALUES (2, 1, 'CODIGO_FABRICA', 10, 3);
