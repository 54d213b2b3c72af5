#pragma once

#include <QByteArray>
#include <QString>

namespace korva {

// Sends one GRF graphic file to a printer port, byte for byte (no line-end or code page change), as a raw
// job: "TSPRN" and "PRN" a raw job to the default print queue (never a text queue, whose filter would
// change the bytes), a name of the workstation's port map its target, an absolute path that device. A port
// the map does not name is refused, never written to a file of that name. The job runs off the
// user-interface thread, within the port's deadline, while the screen keeps answering.
class EnvioGRF {
public:
    struct Resultado {
        bool enviado = false;
        // Why it failed, in the operator's words.
        QString erro;
    };

    static Resultado envia(const QString& porta, const QByteArray& dados);
};

} // namespace korva
