#pragma once
// A file descriptor closed when it goes.

#include <unistd.h>

namespace files {

class Descrittore {
public:
    explicit Descrittore(int fd) : fd_(fd) {}
    ~Descrittore() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace files
