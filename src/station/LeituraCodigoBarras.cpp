/*
 * Finds where the box number sits inside a scanned label code. It loads every barcode layout item
 * for codes of this length and groups the rows by layout. It then takes the first layout that has
 * a NUMERO_CAIXA item and cuts the number out of the code. The factory digits are included when
 * asked.
 */
#include "LeituraCodigoBarras.h"

#include <db/Query.h>

#include <QList>

#include <algorithm>
#include <optional>

namespace korva::LeituraCodigoBarras {

using platform::Query;

Leitura numeroCaixa(const QString& codigo, bool imprimeEmpresa) {
    Leitura leitura;
    if (codigo.isEmpty())
        return leitura;
    // Q_ParametoCodigoBarras: the items of the layouts for a code of this length.
    Query q;
    // Rows come sorted by layout id and then by item id, so all items of one layout arrive
    // together; the grouping loop below depends on that order.
    q.setSql(QStringLiteral("SELECT /*PRG# 4903*/ i.id_parametro_codigo_barras, upper(i.coluna_relacionada) "
                            "AS coluna_relacionada,\n"
                            "       i.posicao, i.qtd_digitos\n"
                            "  FROM korva_pcp.item_parametro_codigo_barras i\n"
                            "  JOIN korva_pcp.parametro_codigo_barras p\n"
                            "    ON p.id_parametro_codigo_barras = i.id_parametro_codigo_barras\n"
                            " WHERE p.campo_chave = :tamanho\n"
                            " ORDER BY i.id_parametro_codigo_barras, i.id_item_parametro_codigo_barras"));
    q.bind(QStringLiteral("tamanho"), int(codigo.size()));
    q.exec();
    struct Item {
        int posicao = 0;
        int digitos = 0;
    };
    struct Layout {
        qint64 id = -1;
        std::optional<Item> numero, fabrica;
    };
    QList<Layout> layouts;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        // A new layout starts whenever the id changes from the previous row's.
        if (layouts.isEmpty() || layouts.last().id != id)
            layouts.append({id, {}, {}});
        const QString coluna = q.value(1).toString().trimmed();
        const Item item{q.value(2).toInt(), q.value(3).toInt()};
        // The column name is upper-cased in SQL and trimmed here, so the match ignores case. Items
        // for other columns are ignored, and if one layout repeats an item, the last one wins.
        if (coluna == QLatin1String("NUMERO_CAIXA"))
            layouts.last().numero = item;
        else if (coluna == QLatin1String("CODIGO_FABRICA"))
            layouts.last().fabrica = item;
    }
    // No layout for this length leaves the default result, SemLayout, with an empty number.
    if (layouts.isEmpty())
        return leitura;
    // From here on, any early return reports TamanhoErrado.
    leitura.resultado = Resultado::TamanhoErrado;
    // The first layout of this length that places a box number.
    const auto comNumero =
        std::find_if(layouts.cbegin(), layouts.cend(), [](const Layout& l) { return l.numero.has_value(); });
    if (comNumero == layouts.cend())
        return leitura;
    const Item numero = *comNumero->numero;
    int tamanho = numero.digitos;
    // The factory digits follow the number, so they only lengthen the cut. For example, a number
    // at position 5 with 9 digits plus a 3-digit factory gives 12 characters taken from index 4.
    if (imprimeEmpresa && comNumero->fabrica)
        tamanho += comNumero->fabrica->digitos;
    if (numero.posicao < 1 || tamanho <= 0)
        return leitura;
    // mid returns fewer characters when the code ends too early, and the size check below catches
    // that.
    const QString pedaco = codigo.mid(numero.posicao - 1, tamanho);
    if (pedaco.size() != tamanho)
        return leitura;
    leitura.resultado = Resultado::Numero;
    leitura.numero = pedaco;
    return leitura;
}

} // namespace korva::LeituraCodigoBarras
