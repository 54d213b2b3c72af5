#include "C_ClausulaSQL.h"

namespace korva {

int UltimaLinhaCom(const QStringList& linhas, const QString& texto) {
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas[i].contains(texto))
            return i;
    return -1;
}

QString NomeEntreAspas(const QString& identificador) {
    QString nome = identificador;
    nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

namespace {
QStringList acrescentaOrdem(QStringList linhas, const QString& campo, const QString& direcao) {
    linhas << kClausulaOrderBy;
    QString ordem = QStringLiteral("ORDER BY ") + NomeEntreAspas(campo);
    if (!direcao.isEmpty())
        ordem += QLatin1Char(' ') + direcao;
    linhas << ordem;
    return linhas;
}
} // namespace

QStringList OrdenaListaSQL(QStringList linhas, const QString& campo, const QString& direcao) {
    const bool temWhere = linhas.join(QLatin1Char('\n')).contains(kClausulaWhere);
    const int ordem = UltimaLinhaCom(linhas, kClausulaOrderBy);
    if (ordem > 0)
        linhas = linhas.mid(0, ordem);
    if (!temWhere)
        linhas << kClausulaWhere;
    return acrescentaOrdem(linhas, campo, direcao);
}

QStringList OrdenaDetalheSQL(QStringList linhas, const QString& campo) {
    const int ordem = UltimaLinhaCom(linhas, kClausulaOrderBy);
    if (ordem > 0)
        linhas = linhas.mid(0, ordem);
    if (ordem < 0)
        linhas << kClausulaWhere;
    return acrescentaOrdem(linhas, campo, {});
}

} // namespace korva
