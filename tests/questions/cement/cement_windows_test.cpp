// The 36 cement windows one by one: which handler asks which confirmation,
// the black captions, the refusals, steam curing, and the double click that
// always sends its own option.

#include <functional>
#include <string>
#include <vector>

#include "cement_fixture.h"
#include "panel/panel_lines.h"
#include "session/cement_messages.h"

namespace {

using forms::MsgButtons;
using forms::MsgIcon;
using forms::MsgResult;

// What sets one window apart from the others. Digit strings list options;
// the double-click string gives, per option, how many times it asks.
struct Params {
    // The window's name without the "frmQuery" prefix; window() puts the prefix back, so "4_2_6_1"
    // opens frmQuery4_2_6_1.
    const char* code;
    // How many optScelta options the window has, numbered from 1; a count of 6 is what
    // isClassWindow takes for a strength-class window.
    int options;
    // Options whose Enter answer asks one confirmation: for "4_2" with "25", answering 5 asks once
    // and answering 3 asks nothing.
    const char* enterAsks;
    const char* confermaAsks;
    // One digit per option, in order, giving how many confirmations its double click asks:
    // "000002" on 4_2_6_1 means option 6 asks twice and options 1 to 5 ask nothing.
    const char* dblClickAsks;
    // Options whose caption is black; every other option is expected in rgb(192, 255, 255).
    const char* black;
};

// One row per cement window, read by every loop test below; a row's strings must keep to its
// option count, since dblClickAsks is indexed by k - 1 for each k up to options.
const Params windows[] = {
    {"4", 5, "", "", "00000", ""},
    {"4_1", 6, "12", "12", "110000", "12"},
    {"4_2", 7, "25", "25", "0100100", "25"},
    {"4_2_2", 6, "", "", "000000", "123456"},
    {"4_2_1", 2, "", "", "00", ""},
    {"4_2_1_1", 6, "6", "6", "000001", "6"},
    {"4_2_1_2", 6, "56", "56", "000011", "56"},
    {"4_2_3", 4, "", "", "0000", ""},
    {"4_2_3_1", 6, "6", "6", "000001", "6"},
    {"4_2_3_2", 6, "56", "56", "000011", "456"},
    {"4_2_3_3", 6, "6", "6", "000001", "6"},
    {"4_2_3_4", 6, "56", "56", "000011", "456"},
    {"4_2_4", 4, "", "", "0000", ""},
    {"4_2_4_1", 6, "6", "6", "000001", "6"},
    {"4_2_4_2", 6, "56", "56", "000011", "456"},
    {"4_2_4_3", 6, "6", "6", "000001", "6"},
    {"4_2_4_4", 6, "56", "56", "000011", "456"},
    {"4_2_5", 2, "", "", "00", "12"},
    {"4_2_5_1", 6, "", "", "000000", "123456"},
    {"4_2_5_2", 6, "", "", "000000", "123456"},
    {"4_2_6", 2, "", "", "00", ""},
    {"4_2_6_1", 6, "6", "", "000002", "6"},
    {"4_2_6_2", 6, "456", "456", "000111", "456"},
    {"4_2_7", 2, "", "", "00", ""},
    {"4_2_7_1", 6, "6", "6", "000001", "6"},
    {"4_2_7_2", 6, "456", "456", "000111", "456"},
    {"4_3", 3, "", "", "000", ""},
    {"4_3_1", 6, "456", "456", "000111", "456"},
    {"4_3_2", 6, "3456", "3456", "001111", "3456"},
    {"4_3_3", 6, "23456", "", "011111", "23456"},
    {"4_4", 2, "", "", "00", ""},
    {"4_4_1", 6, "56", "", "000011", "56"},
    {"4_4_2", 6, "", "", "002211", "3456"},
    {"4_5", 2, "", "", "00", ""},
    {"4_5_1", 6, "56", "56", "000011", "56"},
    {"4_5_2", 6, "56", "56", "000022", "56"},
};

// Looks for the single character '0' + k, so it only works for options 1 to 9, which covers every
// row here.
bool lists(const char* digits, int k) { return std::string(digits).find(char('0' + k)) != std::string::npos; }
bool isClassWindow(const Params& p) { return p.options == 6; }
std::string option(int k) { return "optScelta" + std::to_string(k); }

// The three ways an answer leaves a window: typed and entered in the box, the Conferma button, or
// a double click on an option.
enum class Handler { Enter, Conferma, DblClick };

class CementWindowsTest : public CementTest {
protected:
    // A fresh start, then the window alone; `prima` runs just before it opens.
    void fresh(const Params& p, bool steam = false, const std::function<void()>& prima = {}) {
        // Every frmQuery window from an earlier case is unloaded inside one event, so the window
        // under test opens alone and openQuestions() counts only what it hands on.
        forms::app().runEvent([] {
            for (forms::Window* w : forms::app().loadedWindows())
                if (w->name().starts_with("frmQuery")) w->unload();
        });
        // Resets the design state and the curing flag before the window loads, since Load and the
        // class windows read them.
        state() = session::DesignState{};
        state().Vapore = steam;
        wizard::rilasciaForm();
        // prima runs after the reset but before Load, so anything it puts on the panel is what the
        // window's Load sees and may clear.
        if (prima) prima();
        open(p.code);
        ASSERT_TRUE(shown(window(p.code)));
    }

    // For DblClick the text is parsed with std::stoi as the option number, so that handler must
    // get digits; the refused-text test only drives Enter and Conferma.
    void act(const Params& p, Handler h, const std::string& text) {
        const std::string w = window(p.code);
        switch (h) {
        case Handler::Enter: return answer(w, text);
        case Handler::Conferma: return confirm(w, text);
        case Handler::DblClick: return dblClick(w, option(std::stoi(text)));
        }
    }

    // Only the type choice 4_2 asks with the type message; every other window asks with the class
    // message.
    static const std::string& message(const Params& p) {
        return std::string(p.code) == "4_2" ? session::msgCementoTipo() : session::msgCementoClasse();
    }

    // The window stayed with an empty box and nothing went to the engine.
    void expectNotDispatched(const Params& p) {
        EXPECT_TRUE(shown(window(p.code)));
        EXPECT_EQ(control(window(p.code), "txtResponse").text(), "");
        EXPECT_EQ(wizard::contaForm(), 0);
        EXPECT_EQ(state().codCemento, "");
        EXPECT_EQ(state().tpoCemento, "");
    }
};

// Tries every option of every window through all three handlers and counts the confirmations
// against the table; the port says Yes, so each case must also go through.
TEST_F(CementWindowsTest, ConfirmationsComeFromExactlyTheHandlersNamed) {
    auto port = sayYes();
    for (const Params& p : windows) {
        for (Handler h : {Handler::Enter, Handler::Conferma, Handler::DblClick}) {
            for (int k = 1; k <= p.options; ++k) {
                SCOPED_TRACE(std::string(p.code) + " handler " + std::to_string(int(h)) + " option " +
                             std::to_string(k));
                fresh(p);
                port->asked.clear();
                act(p, h, std::to_string(k));

                // Enter and Conferma give a bool turned into 0 or 1; a double click reads its
                // digit, e.g. option 6 of 4_2_6_1 expects 2 while its Conferma expects 0.
                const std::size_t expected = h == Handler::Enter      ? lists(p.enterAsks, k)
                                             : h == Handler::Conferma ? lists(p.confermaAsks, k)
                                                                      : p.dblClickAsks[k - 1] - '0';
                ASSERT_EQ(port->asked.size(), expected);
                for (const forms::Message& m : port->asked) {
                    EXPECT_EQ(m.text, message(p));
                    EXPECT_EQ(m.buttons, MsgButtons::YesNo);
                    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
                    EXPECT_EQ(m.title, "");
                }
                // Yes (every time) hands the option on once.
                EXPECT_EQ(state().FormResponse, std::to_string(k));
                EXPECT_EQ(wizard::contaForm(), 1);
                EXPECT_FALSE(loaded(window(p.code)));
                EXPECT_EQ(openQuestions().size(), 1u);
            }
        }
    }
}

// Replies are queued in order, so {Yes, No} lets the first of two confirmations pass and refuses
// the second.
TEST_F(CementWindowsTest, NoAtAnyQuestionEmptiesTheBoxAndKeepsTheWindow) {
    struct Case {
        const char* code;
        Handler handler;
        const char* text;
        std::vector<MsgResult> replies;
    };
    const Case cases[] = {
        {"4_2", Handler::Enter, "5", {MsgResult::No}},
        {"4_2", Handler::DblClick, "2", {MsgResult::No}},
        {"4_1", Handler::Conferma, "1", {MsgResult::No}},
        // A window that keeps a refused text still empties the box on No.
        {"4_2_1_1", Handler::Enter, "6", {MsgResult::No}},
        {"4_2_6_1", Handler::DblClick, "6", {MsgResult::No}},
        {"4_2_6_1", Handler::DblClick, "6", {MsgResult::Yes, MsgResult::No}},
        {"4_4_2", Handler::DblClick, "3", {MsgResult::Yes, MsgResult::No}},
        {"4_5_2", Handler::DblClick, "5", {MsgResult::Yes, MsgResult::No}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.text + " after " + std::to_string(c.replies.size()));
        // Only the code is read by fresh, act and expectNotDispatched; the other fields are left
        // empty.
        const Params p{c.code, 6, "", "", "", ""};
        fresh(p);
        port_->clear();
        for (MsgResult r : c.replies) port_->queue(r);
        act(p, c.handler, c.text);
        EXPECT_EQ(port_->shown().size(), c.replies.size());
        // No reply left over means the window asked exactly as many times as replies were queued.
        EXPECT_EQ(port_->pendingAnswers(), 0u);
        expectNotDispatched(p);
    }
}

// The box is filled with another number first, then only the double click is fired, so the option
// must come from the control and not from the box text.
TEST_F(CementWindowsTest, ADoubleClickSendsItsOwnOptionWhateverTheBoxHolds) {
    struct Case {
        const char* code;
        int option;
        const char* inBox;
        const char* codCemento;
        std::size_t asked;
    };
    const Case cases[] = {
        {"4_2_1_2", 6, "3", "52.5 R", 1},  // confirmed
        {"4_4_2", 3, "5", "42.5 N", 2},    // confirmed twice
        {"4_4_2", 3, "1", "42.5 N", 2},
        {"4_2_5_1", 2, "6", "32.5 R", 0},  // plain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " option " + std::to_string(c.option) + " box " + c.inBox);
        auto port = sayYes();
        fresh(Params{c.code, 6, "", "", "", ""});
        // For 4_4_2 option 3 the table gives "002211", hence two confirmations whatever digit is
        // typed.
        type(window(c.code), c.inBox);
        // The double click alone, without the click that would fill the box.
        forms::Control& o = control(window(c.code), option(c.option));
        forms::app().runEvent([&] { o.fireDblClick(); });
        EXPECT_EQ(port->asked.size(), c.asked);
        EXPECT_EQ(state().FormResponse, std::to_string(c.option));
        EXPECT_EQ(state().codCemento, c.codCemento);
        EXPECT_TRUE(shown("frmQuery5"));
    }
}

// Each text is refused: padded, zero-led, decimal, zero, one past the last option (6 for window
// "4", 7 for a class window) and empty.
TEST_F(CementWindowsTest, RefusedTextsAreCleared) {
    for (const Params& p : windows) {
        const std::string past = std::to_string(p.options + 1);
        for (const std::string& text : {std::string(" 1"), std::string("1 "), std::string("01"), std::string("1.0"),
                                        std::string("0"), past, std::string("")}) {
            for (Handler h : {Handler::Enter, Handler::Conferma}) {
                SCOPED_TRACE(std::string(p.code) + " '" + text + "' handler " + std::to_string(int(h)));
                fresh(p);
                // Cleared before acting so that a refusal is shown to raise no message at all.
                port_->clear();
                act(p, h, text);
                EXPECT_TRUE(shown(window(p.code)));
                EXPECT_EQ(control(window(p.code), "txtResponse").text(), "");
                EXPECT_TRUE(port_->shown().empty());
                EXPECT_EQ(wizard::contaForm(), 0);
            }
        }
    }
}

// Under steam curing the 32.5 classes, options 1 and 2, and their note are hidden, and typing
// their numbers is refused without a message.
TEST_F(CementWindowsTest, SteamCuringHidesAndRefusesThe325Classes) {
    for (const Params& p : windows) {
        SCOPED_TRACE(p.code);
        fresh(p, true);
        const std::string w = window(p.code);
        if (!isClassWindow(p)) {
            // The choice windows know nothing of the curing.
            for (int k = 1; k <= p.options; ++k) EXPECT_TRUE(control(w, option(k)).visible);
            continue;
        }
        EXPECT_FALSE(control(w, "optScelta1").visible);
        EXPECT_FALSE(control(w, "optScelta2").visible);
        EXPECT_FALSE(control(w, "lblNote").visible);
        for (int k = 3; k <= 6; ++k) EXPECT_TRUE(control(w, option(k)).visible);
        for (const char* text : {"1", "2"}) {
            port_->clear();
            answer(w, text);
            confirm(w, text);
            expectNotDispatched(p);
            EXPECT_TRUE(port_->shown().empty());
        }
        // Hidden options take no clicks.
        click(w, "optScelta1");
        dblClick(w, "optScelta2");
        expectNotDispatched(p);

        // Natural curing shows them all.
        fresh(p, false);
        EXPECT_TRUE(control(w, "optScelta1").visible);
        EXPECT_TRUE(control(w, "lblNote").visible);
    }
}

// Black marks the hard-to-find choices, those that ask for a confirmation in the tables above.
TEST_F(CementWindowsTest, CaptionsOfTheHardToFindChoicesAreBlack) {
    for (const Params& p : windows) {
        SCOPED_TRACE(p.code);
        fresh(p);
        for (int k = 1; k <= p.options; ++k)
            EXPECT_EQ(control(window(p.code), option(k)).foreColor,
                      lists(p.black, k) ? forms::rgb(0, 0, 0) : forms::rgb(192, 255, 255))
                << k;
    }
}

// Each window clears on load the part of the panel line it chooses itself: 4_2_2 keeps the type
// and drops the class, 4_2_3 keeps both, choice windows high in the tree clear it all.
TEST_F(CementWindowsTest, LoadClearsTheWindowsOwnPartOfTheCementLine) {
    struct Case {
        const char* code;
        const char* line;
    };
    // The panel shows "CEM II/B-L  42.5 N" before each window loads.
    const Case cases[] = {
        {"4", ""},
        {"4_2", ""},
        {"4_2_1", ""},
        {"4_3", ""},
        {"4_4", ""},
        {"4_5", ""},
        {"4_2_3", "Cemento selezionato : CEM II/B-L  42.5 N"},
        {"4_2_6", "Cemento selezionato : CEM II/B-L  42.5 N"},
        {"4_2_2", "Cemento selezionato : CEM II/B-L"},
        {"4_5_2", "Cemento selezionato : CEM II/B-L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // With options 0 no option loop runs; only the code is used.
        fresh(Params{c.code, 0, "", "", "", ""}, false, [] {
            panel::getTpoCemento("CEM II/B-L");
            panel::getCodCemento("42.5 N");
        });
        EXPECT_EQ(panel("lblTpoCemento"), c.line);
        EXPECT_EQ(state().TabForm, c.code);
        // Every window loads at the same spot on screen, which the test fixes for each case.
        EXPECT_EQ(loaded(window(c.code))->top, 5130);
        EXPECT_EQ(loaded(window(c.code))->left, 40);
    }
}

// The type question carries three Label2 hints in a control array, checked for caption and font,
// then for their position.
TEST_F(CementWindowsTest, TheTypeQuestionCarriesItsHints) {
    open("4");
    const std::string w = "frmQuery4";
    EXPECT_EQ(control(w, "Label1").caption, "Cls ad alta resistenza");
    for (int i = 0; i < 3; ++i) {
        const forms::Control& hint = control(w, "Label2", i);
        EXPECT_EQ(hint.caption, "Cls massivi esposti a mare, sali disgelanti o solfati");
        EXPECT_EQ(hint.font.name, "Arial");
        EXPECT_EQ(hint.font.size, 12);
        EXPECT_TRUE(hint.font.bold);
    }
    // Each hint sits right under its option.
    const std::pair<const char*, int> under[] = {{"optScelta4", 0}, {"optScelta5", 1}, {"optScelta3", 2}};
    for (const auto& [name, i] : under) {
        const forms::Control& o = control(w, name);
        const forms::Control& hint = control(w, "Label2", i);
        EXPECT_EQ(hint.left, o.left) << name;
        EXPECT_GE(hint.top, o.top + o.height) << name;
        EXPECT_LT(hint.top, o.top + o.height + 200) << name;
    }
    // The note sits below the last hint and ends above the Conferma button.
    EXPECT_GT(control(w, "lblNote").top, control(w, "Label2", 2).top);
    EXPECT_LT(control(w, "lblNote").top + control(w, "lblNote").height, control(w, "cmdConferm").top);
}

}  // namespace
