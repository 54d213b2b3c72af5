#pragma once

#include <functional>

// Runs a function on the user-interface thread and waits until it has run (directly when already there).
// Returns false when the function threw: a display update never takes the caller down.
bool executarNaInterface(const std::function<void()>& funcao);
