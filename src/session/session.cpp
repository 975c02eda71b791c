/*
 * Sessions nest as a stack: each one constructed becomes current, and its destructor restores the
 * one before, so they must end in reverse order.
 */
#include "session/session.h"

#include <stdexcept>

namespace session {

namespace {
Session* sessionInUse = nullptr;
}  // namespace

Session::Session(Edition edition) : edition_(edition), previous_(sessionInUse) { sessionInUse = this; }

Session::~Session() { sessionInUse = previous_; }

Session& Session::current() {
    if (!sessionInUse) throw std::logic_error("nessuna sessione in uso");
    return *sessionInUse;
}

}  // namespace session
