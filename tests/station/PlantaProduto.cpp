/*
 * Extends the base production plant with the products used by the product-entry and tare tests.
 * Constructing m_planta first seeds the whole base plant; the constructor then sets company tares
 * and packagings, adds products 11–17, and tunes them with updates. After that it sets material
 * blocks and EAN codes, adds items on order 100, adds orders 102 and 101 with one item each, and
 * adds two recipients. The updates depend on the rows inserted just before them, so the order of
 * these steps is needed.
 */
#include "PlantaProduto.h"

namespace korva::test {

PlantaProduto::PlantaProduto(AmbienteEstacao& amb) : m_planta(amb) {
    PlantaProducao& p = m_planta;
    // Sets company-wide trolley tare 2.5 and hook tare 0.2. Product 17 later overrides these with
    // its own hook and trolley tares.
    amb.exec("UPDATE korva_pcp.parametros SET tara_carretilha = 2.5, tara_gancheira = 0.2");
    // Packaging 1 is a plain 0.5 box with no plastic. Packaging 2 weighs 0.6 and uses a 0.05
    // plastic wrap.
    amb.exec(
        "INSERT INTO korva_ven.embalagem (id_embalagem, descricao, peso, utiliza_embalagem_plastica, "
        "peso_embalagem_plastica) VALUES (1, 'Caixa', 0.5, 0, NULL), (2, 'Caixa a vácuo', 0.6, 1, 0.05)");
    p.produto(11, 1101, QStringLiteral("CONTRA FILE"), 20.5);
    p.produto(12, 1102, QStringLiteral("FILE MIGNON"), 10.6);
    p.produto(13, 1103, QStringLiteral("ALCATRA"), 15.5);
    p.produto(14, 1104, QStringLiteral("PEITO"), 15.5);
    p.produto(15, 1105, QStringLiteral("FRALDINHA"), 12.5);
    p.produto(16, 1106, QStringLiteral("COSTELA"), 30.5, QStringLiteral("T"));
    p.produto(17, 3101, QStringLiteral("DIANTEIRO"), 80, QStringLiteral("T"));
    // Gives all seven products a common baseline; the narrower updates below override parts of it.
    amb.exec("UPDATE korva_ven.produto SET id_embalagem = 1, quantidade_embalagem = 1, dias_validade = 90 "
             "WHERE sequencial_produto BETWEEN 11 AND 17");
    // Product 11's net weight becomes 20 while its gross stays 20.5, because produto stored gross
    // as net.
    amb.exec("UPDATE korva_ven.produto SET quantidade_embalagem = 4, embalagem_individual = 0.01, "
             "embalagem_coletiva = 0.1, peso_liquido = 20 WHERE sequencial_produto = 11");
    amb.exec("UPDATE korva_ven.produto SET id_embalagem = 2, peso_liquido = 10, permite_peso_padrao = 1, "
             "tipo_peso_padrao = 'A' WHERE sequencial_produto = 12");
    amb.exec("UPDATE korva_ven.produto SET quantidade_embalagem = 2, dias_validade = 120 "
             "WHERE sequencial_produto = 15");
    amb.exec("UPDATE korva_ven.produto SET tipo_classificacao = 'CCO', utiliza_gancheira = 1, "
             "tara_gancheira = 0.3, tara_carretilha = 0, dias_validade = 14 WHERE sequencial_produto = 17");
    // Material 11 has two records, of which id 2 ('L') is the later. Material 13 has only a 'B'
    // record.
    amb.exec("INSERT INTO korva_mat.historico_bloqueio_material (id_historico_bloqueio_material, "
             "codigo_material, tipo) VALUES (1, 11, 'B'), (2, 11, 'L'), (3, 13, 'B')");
    // Removes the EAN that produto inserted, so product 14 ends with no EAN row at all.
    amb.exec("DELETE FROM korva_ven.produto_ean WHERE sequencial_produto = 14");
    // Product 11 now has two EANs: its own from produto under company 1, and this one under
    // company 2.
    amb.exec(
        "INSERT INTO korva_ven.produto_ean (id_produto_ean, sequencial_produto, codigo_empresa, codigo_ean, "
        "padrao) VALUES (99, 11, 2, '7894900099999', '13')");

    // Item ids and priorities come from the sequencial: s = 11 gives item 1101 with priority 21,
    // and s = 15 gives item 1105 with priority 25.
    for (int s : {11, 12, 13, 14, 15})
        p.item(1090 + s, 100, s, 10 + s);
    amb.exec("UPDATE korva_pcp.item_tabela_pcp SET qtd_minima_pecas = 4, qtd_maxima_pecas = 4, dias_validade "
             "= 30, "
             "data_etiqueta = '2026-12-13 00:00:00' WHERE id_item_tabela_pcp = 1101");
    amb.exec(
        "UPDATE korva_pcp.item_tabela_pcp SET tara_ordem_producao = 0.4 WHERE id_item_tabela_pcp = 1102");
    amb.exec(
        "UPDATE korva_pcp.item_tabela_pcp SET qtd_minima_pecas = 1, qtd_maxima_pecas = 3, dias_validade = 0, "
        "dias_congelamento = 180 WHERE id_item_tabela_pcp = 1105");
    // ordem always writes origin 'P', so the origin is changed to 'T' in a separate update right
    // after the insert.
    p.ordem(102, 10, hoje(), 9);
    amb.exec("UPDATE korva_pcp.tabela_pcp SET origem = 'T' WHERE id_tabela_pcp = 102");
    p.item(1106, 102, 16, 1);
    p.ordem(101, 11, hoje(), 1);
    amb.exec("UPDATE korva_pcp.tabela_pcp SET origem = 'T' WHERE id_tabela_pcp = 101");
    p.item(3101, 101, 17, 1);
    amb.exec(
        "INSERT INTO korva_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) "
        "VALUES (1, 1, 'Carrinho', 12), (2, 2, 'Bandeja', 1.5)");
}

} // namespace korva::test
