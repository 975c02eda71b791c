#pragma once
// The strength loss that an answer requiring entrained air counts, in %:
// 20 in this edition; the earlier edition sets its own at start-up.

#include "platform/basic/numbers.h"

namespace shell {

inline basic::Integer& riduzioneAeranteEdizione() {
    static basic::Integer riduzione = 20;
    return riduzione;
}

} // namespace shell
