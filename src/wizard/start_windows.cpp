/*
 * Keeps the start-up windows in the current session's Partenza part, so what fissaPartenza stores
 * is what partenza reads.
 */
#include "wizard/start_windows.h"

#include <utility>

#include "session/session.h"

namespace wizard {

namespace {

Partenza& partenzaInVigore() { return session::Session::current().parte<Partenza>(); }

}  // namespace

void fissaPartenza(Partenza partenza) { partenzaInVigore() = std::move(partenza); }

const Partenza& partenza() { return partenzaInVigore(); }

}  // namespace wizard
