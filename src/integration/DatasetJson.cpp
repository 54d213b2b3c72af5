#include "DatasetJson.h"

#include <db/Field.h>
#include <db/Query.h>

#include <QJsonObject>
#include <QSqlField>
#include <QSqlRecord>

namespace korva {

using platform::FieldType;

QJsonArray datasetParaJson(platform::Query& query) {
    const QSqlRecord registro = query.record();
    const QStringList declarados = query.declaredTypes();
    struct Coluna {
        QString nome;
        FieldType tipo;
    };
    QList<Coluna> colunas;
    for (int i = 0; i < registro.count(); ++i)
        colunas.append({registro.fieldName(i).toLower(),
                        platform::fieldTypeOf(declarados.value(i), registro.field(i).metaType())});

    QJsonArray linhas;
    while (query.next()) {
        QJsonObject linha;
        for (int i = 0; i < colunas.size(); ++i) {
            const QVariant v = query.value(i);
            if (v.isNull())
                continue;
            const Coluna& c = colunas[i];
            switch (c.tipo) {
            case FieldType::String:
                linha.insert(c.nome, v.toString());
                break;
            case FieldType::Integer:
                linha.insert(c.nome, v.toLongLong());
                break;
            case FieldType::Float:
                linha.insert(c.nome, v.toDouble());
                break;
            case FieldType::DateTime:
                linha.insert(c.nome, platform::toDateTime(v).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
                break;
            case FieldType::Blob:
                break;
            }
        }
        linhas.append(linha);
    }
    return linhas;
}

} // namespace korva
