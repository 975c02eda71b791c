// The engine's busy handler: it sleeps in growing steps, as the engine's own
// does, up to the wait set, and counts each lock met.
#include "platform/db/busy_wait.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "platform/db/engine.h"

namespace db {

namespace {

std::atomic<long long> attesaMs{5000};
std::atomic<long long> atteseIniziate{0};

// The engine calls it with the number of times it did for the same lock:
// true to try again after the sleep, false to refuse the statement.
int attendi(void*, int volte) {
    if (volte == 0) ++atteseIniziate;
    // The n-th sleep, in ms: the last step repeats.
    static constexpr std::array<long long, 12> passi{1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const auto passo = [](int n) { return passi[std::min(static_cast<std::size_t>(n), passi.size() - 1)]; };
    long long dormito = 0;
    for (int n = 0; n < volte; ++n) dormito += passo(n);
    const long long resta = attesaMs - dormito;
    if (resta <= 0) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(resta, passo(volte))));
    return 1;
}

}  // namespace

void impostaAttesaSeOccupato(std::chrono::milliseconds attesa) { attesaMs = attesa.count(); }

long long atteseSeOccupato() { return atteseIniziate; }

void attesaSeOccupato(sqlite3* handle, bool attende) {
    sqlite3_busy_handler(handle, attende ? attendi : nullptr, nullptr);
}

}  // namespace db
