#pragma once
// A fresh window registry and event loop in use while the object lives:
// for the tests of the window model and its views, which need no session
// of the program.

#include "platform/forms/application.h"

namespace testing_support {

class ApplicationInUse {
public:
    ApplicationInUse() : previous_(forms::Application::inUse()) { forms::Application::use(&application_); }
    ~ApplicationInUse() { forms::Application::use(previous_); }
    ApplicationInUse(const ApplicationInUse&) = delete;
    ApplicationInUse& operator=(const ApplicationInUse&) = delete;

private:
    forms::Application application_;
    forms::Application* previous_;
};

}  // namespace testing_support
