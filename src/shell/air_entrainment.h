#pragma once
// The strength loss that an answer requiring entrained air counts, in %:
// 20 in this edition; the earlier edition sets its own at start-up.

#include "platform/basic/numbers.h"
#include "shell/session.h"

namespace shell {

struct RiduzioneAerante {
    basic::Integer valore = 20;
};

inline basic::Integer& riduzioneAeranteEdizione() { return Session::current().parte<RiduzioneAerante>().valore; }

}  // namespace shell
