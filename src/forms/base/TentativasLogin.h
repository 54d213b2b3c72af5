#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace korva {

// Wrong passwords slow the next attempt down: the first few are free, after that each wrong one closes
// the user's logins on this workstation for twice as long as the one before (up to a minute). Attempts
// while closed are refused without trying the password, so guessing gets no faster by typing faster. A
// right password opens them again.
class TentativasLogin {
public:
    static constexpr int tentativasLivres = 3;
    static constexpr std::chrono::seconds esperaMaxima{60};

    // Seconds the user must still wait before the next attempt; 0 when an attempt may be made.
    static int esperaRestante(const QString& usuario);
    static void falhou(const QString& usuario);
    static void acertou(const QString& usuario);

    // Test seam: the clock the waits run on (steady; empty restores the real one).
    static void definirRelogio(std::function<std::chrono::steady_clock::time_point()> relogio);
};

} // namespace korva
