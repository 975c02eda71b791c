/*
 * Holds the start at the step a test names, writing the step's name to the given descriptor first.
 */
#include "pause_point.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace headless {

void pausePoint(const char* step) {
    const char* at = std::getenv("KORVANE_PAUSE_AT");
    const char* descriptor = std::getenv("KORVANE_PAUSE_FD");
    if (!at || !descriptor || std::strcmp(at, step) != 0) return;
    const int fd = std::atoi(descriptor);
    if (::write(fd, step, std::strlen(step)) < 0) return;
    char ignored = 0;
    // Returns on end of file or a failed read.
    while (::read(fd, &ignored, 1) > 0) {}
}

}  // namespace headless
