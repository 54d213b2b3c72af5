-- The statements of the station and the label generator that read the large tables (boxes, order items,
-- orders, pallets, shelf positions). The plan test runs each one on a database holding 100,000 boxes and
-- requires that those tables are read through an index. Each statement: a "-- Sn: title" line, a
-- "-- params:" line with test values for its parameters, the SQL ending in ";". Keep the names stable and
-- append new statements at the end.

-- S1: Active order of a line
-- params: id_linha_producao=1
SELECT DISTINCT h.id_tabela_pcp
  FROM korva_pcp.historico_horas_tabela_pcp h
  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = h.id_tabela_pcp
 WHERE h.situacao IN ('A', 'S')
   AND t.id_linha_producao = :id_linha_producao
   AND t.data_encerramento IS NULL
   AND h.data_fim IS NULL;

-- S2: Order candidates for a product
-- params: codigo_produto=1010 codigo_empresa=1 id_linha_producao=1 id_processo=0 data='2026-01-02 00:00:00'
SELECT t.id_tabela_pcp, i.id_item_tabela_pcp,
       CASE WHEN t.data_programacao IS NULL THEN 1 ELSE 0 END AS generica,
       t.id_linha_producao, i.data_etiqueta, t.prioridade, i.prioridade_producao, 1 AS ordem
  FROM korva_pcp.item_tabela_pcp i
  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE (p.codigo_produto = :codigo_produto OR :codigo_produto = '0')
   AND i.situacao = 'A'
   AND t.situacao = 'A'
   AND t.codigo_empresa = :codigo_empresa
   AND t.id_linha_producao = :id_linha_producao
   AND (COALESCE(i.id_processo, 0) = :id_processo OR :id_processo = 0)
   AND t.data_programacao = :data
 ORDER BY ordem, t.prioridade, i.prioridade_producao;

-- S3: Orders by priority
-- params: hoje='2026-01-02 00:00:00' codigo_produto=1010 id_linha_producao=1 id_processo=0
SELECT t.id_tabela_pcp, t.prioridade, COALESCE(i.data_etiqueta, :hoje) AS data_label,
       i.id_item_tabela_pcp, CASE WHEN t.data_programacao IS NULL THEN 1 ELSE 0 END AS generica,
       i.data_etiqueta, t.descricao
  FROM korva_pcp.item_tabela_pcp i
  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE p.codigo_produto = :codigo_produto
   AND i.situacao = 'A'
   AND t.situacao = 'A'
   AND t.id_linha_producao = :id_linha_producao
   AND (COALESCE(i.id_processo, 0) = :id_processo OR :id_processo = 0)
   AND COALESCE(visualiza_op_turno(t.id_tabela_pcp, t.id_linha_producao, 'I'), 1) = 1
 ORDER BY t.prioridade, i.prioridade_producao, COALESCE(i.data_etiqueta, :hoje);

-- S4: Order list of the selector
-- params: codigo_produto=1010 hoje='2026-01-02 00:00:00'
SELECT t.id_tabela_pcp, t.id_tabela_pcp || ' - ' || t.descricao AS descricao, t.operacao,
       i.id_item_tabela_pcp, i.situacao, p.codigo_produto, i.prioridade_producao,
       i.imprime_etiqueta_pallet, i.id_layout_etiqueta_pallet, i.quantidade_produzida_pallet,
       CASE WHEN i.unidade_produzida_pallet = 'C' THEN 'Cx' ELSE 'Kg' END AS unidade_produzida_pallet,
       COALESCE(i.enderecar_automaticamente, 0) AS enderecar_automaticamente,
       i.id_endereco_almoxarifado, i.pallet_distinto
  FROM korva_pcp.tabela_pcp t
  JOIN korva_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE t.id_tabela_pcp IN (SELECT c.numero FROM clausula_in c WHERE c.chave = 9)
   AND p.codigo_produto = :codigo_produto
   AND i.situacao <> 'C'
   AND COALESCE(t.data_programacao, :hoje) <= :hoje
 ORDER BY t.prioridade;

-- S5: Item situation
-- params: id_item_tabela_pcp=1
SELECT i.situacao FROM korva_pcp.item_tabela_pcp i WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp;

-- S6: Close a produced item
-- params: id_item_tabela_pcp=1 sequencial_produto=10
UPDATE korva_pcp.item_tabela_pcp
   SET situacao = 'C'
 WHERE id_item_tabela_pcp = :id_item_tabela_pcp
   AND sequencial_produto = :sequencial_produto;

-- S7: Write the lot on the order item
-- params: id_parametro_lote=1 id_tabela_pcp=1 sequencial_produto=10
UPDATE korva_pcp.item_tabela_pcp
   SET id_parametro_lote = :id_parametro_lote
 WHERE id_tabela_pcp = :id_tabela_pcp
   AND sequencial_produto = :sequencial_produto;

-- S8: Lot by number
-- params: codigo_empresa=1 numero_lote=1
SELECT pl.id_parametro_lote, pl.descricao, pl.valida_peso, pl.operacao AS operacao_lote, pl.amostra,
       pl.valida_qtde_peca, pl.sobra_producao, pl.retorno_materia_prima
  FROM korva_pcp.parametro_lote pl
 WHERE pl.codigo_empresa = :codigo_empresa
   AND pl.numero_lote = :numero_lote;

-- S9: Slaughter lots of an order
-- params: id_tabela_pcp=1 sequencia=0
SELECT lo.numero_lote, opl.id_lote_abate
  FROM korva_pcp.ordem_producao op
  JOIN korva_pcp.ordem_producao_lote opl ON opl.id_ordem_producao = op.id_ordem_producao
  JOIN korva_pec.lote_abate lo ON lo.id_lote_abate = opl.id_lote_abate
 WHERE op.id_tabela_pcp = :id_tabela_pcp
   AND (lo.sequencia = :sequencia OR :sequencia = 0)
 GROUP BY lo.numero_lote, opl.id_lote_abate
 ORDER BY lo.numero_lote DESC;

-- S10: Recent boxes of the order at this workstation, newest first
-- params: id_tabela_pcp=1 nome_terminal='LINHA1-ESTACAO1'
SELECT l.id_lote_entrada, p.codigo_produto, to_char(l.data_etiqueta, 'HH24:MI') AS hora,
       l.numero_caixa, l.peso
  FROM korva_pcp.lote_entrada l
  JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
 WHERE l.id_tabela_pcp = :id_tabela_pcp
   AND l.nome_terminal = :nome_terminal
 ORDER BY l.data_etiqueta DESC, l.id_lote_entrada DESC;

-- S11: Produced quantity of an item
-- params: id_item_tabela_pcp=1
SELECT COALESCE(SUM(l.peso), 0) AS peso, COUNT(*) AS caixas
  FROM korva_pcp.lote_entrada l
 WHERE l.id_item_tabela_pcp = :id_item_tabela_pcp
   AND l.producao = 1;

-- S12: Box by number
-- params: numero_caixa='000000001007'
SELECT l.id_lote_entrada, l.id_lote_anterior, l.id_tabela_pcp, l.id_item_tabela_pcp,
       l.id_item_pedido_lote, l.id_pallet, l.segunda_via, l.reprocessamento, l.estorno, l.expedido,
       l.bloqueado, COALESCE(i.id_layout_exp, m.id_layout_exp) AS id_layout_exp,
       COALESCE(li.ativo, lm.ativo, 0) AS ativo, i.id_layout_exp_secundario, i.id_idioma,
       p.codigo_produto, p.utiliza_pre_pesagem, COALESCE(t.origem, pl.origem) AS origem,
       i.qtd_minima_pecas AS qtde_min_pecas, i.qtd_maxima_pecas AS qtde_max_pecas,
       CASE WHEN EXISTS (SELECT 1 FROM korva_pcp.producao_automatica pa
                          WHERE pa.id_lote_entrada = l.id_lote_entrada) THEN 1 ELSE 0 END AS possui_pre_etiqueta
  FROM korva_pcp.lote_entrada l
  JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN korva_mat.material m ON m.codigo_material = p.codigo_material
  LEFT JOIN korva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp
  LEFT JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp
  LEFT JOIN korva_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote
  LEFT JOIN korva_ven.layout_exp li ON li.id_layout_exp = i.id_layout_exp
  LEFT JOIN korva_ven.layout_exp lm ON lm.id_layout_exp = m.id_layout_exp
 WHERE l.numero_caixa = :numero_caixa;

-- S13: Last label of this workstation for an order
-- params: codigo_empresa=1 id_tabela_pcp=1 origem='D' nome_terminal='LINHA1-ESTACAO1'
SELECT l.id_lote_entrada, COALESCE(l.numero_caixa, '0') AS ultima_etiqueta, l.id_item_tabela_pcp,
       l.id_tabela_pcp, l.data_etiqueta
  FROM korva_pcp.lote_entrada l
  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp
  JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao
 WHERE l.producao = 1
   AND lp.codigo_empresa = :codigo_empresa
   AND l.id_tabela_pcp = :id_tabela_pcp
   AND t.origem = :origem
   AND l.nome_terminal = :nome_terminal
 ORDER BY l.data_etiqueta DESC
 LIMIT 1;

-- S13b: Last label of this workstation, any order (a separate text: "OR :order = 0" keeps the index out)
-- params: codigo_empresa=1 origem='D' nome_terminal='LINHA1-ESTACAO1'
SELECT l.id_lote_entrada, COALESCE(l.numero_caixa, '0') AS ultima_etiqueta, l.id_item_tabela_pcp,
       l.id_tabela_pcp, l.data_etiqueta
  FROM korva_pcp.lote_entrada l
  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp
  JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao
 WHERE l.producao = 1
   AND lp.codigo_empresa = :codigo_empresa
   AND t.origem = :origem
   AND l.nome_terminal = :nome_terminal
 ORDER BY l.data_etiqueta DESC
 LIMIT 1;

-- S14: Slaughter lots of the newest box of a product and order
-- params: id_tabela_pcp=1 sequencial_produto=10
SELECT lo.numero_lote, la.id_lote_abate, lo.sequencia, la.quantidade_peca
  FROM korva_pcp.lote_entrada_lote_abate la
  JOIN korva_pec.lote_abate lo ON lo.id_lote_abate = la.id_lote_abate
 WHERE la.id_lote_entrada = (SELECT MAX(l.id_lote_entrada)
                               FROM korva_pcp.lote_entrada l
                              WHERE l.id_tabela_pcp = :id_tabela_pcp
                                AND l.sequencial_produto = :sequencial_produto);

-- S15: Last recipient and rods of a product on a line today
-- params: sequencial_produto=10 id_linha_producao=1 hoje='2026-01-02 00:00:00'
SELECT l.qtde_vara, l.id_recipiente_industrial
  FROM korva_pcp.lote_entrada l
 WHERE l.sequencial_produto = :sequencial_produto
   AND l.id_linha_producao = :id_linha_producao
   AND l.data_producao = :hoje
 ORDER BY l.id_lote_entrada DESC
 LIMIT 1;

-- S16: Label lookup of the identification dialog
-- params: numero_caixa='000000001007'
SELECT l.numero_caixa, l.data_producao, pl.numero_lote, l.quantidade, lpad(p.codigo_produto, 8, '0') AS codigo_produto,
       p.codigo_produto AS cod_produto, p.descricao, l.peso + l.tara_total AS peso_bruto, l.tara_total,
       l.peso AS peso_liquido, i.id_idioma, l.usuario_criacao, l.cancelado, l.id_lote_entrada,
       l.id_tabela_pcp, COALESCE(pd.pesagem_gerada_processo_autom, 0) AS pesagem_gerada_processo_autom,
       l.data_etiqueta
  FROM korva_pcp.lote_entrada l
  JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN korva_mat.material m ON m.codigo_material = p.codigo_material
  LEFT JOIN korva_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote
  LEFT JOIN korva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp
  LEFT JOIN korva_pec.pesagem_desossa pd ON pd.id_pesagem_desossa = l.id_pesagem_desossa
 WHERE l.numero_caixa = :numero_caixa
   AND l.expedido = 0
   AND l.id_item_lote_devolucao IS NULL
   AND l.id_item_recepcao_produto IS NULL
   AND l.id_item_pedido_lote IS NULL;

-- S16b: Label lookup of the identification dialog
-- params: numero_caixa=1007
SELECT l.numero_caixa, l.id_lote_entrada, pa.mensagem_erro, pa.id_pre_etiqueta
  FROM korva_pcp.producao_automatica pa
  JOIN korva_pcp.lote_entrada l ON l.id_lote_entrada = pa.id_lote_entrada
 WHERE pa.id_pre_etiqueta = :numero_caixa
   AND l.expedido = 0;

-- S17: Newest unshipped box of a product
-- params: codigo_produto=1010
SELECT l.id_lote_entrada, l.numero_caixa
  FROM korva_pcp.lote_entrada l
  JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
 WHERE p.codigo_produto = :codigo_produto
   AND l.producao = 1
   AND l.expedido = 0
 ORDER BY l.numero_caixa DESC
 LIMIT 1;

-- S18: Order of a stop
-- params: nome_terminal='LINHA1-ESTACAO1' id_linha_producao=1 id_tabela_pcp=1
SELECT lp.codigo_empresa, l.id_linha_producao, l.id_tabela_pcp, lp.descricao AS descricao_linha_producao
  FROM korva_pcp.lote_entrada l
  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp
  JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao
 WHERE l.nome_terminal = :nome_terminal
   AND l.id_linha_producao = :id_linha_producao
   AND t.data_encerramento IS NULL
   AND l.id_tabela_pcp = :id_tabela_pcp
 ORDER BY l.data_producao DESC
 LIMIT 1;

-- S19: Production balance per order, contract and customer
-- params: id_tabela_pcp=1 sequencial_produto=10
SELECT i.id_tabela_pcp, i.id_contrato, i.codigo_cliente, SUM(i.quantidade_produzir) AS quantidade_produzir,
       SUM((SELECT CASE WHEN i.tipo_unidade_medida = 'U' THEN COUNT(*) ELSE COALESCE(SUM(l.peso), 0) END
              FROM korva_pcp.lote_entrada l
             WHERE l.id_item_tabela_pcp = i.id_item_tabela_pcp AND l.producao = 1)) AS quantidade_produzida
  FROM korva_pcp.item_tabela_pcp i
 WHERE i.id_tabela_pcp = :id_tabela_pcp
   AND i.sequencial_produto = :sequencial_produto
 GROUP BY i.id_tabela_pcp, i.id_contrato, i.codigo_cliente;

-- S20: Pallet of a label
-- params: numero_caixa='000000001007'
SELECT p.situacao, p.id_pallet,
       (SELECT COUNT(1) FROM korva_pcp.lote_entrada x WHERE x.id_pallet = p.id_pallet) AS qtde
  FROM korva_pcp.pallet p
  JOIN korva_pcp.lote_entrada le ON le.id_pallet = p.id_pallet
 WHERE le.numero_caixa = :numero_caixa;

-- S21: Free the shelf slot of a box
-- params: id_lote_entrada=5
UPDATE korva_pcp.item_prateleira SET id_lote_entrada = NULL WHERE id_lote_entrada = :id_lote_entrada;

-- S22: Release the automatic-production row
-- params: mensagem='x' id_lote_entrada=5
UPDATE korva_pcp.producao_automatica
   SET id_lote_entrada = NULL, mensagem_erro = :mensagem
 WHERE id_lote_entrada = :id_lote_entrada;

-- S23: Release the internal labels
-- params: id_lote_entrada=5
UPDATE korva_pcp.etiqueta_interna SET id_lote_entrada = NULL WHERE id_lote_entrada = :id_lote_entrada;

-- S24: Second copies of a box
-- params: id_lote_entrada=5
SELECT COUNT(id_lote_entrada) AS qtd_segunda_via FROM korva_pcp.segunda_via WHERE id_lote_entrada = :id_lote_entrada;

-- S25: Open pallet of the order item
-- params: id_item_tabela_pcp=1 nome_terminal='LINHA1-ESTACAO1'
SELECT p.id_pallet, p.situacao, COALESCE(i.quantidade_produzida_pallet, 0) AS quantidade_programada,
       i.unidade_produzida_pallet,
       COALESCE((SELECT CASE WHEN i.unidade_produzida_pallet = 'C' THEN COUNT(*) ELSE SUM(l.peso) END
                   FROM korva_pcp.lote_entrada l
                  WHERE l.id_pallet = p.id_pallet AND l.id_item_tabela_pcp = i.id_item_tabela_pcp), 0)
         AS quantidade_produzida
  FROM korva_pcp.pallet p
  JOIN korva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = p.id_item_tabela_pcp
 WHERE p.id_item_tabela_pcp = :id_item_tabela_pcp
   AND p.situacao = 'I'
   AND p.origem = 'P'
   AND (COALESCE(i.pallet_distinto, 0) = 0 OR p.nome_terminal = :nome_terminal);

-- S26: Previous pallet of the item
-- params: id_item_tabela_pcp=1 id_pallet=1 pallet_distinto=0 nome_terminal='LINHA1-ESTACAO1'
SELECT MAX(p.id_pallet) AS id_pallet
  FROM korva_pcp.pallet p
 WHERE p.id_item_tabela_pcp = :id_item_tabela_pcp
   AND p.id_pallet < :id_pallet
   AND p.origem = 'P'
   AND p.situacao <> 'E'
   AND (:pallet_distinto <> 1 OR p.nome_terminal = :nome_terminal);

-- S26b: Previous pallet of the item
-- params: unidade_produzida='C' id_pallet=1
SELECT CASE WHEN :unidade_produzida = 'C' THEN COUNT(*) ELSE COALESCE(SUM(l.peso), 0) END AS quantidade_produzida
  FROM korva_pcp.lote_entrada l
 WHERE l.id_pallet = :id_pallet;

-- S28: Pallet state changes
-- params: situacao='F' id_pallet=1
UPDATE korva_pcp.pallet SET situacao = :situacao WHERE id_pallet = :id_pallet;

-- S29: Does the product have shelves, and a free position
-- params: sequencial_produto=10
SELECT COUNT(*) AS posicoes,
       SUM(CASE WHEN ip.id_lote_entrada IS NULL THEN 1 ELSE 0 END) AS livres
  FROM korva_pcp.prateleira pr
  JOIN korva_pcp.item_prateleira ip ON ip.id_prateleira = pr.id_prateleira
 WHERE pr.sequencial_produto = :sequencial_produto;

-- S31: Link slaughter lots
-- params: quantidade_peca=1 id_lote_entrada=5 id_lote_abate=1
UPDATE korva_pcp.lote_entrada_lote_abate
   SET quantidade_peca = COALESCE(quantidade_peca, 0) + :quantidade_peca
 WHERE id_lote_entrada = :id_lote_entrada
   AND id_lote_abate = :id_lote_abate;

-- S32: Shelf placement
-- params: sequencial_produto=10
SELECT 1
  FROM korva_pcp.prateleira pr
  JOIN korva_pcp.item_prateleira ip ON ip.id_prateleira = pr.id_prateleira
 WHERE pr.sequencial_produto = :sequencial_produto
   AND ip.id_lote_entrada IS NOT NULL
   AND ip.id_item_prateleira = (SELECT MAX(x.id_item_prateleira) FROM korva_pcp.item_prateleira x
                                 WHERE x.id_prateleira = pr.id_prateleira)
 LIMIT 1;

-- S32b: Shelf placement
-- params: sequencial_produto=10
SELECT ip.id_item_prateleira
  FROM korva_pcp.prateleira pr
  JOIN korva_pcp.item_prateleira ip ON ip.id_prateleira = pr.id_prateleira
 WHERE pr.sequencial_produto = :sequencial_produto
   AND ip.id_lote_entrada IS NULL
   AND ip.ordem = (SELECT MIN(x.ordem) FROM korva_pcp.item_prateleira x
                    WHERE x.id_prateleira = pr.id_prateleira AND x.id_lote_entrada IS NULL)
 ORDER BY pr.corredor, pr.numero_prateleira
 LIMIT 1;

-- S32c: Shelf placement
-- params: sequencial_produto=10
SELECT COALESCE(MAX(ip.ordem), 0) + 1 AS proxima
  FROM korva_pcp.prateleira pr
  JOIN korva_pcp.item_prateleira ip ON ip.id_prateleira = pr.id_prateleira
 WHERE pr.sequencial_produto = :sequencial_produto
   AND ip.id_lote_entrada IS NOT NULL;

-- S32d: Shelf placement
-- params: sequencial_produto=10 ordem=1
SELECT ip.id_item_prateleira
  FROM korva_pcp.prateleira pr
  JOIN korva_pcp.item_prateleira ip ON ip.id_prateleira = pr.id_prateleira
 WHERE pr.sequencial_produto = :sequencial_produto
   AND ip.id_lote_entrada IS NULL
   AND ip.ordem = :ordem
 ORDER BY pr.corredor, pr.numero_prateleira
 LIMIT 1;

-- S32e: Shelf placement (only while the position is free)
-- params: id_lote_entrada=1007 id_item_prateleira=1
UPDATE korva_pcp.item_prateleira SET id_lote_entrada = :id_lote_entrada
 WHERE id_item_prateleira = :id_item_prateleira AND id_lote_entrada IS NULL;

-- S32f: Box of a typed or scanned number
-- params: numero_caixa='000000001007' numero_caixa_digitos='1007'
SELECT MAX(l.id_lote_entrada) FROM korva_pcp.lote_entrada l
 WHERE l.numero_caixa IN (:numero_caixa, :numero_caixa_digitos);

-- S33: Second copy
-- params: segunda_via=1 numero_caixa='000000001007' numero_caixa_digitos='1007'
UPDATE korva_pcp.lote_entrada SET segunda_via = :segunda_via
 WHERE numero_caixa IN (:numero_caixa, :numero_caixa_digitos);

-- S34: Label checks 11 and 12
-- params: id_item_tabela_pcp=1 codigo_produto=1010
SELECT i.situacao, COALESCE(i.quantidade_produzida, 0) AS quantidade_produzida
  FROM korva_pcp.item_tabela_pcp i
  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp
   AND p.codigo_produto = :codigo_produto;

-- S34b: Label checks 11 and 12
-- params: id_item_tabela_pcp=1
SELECT COUNT(l.id_lote_entrada) AS caixas, COALESCE(SUM(l.peso), 0) AS peso, i.situacao,
       COALESCE(i.quantidade_produzir, 0) + COALESCE(i.quantidade_produzir, 0) * COALESCE(i.tolerancia, 0) / 100 AS quantidade_produzir
  FROM korva_pcp.item_tabela_pcp i
  LEFT JOIN korva_pcp.lote_entrada l ON l.id_item_tabela_pcp = i.id_item_tabela_pcp
                                    AND l.id_tabela_pcp = i.id_tabela_pcp
 WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp
 GROUP BY i.situacao, i.quantidade_produzir, i.tolerancia;

-- S35: Undo a box
-- params: id_lote_entrada=5
DELETE FROM korva_pcp.lote_entrada WHERE id_lote_entrada = :id_lote_entrada;

-- S36: Received-goods balance of a traced item
-- params: id_rastreio_origem=1
SELECT r.id_recepcao_produto, COALESCE(SUM(CASE WHEN l.id_item_recepcao_produto IS NOT NULL THEN l.peso ELSE 0 END), 0) AS recepcionado,
       COALESCE(SUM(CASE WHEN l.id_item_recepcao_produto IS NULL AND l.id_tabela_pcp IS NOT NULL
                          AND l.id_item_lote_devolucao IS NULL THEN l.peso ELSE 0 END), 0) AS produzido
  FROM korva_pcp.recepcao_item_rastreado r
  LEFT JOIN korva_pcp.lote_entrada l ON l.id_rastreio_origem = r.id_recepcao_item_rastreado
 WHERE r.id_recepcao_item_rastreado = :id_rastreio_origem
   AND COALESCE(r.ignorar_recepcao, 0) = 0
 GROUP BY r.id_recepcao_produto;

-- S37: Pre-label already used
-- params: id_pre_etiqueta=1
SELECT id_lote_entrada FROM korva_pcp.producao_automatica WHERE id_pre_etiqueta = :id_pre_etiqueta AND id_lote_entrada IS NOT NULL;

-- S38: Pieces of an order's boxes per product (remaining pieces of piece traceability)
-- params: id_tabela_pcp=1
SELECT l.sequencial_produto, SUM(l.quantidade) AS pecas
  FROM korva_pcp.lote_entrada l
 WHERE l.id_tabela_pcp = :id_tabela_pcp
 GROUP BY l.sequencial_produto;

-- S39: Pieces of the other products of a group, each through its own order item's factor
-- params: id_tabela_pcp=1 id_grupo=1 produto=10
SELECT COALESCE(SUM(l.quantidade * 1.0 / CASE WHEN COALESCE(i2.fator_rastreabilidade_desossa, 0) = 0
                                             THEN 1 ELSE i2.fator_rastreabilidade_desossa END), 0)
  FROM korva_pcp.lote_entrada l
  JOIN korva_ven.produto p2 ON p2.sequencial_produto = l.sequencial_produto
  JOIN korva_pcp.item_tabela_pcp i2 ON i2.id_item_tabela_pcp = l.id_item_tabela_pcp
                                   AND i2.sequencial_produto = l.sequencial_produto
 WHERE l.id_tabela_pcp = :id_tabela_pcp
   AND p2.id_grupo_pcp = :id_grupo
   AND l.sequencial_produto <> :produto;

-- S40: Received-goods balance of a traced item with its receiving date and unit (consultarSaldoRecepcao)
-- params: id_rastreio_origem=1
SELECT r.id_recepcao_produto, rp.data_recepcao, r.id_recepcao_item_rastreado, p.codigo_unidade_medida,
       COALESCE(SUM(CASE WHEN l.id_item_recepcao_produto IS NOT NULL THEN l.peso ELSE 0 END), 0) AS recepcionado,
       COALESCE(SUM(CASE WHEN l.id_item_recepcao_produto IS NULL AND l.id_tabela_pcp IS NOT NULL
                          AND l.id_item_lote_devolucao IS NULL THEN l.peso ELSE 0 END), 0) AS produzido
  FROM korva_pcp.recepcao_item_rastreado r
  JOIN korva_ven.recepcao_produto rp ON rp.id_recepcao_produto = r.id_recepcao_produto
  LEFT JOIN korva_ven.produto p ON p.sequencial_produto = r.sequencial_produto
  LEFT JOIN korva_pcp.lote_entrada l ON l.id_rastreio_origem = r.id_recepcao_item_rastreado
 WHERE r.id_recepcao_item_rastreado = :id_rastreio_origem
   AND COALESCE(r.ignorar_recepcao, 0) = 0
 GROUP BY r.id_recepcao_produto, rp.data_recepcao, r.id_recepcao_item_rastreado, p.codigo_unidade_medida;

-- S41: The label's order exists (label check 3)
-- params: id_tabela_pcp=1
SELECT 1 FROM korva_pcp.tabela_pcp WHERE id_tabela_pcp = :id_tabela_pcp;
