#pragma once
// Where a report is saved as PDF.

class QString;
class QWidget;

namespace qtui {

// Asks for the file, offering `name` in the folder used last (else the
// current one); "" when the user gives up. Qt's own dialog, not the
// desktop's: that one types the files it lists by reading them (see
// file_icons.h). The name gets ".pdf" when it does not end so. A name with
// wildcard characters, and a file of a database that the program has open,
// are refused in words, and the dialog stays open for another name. A name
// with double quotes is taken as typed, never as a list of names.
QString askPdfFile(QWidget* parent, const QString& name);

}  // namespace qtui
