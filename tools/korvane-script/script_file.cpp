/*
 * Reads a script whole through open and read, then splits it into lines; any failure gives no
 * lines and a message naming the source and the system's cause.
 */
#include "script_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "system_cause.h"

namespace scenario {

namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    // A final newline adds no empty line: "a\r\nb\n" gives "a" and "b", and empty text gives none.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace

ScriptText readScript(const std::string& file) {
    const bool standardInput = file == "-";
    const std::string named = standardInput ? "lo standard input" : file;
    // Read by the system's calls, which tell a folder from a file (a
    // stream reads a folder as an empty file).
    const int fd = standardInput ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // Taken at once, before later calls can overwrite errno; it is used only when the open failed.
    const int openError = errno;
    if (fd < 0) return {{}, "impossibile leggere " + named + " (" + headless::systemCause(openError) + ")"};
    std::string text;
    char block[1 << 16];
    int error = 0;
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        // An interrupted read is retried; zero ends the loop at end of input.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        text.append(block, static_cast<std::size_t>(n));
    }
    // Standard input is not this function's to close.
    if (!standardInput) ::close(fd);
    if (error != 0) return {{}, "impossibile leggere " + named + " (" + headless::systemCause(error) + ")"};
    return {splitLines(text), ""};
}

}  // namespace scenario
