#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace korva::platform {

// The one guard of every entry point from the event loop (slot, event handler, timer, device event):
// Abort ends quietly, any other exception goes to the installed handler (the error form), and nothing
// crosses Qt's event loop.
class EventGuard {
public:
    using Handler = std::function<void(const QString& message)>;
    static void setHandler(Handler handler);
    static void report(const QString& message);
    static void run(const std::function<void()>& body);
};

// Wraps a slot body: connect(button, &QPushButton::clicked, this, guarded([this] { ... }));
template <typename F> auto guarded(F f) {
    return [f = std::move(f)](auto&&... args) { EventGuard::run([&] { f(std::forward<decltype(args)>(args)...); }); };
}

} // namespace korva::platform
