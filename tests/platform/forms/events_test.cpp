/*
 * Tests how the forms layer runs user events. An exception in a handler is caught at the outermost
 * event and shown as a single message: errors get a Critical icon, and a situation the user can
 * change gets an Exclamation. The app's checkpoint hook is called once per outermost event, and
 * the undo it returns runs before the message; onEventDone runs only when the event succeeds. The
 * other tests drive controls through the forms::user* calls and compare the FormsTest fixture's
 * eventLog and port() messages. Hooks set on forms::app() are reset to nullptr at the end, because
 * their lambdas refer to the test's locals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/basic/numbers.h"
#include "platform/forms/user_actions.h"
#include "test_window.h"

namespace {

using namespace forms_test;
using Events = FormsTest;
using Log = std::vector<std::string>;

// A fault is an error; a situation the user can change (a full disk) is
// told as it is.
TEST_F(Events, ErrorInAHandlerBecomesAMessageAndTheProgramGoesOn) {
    // Overriding eUnaSituazione to return true is what makes the fourth case show the bare text
    // with an Exclamation icon, without the "Errore: " prefix.
    struct Situation : basic::RuntimeError {
        using basic::RuntimeError::RuntimeError;
        bool eUnaSituazione() const override { return true; }
    };
    struct Case {
        std::function<void()> fails;
        const char* message;
        // Critical by default, so only the Situation case names its icon.
        forms::MsgIcon icon = forms::MsgIcon::Critical;
    };
    // Every other failure is shown as "Errore: " plus its own message, e.g.
    // std::out_of_range("fuori") becomes "Errore: fuori".
    const Case cases[] = {
        {[] { basic::toInteger(40000.0); }, "Errore: Overflow"},
        {[] { frmProva().control("txtNessuno"); }, "Errore: Controllo inesistente: frmProva.txtNessuno"},
        {[] { throw std::out_of_range("fuori"); }, "Errore: fuori"},
        {[] { throw Situation("Il disco è pieno."); }, "Il disco è pieno.", forms::MsgIcon::Exclamation},
    };
    for (const auto& c : cases) {
        // Cleared each pass so shown() holds only this case's message.
        port().clear();
        TestWindow& w = frmProva();
        bool reachedAfterError = false;
        // If c.fails() throws, the handler stops there and reachedAfterError stays false.
        w.cmdOK.onClick = [&] {
            c.fails();
            reachedAfterError = true;
        };
        forms::userClick(w.cmdOK);

        EXPECT_FALSE(reachedAfterError);
        ASSERT_EQ(port().shown().size(), 1u) << c.message;
        EXPECT_EQ(port().shown()[0].text, c.message);
        EXPECT_EQ(port().shown()[0].icon, c.icon);
        // The boundary must leave the event even though it ended by an exception.
        EXPECT_FALSE(forms::app().insideEvent());
        // The next event runs normally.
        forms::userClick(w.chkConferma);
        EXPECT_TRUE(w.chkConferma.value());
        // Reset so the next case's click toggles the box to true again.
        w.chkConferma.setValue(false);
    }
}

// The undo around an outermost event: a failure is undone before its
// message, which then says so unless the error already tells what to do;
// only an event that ended well reports it is done.
TEST_F(Events, AFailedEventIsUndoneBeforeItsMessage) {
    struct SaysWhatToDo : basic::RuntimeError {
        using basic::RuntimeError::RuntimeError;
        // An error whose diceCosaFare is true keeps its own text; the undo sentence is not
        // appended to it.
        bool diceCosaFare() const override { return true; }
    };
    struct Case {
        std::function<void()> ends;
        int valueAfter;
        std::string message;  // "" for none
    };
    // Appended after a "\r" to the message of an error that does not say what to do, e.g. "Errore:
    // fuori" + undone.
    const std::string undone = "\rIl passo non è stato eseguito e i dati sono rimasti come prima: cambiare la "
                               "risposta oppure correggere la causa indicata, poi riprovare.";
    const Case cases[] = {
        {[] {}, 2, ""},
        {[] { throw std::out_of_range("fuori"); }, 1, "Errore: fuori" + undone},
        {[] { throw SaysWhatToDo("chiudere il file"); }, 1, "Errore: chiudere il file"},
    };
    for (const auto& c : cases) {
        port().clear();
        // The handler sets value to 2; only the undo taken before it can bring it back to 1.
        int value = 1, checkpoints = 0, done = 0;
        forms::app().checkpoint = [&] {
            ++checkpoints;
            // The undo captures value by reference and its old value (1) by copy, so running it
            // restores 1.
            return [&value, before = value] { value = before; };
        };
        forms::app().onEventDone = [&] { ++done; };
        TestWindow& w = frmProva();
        w.cmdOK.onClick = [&] {
            value = 2;
            // An event raised inside another takes no checkpoint of its own.
            forms::userClick(w.chkConferma);
            c.ends();
        };
        forms::userClick(w.cmdOK);

        // An empty expected message marks the case that ends well.
        const bool fails = !c.message.empty();
        EXPECT_EQ(value, c.valueAfter) << c.message;
        EXPECT_EQ(checkpoints, 1) << c.message;
        // onEventDone fires only for the event that did not throw.
        EXPECT_EQ(done, fails ? 0 : 1) << c.message;
        ASSERT_EQ(port().shown().size(), fails ? 1u : 0u) << c.message;
        if (fails) {
            EXPECT_EQ(port().shown()[0].text, c.message);
        }
    }
    forms::app().checkpoint = nullptr;
    forms::app().onEventDone = nullptr;
}

// The undo puts back the windows of the design and shows them, which
// activates them (a question takes the keyboard into its answer box): a
// window outside the design that the user was in when the event failed is
// in front again with the keyboard where it was, and the windows behind it
// stand as they did (a list opened over the question stays over it); a
// window of the design is the undo's to put back.
TEST_F(Events, AFailedEventLeavesTheUserInTheirWindowOutsideTheDesign) {
    // A factory is registered so forms::form("frmLista") can create the window.
    forms::app().registerForm("frmLista", [] { return std::make_unique<TestWindow>("frmLista"); });
    for (bool sheetOfDesign : {false, true}) {
        SCOPED_TRACE(sheetOfDesign);
        TestWindow& question = frmAltro();
        question.ofDesign = true;
        // Shown in order question, list, sheet, so the sheet is in front with focus in its answer
        // box.
        question.show();
        forms::form("frmLista").show();
        TestWindow& sheet = frmProva();
        sheet.ofDesign = sheetOfDesign;
        sheet.show();
        sheet.txtRisposta.setFocus();
        // The undo mimics putting back a design window: it shows the question and moves focus into
        // its answer box.
        forms::app().checkpoint = [&question] {
            return [&question] {
                question.show();
                question.txtRisposta.setFocus();
            };
        };
        sheet.cmdOK.onClick = [] { throw std::out_of_range("fuori"); };
        forms::userClick(sheet.cmdOK);

        ASSERT_EQ(port().shown().size(), 1u);
        // A sheet of the design is left to the undo, so the question stays active; otherwise the
        // sheet returns to front with its focus.
        EXPECT_EQ(forms::app().activeWindow(), sheetOfDesign ? &question : &sheet);
        EXPECT_EQ(forms::app().focusedControl(), sheetOfDesign ? &question.txtRisposta : &sheet.txtRisposta);
        if (!sheetOfDesign) {
            // The activation order sheet > list > question shows the list stayed over the question
            // after the undo re-showed it.
            EXPECT_GT(sheet.activation(), forms::form("frmLista").activation());
            EXPECT_GT(forms::form("frmLista").activation(), question.activation());
        }
        forms::app().checkpoint = nullptr;
        // Unloading all three windows and clearing the port lets the second pass start from
        // nothing.
        forms::app().unloadNamed({"frmProva", "frmLista", "frmAltro"});
        port().clear();
    }
}

TEST_F(Events, WindowClosedBeforeAnErrorIsStillReleased) {
    TestWindow& w = frmProva();
    w.cmdOK.onClick = [&] {
        w.unload();
        // The overflow error still reaches its message after the window closed itself.
        basic::toInteger(-40000.0);
    };
    forms::userClick(w.cmdOK);
    EXPECT_EQ(logged("Destroy frmProva"), 1);
    EXPECT_EQ(port().shown().at(0).text, "Errore: Overflow");
}

// An unanswered msgBox throws UnansweredQuestion out of userClick instead of becoming a message,
// yet the unload requested earlier is still carried out.
TEST_F(Events, UnansweredQuestionPassesThroughTheBoundary) {
    TestWindow& w = frmProva();
    forms::MsgResult answer = forms::MsgResult::OK;
    w.cmdOK.onClick = [&] {
        w.unload();
        answer = forms::msgBox("Salvare la miscela?", forms::MsgButtons::YesNo, forms::MsgIcon::Question);
    };
    EXPECT_THROW(forms::userClick(w.cmdOK), forms::UnansweredQuestion);
    EXPECT_FALSE(forms::app().insideEvent());
    EXPECT_EQ(logged("Destroy frmProva"), 1);

    TestWindow& reopened = frmProva();
    reopened.cmdOK.onClick = [&] { answer = forms::msgBox("Salvare?", forms::MsgButtons::YesNo); };
    // An answer queued before the click is what msgBox returns.
    port().queue(forms::MsgResult::No);
    forms::userClick(reopened.cmdOK);
    EXPECT_EQ(answer, forms::MsgResult::No);
}

TEST_F(Events, OptionClickSelectsItClearsTheOthersAndAlwaysRunsClick) {
    TestWindow& w = frmProva();
    struct Step {
        int clicked;
        bool values[3];
    };
    // Clicking optScelta(1) twice keeps the same values but still logs Click both times.
    const Step steps[] = {
        {1, {false, true, false}}, {1, {false, true, false}}, {2, {false, false, true}}, {0, {true, false, false}}};
    Log expected{"Load frmProva"};
    for (const auto& s : steps) {
        forms::userClick(*w.optScelta[s.clicked]);
        expected.push_back("Click optScelta(" + std::to_string(s.clicked) + ")");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.optScelta[i]->value(), s.values[i]) << s.clicked << " " << i;
    }
    EXPECT_EQ(eventLog, expected);
}

TEST_F(Events, DoubleClickDeliversClickThenDblClickOnce) {
    TestWindow& w = frmProva();
    forms::userDblClick(*w.optScelta[2]);
    EXPECT_TRUE(w.optScelta[2]->value());
    // The double click selects the option and logs Click before DblClick.
    EXPECT_EQ(eventLog, (Log{"Load frmProva", "Click optScelta(2)", "DblClick optScelta(2)"}));
}

TEST_F(Events, NoDblClickWhenTheClickClosedTheWindow) {
    struct Case {
        const char* what;
        bool reopen;
    };
    for (const Case c : {Case{"closed", false}, Case{"closed and reopened", true}}) {
        eventLog.clear();
        TestWindow& w = frmProva();
        // c is captured by value; in the reopen case a new frmProva instance is loaded, yet
        // DblClick still must not reach it.
        w.cmdOK.onClick = [&w, c] {
            w.unload();
            if (c.reopen) frmProva();
        };
        forms::userDblClick(w.cmdOK);
        EXPECT_EQ(logged("DblClick cmdOK"), 0) << c.what;
        EXPECT_EQ(logged("Destroy frmProva"), 1) << c.what;
        // The window is loaded afterwards only when the handler reopened it.
        EXPECT_EQ(forms::app().loaded("frmProva") != nullptr, c.reopen) << c.what;
    }
}

TEST_F(Events, ChangeRunsOnlyWhenTheTextDiffers) {
    TestWindow& w = frmProva();
    const char* texts[] = {"3,5", "3,5", "", "", "3,5"};
    // Starting from "", the sequence changes, repeats, changes, repeats, changes: 3 Change events.
    for (const char* text : texts) w.txtRisposta.setText(text);
    EXPECT_EQ(logged("Change txtRisposta"), 3);

    // Typing the current "3,5" adds nothing; "4" adds the fourth.
    forms::userType(w.txtRisposta, "3,5");
    forms::userType(w.txtRisposta, "4");
    EXPECT_EQ(logged("Change txtRisposta"), 4);
    EXPECT_EQ(w.txtRisposta.text(), "4");
}

TEST_F(Events, CheckBoxClickToggles) {
    TestWindow& w = frmProva();
    forms::userClick(w.chkConferma);
    EXPECT_TRUE(w.chkConferma.value());
    forms::userClick(w.chkConferma);
    EXPECT_FALSE(w.chkConferma.value());
    EXPECT_EQ(logged("Click chkConferma"), 2);
}

TEST_F(Events, DisabledOrHiddenControlsIgnoreTheUser) {
    TestWindow& w = frmProva();
    w.cmdOK.enabled = false;
    w.chkConferma.visible = false;
    // Each control is made unusable in its own way; nothing beyond Load may be logged and no value
    // may change.
    w.txtRisposta.locked = true;
    forms::userClick(w.cmdOK);
    forms::userDblClick(w.cmdOK);
    forms::userClick(w.chkConferma);
    forms::userType(w.txtRisposta, "x");
    EXPECT_EQ(eventLog, (Log{"Load frmProva"}));
    EXPECT_FALSE(w.chkConferma.value());
    EXPECT_EQ(w.txtRisposta.text(), "");
}

TEST_F(Events, PickSetsIndexAndTextAndRunsClickOnly) {
    TestWindow& w = frmProva();
    forms::userPick(w.cboLista, 1);
    EXPECT_EQ(w.cboLista.listIndex(), 1);
    EXPECT_EQ(w.cboLista.text(), "due");
    // A pick logs only Click, not Change.
    EXPECT_EQ(eventLog, (Log{"Load frmProva", "Click cboLista"}));
}

TEST_F(Events, EnterOnARowPicksAndOpensIt) {
    TestWindow& w = frmProva();
    forms::userOpenRow(w.cboLista, 2);
    EXPECT_EQ(w.cboLista.listIndex(), 2);
    EXPECT_EQ(w.cboLista.text(), "tre");
    // Opening a row picks it (Click) and then opens it (DblClick).
    EXPECT_EQ(eventLog, (Log{"Load frmProva", "Click cboLista", "DblClick cboLista"}));
}

// Esc clicks the window's cancel button; a window without one that takes
// input is left alone.
TEST_F(Events, EscClicksTheCancelButtonThatTakesInput) {
    struct Case {
        const char* what;
        bool cancel, enabled, visible, windowEnabled;
        bool clicked;
    };
    // Only the first case, with an enabled and visible cancel button in an enabled window, is
    // clicked.
    for (const Case& c :
         {Case{"pulsante Esci", true, true, true, true, true},
          Case{"nessun pulsante Esci", false, true, true, true, false},
          Case{"disattivato", true, false, true, true, false}, Case{"nascosto", true, true, false, true, false},
          Case{"finestra disattivata", true, true, true, false, false}}) {
        SCOPED_TRACE(c.what);
        TestWindow& w = frmProva();
        w.cmdOK.cancel = c.cancel;
        w.cmdOK.enabled = c.enabled;
        w.cmdOK.visible = c.visible;
        w.enabled = c.windowEnabled;
        eventLog.clear();
        // userCancel returns whether it clicked the button.
        EXPECT_EQ(forms::userCancel(w), c.clicked);
        EXPECT_EQ(logged("Click cmdOK"), c.clicked ? 1 : 0);
        // Unloaded so each case loads a fresh window.
        w.unload();
    }
}

// Esc in a window without a cancel button, and Ctrl+F4 in any, close it as
// its close box does, when it has one: a child window with a title bar
// that takes input. A cancel button that takes no input now keeps Esc
// from closing the window.
TEST_F(Events, TheClosingKeysCloseAWindowAsItsCloseBox) {
    struct Case {
        const char* what;
        bool cancel, cancelEnabled, borderless, mdiChild, windowEnabled;
        bool escCloses, ctrlF4Closes;
    };
    // Each case is run once with Esc and once with Ctrl+F4.
    for (const Case& c : {Case{"senza Esci", false, true, false, true, true, true, true},
                          Case{"con Esci", true, true, false, true, true, false, true},
                          Case{"Esci disattivato", true, false, false, true, true, false, true},
                          Case{"senza barra del titolo", false, true, true, true, true, false, false},
                          Case{"finestra principale", false, true, false, false, true, false, false},
                          Case{"finestra disattivata", false, true, false, true, false, false, false}}) {
        for (const bool esc : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (esc ? " Esc" : " Ctrl+F4"));
            TestWindow& w = frmProva();
            w.cmdOK.cancel = c.cancel;
            w.cmdOK.enabled = c.cancelEnabled;
            w.borderless = c.borderless;
            w.mdiChild = c.mdiChild;
            w.enabled = c.windowEnabled;
            eventLog.clear();
            const bool closes = esc ? c.escCloses : c.ctrlF4Closes;
            EXPECT_EQ(esc ? forms::userEscape(w) : forms::userCloseKeys(w),
                      closes || (esc && c.cancel && c.cancelEnabled));
            EXPECT_EQ(logged("Unload frmProva"), closes ? 1 : 0);
            EXPECT_EQ(logged("Click cmdOK"), esc && c.cancel && c.cancelEnabled ? 1 : 0);
            // A window that did not close is unloaded so the next pass loads it anew.
            if (!closes) w.unload();
        }
    }
}

TEST_F(Events, MenusAreFoundByCaptionWithoutAmpersand) {
    int chosen = 0;
    // Each menu is name, caption, two flags, action, and child items; mnuEsci's second flag is
    // false.
    std::vector<forms::Menu> menus = {
        {"mnuFile",
         "&File",
         true,
         true,
         nullptr,
         {{"mnuNuovo", "&Nuovo", true, true, [&] { ++chosen; }, {}},
          {"mnuEsci", "E&sci", true, false, [&] { chosen += 10; }, {}}}},
        {"mnuHelp", "&?", true, true, nullptr, {}},
    };
    // Captions are matched with their ampersand removed, over child items and top-level menus
    // alike; a name given with "&" does not match.
    EXPECT_EQ(forms::findMenu(menus, "Nuovo"), menus[0].items.data());
    EXPECT_EQ(forms::findMenu(menus, "Esci"), &menus[0].items[1]);
    EXPECT_EQ(forms::findMenu(menus, "?"), &menus[1]);
    EXPECT_EQ(forms::findMenu(menus, "&Nuovo"), nullptr);
    EXPECT_EQ(forms::findMenu(menus, "Salva"), nullptr);

    forms::userMenu(*forms::findMenu(menus, "Nuovo"));
    forms::userMenu(*forms::findMenu(menus, "Esci"));  // disabled
    // Only mnuNuovo's action ran, since mnuEsci's +10 would make 11.
    EXPECT_EQ(chosen, 1);
}

}  // namespace
