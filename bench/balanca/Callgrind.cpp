#include "Callgrind.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace bench {

std::optional<QString> versaoValgrind() {
    QProcess valgrind;
    valgrind.start(QStringLiteral("valgrind"), {QStringLiteral("--version")});
    if (!valgrind.waitForFinished(10000) || valgrind.exitStatus() != QProcess::NormalExit ||
        valgrind.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(valgrind.readAllStandardOutput()).trimmed();
}

std::optional<double> instrucoesPorMensagem(const QString& programa, int cenario, int voltas) {
    QTemporaryDir pasta;
    if (!pasta.isValid())
        return std::nullopt;
    const QString saida = pasta.filePath(QStringLiteral("callgrind.out"));
    QProcess valgrind;
    valgrind.start(QStringLiteral("valgrind"),
                   {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + saida,
                    QStringLiteral("--toggle-collect=*executarCenario*"), programa,
                    QStringLiteral("--instrucoes"), QString::number(cenario), QString::number(voltas)});
    if (!valgrind.waitForFinished(600000) || valgrind.exitCode() != 0)
        return std::nullopt;
    const long long mensagens = valgrind.readAllStandardOutput().trimmed().toLongLong();

    QFile arquivo(saida);
    if (mensagens <= 0 || !arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!arquivo.atEnd()) {
        const QByteArray linha = arquivo.readLine().trimmed();
        if (linha.startsWith("totals:") || linha.startsWith("summary:"))
            return linha.split(' ').value(1).toDouble() / double(mensagens);
    }
    return std::nullopt;
}

} // namespace bench
