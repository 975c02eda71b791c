#pragma once
// Answers that reach no handler while the object lives: every code the
// dispatcher knows is made unknown, so that a test sees what a window's own
// check hands over in FormResponse and nothing more.

#include <vector>

#include "wizard/dispatch_table.h"

namespace testing_support {

class SilentDispatch {
public:
    SilentDispatch() {
        for (std::string_view codice : wizard::codiciInVigore()) muti_.push_back({codice, nullptr});
        wizard::sovrapponiCodici(muti_);
    }
    ~SilentDispatch() { wizard::rimuoviSovrapposizione(); }
    SilentDispatch(const SilentDispatch&) = delete;
    SilentDispatch& operator=(const SilentDispatch&) = delete;

private:
    std::vector<wizard::Codice> muti_;
};

}  // namespace testing_support
