#pragma once
// An application of its own in use while the object lives; the one in use
// before comes back when it ends.

#include "platform/forms/application.h"

namespace forms {

class ApplicationInUse {
public:
    ApplicationInUse() : previous_(Application::inUse()) { Application::use(&application_); }
    ~ApplicationInUse() { Application::use(previous_); }
    ApplicationInUse(const ApplicationInUse&) = delete;
    ApplicationInUse& operator=(const ApplicationInUse&) = delete;

private:
    Application* previous_;
    Application application_;
};

}  // namespace forms
