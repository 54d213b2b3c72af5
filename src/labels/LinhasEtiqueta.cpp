#include "LinhasEtiqueta.h"

#include "DecodificacaoHex.h"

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
    QStringList linhas;
    QString linha;
    QString registroAtual;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const QString registro = colunas.at(i).first.section(QLatin1Char('_'), 0, 0);
        if (i > 0 && registro != registroAtual) {
            linhas << aparado(linha);
            linha.clear();
        }
        linha += colunas.at(i).second;
        registroAtual = registro;
    }
    linhas << aparado(linha);
    return linhas;
}

QString textoUnicode(const LinhaResultado& colunas) {
    QString texto;
    for (const auto& [nome, valor] : colunas)
        texto += nome.contains(QLatin1String("UNICODE"), Qt::CaseInsensitive) ? decodificarHexUnicode(valor)
                                                                              : valor;
    return texto;
}
