#pragma once
// The figures of aggregates as the archive holds them, as a combination is
// given them: for tests that combine without the codes question.

#include <span>
#include <string>
#include <vector>

#include "grading/stored_aggregate.h"
#include "platform/basic/numbers.h"

namespace testing_support {

// The figures of the codes stored on the series, read on the design
// connection, in the order of the codes, whatever the design in the state
// would make of their sizes.
std::vector<grading::AggregatoInArchivio> figureArchiviate(std::span<const std::string> codici, basic::Integer serie);

}  // namespace testing_support
