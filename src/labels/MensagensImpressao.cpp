#include "MensagensImpressao.h"

#include <printing/PrinterSettings.h>

QString mensagemPortaNaoMapeada(const QString& porta) {
    return QStringLiteral("A porta ") + porta +
           QStringLiteral(" da impressora não está mapeada nesta estação. A etiqueta não foi impressa.\r"
                          "Inclua no grupo [ports] do arquivo ") +
           korva::platform::PrinterSettings::settingsFile() +
           QStringLiteral(" uma linha com a porta e o destino, por exemplo:\r") + porta +
           QStringLiteral(" = tcp://192.168.0.50:9100");
}

QString mensagemEtiquetaEmBranco(const QString& idLayout, int linhas) {
    return QStringLiteral("Etiqueta em branco: o Layout (") + idLayout + QStringLiteral(") gerou ") +
           QString::number(linhas) + QStringLiteral(" linha(s) sem texto. Nada foi enviado à impressora.");
}
