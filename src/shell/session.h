#pragma once
// The running program's mutable state, owned in one place: the edition the
// session was built for, the window registry with the message port, the
// design state and every other part that a layer keeps for the run (the
// design connection, the configuration, the form stack, the code table and
// the edition's overlay, the aggregate slots). The program builds one at
// start; a test builds a fresh one. The code reaches the session in use,
// and only it, through Session::current().

#include <map>
#include <memory>
#include <typeindex>

#include "platform/forms/application.h"

namespace shell {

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
    forms::Application& windows() { return windows_; }

    // The part a layer keeps for the run, made with its start values on
    // first use.
    template <class Parte> Parte& parte() {
        auto& p = parti_[std::type_index(typeid(Parte))];
        if (!p) p = std::make_shared<Parte>();
        return *static_cast<Parte*>(p.get());
    }

private:
    Edition edition_;
    forms::Application windows_;
    std::map<std::type_index, std::shared_ptr<void>> parti_;
    Session* previous_;
    forms::Application* previousWindows_;
};

} // namespace shell
