#include "LinhasEtiqueta.h"

#include "DecodificacaoHex.h"
#include "ProtecaoZPL.h"

QString aparado(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 0x20)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

QStringList linhasDoArquivo(const LinhaResultado& colunas) {
    return linhasDoArquivo(colunas, {});
}

QStringList linhasDoArquivo(const LinhaResultado& colunas, const QList<bool>& dados) {
    QStringList linhas;
    QString linha;
    QString registroAtual;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const QString registro = colunas.at(i).first.section(QLatin1Char('_'), 0, 0);
        if (i > 0 && registro != registroAtual) {
            linhas << aparado(linha);
            linha.clear();
        }
        linha += dados.value(i) ? marcarDado(colunas.at(i).second) : colunas.at(i).second;
        registroAtual = registro;
    }
    linhas << aparado(linha);
    return linhas;
}

QString textoUnicode(const LinhaResultado& colunas) {
    return textoUnicode(colunas, {});
}

QString textoUnicode(const LinhaResultado& colunas, const QList<bool>& dados) {
    QString texto;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const auto& [nome, valor] = colunas.at(i);
        const QString t = nome.contains(QLatin1String("UNICODE"), Qt::CaseInsensitive)
                              ? decodificarHexUnicode(valor)
                              : valor;
        texto += dados.value(i) ? marcarDado(t) : t;
    }
    return texto;
}
