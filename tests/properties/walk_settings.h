#pragma once
// How many walks a property test takes and from which seed: fixed for CI,
// set through KORVANE_WALKS and KORVANE_WALK_SEED to search further. CTest
// gives its own count as KORVANE_CTEST_WALKS, so that a KORVANE_WALKS in
// the caller's environment still wins there.

#include <cstdlib>

namespace properties {

inline unsigned walkSeed() {
    const char* seed = std::getenv("KORVANE_WALK_SEED");
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20261213u;
}

inline int walkCount(int fallback) {
    for (const char* name : {"KORVANE_WALKS", "KORVANE_CTEST_WALKS"})
        if (const char* walks = std::getenv(name)) return std::atoi(walks);
    return fallback;
}

}  // namespace properties
