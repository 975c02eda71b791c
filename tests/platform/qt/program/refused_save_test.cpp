// A SALVA the sheet cannot carry out (figures it refuses, a database moved
// away or held by another program) leaves the sheet in front, active, with
// the keyboard where it was, and the windows behind it (the archive list,
// the question open before) as they stood: in both editions and on both
// sheets of the current one.

#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "../qt_fixture.h"
#include "platform/db/connection.h"
#include "program_fixture.h"
#include "session/config.h"

namespace qttest {
namespace {

namespace fs = std::filesystem;

enum class Refusal {
    Density,  // a density the sheet refuses
    Moved,    // the database moved away
    Busy      // the database held by another program
};

// The next `count` boxes on screen, each answered with the Enter key (its
// default button: OK or Yes); their texts in order.
void enterOnNextBoxes(QStringList& texts, int count) {
    QTimer::singleShot(0, [&texts, count] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "nessuna finestra di messaggio";
        texts << box->text();
        if (count > 1) enterOnNextBoxes(texts, count - 1);
        QTest::keyClick(box, Qt::Key_Return);
    });
}

class RefusedSave : public ProgramOnScreen {};

TEST_F(RefusedSave, TheSheetStaysInFrontWithTheKeyboard) {
    const session::Edition current = session::Edition::Current, earlier = session::Edition::Earlier;
    const struct {
        session::Edition edition;
        const char* sheet;
        bool astm;
        Refusal refusal;
    } cases[] = {
        {current, "frmInserAggregati", false, Refusal::Density}, {current, "frmInserAggregati", false, Refusal::Moved},
        {current, "frmInserAggregati2", true, Refusal::Moved},   {current, "frmInserAggregati2", true, Refusal::Busy},
        {earlier, "frmInserAggregati", false, Refusal::Density}, {earlier, "frmInserAggregati", false, Refusal::Moved},
    };
    for (const auto& c : cases) {
        const std::string sheet = c.sheet;
        SCOPED_TRACE(sheet + (c.edition == earlier ? " precedente " : " ") +
                     std::to_string(static_cast<int>(c.refusal)));
        start(c.edition);
        openStoredAggregate(sheet, c.astm);
        const std::string question = program->questionWindow().name();
        const std::vector<std::string> before = stacking();
        ASSERT_EQ(before.back(), sheet);
        showRealBoxes();

        const std::string database = session::databaseFile();
        db::Connection otherProgram;
        if (c.refusal == Refusal::Density) act({"set " + sheet + ".txtMassaVolumicaVal 9"});
        if (c.refusal == Refusal::Moved) fs::rename(database, database + ".altrove");
        if (c.refusal == Refusal::Busy) {
            otherProgram.open(database);
            otherProgram.begin();
            otherProgram.execute("DELETE FROM aggregati WHERE codice = 'nessuno'");
        }
        // The refused figure is told at once, and so is a database held by
        // another program, which the save cannot even look into; a write to
        // a moved file is refused after the question on the stored code.
        QStringList shown;
        const int boxes = c.refusal == Refusal::Moved ? 2 : 1;
        enterOnNextBoxes(shown, boxes);
        click(widget(sheet, "cmdSalva"));
        ASSERT_EQ(shown.size(), boxes);
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

        ASSERT_TRUE(isOpen(sheet));
        ASSERT_TRUE(isOpen(question));
        EXPECT_EQ(stacking(), before);
        EXPECT_EQ(activeOnScreen(), sheet);
        expectKeyboardIn(sheet);
        EXPECT_EQ(QApplication::focusWidget(), widget(sheet, "cmdSalva"));
    }
}

}  // namespace
}  // namespace qttest
