// What the main window and the picker show at their sizes: the main window
// fits a 1024 x 768 screen and its question windows without scroll bars,
// and the columns of the aggregate picker fit their headers.

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableWidget>

#include "platform/qt/workspace.h"
#include "program_fixture.h"

namespace qttest {
namespace {

// Both tests rebuild the program through start; the shared check compares a window with the main
// window's workspace.
class FrameFit : public ProgramOnScreen {
protected:
    void expectWholeWithoutScrollBars(const std::string& window) {
        SCOPED_TRACE(window);
        qtui::Workspace& workspace = frame->workspace();
        // A container's geometry is relative to its parent, so it is compared with the viewport's
        // own rect, not its place in the frame.
        EXPECT_TRUE(workspace.viewport()->rect().contains(container(window)->geometry()))
            << "la finestra esce dall'area della finestra principale";
        EXPECT_FALSE(workspace.horizontalScrollBar()->isVisible());
        EXPECT_FALSE(workspace.verticalScrollBar()->isVisible());
    }
};

// start tears down the previous program, so each edition is checked on a fresh frame.
TEST_F(FrameFit, TheMainWindowHoldsItsQuestionWindowsWhole) {
    for (session::Edition edition : {session::Edition::Current, session::Edition::Earlier}) {
        SCOPED_TRACE(edition == session::Edition::Current ? "corrente" : "precedente");
        start(edition);
        // frameGeometry includes the window decoration, so the whole frame must fit the 1024 x 768
        // screen.
        EXPECT_LE(frame->frameGeometry().right(), 1024);
        EXPECT_LE(frame->frameGeometry().bottom(), 768);
        expectWholeWithoutScrollBars("frmQuery1");
        act({"menu Nuovo", "answer 1"});
        // The name of the question window that opens is read from the program, not written here.
        expectWholeWithoutScrollBars(program->questionWindow().name());
    }
}

TEST_F(FrameFit, ThePickersColumnsFitTheirHeaders) {
    start();
    // The extra sand is inserted before the road so the picker has a row to lay out.
    act({"sql INSERT INTO aggregati (codice, NomeAggregato, TipoVaglio, TipoColonna, dMax, assorbimento, ModFinezza, "
         "massaVolumica) VALUES ('S4', 'Sabbia', 2, 2, 4, 1.2, 3.12, 2.65)"});
    roadToSummarySheet();
    act({"close frmStampaVapore", "answer 1", "answer 2", "answer l"});
    ASSERT_TRUE(isOpen("frmElencoAggregatiSel"));
    auto* grid = static_cast<QTableWidget*>(widget("frmElencoAggregatiSel", "dataGrid"));
    // With exactly six columns, each must be at least its header's size hint, and together they
    // must fit the viewport with no horizontal scroll bar.
    ASSERT_EQ(grid->columnCount(), 6);
    int across = 0;
    for (int column = 0; column < grid->columnCount(); ++column) {
        SCOPED_TRACE(grid->horizontalHeaderItem(column)->text().toStdString());
        EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->sectionSizeHint(column));
        across += grid->columnWidth(column);
    }
    EXPECT_LE(across, grid->viewport()->width());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
}

}  // namespace
}  // namespace qttest
