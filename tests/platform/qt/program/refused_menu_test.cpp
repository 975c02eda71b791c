// The after-mix menu refuses an answer because another program emptied a
// sieve of an aggregate of the design: once the box is answered, the menu
// is in front with its answer box empty and the keyboard in it, so the
// answer the refusal names, typed once with Enter after the row is mended,
// opens the moisture sheet. In both editions, the refused answer typed,
// chosen with Enter on its option or double clicked: no option stays
// chosen beside the empty box.

#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include "../qt_fixture.h"
#include "program_fixture.h"

namespace qttest {
namespace {

class RefusedMenu : public ProgramOnScreen {};

TEST_F(RefusedMenu, TheAnswerTheRefusalNamesWorksTypedOnce) {
    enum class Way { Typed, EnterOnTheOption, DoubleClicked };
    struct Case {
        session::Edition edition;
        Way way;
    };
    for (const Case& c :
         {Case{session::Edition::Current, Way::Typed}, Case{session::Edition::Current, Way::EnterOnTheOption},
          Case{session::Edition::Current, Way::DoubleClicked}, Case{session::Edition::Earlier, Way::Typed},
          Case{session::Edition::Earlier, Way::EnterOnTheOption},
          Case{session::Edition::Earlier, Way::DoubleClicked}}) {
        SCOPED_TRACE(testing::Message() << "edizione " << static_cast<int>(c.edition) << ", via "
                                        << static_cast<int>(c.way));
        start(c.edition);
        storeAggregates();
        roadToSummarySheet();
        act({"close frmStampaVapore", "answer 1", "answer 2", "answer G20", "answer S4", "close frmStampaGrafico",
             "sql UPDATE aggregati SET c2 = NULL WHERE codice = 'G20'"});
        ASSERT_EQ(keyboard(), widget("frmQuery28", "txtResponse"));
        showRealBoxes();
        QString shown;
        enterOnNextBox(shown);
        switch (c.way) {
        case Way::Typed:
            type("4");
            key(Qt::Key_Return);
            break;
        case Way::EnterOnTheOption:
            for (int step = 0; step < 8 && keyboard() != widget("frmQuery28", "optScelta4"); ++step)
                key(Qt::Key_Backtab, Qt::ShiftModifier);
            key(Qt::Key_Return);
            break;
        case Way::DoubleClicked: doubleClick(widget("frmQuery28", "optScelta4")); break;
        }
        EXPECT_TRUE(shown.startsWith("L'aggregato G20 non ha in archivio il vaglio 2 mm")) << shown.toStdString();
        ASSERT_TRUE(isOpen("frmQuery28"));
        EXPECT_FALSE(isOpen("frmQuery29"));
        EXPECT_EQ(control("frmQuery28", "txtResponse").text(), "");
        EXPECT_EQ(static_cast<QLineEdit*>(widget("frmQuery28", "txtResponse"))->text(), "");
        EXPECT_FALSE(control("frmQuery28", "optScelta4").value());
        EXPECT_FALSE(static_cast<QRadioButton*>(widget("frmQuery28", "optScelta4"))->isChecked());
        expectKeyboardIn("frmQuery28");
        EXPECT_EQ(keyboard(), widget("frmQuery28", "txtResponse"));

        act({"sql UPDATE aggregati SET c2 = 98 WHERE codice = 'G20'"});
        type("4");
        key(Qt::Key_Return);
        EXPECT_FALSE(isOpen("frmQuery28"));
        expectKeyboardIn("frmQuery29");
    }
}

}  // namespace
}  // namespace qttest
