// A whole design of each edition typed with the keys alone, each key sent
// where the keyboard is: Nuovo from the menu, every answer typed, an
// aggregate chosen in the picker, each sheet closed with Esc, the batch
// sheet saved as a PDF file, then the design opened again with Carica.

#include <filesystem>
#include <fstream>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include "program_fixture.h"
#include "session/design_state.h"

namespace qttest {
namespace {

struct Road {
    session::Edition edition;
    const char* name;
    std::vector<QString> toSummarySheet;  // the answers from the first question on
    std::string nomeFile;
};

const Road kRoads[] = {
    {session::Edition::Current,
     "corrente",
     {"1", "1", "2", "1", "30", "A",  "S", "XC", "xc2",  "xf3",       "N", "N",
      "N", "4", "3", "6", "2",  "20", "1", "N",  "2,65", "ponte sud", "s"},
     "PONTE SUD"},
    {session::Edition::Earlier,
     "precedente",
     {"1", "1",    "2", "1", "30", "A",  "S", "XC", "XC2",  "N",          "N", "N",
      "N", "0.20", "4", "3", "3",  "20", "1", "N",  "2,65", "ponte nord", "s"},
     "PONTE NORD"},
};

class KeyboardDesign : public ProgramOnScreen {
protected:
    static void answer(const QString& text) {
        type(text);
        key(Qt::Key_Return);
    }
    // The viewer in front saved as a PDF file: its button, then the file
    // dialog, each from the keyboard.
    void saveAsPdf(const std::string& viewer, const std::filesystem::path& file) {
        expectKeyboardIn(viewer);
        tabTo("Salva PDF...");
        bool driven = false;
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return dialog && dialog->isActiveWindow();
            })) << "la finestra del file non prende la tastiera";
            driven = true;
            key(Qt::Key_A, Qt::ControlModifier);
            type(QString::fromStdString(file.string()));
            key(Qt::Key_Return);
            // A dialog the keys did not close would wait for ever.
            if (dialog->isVisible()) dialog->reject();
        });
        key(Qt::Key_Space);
        ASSERT_TRUE(driven);
        std::ifstream pdf(file, std::ios::binary);
        std::string head(5, '\0');
        pdf.read(head.data(), 5);
        EXPECT_EQ(head, "%PDF-") << file;
    }
};

TEST_F(KeyboardDesign, FromNuovoToTheBatchSheetThenCarica) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        start(road.edition);
        storeAggregates();
        menuKeys(Qt::Key_F, Qt::Key_N);
        for (const QString& text : road.toSummarySheet) {
            SCOPED_TRACE(session::designState().TabForm + ": " + text.toStdString());
            answer(text);
            if (HasFatalFailure()) return;
        }
        expectKeyboardIn("frmStampaVapore");
        key(Qt::Key_Escape);

        // Fuller, two aggregates: the sand chosen in the picker, the gravel typed.
        for (const char* text : {"1", "2", "L"}) answer(text);
        expectKeyboardIn("frmElencoAggregatiSel");
        key(Qt::Key_Return);
        EXPECT_EQ(session::designState().contaAggregati, 2);
        answer("G20");
        expectKeyboardIn("frmStampaGrafico");
        key(Qt::Key_Escape);

        // The moisture of the sand, Conferma, and the batch sheet saved.
        answer("4");
        expectKeyboardIn("frmQuery29");
        type("3,5");
        tabTo("Conferma");
        key(Qt::Key_Return);
        const std::filesystem::path pdf = program->folder() / "impasto.pdf";
        saveAsPdf("frmStampaUmidita", pdf);
        key(Qt::Key_Escape);
        expectKeyboardIn("frmQuery28");

        // Carica: the one saved design is the row the keyboard is on.
        menuKeys(Qt::Key_F, Qt::Key_C);
        expectKeyboardIn("frmElenco");
        key(Qt::Key_Return);
        EXPECT_FALSE(isOpen("frmElenco"));
        EXPECT_EQ(session::designState().nomeFile, road.nomeFile);
        expectKeyboardIn("frmStampaVapore");
        EXPECT_TRUE(boxes->shown().empty()) << boxes->shown().front().text;
    }
}

}  // namespace
}  // namespace qttest
