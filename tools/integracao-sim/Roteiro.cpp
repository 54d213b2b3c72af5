#include "Roteiro.h"

#include <QJsonObject>
#include <QJsonValue>

namespace korva::integracaosim {

std::optional<Passo> Passo::deJson(const QJsonObject& o, QString* erro) {
    auto falha = [erro](const QString& membro) {
        if (erro)
            *erro = QStringLiteral("membro \"%1\" inválido no roteiro").arg(membro);
        return std::nullopt;
    };
    auto inteiro = [&o](const char* nome, int& destino) {
        const QJsonValue v = o.value(QLatin1String(nome));
        if (v.isUndefined())
            return true;
        if (!v.isDouble())
            return false;
        destino = v.toInt();
        return true;
    };
    Passo p;
    const QJsonValue caminho = o.value(QLatin1String("caminho"));
    if (!caminho.isUndefined() && !caminho.isString())
        return falha(QStringLiteral("caminho"));
    p.caminho = caminho.toString();
    const QJsonValue metodo = o.value(QLatin1String("metodo"));
    if (!metodo.isUndefined() && !metodo.isString())
        return falha(QStringLiteral("metodo"));
    p.metodo = metodo.toString().toUpper();
    if (!inteiro("atraso_ms", p.atrasoMs) || p.atrasoMs < 0)
        return falha(QStringLiteral("atraso_ms"));
    if (!inteiro("http", p.http) || (p.http != 0 && (p.http < 100 || p.http > 599)))
        return falha(QStringLiteral("http"));
    if (!inteiro("vezes", p.vezes) || p.vezes == 0 || p.vezes < -1)
        return falha(QStringLiteral("vezes"));
    const QJsonValue resultado = o.value(QLatin1String("resultado"));
    if (!resultado.isUndefined()) {
        if (!resultado.isDouble())
            return falha(QStringLiteral("resultado"));
        p.resultado = resultado.toInt();
    }
    const QJsonValue status = o.value(QLatin1String("status"));
    if (!status.isUndefined() && !status.isString())
        return falha(QStringLiteral("status"));
    p.status = status.toString();
    const QJsonValue corpo = o.value(QLatin1String("corpo"));
    if (!corpo.isUndefined()) {
        if (!corpo.isString())
            return falha(QStringLiteral("corpo"));
        p.corpo = corpo.toString().toUtf8();
    }
    const QJsonValue derrubar = o.value(QLatin1String("derrubar"));
    if (!derrubar.isUndefined() && !derrubar.isBool())
        return falha(QStringLiteral("derrubar"));
    p.derrubar = derrubar.toBool();
    return p;
}

bool Roteiro::acrescentar(const QJsonArray& passos, QString* erro) {
    QList<Passo> novos;
    for (const QJsonValue& v : passos) {
        if (!v.isObject()) {
            if (erro)
                *erro = QStringLiteral("cada passo do roteiro é um objeto");
            return false;
        }
        const std::optional<Passo> p = Passo::deJson(v.toObject(), erro);
        if (!p)
            return false;
        novos.append(*p);
    }
    m_passos.append(novos);
    return true;
}

std::optional<Passo> Roteiro::proximo(const QString& metodo, const QString& caminho) {
    for (qsizetype i = 0; i < m_passos.size(); ++i) {
        Passo& p = m_passos[i];
        if ((!p.caminho.isEmpty() && p.caminho != caminho) || (!p.metodo.isEmpty() && p.metodo != metodo))
            continue;
        const Passo usado = p;
        if (p.vezes > 0 && --p.vezes == 0)
            m_passos.removeAt(i);
        return usado;
    }
    return std::nullopt;
}

} // namespace korva::integracaosim
