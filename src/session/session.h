#pragma once
// The running program's mutable state, owned in one place: the edition the
// session was built for, the window registry with the message port, the
// design state and every other part that a layer keeps for the run (the
// design connection, the configuration, the form stack, the code table and
// the edition's overlay, the aggregate slots). The program builds one at
// start; a test builds a fresh one. The code reaches the session in use,
// and only it, through Session::current().

#include <memory>
#include <vector>

#include "platform/forms/application_in_use.h"

namespace session {

enum class Edition { Current, Earlier };

class Session {
public:
    explicit Session(Edition edition = Edition::Current);
    // The session in use before this one is in use again.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static Session& current();

    Edition edition() const { return edition_; }

    // The part a layer keeps for the run, made with its start values on
    // first use. The design state and the other parts are read at almost
    // every step, so a part is found by the address of its type's key.
    template <class Parte> Parte& parte() {
        for (const Parti& p : parti_)
            if (p.chiave == &chiave<Parte>) return *static_cast<Parte*>(p.valore.get());
        parti_.push_back({&chiave<Parte>, std::make_shared<Parte>()});
        return *static_cast<Parte*>(parti_.back().valore.get());
    }

private:
    template <class Parte> static inline const char chiave = 0;
    struct Parti {
        const char* chiave;
        std::shared_ptr<void> valore;
    };

    Edition edition_;
    forms::ApplicationInUse windows_;
    std::vector<Parti> parti_;
    Session* previous_;
};

}  // namespace session
