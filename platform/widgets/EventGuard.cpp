#include "EventGuard.h"

#include "UiSeam.h"

#include <common/Abort.h>
#include <db/Errors.h>

namespace korva::platform {

namespace {
EventGuard::Handler& handler() {
    static EventGuard::Handler h;
    return h;
}
} // namespace

void EventGuard::setHandler(Handler h) { handler() = std::move(h); }

void EventGuard::report(const QString& message) {
    if (handler()) {
        try {
            handler()(message);
            return;
        } catch (const std::exception& e) {
            // The handler itself failed (its own query, say): fall back to a plain box with both texts.
            UiSeam::critical(QStringLiteral("Erro"), message + QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
            return;
        }
    }
    UiSeam::critical(QStringLiteral("Erro"), message);
}

void EventGuard::run(const std::function<void()>& body) {
    try {
        body();
    } catch (const Abort&) {
    } catch (const DbError& e) {
        report(e.message());
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QStringLiteral("Erro desconhecido."));
    }
}

} // namespace korva::platform
