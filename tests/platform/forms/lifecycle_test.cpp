#include <gtest/gtest.h>

#include "platform/basic/numbers.h"
#include "platform/forms/user_actions.h"
#include "test_window.h"

namespace {

using namespace forms_test;
using Lifecycle = FormsTest;

TEST_F(Lifecycle, FirstAccessOpensTheWindowAndRunsLoadOnce) {
    EXPECT_EQ(forms::app().loaded("frmProva"), nullptr);
    TestWindow& first = frmProva();
    TestWindow& again = frmProva();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(forms::app().loaded("frmProva"), &first);
    EXPECT_EQ(eventLog, (std::vector<std::string>{"Load frmProva"}));
    EXPECT_THROW(forms::form("frmNessuna"), basic::RuntimeError);
}

TEST_F(Lifecycle, UnloadInsideItsOwnHandlerWaitsForTheHandlerToReturn) {
    TestWindow& w = frmProva();
    w.txtRisposta.setText("vecchia");
    int destroyedInside = -1;
    bool settledInside = false;
    int settled = 0;
    forms::app().onSettled = [&] { ++settled; };
    w.cmdOK.onClick = [&] {
        w.unload();
        // Nested handlers end before this one: still no destruction.
        forms::app().runEvent([&] { w.lblDomanda.caption = "chiusa"; });
        destroyedInside = logged("Destroy frmProva");
        settledInside = settled > 0;
        EXPECT_EQ(w.txtRisposta.text(), "vecchia");  // the window is still whole
        // A new access inside the same handler opens a new instance.
        EXPECT_EQ(frmProva().txtRisposta.text(), "");
    };
    forms::userClick(w.cmdOK);

    EXPECT_EQ(destroyedInside, 0);
    EXPECT_FALSE(settledInside);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(logged("Unload frmProva"), 1);
    EXPECT_EQ(logged("Destroy frmProva"), 1);
    EXPECT_EQ(logged("Load frmProva"), 2);
    EXPECT_TRUE(port().shown().empty());
}

TEST_F(Lifecycle, NextAccessAfterUnloadOpensItAnew) {
    frmProva().txtRisposta.setText("vecchia");
    frmProva().unload();  // outside any event: closed at once
    EXPECT_EQ(logged("Destroy frmProva"), 1);
    EXPECT_EQ(forms::app().loaded("frmProva"), nullptr);

    EXPECT_EQ(frmProva().txtRisposta.text(), "");
    EXPECT_EQ(logged("Load frmProva"), 2);
}

TEST_F(Lifecycle, UserClosingTheWindowUnloadsIt) {
    TestWindow& w = frmProva();
    w.show();
    forms::userClose(w);
    EXPECT_EQ(forms::app().loaded("frmProva"), nullptr);
    EXPECT_EQ(forms::app().activeWindow(), nullptr);
    EXPECT_EQ(eventLog,
              (std::vector<std::string>{"Load frmProva", "Activate frmProva", "Unload frmProva", "Destroy frmProva"}));
}

TEST_F(Lifecycle, ClosedWindowDoesNotStayActiveOrFocused) {
    // A handler that closed its window and then shows it or focuses one of
    // its controls must not leave the application pointing at it once it
    // is gone (views ask for the active window and the focused control).
    TestWindow& w = frmProva();
    w.cmdOK.onClick = [&] {
        w.unload();
        w.show();
        w.txtRisposta.setFocus();
    };
    forms::userClick(w.cmdOK);
    EXPECT_EQ(logged("Destroy frmProva"), 1);
    EXPECT_EQ(forms::app().activeWindow(), nullptr);
    EXPECT_EQ(forms::app().focusedControl(), nullptr);
}

TEST_F(Lifecycle, ActivateRunsOnShowAndAgainOnlyAfterAnotherWindowWasActive) {
    frmProva().show();
    frmProva().show();
    EXPECT_EQ(logged("Activate frmProva"), 1);
    EXPECT_EQ(forms::app().activeWindow(), &frmProva());

    frmAltro().show();
    EXPECT_EQ(logged("Activate frmProva"), 1);
    EXPECT_EQ(logged("Activate frmAltro"), 1);

    frmProva().show();
    EXPECT_EQ(logged("Activate frmProva"), 2);
    EXPECT_TRUE(frmAltro().visible());
}

// A backdrop shown or activated while another window is in front leaves
// that window in front and active; alone, it is the window in front.
TEST_F(Lifecycle, ABackdropNeverTakesTheActivationFromTheWindowInFront) {
    frmAltro().backdrop = true;
    frmAltro().show();
    EXPECT_EQ(forms::app().activeWindow(), &frmAltro());
    frmProva().show();
    frmAltro().show();
    forms::app().activate(frmAltro());
    EXPECT_EQ(forms::app().activeWindow(), &frmProva());
    EXPECT_EQ(forms::app().frontWindow(), &frmProva());
    EXPECT_EQ(logged("Activate frmAltro"), 1);
    frmProva().hide();
    EXPECT_EQ(forms::app().frontWindow(), &frmAltro());
}

}  // namespace
