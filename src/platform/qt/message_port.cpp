/*
 * Shows the model's message boxes as modal Qt message boxes parented to the given widget. Only
 * YesNo gets Yes and No buttons; every other button set gets a single OK. The choice is returned
 * as the model's result.
 */
#include "platform/qt/message_port.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/conversions.h"
#include "platform/qt/modal_dialog.h"

namespace qtui {

namespace {
QMessageBox::Icon qtIcon(forms::MsgIcon icon) {
    switch (icon) {
    case forms::MsgIcon::Critical: return QMessageBox::Critical;
    case forms::MsgIcon::Question: return QMessageBox::Question;
    case forms::MsgIcon::Exclamation: return QMessageBox::Warning;
    case forms::MsgIcon::Information: return QMessageBox::Information;
    case forms::MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

QtMessagePort::QtMessagePort(QWidget* parent, std::function<void()> refresh)
    : parent_(parent), refresh_(std::move(refresh)) {}

forms::MsgResult QtMessagePort::show(const forms::Message& message) {
    // The refresh callback runs first, so the windows behind the box show the model's current
    // state while the box waits.
    if (refresh_) refresh_();
    QMessageBox box(parent_);
    // An empty title falls back to the program's display name.
    box.setWindowTitle(message.title.empty() ? QGuiApplication::applicationDisplayName() : toQt(message.title));
    box.setIcon(qtIcon(message.icon));
    // Plain text, so any markup in the message is shown literally.
    box.setTextFormat(Qt::PlainText);
    box.setText(shownLines(message.text));
    const bool question = message.buttons == forms::MsgButtons::YesNo;
    box.setStandardButtons(question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box.setDefaultButton(question ? QMessageBox::Yes : QMessageBox::Ok);
    execInFront(box);
    if (!question) return forms::MsgResult::OK;
    // Anything other than Yes counts as No, including a box closed without clicking a button.
    return box.standardButton(box.clickedButton()) == QMessageBox::Yes ? forms::MsgResult::Yes : forms::MsgResult::No;
}

}  // namespace qtui
