#pragma once
// The user's ways of leaving a chart, each of which stores its curve first,
// and what each does once the curve is stored.

#include <functional>
#include <vector>

#include "platform/forms/application.h"
#include "support/headless_application.h"

namespace storagetest {

struct LeavingAChart {
    const char* leave;               // the scenario line
    std::function<bool()> leftDone;  // what the action does once the chart is stored
};

inline const std::vector<LeavingAChart>& waysOfLeavingAChart() {
    static const std::vector<LeavingAChart> ways{
        {"close frmStampaGrafico", [] { return testing_support::isShown("frmQuery28"); }},
        {"menu Nuovo", [] { return testing_support::isShown("frmQuery2"); }},
        {"menu Carica", [] { return testing_support::isShown("frmElenco"); }},
        {"menu Esci", [] { return forms::app().quitRequested(); }},
    };
    return ways;
}

}  // namespace storagetest
