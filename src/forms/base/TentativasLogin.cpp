#include "TentativasLogin.h"

#include <QHash>
#include <QMutex>

namespace korva {

namespace {

struct Estado {
    int falhas = 0;
    std::chrono::steady_clock::time_point liberadoEm{};
};

QMutex mutex;
QHash<QString, Estado> estados;
std::function<std::chrono::steady_clock::time_point()> relogio;

std::chrono::steady_clock::time_point agora() {
    return relogio ? relogio() : std::chrono::steady_clock::now();
}

QString chave(const QString& usuario) {
    return usuario.trimmed().toUpper();
}

} // namespace

int TentativasLogin::esperaRestante(const QString& usuario) {
    QMutexLocker lock(&mutex);
    const auto it = estados.constFind(chave(usuario));
    if (it == estados.constEnd())
        return 0;
    const auto falta = it->liberadoEm - agora();
    if (falta <= std::chrono::steady_clock::duration::zero())
        return 0;
    // Rounded up: "0 s" is never shown while the attempt would still be refused.
    return int(std::chrono::ceil<std::chrono::seconds>(falta).count());
}

void TentativasLogin::falhou(const QString& usuario) {
    QMutexLocker lock(&mutex);
    Estado& e = estados[chave(usuario)];
    ++e.falhas;
    if (e.falhas < tentativasLivres)
        return;
    const int dobras = std::min(e.falhas - tentativasLivres + 1, 6);
    const auto espera = std::min<std::chrono::seconds>(std::chrono::seconds(1 << dobras), esperaMaxima);
    e.liberadoEm = agora() + espera;
}

void TentativasLogin::acertou(const QString& usuario) {
    QMutexLocker lock(&mutex);
    estados.remove(chave(usuario));
}

void TentativasLogin::definirRelogio(std::function<std::chrono::steady_clock::time_point()> novo) {
    QMutexLocker lock(&mutex);
    relogio = std::move(novo);
}

} // namespace korva
