#pragma once
// Another program's lock as a test meets it: the program's wait for the
// lock shortened while the object lives (the program waits 5 s), and the
// waits the program began since it was made.

#include <chrono>

#include "platform/db/busy_wait.h"

namespace testing_support {

class BusyWaits {
public:
    explicit BusyWaits(std::chrono::milliseconds wait = std::chrono::milliseconds(20))
        : atStart_(db::atteseSeOccupato()) {
        db::impostaAttesaSeOccupato(wait);
    }
    ~BusyWaits() { db::impostaAttesaSeOccupato(std::chrono::milliseconds(5000)); }
    BusyWaits(const BusyWaits&) = delete;
    BusyWaits& operator=(const BusyWaits&) = delete;

    long long begun() const { return db::atteseSeOccupato() - atStart_; }

private:
    const long long atStart_;
};

}  // namespace testing_support
