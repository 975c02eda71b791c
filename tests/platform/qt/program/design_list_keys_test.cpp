// Carica after another program deleted the design the user chose: once the
// message is answered, the keyboard is on the refilled list, on the row
// where the missing design stood (the last one when it stood last), so the
// arrow keys move from there and Enter opens the design they land on.

#include <string>

#include <QListWidget>
#include <QString>
#include <QTest>

#include "../qt_fixture.h"
#include "program_fixture.h"
#include "session/design_state.h"

namespace qttest {
namespace {

class DesignListKeys : public ProgramOnScreen {};

TEST_F(DesignListKeys, TheRefilledListTakesTheKeyboard) {
    start();
    storeAggregates();
    roadToSummarySheet();
    // Three saved designs, in the list's order: PONTE NORD, PONTE SUD, VIADOTTO.
    act({"close frmStampaVapore", "sql CREATE TABLE copia AS SELECT * FROM MIXFILE",
         "sql UPDATE copia SET NOMEMIX = 'PONTE NORD'", "sql INSERT INTO MIXFILE SELECT * FROM copia",
         "sql UPDATE copia SET NOMEMIX = 'VIADOTTO'", "sql INSERT INTO MIXFILE SELECT * FROM copia"});
    showRealBoxes();
    struct Case {
        const char* deleted;
        Qt::Key pick;  // the key that puts the keyboard on its row
        int selected;  // the row the keyboard is on after the message
        Qt::Key move;  // an arrow key from there
        const char* opened;
    };
    for (const Case& c : {Case{"PONTE NORD", Qt::Key_Home, 0, Qt::Key_Down, "VIADOTTO"},
                          Case{"VIADOTTO", Qt::Key_End, 1, Qt::Key_Up, "PONTE NORD"}}) {
        SCOPED_TRACE(c.deleted);
        act({"sql DELETE FROM MIXFILE WHERE NOMEMIX = 'PONTE NORD' OR NOMEMIX = 'VIADOTTO'",
             "sql UPDATE copia SET NOMEMIX = 'PONTE NORD'", "sql INSERT INTO MIXFILE SELECT * FROM copia",
             "sql UPDATE copia SET NOMEMIX = 'VIADOTTO'", "sql INSERT INTO MIXFILE SELECT * FROM copia"});
        menuKeys(Qt::Key_F, Qt::Key_C);
        expectKeyboardIn("frmElenco");
        auto* list = static_cast<QListWidget*>(widget("frmElenco", "List1"));
        key(c.pick);
        ASSERT_EQ(control("frmElenco", "List1").text(), c.deleted);
        act({std::string("sql DELETE FROM MIXFILE WHERE NOMEMIX = '") + c.deleted + "'"});
        QString shown;
        enterOnNextBox(shown);
        click(widget("frmElenco", "cmdConferm"));
        EXPECT_TRUE(shown.startsWith(QString("Il mix ") + c.deleted + " non è più tra i mix salvati"))
            << shown.toStdString();

        expectKeyboardIn("frmElenco");
        EXPECT_EQ(keyboard(), list);
        EXPECT_EQ(control("frmElenco", "List1").listIndex(), c.selected);
        EXPECT_EQ(list->currentRow(), c.selected);
        key(c.move);
        EXPECT_EQ(control("frmElenco", "List1").text(), c.opened);
        key(Qt::Key_Return);
        EXPECT_FALSE(isOpen("frmElenco"));
        EXPECT_EQ(session::designState().nomeFile, c.opened);
        expectKeyboardIn("frmStampaVapore");
        act({"close frmStampaVapore"});
    }
}

}  // namespace
}  // namespace qttest
