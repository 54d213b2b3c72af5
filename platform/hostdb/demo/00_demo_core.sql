-- Demo: one company, the general configuration.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj)
VALUES (1, 'Frigorífico Demonstração Ltda', 'Frigorífico Demo', '00.000.000/0001-91');

INSERT INTO korva.config_korva (id_config, utiliza_ctb_custo, utiliza_rendimento, permite_data_abate_impres_etq, utiliza_wf_producao)
VALUES (1, 0, 0, 0, 0);
