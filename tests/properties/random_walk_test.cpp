// Random walks over the real windows: answers among those offered and
// awkward ones, any control of any window used at random, Indietro, Nuovo,
// Esci and the start window answered first. No step may show an error, leave
// the user without a window to go on from (but after Esci, a window closed
// or the end of a design), leave a question for no question nor sheet of
// the design, or leave the database damaged.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "platform/forms/application.h"
#include "properties/design_walk.h"
#include "properties/walk_settings.h"

namespace properties {
namespace {

// Some window to go on from: anything on screen but the frame, the summary
// panel and the side panel of the steam strengths, which take no answer.
bool aWayOn() {
    return std::ranges::any_of(forms::app().loadedWindows(), [](const forms::Window* w) {
        const std::string& n = w->name();
        return w->visible() && !w->mdiFrame && n != "frmSfondo" && n != "frmInformationVap" && n != "frmHelp";
    });
}

// After a step on a question: a question in front, or a window the design
// opened to go on from: the aggregate picker, the moisture sheet, or the
// summary sheet that ends the save (closing it shows the aggregate details
// or ends the design). The archive, its entry sheet, the list of saved
// designs and other report viewers stay open through other steps and lead
// nowhere in the design.
bool aWayOnFromAQuestion(const Walk& walk, const std::string& question) {
    if (!walk.frontQuestion().empty()) return true;
    return std::ranges::any_of(forms::app().loadedWindows(), [&](const forms::Window* w) {
        const std::string& n = w->name();
        return w->visible() && (n == "frmElencoAggregatiSel" || n == "frmQuery29" ||
                                (question == "frmQuery23" && n == "frmStampaVapore"));
    });
}

std::string shownWindows() {
    std::string names;
    for (const forms::Window* w : forms::app().loadedWindows())
        if (w->visible() && !w->mdiFrame) names += " " + w->name();
    return names;
}

class RandomWalk : public ::testing::TestWithParam<session::Edition> {};

TEST_P(RandomWalk, NoStepEndsInAnErrorOrWithoutAWayOn) {
    const session::Edition edition = GetParam();
    std::mt19937 random(walkSeed() + (edition == session::Edition::Earlier ? 11 : 10));
    const int walks = walkCount(40);
    for (int n = 0; n < walks; ++n) {
        Walk walk(edition);
        Road road;
        std::size_t messagesSeen = 0;
        for (int s = 0; s < 60; ++s) {
            std::optional<std::string> line;
            // Most walks begin as a user would, with Nuovo.
            const int draw = std::uniform_int_distribution<int>(0, 99)(random);
            const int kind = s == 0 && draw < 80 ? 82 : draw;
            if (kind < 50 || kind >= 92) line = walk.nextAnswer(random);
            else if (kind < 62) line = walk.anyControlAction(random, true);
            else if (kind < 70) line = walk.anyControlAction(random, false);
            else if (kind < 82) line = walk.backStep();
            else if (kind < 86) line = "menu Nuovo";
            else if (kind < 89) line = "menu Aggregati";
            else line = walk.exitStep();
            if (!line) continue;
            const std::string question = walk.frontQuestion();
            const bool leaves = walk.leaves(*line);
            road.push_back(walk.doRandomly(*line, random));
            const auto& shown = walk.port().shown();
            for (; messagesSeen < shown.size(); ++messagesSeen)
                ASSERT_EQ(shown[messagesSeen].rfind("Errore", 0), std::string::npos)
                    << "message: " << shown[messagesSeen] << "\n"
                    << asScript(road, edition);
            if (leaves) continue;
            ASSERT_TRUE(aWayOn()) << "no window left after " << road.back().line << "\n" << asScript(road, edition);
            if (question.empty()) continue;
            ASSERT_TRUE(aWayOnFromAQuestion(walk, question))
                << "no question nor sheet of the design after " << road.back().line << " on " << question
                << "; on screen:" << shownWindows() << "\n"
                << asScript(road, edition);
        }
        ASSERT_EQ(walk.integrityCheck(), "ok") << asScript(road, edition);
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, RandomWalk,
                         ::testing::Values(session::Edition::Current, session::Edition::Earlier), [](const auto& info) {
                             return info.param == session::Edition::Current ? "Current" : "Earlier";
                         });

}  // namespace
}  // namespace properties
