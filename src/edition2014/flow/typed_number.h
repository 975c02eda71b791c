#pragma once
// A typed text as the platform converts it to a number: blanks around it,
// an optional sign, digits with at most one decimal separator of the
// user's locale. Any other text is no number.

#include <optional>
#include <string>

namespace edition2014 {

std::optional<double> numeroLocale(const std::string& testo);

}  // namespace edition2014
