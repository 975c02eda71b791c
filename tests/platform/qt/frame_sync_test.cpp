// The views follow the models: windows opened, moved, hidden and closed,
// control properties, active window, focus and menus.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>

#include "platform/forms/user_actions.h"
#include "platform/qt/appearance.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/window_view.h"
#include "platform/qt/workspace.h"
#include "qt_fixture.h"

namespace qttest {
namespace {

using forms::ControlKind;

// Uses the shared Qt frame fixture unchanged; each test starts with frmProva already in the frame,
// as the first test reads its container without opening it.
class FrameSync : public QtFrameTest {};

// Model sizes are in twips and the views in pixels.
TEST_F(FrameSync, ChildWindowSitsAtItsTwipGeometry) {
    QWidget* sub = frame->containerOf("frmProva");
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(sub));
    // The sub-window's place and size, and the button's below, come from the model's twip values
    // scaled down to pixels.
    EXPECT_EQ(sub->geometry(), QRect(40, 60, 520, 380));
    EXPECT_EQ(sub->windowTitle(), "Finestra di prova");
    EXPECT_EQ(widget("cmdConferm")->geometry(), QRect(384, 300, 112, 32));
    EXPECT_EQ(frame->windowTitle(), "   ------- @@ Prova - MIX DESIGN @@ -------");

    // The model is changed inside inEvent, and the checks read the views right after it returns,
    // so the views must already have followed.
    inEvent([this] {
        window().left = 1500;
        window().caption = "Spostata";
    });
    // A left of 1500 twips becomes x 100, fifteen twips to a pixel; the top stays at 60.
    EXPECT_EQ(sub->pos(), QPoint(100, 60));
    EXPECT_EQ(sub->windowTitle(), "Spostata");

    // The same container pointer is checked after hide and show, so hiding keeps the sub-window
    // rather than destroying it.
    inEvent([this] { window().hide(); });
    EXPECT_FALSE(sub->isVisible());
    inEvent([this] { window().show(); });
    EXPECT_TRUE(sub->isVisible());
}

// All changes are made in one event, so a single sync must carry every property at once.
TEST_F(FrameSync, ControlPropertiesFollowTheModel) {
    inEvent([this] {
        control("lblTitle").caption = "Riga 1\rRiga 2\r\nRiga 3";
        control("txtResponse").locked = true;
        control("txtResponse").foreColor = forms::rgb(255, 0, 0);
        control("txtResponse").backColor = forms::rgb(0, 0, 255);
        control("optScelta", 2).visible = false;
        control("optScelta", 3).enabled = false;
        control("ckbScelta").setValue(true);
        control("cboColonna").items = {"X", "Y"};
        control("cboColonna").setListIndex(1);
        // The list starts with three items; Filler makes four, and index 3 picks the new one.
        control("lstAggregati").items.emplace_back("Filler");
        control("lstAggregati").setListIndex(3);
        control("cmdConferm").left = 0;
        control("optScelta", 1).backColor = forms::rgb(0, 128, 0);
    });
    EXPECT_EQ(static_cast<QLabel*>(widget("lblTitle"))->text(), "Riga 1\nRiga 2\nRiga 3");
    auto* text = static_cast<QLineEdit*>(widget("txtResponse"));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_TRUE(widget("optScelta", 2)->isHidden());
    EXPECT_FALSE(widget("optScelta", 3)->isEnabled());
    EXPECT_TRUE(static_cast<QCheckBox*>(widget("ckbScelta"))->isChecked());
    auto* combo = static_cast<QComboBox*>(widget("cboColonna"));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "Y");
    auto* list = static_cast<QListWidget*>(widget("lstAggregati"));
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(widget("cmdConferm")->x(), 0);
    // The colour is sampled one pixel in from a grab of the button, where its background shows.
    EXPECT_EQ(widget("optScelta", 1)->grab().toImage().pixelColor(1, 1), QColor(0, 128, 0));
    // Setting the check box raises its own Click in the model; the property updates on screen
    // raise nothing more.
    EXPECT_EQ(log, std::vector<std::string>{"ckbScelta.Click"}) << "the model's own event only, nothing echoed back";
}

// The model may clear every option, which an exclusive group of Qt
// buttons would refuse.
TEST_F(FrameSync, OptionsFollowTheModelEvenWithNoneSelected) {
    // Clearing the one checked option leaves none checked, and the loop checks all three indices.
    inEvent([this] { control("optScelta", 2).setValue(true); });
    EXPECT_TRUE(static_cast<QRadioButton*>(widget("optScelta", 2))->isChecked());
    inEvent([this] { control("optScelta", 2).setValue(false); });
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(static_cast<QRadioButton*>(widget("optScelta", i))->isChecked()) << i;
}

// Point sizes become pixels at four thirds: 8.25 to 11, 12 to 16, 9.75 to 13. An unknown family,
// and MS Sans Serif, show as DejaVu Sans; an installed family is kept.
TEST_F(FrameSync, FontsFallBackToTheDefaultSans) {
    struct Case {
        std::string family;
        double size;
        bool italic;
        QString shownFamily;
        int pixels;
    };
    for (const Case& c : {Case{"MS Sans Serif", 8.25, false, "DejaVu Sans", 11},
                          Case{"Font che non esiste", 12, true, "DejaVu Sans", 16},
                          Case{"DejaVu Serif", 9.75, false, "DejaVu Serif", 13}}) {
        SCOPED_TRACE(c.family);
        inEvent([&] {
            forms::Font& font = control("ckbScelta").font;
            font.name = c.family;
            font.size = c.size;
            font.italic = c.italic;
        });
        const QFont shown = widget("ckbScelta")->font();
        EXPECT_EQ(QFontInfo(shown).family(), c.shownFamily);
        EXPECT_EQ(shown.pixelSize(), c.pixels);
        EXPECT_EQ(shown.italic(), c.italic);
    }
    // The label's bold comes from the fixture's design and survives the font changes made to the
    // check box.
    EXPECT_TRUE(widget("lblTitle")->font().bold());
}

// Whether the area the style gives a button's caption holds the caption,
// drawn as the button draws it; and in how many lines.
bool captionFits(const QAbstractButton& button, int* lines = nullptr) {
    // initFrom takes the button's rect, state and palette, so the style computes the caption area
    // for this very button.
    QStyleOptionButton option;
    option.initFrom(&button);
    // Option buttons, check boxes and push buttons each get their own content area from the style;
    // anything else is measured as a push button.
    const QStyle::SubElement area = qobject_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents
                                    : qobject_cast<const QCheckBox*>(&button)  ? QStyle::SE_CheckBoxContents
                                                                               : QStyle::SE_PushButtonContents;
    const QRect room = button.style()->subElementRect(area, &option, &button);
    // Measuring inside the room with the button's own caption flags wraps the text as the button
    // draws it, so the height shows how many lines it takes.
    const QSize needed = button.fontMetrics().boundingRect(room, qtui::captionFlags(button), button.text()).size();
    // Whole lines only: a needed height of twice the line height gives 2.
    if (lines) *lines = needed.height() / button.fontMetrics().height();
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The layouts were drawn for a narrower font than the system's: a caption
// too wide for its button gets a narrower or smaller font, down to three
// quarters of its size; one that fits keeps the model's font, and so does
// one that wraps in a box two lines high.
TEST_F(FrameSync, ButtonCaptionsTooWideForTheSystemFontAreFitted) {
    // Kept means the model's font is used and fits, Fitted a changed font that fits, AtSmallest a
    // caption that still overflows at the floor, and Wrapped the model's font wrapping onto two
    // lines.
    enum class Expect { Kept, Fitted, AtSmallest, Wrapped };
    struct Case {
        std::string name;
        int index;
        std::string caption;
        int width;
        int height;
        Expect expect;
    };
    const std::string buried = "4)  Strutture interrate o parzialmente a contatto con terra/roccia";
    // Widths and heights are twips: 7455 is about 497 pixels, 3000 is 200 and 6000 is 400; a
    // height of 360 is 24 pixels, one line, and 780 is 52 pixels, room for two.
    for (const Case& c : {Case{"optScelta", 1, buried, 7455, 360, Expect::Fitted},
                          Case{"ckbScelta", -1, buried, 7455, 360, Expect::Fitted},
                          Case{"cmdConferm", -1, "&Conferma dati", 1680, 480, Expect::Fitted},
                          Case{"optScelta", 2, "2)  Ponte", 7455, 360, Expect::Kept},
                          Case{"optScelta", 3, buried, 3000, 360, Expect::AtSmallest},
                          Case{"optScelta", 3, buried, 6000, 780, Expect::Wrapped},
                          Case{"ckbScelta", -1, buried, 6000, 780, Expect::Wrapped}}) {
        SCOPED_TRACE(c.name + " " + c.caption + " " + std::to_string(c.height));
        inEvent([&] {
            forms::Control& button = control(c.name, c.index);
            button.caption = c.caption;
            button.width = c.width;
            button.height = c.height;
            // 13.5 points is 18 pixels; three quarters of that is 13.5, which the checks expect as
            // 14 pixels, the smallest fitted size.
            button.font.size = 13.5;
        });
        const auto& button = static_cast<const QAbstractButton&>(*widget(c.name, c.index));
        // The model's font as Qt would show it unchanged, the reference for telling a kept font
        // from a fitted one.
        const QFont designed = qtui::qtFont(control(c.name, c.index).font);
        int lines = 0;
        switch (c.expect) {
        case Expect::Kept:
            EXPECT_EQ(button.font(), designed);
            EXPECT_TRUE(captionFits(button));
            break;
        case Expect::Fitted:
            EXPECT_NE(button.font(), designed);
            EXPECT_TRUE(captionFits(button));
            EXPECT_GE(button.font().pixelSize(), 14);
            break;
        case Expect::AtSmallest:
            // At 200 pixels wide and one line high, even the smallest font cannot hold the long
            // caption, so the shrinking stops at 14 pixels.
            EXPECT_FALSE(captionFits(button));
            EXPECT_EQ(button.font().pixelSize(), 14);
            break;
        case Expect::Wrapped:
            // A box 780 twips high lets the caption wrap, so the font stays as designed and the
            // text takes exactly two lines.
            EXPECT_EQ(button.font(), designed);
            EXPECT_TRUE(captionFits(button, &lines));
            EXPECT_EQ(lines, 2);
            break;
        }
    }
}

// The label is 200 pixels wide; at 300 twips (20 pixels, one line) the caption is fitted with
// another font, while at 1500 twips it wraps and keeps the designed one.
TEST_F(FrameSync, OneLineLabelsAreFittedAndTallerOnesWrap) {
    const std::string caption = "Selezionare l'aggregato che si vuole vedere o modificare";
    for (int height : {300, 1500}) {
        SCOPED_TRACE(height);
        inEvent([&] {
            forms::Control& label = control("lblTitle");
            label.caption = caption;
            label.width = 3000;
            label.height = height;
            label.font.size = 13.5;
        });
        const auto& label = static_cast<const QLabel&>(*widget("lblTitle"));
        const QFont designed = qtui::qtFont(control("lblTitle").font);
        if (height == 300) EXPECT_NE(label.font(), designed);
        else EXPECT_EQ(label.font(), designed);
    }
}

// Adding a control to a shown window creates its widget on the next sync.
TEST_F(FrameSync, ControlArrayGrowsWithTheModel) {
    inEvent([this] {
        forms::Control& extra = window().add(ControlKind::OptionButton, "optScelta", 4);
        extra.caption = "Diga";
        extra.top = 2500;
        extra.width = 1500;
        extra.height = 300;
    });
    ASSERT_NE(widget("optScelta", 4), nullptr);
    EXPECT_EQ(static_cast<QRadioButton*>(widget("optScelta", 4))->text(), "Diga");
    EXPECT_TRUE(widget("optScelta", 4)->isVisible());
    // The existing members of the array keep their widgets while the array grows.
    EXPECT_NE(widget("optScelta", 1), nullptr);
}

// A window kept out of the workspace (mdiChild false), with a two-column grid of two rows, used by
// the grid and separate-window tests.
class ListWindow : public forms::Window {
public:
    ListWindow() : forms::Window("frmElenco") {
        mdiChild = false;
        width = 6000;
        height = 3000;
        forms::Control& grid = add(ControlKind::DataGrid, "grdDati");
        grid.width = 5000;
        grid.height = 2000;
        grid.gridColumns = {"codice", "Descrizione"};
        grid.gridRows = {{"S1", "Sabbia"}, {"G1", "Ghiaia"}};
    }
};

// The window opens as a top-level window of its own, not a sub-window, as isWindow checks.
TEST_F(FrameSync, OtherWindowsOpenOnTheirOwnWithAReadOnlyGrid) {
    forms::app().registerForm("frmElenco", [] { return std::make_unique<ListWindow>(); });
    inEvent([] { forms::form("frmElenco").show(); });
    QWidget* container = frame->containerOf("frmElenco");
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->isWindow());
    EXPECT_TRUE(container->isVisible());
    auto* grid = static_cast<QTableWidget*>(frame->viewOf("frmElenco")->widgetFor("grdDati"));
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Descrizione");
    EXPECT_EQ(grid->item(1, 1)->text(), "Ghiaia");
    // The grid takes no editing from the user.
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Dropping the last model row leaves the grid with one row.
    inEvent([] { forms::form("frmElenco").control("grdDati").gridRows.pop_back(); });
    EXPECT_EQ(grid->rowCount(), 1);
    inEvent([] { forms::form("frmElenco").unload(); });
    EXPECT_EQ(frame->containerOf("frmElenco"), nullptr);
}

// A window's widgets send events of their own while they are destroyed,
// when they are no longer the classes they were: the host of a closed
// window, and every host when the frame goes, must not take them as such.
// (Under the sanitizer build a look at one fails the test.)
TEST_F(FrameSync, ClosedWindowsGoWithoutTheirHostsTakingThemForWhatTheyWere) {
    // Two rounds: the first closes both windows in an event, the second leaves them open and
    // destroys the frame.
    forms::app().registerForm("frmElenco", [] { return std::make_unique<ListWindow>(); });
    const auto closeBoth = [] {
        forms::form("frmProva").unload();
        forms::form("frmElenco").unload();
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "closed in an event" : "open when the frame goes");
        inEvent([] {
            forms::form("frmProva").show();
            forms::form("frmElenco").show();
        });
        ASSERT_NE(frame->containerOf("frmProva"), nullptr);
        ASSERT_NE(frame->containerOf("frmElenco"), nullptr);
        if (round == 0) {
            inEvent(closeBoth);
            // The widgets are deleted later through posted events; flushing them here makes the
            // destruction happen inside the test.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(frame->containerOf("frmProva"), nullptr);
            EXPECT_EQ(frame->containerOf("frmElenco"), nullptr);
        } else {
            frame.reset();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(FrameSync, GridRowAndColumnWidthsFollowTheModelBothWays) {
    forms::app().registerForm("frmElenco", [] { return std::make_unique<ListWindow>(); });
    inEvent([] {
        forms::Control& grid = forms::form("frmElenco").control("grdDati");
        // 1500 twips makes the first column 100 pixels wide; only that width is checked.
        grid.gridColumnWidths = {1500, 0};
        // The current row is set before the window is shown, so the view must take it at creation.
        grid.setListIndex(1);
        forms::form("frmElenco").show();
    });
    auto* grid = static_cast<QTableWidget*>(frame->viewOf("frmElenco")->widgetFor("grdDati"));
    EXPECT_EQ(grid->columnWidth(0), 100);
    EXPECT_EQ(grid->currentRow(), 1);

    // The row the user clicks becomes the model's current row.
    click(grid->viewport(), grid->visualItemRect(grid->item(0, 1)).center());
    // The click on row 0 comes back to the model as list index 0.
    EXPECT_EQ(forms::form("frmElenco").control("grdDati").listIndex(), 0);

    // A disabled window takes no input on screen either.
    inEvent([] { forms::form("frmElenco").enabled = false; });
    EXPECT_FALSE(frame->viewOf("frmElenco")->isEnabled());
    // With the window disabled, a click on row 1 leaves the model's index at 0.
    click(grid->viewport(), grid->visualItemRect(grid->item(1, 1)).center());
    EXPECT_EQ(forms::form("frmElenco").control("grdDati").listIndex(), 0);
    inEvent([] { forms::form("frmElenco").enabled = true; });
    EXPECT_TRUE(frame->viewOf("frmElenco")->isEnabled());
}

// A maximised window (a report viewer) fills the workspace; the windows
// shown after it keep their own place, also once it has gone.
TEST_F(FrameSync, AMaximisedWindowLeavesTheOthersAsTheyAre) {
    // This TestWindow takes the fixture's log as well as a name.
    forms::app().registerForm("frmSecondo", [this] { return std::make_unique<TestWindow>(log, "frmSecondo"); });
    inEvent([] {
        forms::Window& viewer = forms::form("frmSecondo");
        viewer.maximized = true;
        viewer.show();
    });
    auto* viewer = static_cast<QMdiSubWindow*>(frame->containerOf("frmSecondo"));
    EXPECT_TRUE(viewer->isMaximized());
    // Maximised, the viewer fills exactly the workspace's viewport.
    EXPECT_EQ(viewer->geometry(), frame->workspace().viewport()->rect());

    inEvent([this] { window().show(); });
    QWidget* sub = frame->containerOf("frmProva");
    EXPECT_FALSE(sub->isMaximized());
    // frmProva keeps its design geometry rather than taking the maximised state.
    EXPECT_EQ(sub->geometry(), QRect(40, 60, 520, 380));
    inEvent([] { forms::form("frmSecondo").unload(); });
    // Hiding and showing after the viewer has gone still keeps frmProva at its own place and size.
    inEvent([this] {
        window().hide();
        window().show();
    });
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), QRect(40, 60, 520, 380));
}

// A main window smaller than the window in it scrolls to reach all of it.
TEST_F(FrameSync, ASmallMainWindowScrollsToItsWindows) {
    // 400 by 300 is smaller than the 520 by 380 sub-window, so both scroll bars must appear.
    frame->resize(400, 300);
    // Lets the workspace lay out and show its scroll bars before they are checked.
    QApplication::processEvents();
    QMdiArea& workspace = frame->workspace();
    EXPECT_TRUE(workspace.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(workspace.verticalScrollBar()->isVisible());
    // At the bottom of the scroll range the button's lower edge must be inside the viewport.
    workspace.verticalScrollBar()->setValue(workspace.verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QRect button(widget("cmdConferm")->mapTo(workspace.viewport(), QPoint(0, 0)), widget("cmdConferm")->size());
    EXPECT_LE(button.bottom(), workspace.viewport()->height());
}

TEST_F(FrameSync, BorderlessWindowHasNoTitleBar) {
    inEvent([this] { window().borderless = true; });
    QWidget* sub = frame->containerOf("frmProva");
    // Borderless becomes the frameless flag on the container, which must still be visible.
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(sub->isVisible());
}

TEST_F(FrameSync, ActiveWindowAndFocusFollowTheModel) {
    forms::app().registerForm("frmSecondo", [this] { return std::make_unique<TestWindow>(log, "frmSecondo"); });
    inEvent([] { forms::form("frmSecondo").show(); });
    auto& workspace = frame->workspace();
    EXPECT_EQ(workspace.activeSubWindow(), frame->containerOf("frmSecondo"));

    inEvent([this] {
        window().show();
        control("txtResponse").setFocus();
    });
    EXPECT_EQ(workspace.activeSubWindow(), frame->containerOf("frmProva"));
    EXPECT_EQ(QApplication::focusWidget(), widget("txtResponse"));

    // The user brings the other window forward: the model hears of it.
    workspace.setActiveSubWindow(static_cast<QMdiSubWindow*>(frame->containerOf("frmSecondo")));
    EXPECT_EQ(forms::app().activeWindow(), forms::app().loaded("frmSecondo"));
}

// The frame going (the program ending) tells the model nothing: as each of
// its windows goes, the workspace makes one of the others active, which is
// no choice of the user's.
TEST_F(FrameSync, TheFrameGoingLeavesTheModelsActiveWindow) {
    for (const char* name : {"frmAltro", "frmSecondo"})
        forms::app().registerForm(name, [this, name] { return std::make_unique<TestWindow>(log, name); });
    inEvent([this] {
        forms::form("frmSecondo").show();
        forms::form("frmAltro").show();
        // frmProva is shown last, so it is the active sub-window before the frame goes.
        window().show();
    });
    ASSERT_EQ(frame->workspace().activeSubWindow(), frame->containerOf("frmProva"));
    frame.reset();
    // The frame's destruction activates other sub-windows in the workspace, yet the model keeps
    // frmProva as active.
    EXPECT_EQ(forms::app().activeWindow(), &window());
}

TEST_F(FrameSync, MenusFollowTheModel) {
    inEvent([] {
        auto& menus = forms::form("frmMDI").menus;
        forms::findMenu(menus, "Carica")->visible = false;
        forms::findMenu(menus, "Aggregati")->enabled = false;
        // The renamed menu is then found by its new caption without the ampersand.
        forms::findMenu(menus, "Nuovo")->caption = "&Nuovo progetto";
    });
    EXPECT_FALSE(frame->menuAction("Carica")->isVisible());
    EXPECT_FALSE(frame->menuAction("Aggregati")->isEnabled());
    ASSERT_NE(frame->menuAction("Nuovo progetto"), nullptr);
    // Triggering a disabled action runs nothing, so the log stays empty.
    frame->menuAction("Aggregati")->trigger();
    EXPECT_TRUE(log.empty());
}

// Unloading the frame's model hides the frame and removes frmProva's container with it.
TEST_F(FrameSync, ClosingTheFrameModelClosesTheFrame) {
    inEvent([] { forms::form("frmMDI").unload(); });
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(frame->containerOf("frmProva"), nullptr);
}

}  // namespace
}  // namespace qttest
