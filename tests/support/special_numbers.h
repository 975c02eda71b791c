#pragma once
// Spellings of special values that number parsers of the C library take
// (infinities, not-a-number, hexadecimal numbers) and that the program must
// treat as any other text that is no number.

#include <array>

namespace testing_support {

inline constexpr std::array<const char*, 14> paroleSpeciali{
    "inf", "-inf",      "+INF",       "Infinity", "-infinity", "iNfInItY", "nan",
    "NaN", "-nan(ind)", "nan(0x7ff)", "0x1p3",    "0X10",      " inf ",    "inf,5",
};

}  // namespace testing_support
