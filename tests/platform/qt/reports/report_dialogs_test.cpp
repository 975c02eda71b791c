// The report viewer's file and print dialogs, on the database's own folder.
// The engine's locks on a database are POSIX locks, which the process
// loses on every file of the database as soon as anything in it closes a
// handle of its own to that file. The program keeps no write-ahead log
// between steps, and so no locks either; an earlier release keeps both, and
// the test sets one up in this process with the file open in that mode.
// Listing the folder must leave its locks in place, so that a second
// program started on the database sees it in use, leaves that log alone,
// and every save of both reaches the file.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>

#include "../picture_folder.h"
#include "../qt_fixture.h"
#include "platform/db/connection.h"
#include "platform/qt/report_viewer.h"
#include "storage/working_database.h"
#include "support/scoped_env.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The POSIX locks that this process holds on `file`, as the kernel lists
// them; -1 when the file is gone.
int locksHeld(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return -1;
    std::ostringstream key;
    key << std::hex << std::setfill('0') << std::setw(2) << major(info.st_dev) << ':' << std::setw(2)
        << minor(info.st_dev) << ':' << std::dec << info.st_ino;
    std::ifstream table("/proc/locks");
    int held = 0;
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, owner, where;
        // A request still waiting shows "->" in place of its kind.
        fields >> number >> kind >> advisory >> mode >> owner >> where;
        if (kind == "POSIX" && owner == std::to_string(::getpid()) && where == key.str()) ++held;
    }
    return held;
}

ino_t inodeOf(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

QPushButton* button(const QWidget& viewer, const QString& text) {
    for (QPushButton* candidate : viewer.findChildren<QPushButton*>())
        if (candidate->text() == text) return candidate;
    return nullptr;
}

// Clicks `opener` and runs `driver` on the modal dialog it opens; a dialog
// the driver leaves open is closed after it.
void whileModal(QPushButton* opener, const std::function<void(QDialog&)>& driver) {
    ASSERT_NE(opener, nullptr);
    bool driven = false;
    QTimer::singleShot(0, [&] {
        QDialog* dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())); }))
            return;
        driven = true;
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        driver(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    qttest::click(opener);
    EXPECT_TRUE(driven) << "no dialog opened";
}

// Types into the dialog's box with the keyboard focus, over what it holds,
// and presses Enter.
void typeAndEnter(const QDialog& dialog, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.focusWidget());
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    // The list of completions that typing opened goes first, as an Enter
    // in it does; the next Enter is the dialog's.
    if (QCompleter* completer = edit->completer()) completer->popup()->hide();
    QTest::keyClick(edit, Qt::Key_Return);
}

// Runs `action` and closes with Enter every message box that opens
// meanwhile; their texts.
QStringList messagesFrom(const std::function<void()>& action) {
    QStringList texts;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    closer.start(20);
    action();
    return texts;
}

// The list "(* ? [ ])" of a refusal stays on one line however narrow the
// message box lays the text out, as Qt wraps a label at word boundaries.
void expectWildcardListOnOneLine(const QString& message) {
    QString text = message;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const qsizetype first = text.indexOf(QStringLiteral("(*"));
    const qsizetype last = text.indexOf(QStringLiteral("])")) + 1;
    ASSERT_GE(first, 0) << message.toStdString();
    ASSERT_GT(last, first) << message.toStdString();
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (int width = 10; width <= 600; width += 5) {
        QTextLayout layout(text, QApplication::font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
        layout.endLayout();
        EXPECT_EQ(layout.lineForTextPosition(static_cast<int>(first)).lineNumber(),
                  layout.lineForTextPosition(static_cast<int>(last)).lineNumber())
            << "at " << width << " pixels: " << message.toStdString();
    }
}

using Curves = std::multiset<std::string>;

class ReportDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::ensureApplication();
        ASSERT_TRUE(storage::creaDaModello(testing_support::templateDatabaseFile(), database.string()));
        connection.open(database.string());
        save(connection, "PRIMA");
        document->title = "Informazioni Riepilogative - PROVA";
        document->newPage().text("INFORMAZIONI RIEPILOGATIVE");
        viewer = std::make_unique<qtui::ReportViewer>();
        viewer->setDocument(document);
        viewer->resize(900, 600);
        viewer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    }

    static void save(db::Connection& on, const std::string& curve) {
        on.execute("INSERT INTO MisceleSalvate (Nome, Ordine) VALUES (?, 1)", {curve});
    }
    static Curves savedCurves(db::Connection& on) {
        Curves names;
        const db::Recordset rows = on.query("SELECT Nome FROM MisceleSalvate");
        for (const auto& row : rows.rows()) names.insert(row[0].toText());
        return names;
    }
    // Starts a second program on the database that saves `curve`; the
    // curves it then reads.
    Curves secondProgramSaves(const char* curve) const {
        QProcess second;
        second.start(QStringLiteral(SECOND_START), {QString::fromStdString(scratch.withSeparator()), "bralo", curve});
        if (!second.waitForFinished(30000)) return {"(il programma non finisce)"};
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        Curves names;
        for (const QString& line : QString::fromUtf8(second.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            names.insert(line.toStdString());
        return names;
    }

    testing_support::ScratchFolder scratch;
    const fs::path folder = scratch.path();
    const QString folderText = QString::fromStdString(folder.string());
    const fs::path database = folder / "bralo.sqlite";
    const fs::path wal = folder / "bralo.sqlite-wal";
    const fs::path shm = folder / "bralo.sqlite-shm";
    db::Connection connection;
    std::shared_ptr<reports::Document> document = std::make_shared<reports::Document>();
    std::unique_ptr<qtui::ReportViewer> viewer;
};

TEST_F(ReportDialogs, ListingTheDatabaseFolderKeepsItInUseForEverySave) {
    // An earlier release holds the file open in write-ahead-log mode: the
    // engine then holds its locks on the file and on the log's index
    // between statements too (in rollback-journal mode it holds none).
    db::Connection earlierRelease;
    earlierRelease.open(database.string());
    earlierRelease.query("PRAGMA journal_mode = WAL");
    earlierRelease.query("SELECT count(*) FROM MisceleSalvate");
    // Closing any handle of a file drops every lock the process holds on
    // it: the number of lock ranges may vary with what the engine is doing,
    // none at all is the fault.
    ASSERT_GT(locksHeld(database), 0);
    ASSERT_GT(locksHeld(shm), 0);
    const ino_t walInode = inodeOf(wal);
    const ino_t shmInode = inodeOf(shm);
    ASSERT_NE(walInode, 0u);
    // The database under a second name that the dialog lists as a PDF.
    fs::create_hard_link(database, folder / "collegamento.pdf");
    const qttest::PictureFolder pictures;
    const QString pdf = pictures.filePath(QStringLiteral("korvane_riepilogo_salvato.pdf"));
    QFile::remove(pdf);

    // The PDF dialog in the database's folder.
    whileModal(button(*viewer, QStringLiteral("Salva PDF...")), [&](QDialog& dialog) {
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        auto& files = static_cast<QFileDialog&>(dialog);
        files.setDirectory(folderText);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return std::ranges::any_of(loaded, [&](const QList<QVariant>& signal) {
                return QDir(signal.at(0).toString()) == QDir(folderText);
            });
        })) << "the dialog never listed the folder";
        QTest::qWait(50);

        // The database's files are refused in words, whatever their name,
        // and the dialog stays for another one.
        for (const char* name : {"bralo.sqlite", "bralo.sqlite-wal", "collegamento.pdf"}) {
            const QStringList messages = messagesFrom([&] { typeAndEnter(dialog, name); });
            ASSERT_EQ(messages.size(), 1) << name;
            EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Il file scelto fa parte del database in uso:")))
                << name << ": " << messages[0].toStdString();
            EXPECT_TRUE(dialog.isVisible()) << name;
        }
        files.setDirectory(QFileInfo(pdf).path());
        typeAndEnter(dialog, QFileInfo(pdf).fileName());
        EXPECT_FALSE(dialog.isVisible());
    });
    QFile saved(pdf);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.read(5).startsWith("%PDF-"));
    EXPECT_GT(locksHeld(database), 0) << "after the PDF dialog";
    EXPECT_GT(locksHeld(shm), 0) << "after the PDF dialog";

    // The print dialog: the folder models it holds start from the home folder.
    {
        const testing_support::ScopedEnv home("HOME", folder.c_str());
        const auto entries = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
        whileModal(button(*viewer, QStringLiteral("Stampa...")), [&](QDialog& dialog) {
            const QList<QFileSystemModel*> models = dialog.findChildren<QFileSystemModel*>();
            ASSERT_FALSE(models.empty());
            for (QFileSystemModel* model : models)
                EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(folderText)) == entries; }))
                    << "a folder model never listed the database's folder";
            QTest::qWait(50);
        });
    }
    EXPECT_GT(locksHeld(database), 0) << "after the print dialog";
    EXPECT_GT(locksHeld(shm), 0) << "after the print dialog";

    // A second program starts on the database, saves and ends: the log and
    // its index are still the ones this process writes into, and each
    // program reads what the other saved.
    EXPECT_EQ(secondProgramSaves("SECONDO"), (Curves{"PRIMA", "SECONDO"}));
    EXPECT_EQ(inodeOf(wal), walInode) << "the second program replaced the write-ahead log";
    EXPECT_EQ(inodeOf(shm), shmInode) << "the second program replaced the log's index";
    save(connection, "DOPO");
    EXPECT_EQ(savedCurves(connection), (Curves{"PRIMA", "SECONDO", "DOPO"}));
    EXPECT_EQ(secondProgramSaves("TERZO"), (Curves{"PRIMA", "SECONDO", "DOPO", "TERZO"}));

    connection.close();
    db::Connection afterwards;
    afterwards.open(database.string());
    EXPECT_EQ(savedCurves(afterwards), (Curves{"PRIMA", "SECONDO", "DOPO", "TERZO"}));
}

// The name typed in the PDF dialog: it gets ".pdf" when it does not end so,
// and a file of that name is replaced only when the user says so (Enter on
// the question is No); one with wildcard characters is refused in words.
// The dialog stays for another name after a refusal.
TEST_F(ReportDialogs, SavedPdfNamesEndInPdfAndWildcardsAreRefused) {
    struct Case {
        const char* typed;
        const char* saved;  // "": the dialog stays open
        const char* asked;  // the start of the message shown, "" for none; % for the folder
    };
    // What stands at a name instead of a file.
    ASSERT_EQ(::mkfifo((folder / "coda.pdf").c_str(), 0600), 0);
    fs::create_symlink("assente/altrove.pdf", folder / "altrove.pdf");
    fs::create_directory(folder / "cartella.pdf");
    for (const Case& c :
         {Case{"riepilogo", "riepilogo.pdf", ""}, Case{"riepilogo.v2", "riepilogo.v2.pdf", ""},
          Case{"Riepilogo.PDF", "Riepilogo.PDF", ""}, Case{"riepilogo", "", "Il file \""},
          Case{"*", "", "Il nome \"*\" contiene caratteri non ammessi"},
          Case{"mix?.pdf", "", "Il nome \"mix?.pdf\" contiene caratteri non ammessi"},
          Case{"mix[1]", "", "Il nome \"mix[1]\" contiene caratteri non ammessi"},
          Case{"getto del viadotto sul fiume, prova [2]", "",
               "Il nome \"getto del viadotto sul fiume, prova [2]\" contiene caratteri non ammessi"},
          // Never opened: the save would wait for a reader.
          Case{"coda", "", "Al posto del file \"%/coda.pdf\" c'è una pipe con nome (FIFO)."},
          Case{"altrove.pdf", "", "Al posto del file \"%/altrove.pdf\" c'è un collegamento che non porta"},
          Case{"cartella", "", "Al posto del file \"%/cartella.pdf\" c'è una cartella."}}) {
        SCOPED_TRACE(c.typed);
        QStringList messages;
        whileModal(button(*viewer, QStringLiteral("Salva PDF...")), [&](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).setDirectory(folderText);
            messages = messagesFrom([&] { typeAndEnter(dialog, QString::fromUtf8(c.typed)); });
            EXPECT_EQ(dialog.isVisible(), *c.saved == '\0');
        });
        if (*c.asked == '\0') {
            EXPECT_TRUE(messages.isEmpty());
        } else {
            ASSERT_EQ(messages.size(), 1);
            const QString asked = QString::fromUtf8(c.asked).replace(QLatin1Char('%'), folderText);
            EXPECT_TRUE(messages[0].startsWith(asked)) << messages[0].toStdString();
            if (messages[0].contains(QStringLiteral("caratteri non ammessi"))) expectWildcardListOnOneLine(messages[0]);
        }
        if (*c.saved != '\0') {
            QFile saved(QDir(folderText).filePath(QString::fromUtf8(c.saved)));
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_TRUE(saved.read(5).startsWith("%PDF-"));
        }
    }
    // Nothing else was written beside the database.
    std::set<std::string> pdfs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (!entry.path().filename().string().starts_with("bralo.sqlite")) pdfs.insert(entry.path().filename());
    EXPECT_EQ(pdfs, (std::set<std::string>{"riepilogo.pdf", "riepilogo.v2.pdf", "Riepilogo.PDF", "coda.pdf",
                                           "altrove.pdf", "cartella.pdf"}));
    EXPECT_FALSE(fs::exists(folder / "assente"));
}

// A name with double quotes, alone or after its folder, is saved where it
// was typed: the dialog's own reading takes it for a list of quoted names,
// and would save what stands between the quotes, elsewhere. A folder typed
// so is opened.
TEST_F(ReportDialogs, ANameWithQuotesIsSavedWhereItWasTyped) {
    const fs::path other = folder / "altra \"cartella\"";
    fs::create_directory(other);
    const QString otherText = QString::fromStdString(other.string());
    struct Case {
        QString typed;
        fs::path saved;
    };
    for (const Case& c : {Case{QStringLiteral("say \"hi\" now"), folder / "say \"hi\" now.pdf"},
                          Case{otherText + QStringLiteral("/il \"ponte\".pdf"), other / "il \"ponte\".pdf"}}) {
        SCOPED_TRACE(c.typed.toStdString());
        QStringList messages;
        whileModal(button(*viewer, QStringLiteral("Salva PDF...")), [&](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).setDirectory(folderText);
            messages = messagesFrom([&] { typeAndEnter(dialog, c.typed); });
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_TRUE(messages.isEmpty());
        QFile saved(QString::fromStdString(c.saved.string()));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.read(5).startsWith("%PDF-"));
    }
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.path().filename().string().starts_with("bralo.sqlite"))
            names.insert(fs::relative(entry.path(), folder));
    EXPECT_EQ(names, (std::set<std::string>{"say \"hi\" now.pdf", "altra \"cartella\"",
                                            "altra \"cartella\"/il \"ponte\".pdf"}));

    whileModal(button(*viewer, QStringLiteral("Salva PDF...")), [&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        files.setDirectory(folderText);
        typeAndEnter(dialog, QStringLiteral("altra \"cartella\""));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(files.directory().absolutePath(), otherText);
    });
}

// The print dialog offers printers only: without one the user is told so
// and sent to the PDF file.
TEST_F(ReportDialogs, WithoutAPrinterPrintingPointsToThePdfFile) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed and would print";
    const QStringList messages = messagesFrom([&] {
        whileModal(button(*viewer, QStringLiteral("Stampa...")),
                   [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Nessuna stampante disponibile."))) << messages[0].toStdString();
}

}  // namespace
