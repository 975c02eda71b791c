#pragma once
// The window of a name that a test expects open. A test that finds it
// closed fails there (gtest reports the exception) instead of crashing on
// a null pointer; inside an event, take it before the event runs.

#include <stdexcept>
#include <string>

#include "platform/forms/application.h"

namespace testing_support {

inline forms::Window& aperta(const std::string& name) {
    forms::Window* window = forms::app().loaded(name);
    if (!window) throw std::runtime_error("la finestra " + name + " non è aperta");
    return *window;
}

}  // namespace testing_support
