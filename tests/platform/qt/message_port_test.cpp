// The Qt message port shows a real modal box: the model's line breaks, the
// title (or the application's name), the icon and the buttons, and returns
// the button the user pressed.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "platform/forms/messages.h"
#include "platform/qt/message_port.h"
#include "platform/qt/qt_translations.h"
#include "qt_fixture.h"

namespace qttest {
namespace {

struct Shown {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Reads the box once it is up and presses the given button.
void answerNextBox(Shown& shown, QMessageBox::StandardButton press) {
    QTimer::singleShot(0, [&shown, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = {box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
        box->button(press)->click();
    });
}

TEST(QtMessagePort, ShowsTheMessageAndReturnsTheAnswer) {
    ensureApplication();
    using forms::MsgButtons;
    using forms::MsgIcon;
    using forms::MsgResult;
    struct Case {
        forms::Message message;
        QMessageBox::StandardButton press;
        MsgResult result;
        Shown expected;
    };
    const Case cases[] = {
        {{"Il cemento\r è di difficile reperimento\r\rCONFERMI LA TUA SCELTA ?", MsgButtons::YesNo, MsgIcon::Question,
          "Cemento"},
         QMessageBox::No,
         MsgResult::No,
         {"Il cemento\n è di difficile reperimento\n\nCONFERMI LA TUA SCELTA ?", "Cemento", QMessageBox::Question,
          QMessageBox::Yes | QMessageBox::No}},
        {{"Salvare?", MsgButtons::YesNo, MsgIcon::Exclamation, "T"},
         QMessageBox::Yes,
         MsgResult::Yes,
         {"Salvare?", "T", QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No}},
        {{"Errore: divisione per zero\r\nRiga 2 <b>", MsgButtons::OK, MsgIcon::Critical, ""},
         QMessageBox::Ok,
         MsgResult::OK,
         {"Errore: divisione per zero\nRiga 2 <b>", "Korvane di prova", QMessageBox::Critical, QMessageBox::Ok}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.text);
        int refreshed = 0;
        qtui::QtMessagePort port(nullptr, [&refreshed] { ++refreshed; });
        Shown shown;
        answerNextBox(shown, c.press);
        EXPECT_EQ(port.show(c.message), c.result);
        EXPECT_EQ(shown.text, c.expected.text);
        EXPECT_EQ(shown.title, c.expected.title);
        EXPECT_EQ(shown.icon, c.expected.icon);
        EXPECT_EQ(shown.buttons, c.expected.buttons);
        EXPECT_EQ(refreshed, 1);
    }
}

// Qt's own Italian texts from the system's translations: a question box
// answers "Sì" or "No".
TEST(QtMessagePort, QuestionsOfferSiAndNoInItalian) {
    ensureApplication();
    QTranslator* italian = qtui::installItalianQtTexts();
    ASSERT_NE(italian, nullptr) << "Qt's Italian translations (qt6-translations-l10n) must be installed";
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) buttons << button->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::No)->click();
    });
    qtui::QtMessagePort port(nullptr, {});
    EXPECT_EQ(port.show({"Salvare?", forms::MsgButtons::YesNo, forms::MsgIcon::Question, ""}), forms::MsgResult::No);
    QCoreApplication::removeTranslator(italian);
    delete italian;
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("No"), QStringLiteral("Sì")}));
}

class FrameMessages : public QtFrameTest {};

// An error in a handler becomes the Italian error box on screen, shown over
// the state the handler left, and the program goes on.
TEST_F(FrameMessages, ErrorInAHandlerShowsTheErrorBoxOverTheCurrentState) {
    window().onConfirm = [this] {
        control("lblTitle").caption = "Prima dell'errore";
        throw std::runtime_error("campo inesistente");
    };
    QString labelWhileShown;
    Shown shown;
    QTimer::singleShot(0, [&] { labelWhileShown = static_cast<QLabel*>(widget("lblTitle"))->text(); });
    answerNextBox(shown, QMessageBox::Ok);
    click(widget("cmdConferm"));
    EXPECT_EQ(shown.text, "Errore: campo inesistente");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(labelWhileShown, "Prima dell'errore");
    // No window manager gives the frame back its activation offscreen.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    log.clear();
    click(widget("optScelta", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"optScelta(1).GotFocus", "optScelta(1).Click"}));
}

}  // namespace
}  // namespace qttest
