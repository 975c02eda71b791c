#pragma once
// The environment of a program a test starts with execve: the test's own
// with some variables set or removed. Made before the fork, as the child of
// a process that may run other threads makes only system calls until it
// starts the program.

#include <unistd.h>

#include <string>
#include <vector>

namespace testing_support {

class ChildEnvironment {
public:
    ChildEnvironment() {
        for (char** v = environ; *v; ++v) variables_.emplace_back(*v);
    }
    ChildEnvironment& set(const std::string& name, const std::string& value) {
        unset(name);
        variables_.push_back(name + "=" + value);
        return *this;
    }
    ChildEnvironment& unset(const std::string& name) {
        std::erase_if(variables_, [&](const std::string& v) { return v.rfind(name + "=", 0) == 0; });
        return *this;
    }
    // For execve; valid while the object lives unchanged.
    char* const* envp() {
        pointers_.clear();
        for (std::string& v : variables_) pointers_.push_back(v.data());
        pointers_.push_back(nullptr);
        return pointers_.data();
    }

private:
    std::vector<std::string> variables_;
    std::vector<char*> pointers_;
};

}  // namespace testing_support
