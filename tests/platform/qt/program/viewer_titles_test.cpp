// The report viewers of a design, in both editions, carry the title of the
// sheet they show: the summary sheet, the grading chart, the batch sheet.

#include <QMdiSubWindow>

#include "program_fixture.h"

namespace qttest {
namespace {

class ViewerTitles : public ProgramOnScreen {
protected:
    void expectTitle(const std::string& viewer, const std::string& title) {
        SCOPED_TRACE(viewer);
        ASSERT_TRUE(isOpen(viewer));
        EXPECT_EQ(container(viewer)->windowTitle().toStdString(), title);
        // Maximised, the viewer's title joins the program's in the title bar.
        const std::string shown = frame->windowTitle().toStdString();
        EXPECT_NE(shown.find("[" + title + "]"), std::string::npos) << shown;
    }
};

TEST_F(ViewerTitles, EachSheetItsOwnTitle) {
    for (session::Edition edition : {session::Edition::Current, session::Edition::Earlier}) {
        SCOPED_TRACE(static_cast<int>(edition));
        start(edition);
        storeAggregates();
        roadToSummarySheet();
        expectTitle("frmStampaVapore", "Informazioni Riepilogative");
        act({"close frmStampaVapore", "answer 1", "answer 2", "answer s4", "answer g20"});
        expectTitle("frmStampaGrafico", "Stampa Provvigione");
        act({"close frmStampaGrafico", "answer 4", "set frmQuery29.txtUmiditaMod1 3,5", "click frmQuery29.cmdConferm"});
        expectTitle("frmStampaUmidita", "Composizione del Mix");
    }
}

}  // namespace
}  // namespace qttest
