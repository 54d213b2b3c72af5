-- A workstation is stopped once at a time: at most one open stop (no end yet) per workstation. A database
-- that holds several open stops of one workstation (written before this rule) keeps them, each ended when
-- the next of them began; the newest stays open.

UPDATE korva_pcp.controle_parada_producao AS c
   SET data_hora_final = (SELECT MIN(n.data_hora_inicio) FROM korva_pcp.controle_parada_producao n
                           WHERE n.estacao_trabalho = c.estacao_trabalho
                             AND n.data_hora_final IS NULL
                             AND n.id_controle_parada_producao > c.id_controle_parada_producao)
 WHERE c.data_hora_final IS NULL
   AND EXISTS (SELECT 1 FROM korva_pcp.controle_parada_producao n
                WHERE n.estacao_trabalho = c.estacao_trabalho
                  AND n.data_hora_final IS NULL
                  AND n.id_controle_parada_producao > c.id_controle_parada_producao);

CREATE UNIQUE INDEX controle_parada_producao_aberta ON korva_pcp.controle_parada_producao (estacao_trabalho)
    WHERE data_hora_final IS NULL;
