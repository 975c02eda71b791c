// The sieve sheets from the keyboard and the mouse: Tab reaches every box
// the user types into in the entry mode and no locked box, on both sheets
// of the current edition and the earlier edition's sheet; a click on a
// passing box makes its row the current one; Esc and Ctrl+F4 close a sheet
// unsaved; a refused SALVA sends the keyboard to the sieves it misses; and
// once a sheet has closed, one click on the archive list is one click.

#include <map>
#include <set>

#include <QApplication>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QTest>

#include "../qt_fixture.h"
#include "aggregates/entry/sieve_sheet.h"
#include "grading/sieve_series.h"
#include "platform/qt/window_view.h"
#include "program_fixture.h"

namespace qttest {
namespace {

using aggregates::SchedaAnalisi;

struct Sheet {
    session::Edition edition;
    const char* name;
    bool astm;  // the list's ASTM series first
};
constexpr Sheet kSheets[] = {{session::Edition::Current, "frmInserAggregati", false},
                             {session::Edition::Current, "frmInserAggregati2", true},
                             {session::Edition::Earlier, "frmInserAggregati", false}};

struct Mode {
    const char* caption;
    const char* typed;     // the boxes typed into
    const char* computed;  // a column the sheet computes, locked
    const char* values[3];
};
constexpr Mode kModes[] = {{"Trattenuto Grammi", "txtGrammi", "txtCumulativo", {"10", "20", "30"}},
                           {"Trattenuto Cumulativo", "txtCumulativo", "txtParziale", {"10", "30", "60"}},
                           {"Passante Percentuale", "txtParziale", "txtCumulativo", {"90", "70", "40"}}};

class SieveSheetKeys : public ProgramOnScreen {
protected:
    // The empty sheet opened from the archive list with Inserisci.
    SchedaAnalisi& openSheet(const Sheet& sheet) {
        start(sheet.edition);
        frame->menuAction("Aggregati")->trigger();
        if (sheet.astm) click(widget("frmElencoAggregati", "optTipoEn", 1));
        click(widget("frmElencoAggregati", "cmdInsert"));
        return dynamic_cast<SchedaAnalisi&>(program->openWindow(sheet.name));
    }

    // In the current edition, a row of the earlier one (no series, no 14,
    // 10 and 6,3 mm sieves) kept in the mode given, opened with Modifica
    // Consulta: its sheet asks for the sieves it lacks.
    void openRowWithoutSeries(int mode) {
        storeAggregates();
        std::string passing;
        for (const grading::Setaccio& s : grading::serieSetacciEN())
            passing += ", " + grading::colonna('i', s) + " = 100 - " + grading::colonna('c', s);
        act({"sql UPDATE aggregati SET TipoColonna = " + std::to_string(mode) + passing + " WHERE codice = 'S4'",
             "sql UPDATE aggregati SET TipoVaglio = NULL, c14 = NULL, c10 = NULL, c6p3 = NULL, i14 = NULL, i10 = NULL, "
             "i6p3 = NULL WHERE codice = 'S4'"});
        frame->menuAction("Aggregati")->trigger();
        act({"pick frmElencoAggregati.lstAggregati S4", "click frmElencoAggregati.cmdConferm"});
    }

    // The controls Tab visits from the focused one until it comes back.
    std::vector<const forms::Control*> tabChain(const SchedaAnalisi& sheet) {
        std::map<QWidget*, const forms::Control*> controls;
        for (const auto& c : sheet.controls()) controls[frame->viewOf(sheet.name())->widgetFor(*c)] = c.get();
        std::vector<const forms::Control*> chain;
        QWidget* first = QApplication::focusWidget();
        for (int step = 0; step < 200; ++step) {
            key(Qt::Key_Tab);
            if (QApplication::focusWidget() == first) break;
            chain.push_back(controls[QApplication::focusWidget()]);
        }
        return chain;
    }
};

TEST_F(SieveSheetKeys, TabReachesTheTypedBoxesOfTheModeAndNoLockedBox) {
    for (const Sheet& s : kSheets) {
        for (const Mode& m : kModes) {
            SCOPED_TRACE(std::string(s.name) + (s.edition == session::Edition::Earlier ? " precedente" : "") + " " +
                         m.caption);
            SchedaAnalisi& sheet = openSheet(s);
            const std::string name = s.name;
            act({"set " + name + ".txtCodice T1", "set " + name + ".txtAggregato Sabbia",
                 "pick " + name + ".cboColonna " + m.caption});
            if (std::string(m.typed) == "txtGrammi")
                act({"set " + name + ".txtTotGrammi 100", "enter " + name + ".txtTotGrammi"});
            else act({"enter " + name + ".cboColonna"});
            // Three rows typed with the keys; the fourth box has the focus.
            for (const char* value : m.values) {
                type(value);
                key(Qt::Key_Return);
            }
            ASSERT_EQ(sheet.rigaCorrente(), 4);
            ASSERT_EQ(QApplication::focusWidget(), widget(name, std::string(m.typed) + "4"));

            const std::vector<const forms::Control*> chain = tabChain(sheet);
            const std::set<const forms::Control*> reached(chain.begin(), chain.end());
            for (int r = 1; r <= 3; ++r) {
                EXPECT_TRUE(reached.contains(&sheet.control(std::string(m.typed) + std::to_string(r)))) << r;
                EXPECT_FALSE(reached.contains(&sheet.control(std::string(m.computed) + std::to_string(r)))) << r;
            }
            for (const forms::Control* c : chain) {
                ASSERT_NE(c, nullptr) << "Tab raggiunge un widget estraneo alla finestra";
                EXPECT_FALSE(c->locked) << c->qualifiedName();
            }
        }
    }
}

// In passing mode a row already entered can be entered again from the
// keyboard: Shift+Tab goes back to its box, which makes it the current
// row, and the entry goes on from the row after it.
TEST_F(SieveSheetKeys, PassingModeGoesBackToARowWithShiftTab) {
    for (const Sheet& s : kSheets) {
        SCOPED_TRACE(std::string(s.name) + (s.edition == session::Edition::Earlier ? " precedente" : ""));
        SchedaAnalisi& sheet = openSheet(s);
        const std::string name = s.name;
        act({"set " + name + ".txtCodice T1", "set " + name + ".txtAggregato Sabbia",
             "pick " + name + ".cboColonna Passante Percentuale", "enter " + name + ".cboColonna"});
        for (const char* value : {"90", "70", "40"}) {
            type(value);
            key(Qt::Key_Return);
        }
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), widget(name, "txtParziale3"));
        EXPECT_EQ(sheet.rigaCorrente(), 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        type("60");
        key(Qt::Key_Return);
        EXPECT_EQ(sheet.txtParziale(3).text(), "60");
        EXPECT_EQ(sheet.txtCumulativo(3).text(), "40");
        EXPECT_EQ(sheet.rigaCorrente(), 4);
        EXPECT_EQ(QApplication::focusWidget(), widget(name, "txtParziale4"));
    }
}

// A passing box off the Tab chain still takes a click, which makes its row
// the current one.
TEST_F(SieveSheetKeys, AClickOnALockedPassingBoxMakesItsRowCurrent) {
    SchedaAnalisi& sheet = openSheet(kSheets[0]);
    act({"set frmInserAggregati.txtCodice T1", "set frmInserAggregati.txtAggregato Sabbia",
         "pick frmInserAggregati.cboColonna Trattenuto Grammi", "set frmInserAggregati.txtTotGrammi 100",
         "enter frmInserAggregati.txtTotGrammi"});
    for (const char* value : {"10", "20", "30"}) {
        type(value);
        key(Qt::Key_Return);
    }
    ASSERT_TRUE(sheet.txtParziale(2).locked);
    click(widget("frmInserAggregati", "txtParziale2"));
    EXPECT_EQ(QApplication::focusWidget(), widget("frmInserAggregati", "txtParziale2"));
    EXPECT_EQ(sheet.rigaCorrente(), 2);
}

// A sheet has no Annulla: Esc and Ctrl+F4 close it as its close box does,
// nothing saved, and the keyboard goes back to the rows of the archive list
// behind it; also while it asks for the sieves a stored row lacks.
TEST_F(SieveSheetKeys, EscAndCtrlF4CloseTheSheetWithoutSaving) {
    const struct {
        session::Edition edition;
        const char* sheet;
        bool astm;
        bool withoutSeries;
    } cases[] = {{session::Edition::Current, "frmInserAggregati", false, false},
                 {session::Edition::Current, "frmInserAggregati2", true, false},
                 {session::Edition::Earlier, "frmInserAggregati", false, false},
                 {session::Edition::Current, "frmInserAggregati", false, true}};
    for (const auto& c : cases) {
        for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_F4}) {
            const std::string sheet = c.sheet;
            SCOPED_TRACE(sheet + (c.edition == session::Edition::Earlier ? " precedente " : " ") +
                         (c.withoutSeries ? "senza serie " : "") + QKeySequence(keys).toString().toStdString());
            start(c.edition);
            std::string code = "T1";
            if (c.withoutSeries) {
                openRowWithoutSeries(2);
                code = "S4";
            } else {
                openStoredAggregate(sheet, c.astm);
            }
            ASSERT_TRUE(isOpen(sheet));
            const std::string stored = "SELECT massaVolumica FROM aggregati WHERE codice = '" + code + "'";
            const double density = program->connessioneScript().query(stored)["massaVolumica"].toDouble();
            act({"set " + sheet + ".txtMassaVolumicaVal 2,4"});
            expectKeyboardIn(sheet);

            key(keys.key(), keys.keyboardModifiers());
            EXPECT_FALSE(isOpen(sheet));
            EXPECT_EQ(program->connessioneScript().query(stored)["massaVolumica"].toDouble(), density);
            EXPECT_EQ(activeOnScreen(), "frmElencoAggregati");
            expectKeyboardIn("frmElencoAggregati");
            EXPECT_EQ(keyboard(), widget("frmElencoAggregati", "lstAggregati"));
        }
    }
}

// SALVA refused for the sieves a stored row lacks: the keyboard goes where
// they are typed, the first empty sieve's box, or for an analysis kept in
// grams (entered anew in a mode chosen again) the choice of the mode.
TEST_F(SieveSheetKeys, TheMissingSievesTakeTheKeyboardAfterTheRefusedSave) {
    const struct {
        int mode;
        const char* boxes;  // the typed column; "" for the mode's choice
    } cases[] = {{2, "txtCumulativo"}, {3, "txtParziale"}, {1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        start();
        openRowWithoutSeries(c.mode);
        const auto& sheet = dynamic_cast<const SchedaAnalisi&>(program->openWindow("frmInserAggregati"));
        int firstEmpty = 1;
        while (firstEmpty <= sheet.righe() && !sheet.txtCumulativo(firstEmpty).text().empty()) ++firstEmpty;
        ASSERT_LE(firstEmpty, sheet.righe());
        showRealBoxes();

        QString refusal;
        enterOnNextBox(refusal);
        click(widget("frmInserAggregati", "cmdSalva"));
        EXPECT_TRUE(refusal.startsWith("Mancano i valori dei vagli ")) << refusal.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        QWidget* expected = *c.boxes ? widget("frmInserAggregati", c.boxes + std::to_string(firstEmpty))
                                     : widget("frmInserAggregati", "cboColonna");
        EXPECT_TRUE(QTest::qWaitFor([&] { return keyboard() == expected; }, 1000))
            << "la tastiera è su " << (keyboard() ? keyboard()->objectName().toStdString() : "niente");
    }
}

// However the sheet closes (saved, saved over a stored aggregate after the
// question, its window closed), the list behind it takes the next click.
TEST_F(SieveSheetKeys, OneClickOnTheListAfterTheSheetCloses) {
    start();
    showRealBoxes();
    frame->menuAction("Aggregati")->trigger();
    enum class Close { Salva, SalvaOverStored, Window };
    for (Close how : {Close::Salva, Close::SalvaOverStored, Close::Window}) {
        SCOPED_TRACE(static_cast<int>(how));
        click(widget("frmElencoAggregati", "cmdInsert"));
        ASSERT_TRUE(isOpen("frmInserAggregati"));
        fillSieveSheet("frmInserAggregati");
        QString question;
        if (how == Close::SalvaOverStored) enterOnNextBox(question);
        if (how == Close::Window) container("frmInserAggregati")->close();
        else click(widget("frmInserAggregati", "cmdSalva"));
        if (how == Close::SalvaOverStored) {
            EXPECT_EQ(question, "Stai per sovrascrivere o modificare un codice esistente.\nConfermi l'operazione ?");
            ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        }
        ASSERT_FALSE(isOpen("frmInserAggregati"));
        EXPECT_EQ(activeOnScreen(), "frmElencoAggregati");
        click(widget("frmElencoAggregati", "cmdInsert"));
        EXPECT_TRUE(isOpen("frmInserAggregati"));
        container("frmInserAggregati")->close();
    }
}

}  // namespace
}  // namespace qttest
