#pragma once
// The whole program of one edition on the offscreen platform: the headless
// program on a fresh copy of the supplied database, shown by the main
// frame. The road to a step is driven in the words of the scenario
// scripts; the step a test is about, with real key and mouse events.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include "headless_program.h"
#include "platform/forms/messages.h"
#include "platform/qt/main_frame.h"

namespace qttest {

class ProgramOnScreen : public ::testing::Test {
protected:
    // Starts the program anew (a run before it ends first), on a fresh copy
    // of the supplied database or on the .sqlite file given.
    void start(session::Edition edition = session::Edition::Current, const std::string& database = "fresh");
    void TearDown() override;

    // Scenario actions (menu Nuovo, answer 1, close frmStampaVapore), one a
    // line, each as one event of the program; the views follow. An item
    // may hold several lines, as a road does.
    void act(std::initializer_list<std::string> lines);
    // The boxes the road raises are answered from this queue (OK, unless a
    // reply is queued); showRealBoxes() puts the program's own boxes on
    // screen instead.
    std::shared_ptr<forms::QueueMessagePort> boxes;
    void showRealBoxes();

    // A sand S4 and a gravel G20 in the archive of the program's edition.
    void storeAggregates();
    // From Nuovo to the summary sheet of a design "ponte sud" with the
    // aggregate details (frmStampaVapore open), in the program's edition.
    void roadToSummarySheet();
    // The open sieve sheet filled in passing mode as aggregate T1, up to
    // its SALVA button.
    void fillSieveSheet(const std::string& sheet);
    // A question open; the archive list of the series with the aggregate
    // T1 stored, and its sheet opened again with Modifica Consulta.
    void openStoredAggregate(const std::string& sheet, bool astm);
    // The next message box on screen is answered with the Enter key (its
    // default button: OK or Yes); its text is kept in `text`.
    static void enterOnNextBox(QString& text);

    QWidget* widget(const std::string& window, const std::string& name, int index = -1) const;
    QWidget* container(const std::string& window) const;
    forms::Control& control(const std::string& window, const std::string& name, int index = -1) const;
    static bool isOpen(const std::string& window);
    // The open windows of the workspace from the back to the front, and
    // the one active there ("" for none).
    std::vector<std::string> stacking() const;
    std::string activeOnScreen() const;
    // Where the keys go: an open menu, else the widget with the focus,
    // which must be in the active window; nullptr when none.
    static QWidget* keyboard();
    // Keys typed where the keyboard is, once the window system has done
    // what the program asked of it (as a user typing goes on).
    static void type(const QString& text);
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A command of the menu bar by its letters: Alt+F, then N for Nuovo.
    static void menuKeys(Qt::Key bar, Qt::Key item);
    // Tab until the keyboard is on the button with that caption.
    static void tabTo(const QString& caption);
    // The window is open and the keyboard is in it.
    void expectKeyboardIn(const std::string& window) const;

    // The question in front: above the summary panel, its window active,
    // its answer box with the focus, and what the user types arrives there.
    void expectQuestionTakesTheKeys(const std::string& question);

    session::Edition edition = session::Edition::Current;
    std::unique_ptr<headless::Program> program;
    std::unique_ptr<qtui::MainFrame> frame;
};

}  // namespace qttest
