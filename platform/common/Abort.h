#pragma once

#include <exception>

namespace korva::platform {

// The silent failure: a handler that has already told the operator what went wrong throws Abort to stop
// the action; the event guard ends it quietly.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace korva::platform
