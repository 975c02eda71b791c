// Back, then the same answers again, gives exactly what answering straight
// through gives; Back, then another road, gives exactly that road's
// straight result. Roads are full designs answered at random among the
// answers each window offers, in both editions.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "properties/design_walk.h"
#include "properties/walk_settings.h"

namespace properties {
namespace {

struct Straight {
    Road road;
    std::vector<Observation> seen;  // after each step
    std::string rows;
};

// A design answered straight through, from Nuovo to its end.
Straight answerStraight(session::Edition edition, std::mt19937& random) {
    Straight s;
    Walk walk(edition);
    const Step nuovo{"menu Nuovo", {}};
    walk.play(nuovo);
    s.road.push_back(nuovo);
    s.seen.push_back(walk.observe());
    while (s.road.size() < 150) {
        std::optional<Step> step = walk.explore(random);
        if (!step) break;
        s.road.push_back(*step);
        s.seen.push_back(walk.observe());
    }
    s.rows = walk.savedRows();
    return s;
}

// The step after which the window that Back shows again was first on
// screen: the window answered by the push that filled the slot now freed.
std::optional<std::size_t> shownAt(const Straight& s, std::size_t i, int depth) {
    for (std::size_t p = i; p >= 1; --p) {
        if (s.seen[p].depth == depth + 1 && s.seen[p - 1].depth == depth) {
            std::size_t m = p - 1;
            const std::string window = s.seen[m].front;
            while (m >= 1 && s.seen[m - 1].front == window && s.seen[m - 1].depth == depth) --m;
            return m;
        }
    }
    return std::nullopt;
}

std::string describe(const Road& road, session::Edition edition, std::size_t i, int backs, std::size_t branch) {
    std::ostringstream out;
    out << "road of " << road.size() << " steps, Back " << backs << " times after step " << i << ", then from step "
        << branch << "; the road as a script:\n"
        << asScript(road, edition);
    return out.str();
}

class BackProperty : public ::testing::TestWithParam<session::Edition> {};

TEST_P(BackProperty, BackThenAnyAnswersEqualsTheStraightRunOfTheAnswersThatStand) {
    const session::Edition edition = GetParam();
    std::mt19937 random(walkSeed() + (edition == session::Edition::Earlier ? 1 : 0));
    const int walks = walkCount(40);
    // Walks with a Back to press, and straight roads that saved a design:
    // a run where none do shows nothing of Back or of the saved rows.
    int checked = 0;
    int saved = 0;
    for (int n = 0; n < walks; ++n) {
        const Straight straight = answerStraight(edition, random);
        if (!straight.rows.empty()) ++saved;
        std::vector<std::size_t> points;
        for (std::size_t i = 1; i < straight.road.size(); ++i)
            if (straight.seen[i].canGoBack) points.push_back(i);
        if (points.empty()) continue;
        ++checked;
        const std::size_t i = points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(random)];
        const int wanted = std::uniform_int_distribution<int>(1, 3)(random);

        Walk walk(edition);
        for (std::size_t k = 0; k <= i; ++k) walk.play(straight.road[k]);
        int backs = 0;
        while (backs < wanted && walk.back()) ++backs;
        const Observation after = walk.observe();
        const auto m = shownAt(straight, i, after.depth);
        ASSERT_TRUE(m) << describe(straight.road, edition, i, backs, 0);
        ASSERT_EQ(firstDifference(straight.seen[*m].text, after.text), "")
            << "Back does not give back the design as its window found it\n"
            << describe(straight.road, edition, i, backs, *m);

        if (std::bernoulli_distribution(0.5)(random)) {
            // The same answers again.
            for (std::size_t k = *m + 1; k < straight.road.size(); ++k) {
                walk.play(straight.road[k]);
                ASSERT_EQ(firstDifference(straight.seen[k].text, walk.observe().text), "")
                    << "step " << k << " differs from the straight run\n"
                    << describe(straight.road, edition, i, backs, *m);
            }
            ASSERT_EQ(firstDifference(straight.rows, walk.savedRows()), "")
                << "saved rows\n"
                << describe(straight.road, edition, i, backs, *m);
        } else {
            // Another road from there, then that road answered straight.
            Road other(straight.road.begin(), straight.road.begin() + static_cast<long>(*m) + 1);
            std::vector<Observation> seen;
            while (other.size() < 150) {
                std::optional<Step> step = walk.explore(random);
                if (!step) break;
                other.push_back(*step);
                seen.push_back(walk.observe());
            }
            const std::string rows = walk.savedRows();
            Walk again(edition);
            for (std::size_t k = 0; k < other.size(); ++k) {
                again.play(other[k]);
                if (k <= *m) continue;
                ASSERT_EQ(firstDifference(again.observe().text, seen[k - *m - 1].text), "")
                    << "step " << k << " of the other road differs from its straight run\n"
                    << describe(other, edition, i, backs, *m);
            }
            ASSERT_EQ(firstDifference(again.savedRows(), rows), "") << "saved rows of the other road\n"
                                                                    << describe(other, edition, i, backs, *m);
        }
    }
    // Measured on 300 walks of four seeds: every walk had a Back to press,
    // and 82 to 94 % of the straight roads saved rows.
    EXPECT_GT(checked, walks * 3 / 4);
    EXPECT_GT(saved, walks / 2);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, BackProperty,
                         ::testing::Values(session::Edition::Current, session::Edition::Earlier), [](const auto& info) {
                             return info.param == session::Edition::Current ? "Current" : "Earlier";
                         });

}  // namespace
}  // namespace properties
