#pragma once
// The figures of the sheets gathered with numbers shown with the decimal
// comma.

#include <gtest/gtest.h>

#include "support/headless_application.h"

namespace figurestest {

class FiguresTest : public ::testing::Test {
protected:
    testing_support::DecimalSeparatorScope separator_{','};
};

}  // namespace figurestest
