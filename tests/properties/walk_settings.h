#pragma once
// How many walks a property test takes and from which seed: fixed for CI,
// set through KORVANE_WALKS and KORVANE_WALK_SEED to search further.

#include <cstdlib>

namespace properties {

inline unsigned walkSeed() {
    const char* seed = std::getenv("KORVANE_WALK_SEED");
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20261213u;
}

inline int walkCount(int fallback) {
    const char* walks = std::getenv("KORVANE_WALKS");
    return walks ? std::atoi(walks) : fallback;
}

}  // namespace properties
