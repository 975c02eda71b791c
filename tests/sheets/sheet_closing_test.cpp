// The viewers of a finished design open no window of their own when they
// close: each hands on to the step set for its kind.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/forms/user_actions.h"
#include "sheets/report_windows.h"
#include "storage/design_record.h"
#include "storage/storage_fixture.h"
#include "support/open_window.h"

namespace storagetest {
namespace {

using sheets::Foglio;

class SheetClosing : public StorageTest {};

TEST_F(SheetClosing, EachViewerGoesOnWithTheStepOfItsKindAlone) {
    std::vector<Foglio> seguiti;
    // Each kind gets a follow-up step that only records its own kind, so the test can see which
    // steps a closing ran.
    for (Foglio foglio : {Foglio::Riepilogo, Foglio::Dosaggi, Foglio::Grafico, Foglio::GraficoSalvato})
        sheets::dopoChiusura(foglio, [&seguiti, foglio] { seguiti.push_back(foglio); });
    // A complete design gives the viewers data to open with.
    session::designState() = completeDesign();
    const struct {
        const char* window;
        std::function<void()> apri;
        Foglio foglio;
    } cases[] = {
        {"frmStampaVapore", [] { sheets::stampaRiepilogo(storage::rigaMix()); }, Foglio::Riepilogo},
        {"frmStampaUmidita", sheets::mostraDosaggi, Foglio::Dosaggi},
        {"frmStampaGrafico", [] { sheets::apriGrafico({}, reports::SieveSeries::UniEn, {}); }, Foglio::Grafico},
        {"frmStampaFat", [] { sheets::apriGraficoSalvato({}, reports::SieveSeries::UniEn, {}); },
         Foglio::GraficoSalvato},
    };
    // For each viewer: clear the record, open it, close it as the user would, then expect its own
    // step alone and no window left loaded.
    for (const auto& c : cases) {
        seguiti.clear();
        c.apri();
        ASSERT_TRUE(open(c.window));
        forms::userClose(testing_support::aperta(c.window));
        EXPECT_EQ(seguiti, std::vector<Foglio>{c.foglio}) << c.window;
        EXPECT_TRUE(forms::app().loadedWindows().empty()) << c.window;
    }
}

}  // namespace
}  // namespace storagetest
