#pragma once
// Folder listings that never open a file. Qt's folder models tell a file's
// type, and pick its icon, by reading its first bytes whenever the name
// alone does not say (a database, its write-ahead log). Closing that
// handle drops every POSIX lock that the process holds on the file, the
// database engine's included: another program then takes the database for
// unused and deletes the log that this one still writes into.

class QObject;

namespace qtui {

// Gives every folder model inside `dialog` icons and types told from the
// file names alone. Called once the dialog is built and before it runs:
// the models read the folders' entries in the event loop.
void identifyFilesByName(QObject& dialog);

}  // namespace qtui
