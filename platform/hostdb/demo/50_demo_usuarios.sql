-- Demo plant: what the operator and the supervisor may do. The operator labels on every line, may reverse
-- any label (F11, and the last one with Alt+F11) and may not change the line setup; the supervisor may do
-- everything, change lots and print dates, and reverse any label.

-- Reversal rights: 'T' every reversal, 'U' the last label only; read by the reader or typed ('A').
INSERT INTO korva_pcp.parametro_usuario_estorno (codigo_empresa, usuario, tipo_permissao_estorno, forma_leitura)
VALUES (1, 'OPERADOR', 'T', 'A');
INSERT INTO korva_pcp.parametro_usuario_estorno (codigo_empresa, usuario, tipo_permissao_estorno, forma_leitura)
VALUES (1, 'SUPERVISOR', 'T', 'A');

-- The line setup is read-only for the operator.
INSERT INTO korva.permissao_programa (usuario, programa, no_insert, no_update, no_delete)
VALUES ('OPERADOR', 'LINHA_PRODUCAO', 1, 1, 1);

-- The employees behind the two database users and their rights at the label station.
INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, imprimir_etiqueta_desossa, imprimir_etiqueta_miudos,
    imprimir_etiqueta_tendal, imprimir_etiqueta_embutidos, imprimir_etiq_industrializado, utiliza_peso_padrao,
    permite_alterar_data_impressa, permite_alterar_lote_imp_eqta, solicita_senha_altera_lote, permite_impressao_2_via,
    permite_reimpressao_etiquetas)
VALUES (1, 'João Carlos da Silva (Operador de Balança)', 'OPERADOR', 1, 1,
    1, 0, 0, 1,
    0, 0, 0, 1,
    1);
INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, imprimir_etiqueta_desossa, imprimir_etiqueta_miudos,
    imprimir_etiqueta_tendal, imprimir_etiqueta_embutidos, imprimir_etiq_industrializado, utiliza_peso_padrao,
    permite_alterar_data_impressa, permite_alterar_lote_imp_eqta, solicita_senha_altera_lote, permite_impressao_2_via,
    permite_reimpressao_etiquetas)
VALUES (2, 'Maria Aparecida Souza (Supervisora de Produção)', 'SUPERVISOR', 1, 1,
    1, 1, 1, 1,
    1, 1, 0, 1,
    1);

INSERT INTO korva_rh.funcionario_empresa (codigo_funcionario, codigo_empresa) VALUES (1, 1);
INSERT INTO korva_rh.funcionario_empresa (codigo_funcionario, codigo_empresa) VALUES (2, 1);
