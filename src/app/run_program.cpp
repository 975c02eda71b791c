/*
 * Starts either edition: the Qt application, Italian Qt texts and the system decimal separator,
 * the session for the edition, and a message port so start-up messages get real boxes. The shell
 * start-up runs inside an application event; then the loaded "frmMDI" window is wrapped in a Qt
 * main frame and the Qt event loop runs.
 */
#include "app/run_program.h"

#include <QApplication>
#include <QDir>

#include <memory>

#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/qt/main_frame.h"
#include "platform/qt/message_port.h"
#include "platform/qt/qt_translations.h"
#include "shell/startup.h"

namespace app {

int runProgram(int argc, char** argv, const char* applicationName, session::Edition edition) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(applicationName);
    qtui::installItalianQtTexts();
    basic::useSystemDecimalSeparator();
    // Lives on this stack until the event loop returns, so it spans the whole run.
    session::Session session(edition);

    // Messages of the start-up (such as the database just created) need a
    // real box before the main frame exists.
    forms::app().setMessagePort(std::make_shared<qtui::QtMessagePort>());

    shell::StartOptions options;
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    // Settings folders in order: the current directory, then the program's folder.
    options.iniFolders = {QDir::currentPath().toStdString(), programFolder};
    options.templateDatabase = shell::templateBeside(QCoreApplication::applicationFilePath().toStdString());
    forms::app().runEvent([&] { shell::startProgram(options); });

    forms::Window* frameModel = forms::app().loaded("frmMDI");
    // Exit code 1 when start-up left no main frame window loaded.
    if (!frameModel) return 1;
    qtui::MainFrame frame(*frameModel);
    frame.show();
    frame.sync();
    return QApplication::exec();
}

}  // namespace app
