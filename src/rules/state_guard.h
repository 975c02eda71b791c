#pragma once
// A rule that stops on an error leaves the design state as it found it:
// the guard keeps a copy and puts it back when the rule is left by an
// exception.

#include <exception>

#include "shell/design_state.h"

namespace rules {

class StatoIntatto {
public:
    StatoIntatto() : copia_(shell::designState()), eccezioni_(std::uncaught_exceptions()) {}
    ~StatoIntatto() {
        if (std::uncaught_exceptions() > eccezioni_) shell::designState() = copia_;
    }
    StatoIntatto(const StatoIntatto&) = delete;
    StatoIntatto& operator=(const StatoIntatto&) = delete;

private:
    shell::DesignState copia_;
    int eccezioni_;
};

}  // namespace rules
