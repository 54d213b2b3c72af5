-- The production line record: every setting of a line besides the key columns of 20_lines.sql. Flags are
-- 0/1; the defaults are those a new line gets. Code columns hold the keys of the host's tables they name
-- (warehouses, movement types, accounts, histories, layouts), without foreign keys: the host keeps those
-- tables in other schemas and a line may outlive a code.

-- Header
-- cost object (korva_ger.objeto_custo)
ALTER TABLE korva_pcp.linha_producao ADD COLUMN codigo_objeto_custo INTEGER;
-- offal lines: 'B' cattle, 'S' pigs
ALTER TABLE korva_pcp.linha_producao ADD COLUMN tipo_abate TEXT;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN utiliza_plano_armazenagem INTEGER DEFAULT 0;

-- General settings
-- warehouse that receives the production
ALTER TABLE korva_pcp.linha_producao ADD COLUMN codigo_almoxarifado_producao INTEGER;
-- an address of the production warehouse
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_endereco_almoxarifado INTEGER;
-- inspection service number
ALTER TABLE korva_pcp.linha_producao ADD COLUMN sif TEXT;
-- days an order lasts
ALTER TABLE korva_pcp.linha_producao ADD COLUMN dias_producao INTEGER DEFAULT 1;
-- days within which a closed order may be reopened
ALTER TABLE korva_pcp.linha_producao ADD COLUMN reabertura_producao INTEGER DEFAULT 2;
-- production place code, read by other host programs
ALTER TABLE korva_pcp.linha_producao ADD COLUMN local_producao INTEGER;
-- factory code that box numbers may end with
ALTER TABLE korva_pcp.linha_producao ADD COLUMN codigo_fabrica TEXT;
-- closing date of an order: 'I' equal to, 'M' at least the last movement date
ALTER TABLE korva_pcp.linha_producao ADD COLUMN valida_data_encerramento_op TEXT DEFAULT 'M';
-- product at the output: 'P' typed, 'B' read from an EAN barcode
ALTER TABLE korva_pcp.linha_producao ADD COLUMN identifica_produto_produzir TEXT DEFAULT 'P';
-- how many days ahead a label date may lie
ALTER TABLE korva_pcp.linha_producao ADD COLUMN dias_futuro_data_etiqueta INTEGER DEFAULT 0;
-- 1 switches off piece traceability
ALTER TABLE korva_pcp.linha_producao ADD COLUMN desativar_controle_pc_produz INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN permite_selecionar_op INTEGER DEFAULT 0;
-- production date = the order's programmed date
ALTER TABLE korva_pcp.linha_producao ADD COLUMN data_producao_igual_program INTEGER DEFAULT 0;
-- the operator types the pieces of a box
ALTER TABLE korva_pcp.linha_producao ADD COLUMN informar_qtde_pecas INTEGER DEFAULT 1;
-- the line is made of processes (linha_producao_processo)
ALTER TABLE korva_pcp.linha_producao ADD COLUMN possui_etapas_producao INTEGER DEFAULT 0;
-- the order may be found by reading an order label
ALTER TABLE korva_pcp.linha_producao ADD COLUMN localiza_op_said_prod_codbarra INTEGER DEFAULT 0;
-- layout of the order label read at the output
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_layout_etq_entrada_desossa INTEGER;
-- line users work in shifts
ALTER TABLE korva_pcp.linha_producao ADD COLUMN utiliza_turno_producao INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN operacao_producao INTEGER DEFAULT 1;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN operacao_reprocesso INTEGER DEFAULT 1;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN operacao_reclassificacao INTEGER DEFAULT 0;
-- 0 locks the print date at the station
ALTER TABLE korva_pcp.linha_producao ADD COLUMN permite_alt_dt_impres_sd_prd INTEGER DEFAULT 1;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN ativar_controle_qtd_etq_int INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN permite_informar_dias_validade INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN lote_abate_condenacoes INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN ativa_recebimento_producao INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN utiliza_mix_corte INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN editar_modificar_tara INTEGER DEFAULT 0;

-- Raw material and inputs
ALTER TABLE korva_pcp.linha_producao ADD COLUMN utiliza_retorno_materia_prima INTEGER DEFAULT 0;
-- stock movement type of a raw-material return
ALTER TABLE korva_pcp.linha_producao ADD COLUMN tp_mov_entrada_retorno_des INTEGER;
-- raw-material entry: 'B' scale, 'M' typed, 'L' reader, 'A' reader and scale
ALTER TABLE korva_pcp.linha_producao ADD COLUMN forma_entrada_padrao TEXT DEFAULT 'B';
-- stock movement type of input consumption
ALTER TABLE korva_pcp.linha_producao ADD COLUMN tipo_movimentacao_requisicao INTEGER;
-- account (codigo_conta_contabil) of input consumption
ALTER TABLE korva_pcp.linha_producao ADD COLUMN codigo_conta_contabil_consumo INTEGER;
-- warehouse inputs are taken from
ALTER TABLE korva_pcp.linha_producao ADD COLUMN codigo_almoxarifado_insumo INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN controlar_insumo INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN gera_requisicao_automatica INTEGER DEFAULT 0;
-- raw-material entry by weighing or reader is active
ALTER TABLE korva_pcp.linha_producao ADD COLUMN pesagem INTEGER DEFAULT 1;
-- raw material and inputs are consumed per order
ALTER TABLE korva_pcp.linha_producao ADD COLUMN producao_conjunta INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN inicio_producao_conjunta TIMESTAMP;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN utiliza_un_medida_insumo_cons INTEGER DEFAULT 0;
-- raw material comes from the products' technical sheets
ALTER TABLE korva_pcp.linha_producao ADD COLUMN gera_materia_prima_produto INTEGER DEFAULT 0;
-- lot parameter (korva_pcp.parametro_lote)
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_parametro_lote INTEGER;
-- origin (korva_pcp.procedencia)
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_procedencia INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN exibir_qntd_prog_ent_prod INTEGER DEFAULT 1;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN permitir_subst_mp_ent_prod INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN bloqueia_materia_prima_vencida INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN ativar_validacao_procedencia INTEGER DEFAULT 0;
-- carcass-rail lines: days a slaughter date may lie back
ALTER TABLE korva_pcp.linha_producao ADD COLUMN dias_limite_data_abate INTEGER DEFAULT 5;
-- 1 ties each box to the order's receiving record
ALTER TABLE korva_pcp.linha_producao ADD COLUMN obriga_ordem_recebimento_op INTEGER DEFAULT 0;
-- animal receiving place code, read by other host programs
ALTER TABLE korva_pcp.linha_producao ADD COLUMN local_recebimento_animais INTEGER;
-- raw-material warehouse
ALTER TABLE korva_pcp.linha_producao ADD COLUMN codigo_almoxarifado_mp INTEGER;

-- Slaughter-lot control on the orders
-- orders of the line control slaughter lots
ALTER TABLE korva_pcp.linha_producao ADD COLUMN lote_abate_etiqueta INTEGER DEFAULT 0;
-- the order may switch that control
ALTER TABLE korva_pcp.linha_producao ADD COLUMN lote_abate_etiqueta_op INTEGER DEFAULT 0;
-- the control's default on a new order: 1 on, 0 off
ALTER TABLE korva_pcp.linha_producao ADD COLUMN lote_abate_etiqueta_op_default INTEGER DEFAULT 0;
-- lots asked only where the destination market requires them
ALTER TABLE korva_pcp.linha_producao ADD COLUMN lote_abate_etiqueta_op_destino INTEGER DEFAULT 0;

-- Accounting: account columns hold korva_fis.conta_contabil.codigo_conta_contabil, history columns
-- korva_fis.historico.id_historico
ALTER TABLE korva_pcp.linha_producao ADD COLUMN conta_debito_mao_obra INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN conta_credito_mao_obra INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_historico_mao_obra INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN conta_debito_custos_indiretos INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN conta_credito_custos_indiretos INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_historico_custos_indiretos INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_historico_insumos INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN conta_credito_produto_acabado INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_historico_produto_acabado INTEGER;
-- work in progress
ALTER TABLE korva_pcp.linha_producao ADD COLUMN conta_debito_produto_elabora INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN conta_credito_produto_elabora INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_historico_produto_elabora INTEGER;
-- orders may be closed partially (work in progress)
ALTER TABLE korva_pcp.linha_producao ADD COLUMN permite_fechar_op_elaboracao INTEGER DEFAULT 0;

-- Integration with the external production service
-- 1 sends the line's production data to the integration API
ALTER TABLE korva_pcp.linha_producao ADD COLUMN utiliza_integ_api_brivanta INTEGER DEFAULT 0;
-- korva_mat.integracao_api
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_integracao_api INTEGER;
-- 0 online, 1 offline (contingency)
ALTER TABLE korva_pcp.linha_producao ADD COLUMN modo_operacao_integracao INTEGER DEFAULT 0;

-- Automation (conveyors and pre-labels)
ALTER TABLE korva_pcp.linha_producao ADD COLUMN utiliza_esteira_automatizada INTEGER DEFAULT 0;
-- conveyor supplier: 'Aplipack', 'Asuan', 'Serial', 'Torfresma', 'WR Automação' or null
ALTER TABLE korva_pcp.linha_producao ADD COLUMN fornecedor_esteira_automat TEXT;
-- milliseconds (weighing, or ping for 'Aplipack')
ALTER TABLE korva_pcp.linha_producao ADD COLUMN timeout_pesagem INTEGER;
-- automation server name or address
ALTER TABLE korva_pcp.linha_producao ADD COLUMN host_automatizacao TEXT;
-- automation server TCP port
ALTER TABLE korva_pcp.linha_producao ADD COLUMN port_automatizacao INTEGER;
-- pre-label layouts (korva_ven.layout_exp)
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_layout_pre_etq_produto INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_layout_pre_etq_quantidade INTEGER;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN id_layout_pre_etq_erro INTEGER;
-- line code printed on pre-labels
ALTER TABLE korva_pcp.linha_producao ADD COLUMN pre_etiqueta_linhaproducao TEXT;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN imprime_etiqueta_erro INTEGER DEFAULT 1;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN pre_etiqueta_saida_producao INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN pre_etiqueta_qtd_produtos INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN utiliza_pre_etq_quantidade INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN pre_etiqueta_idalfanumerico INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN pre_etiqueta_id_tabela_pcp INTEGER DEFAULT 0;

-- Lot formation
ALTER TABLE korva_pcp.linha_producao ADD COLUMN formacao_lote_peso_liquido INTEGER DEFAULT 0;
ALTER TABLE korva_pcp.linha_producao ADD COLUMN confirmar_pecas_secundaria INTEGER DEFAULT 0;

