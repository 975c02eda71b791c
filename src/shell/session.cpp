/*
 * Each Session made puts itself and its window registry in use, and its destruction brings back
 * the ones it found, so sessions must end in the reverse order of their creation.
 */
#include "shell/session.h"

#include <stdexcept>

namespace shell {

namespace {
Session* sessionInUse = nullptr;
}  // namespace

Session::Session(Edition edition)
    : edition_(edition), previous_(sessionInUse), previousWindows_(forms::Application::inUse()) {
    sessionInUse = this;
    forms::Application::use(&windows_);
}

Session::~Session() {
    sessionInUse = previous_;
    forms::Application::use(previousWindows_);
}

Session& Session::current() {
    if (!sessionInUse) throw std::logic_error("nessuna sessione in uso");
    return *sessionInUse;
}

}  // namespace shell
