#pragma once

#include <string>
#include <string_view>

// The stored form of a help text file: lines joined by CR LF (the line breaks
// the help window shows), a leading byte-order mark and trailing blank lines
// dropped. Throws std::runtime_error when the text is not valid UTF-8.
std::string helpTextFromFile(std::string_view content);
