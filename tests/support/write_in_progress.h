#pragma once
// Another program in the middle of a write on a database file: it holds the
// write lock with a change made, and commits it a moment later from a
// thread of its own, while the program under test waits for the lock.

#include <chrono>
#include <string>
#include <thread>

#include "platform/db/connection.h"

namespace testing_support {

class WriteInProgress {
public:
    // Takes the lock on `file` and makes the change; commits it 300 ms on.
    WriteInProgress(const std::string& file, const std::string& change) {
        otherProgram_.open(file);
        otherProgram_.execute("BEGIN IMMEDIATE");
        otherProgram_.execute(change);
        commits_ = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            otherProgram_.commit();
        });
    }
    ~WriteInProgress() { commits_.join(); }
    WriteInProgress(const WriteInProgress&) = delete;
    WriteInProgress& operator=(const WriteInProgress&) = delete;

private:
    db::Connection otherProgram_;
    std::thread commits_;
};

}  // namespace testing_support
