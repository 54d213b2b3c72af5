#include "ModeloZPL.h"

#include "DecodificacaoHex.h"
#include "ProtecaoZPL.h"

ZPLPreenchido preencherModeloZPL(const QString& modelo, const LinhaModeloZPL& colunas) {
    ZPLPreenchido r{modelo, false};
    for (const auto& [nome, valor] : colunas) {
        const QString simples = QStringLiteral("<<") + nome + QStringLiteral(">>");
        if (r.texto.contains(simples, Qt::CaseSensitive))
            r.texto.replace(simples, marcarDado(valor), Qt::CaseInsensitive);
        const QString unicode = QStringLiteral("<<UNICODE ") + nome + QStringLiteral(">>");
        if (r.texto.contains(unicode, Qt::CaseSensitive)) {
            r.texto.replace(unicode, marcarDado(decodificarHexUnicode(valor)), Qt::CaseInsensitive);
            r.unicode = true;
        }
    }
    r.texto = protegerDadosZPL(r.texto);
    return r;
}
