// A PDF that cannot be saved is told by its cause, with what to do, and
// the same save goes through once the cause is gone; a save that fails
// leaves the file that was there as it was, and nothing beside it.

#include "platform/qt/pdf_saving.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/db/error_text.h"
#include "support/child_process.h"
#include "support/copy_mark.h"
#include "support/held_process.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"
#include "support/small_disks.h"
#include "support/sparse_file.h"
#include "support/temporary_folder_for_nobody.h"

namespace {

// In a process of the test's that saves: the descriptor on which it tells
// that it has written the new PDF and syncs it, where it then waits to be
// ended.
int holdAtTheSync = -1;

// So too in the sync of its first bytes, written back where the mark was.
int holdAtTheFirstBytesSync = -1;

// So too before its first write, and once it is done.
int holdBeforeTheFirstWrite = -1;
int holdAfterTheFirstWrite = -1;

// The file system makes no file without a name (as a network's or a
// memory card's): the system has no names for the process's descriptors.
bool noUnnamedFiles = false;

// When not negative, the bytes a disk that copies each block it writes
// still takes: it runs out midway, though the file's room was held.
long roomLeft = -1;

}  // namespace

// The program's calls, seen first by the linker: held, refused or cut
// short where the test asks.
extern "C" int fsync(int fd) {
    if (holdAtTheSync >= 0) {
        (void)::write(holdAtTheSync, "s", 1);
        for (;;) ::pause();
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd) {
    if (holdAtTheFirstBytesSync >= 0) {
        (void)::write(holdAtTheFirstBytesSync, "s", 1);
        for (;;) ::pause();
    }
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" int access(const char* path, int mode) noexcept {
    if (noUnnamedFiles && std::string_view(path) == "/proc/self/fd") {
        errno = ENOENT;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_faccessat, AT_FDCWD, path, mode));
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t at) {
    if (roomLeft == 0) {
        errno = ENOSPC;
        return -1;
    }
    if (holdBeforeTheFirstWrite >= 0) {
        (void)::write(holdBeforeTheFirstWrite, "w", 1);
        for (;;) ::pause();
    }
    if (roomLeft > 0) count = std::min(count, static_cast<size_t>(roomLeft));
    const auto written = static_cast<ssize_t>(::syscall(SYS_pwrite64, fd, bytes, count, at));
    if (roomLeft > 0 && written > 0) roomLeft -= written;
    if (holdAfterTheFirstWrite >= 0) {
        (void)::write(holdAfterTheFirstWrite, "w", 1);
        for (;;) ::pause();
    }
    return written;
}

namespace {

namespace fs = std::filesystem;
using testing_support::bytesOf;

const std::string kPdf = "%PDF-1.4 documento";

// The names in the folder, the hidden ones too.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Case {
    const char* name;
    // Makes the cause under the folder; the PDF's name, and what it names.
    std::function<std::pair<fs::path, fs::path>(const fs::path&)> make;
    const char* cause;  // % for what the cause names
    const char* remedy;
    std::function<void(const fs::path&)> mend;  // takes the cause away
};

TEST(PdfSaving, ACauseIsToldWithARemedyThatWorks) {
    const Case cases[] = {
        {"a closed folder on the way",
         [](const fs::path& own) {
             fs::create_directories(own / "pdfo" / "out");
             fs::permissions(own / "pdfo", fs::perms::none);
             return std::pair{own / "pdfo" / "out" / "r.pdf", own / "pdfo"};
         },
         "il file non si può raggiungere (mancano i permessi per entrare nella cartella %)",
         "Rendere raggiungibile quella cartella, poi salvare di nuovo, o scegliere un'altra cartella",
         [](const fs::path& own) { fs::permissions(own / "pdfo", fs::perms::owner_all); }},
        {"a folder that may not be written",
         [](const fs::path& own) {
             fs::create_directories(own / "sola");
             fs::permissions(own / "sola", fs::perms::owner_read | fs::perms::owner_exec);
             return std::pair{own / "sola" / "r.pdf", own / "sola"};
         },
         "mancano i permessi per scrivere nella cartella %",
         "Rendere scrivibile quella cartella, poi salvare di nuovo, o scegliere un'altra cartella",
         [](const fs::path& own) { fs::permissions(own / "sola", fs::perms::owner_all); }},
        {"a missing folder",
         [](const fs::path& own) {
             return std::pair{own / "assente" / "r.pdf", own / "assente"};
         },
         "la cartella % non esiste", "Scegliere un'altra cartella",
         [](const fs::path& own) { fs::create_directory(own / "assente"); }},
        {"a file on the way",
         [](const fs::path& own) {
             std::ofstream(own / "file") << "x";
             return std::pair{own / "file" / "r.pdf", own / "file"};
         },
         "sul percorso c'è un file al posto di una cartella (%)", "Scegliere un'altra cartella",
         [](const fs::path& own) {
             fs::remove(own / "file");
             fs::create_directory(own / "file");
         }},
        {"a link to nowhere on the way",
         [](const fs::path& own) {
             fs::create_symlink("altrove", own / "link");
             return std::pair{own / "link" / "r.pdf", own / "link"};
         },
         "sul percorso c'è un collegamento che non porta a nessuna cartella (%)",
         "Correggere il collegamento, poi salvare di nuovo, o scegliere un'altra cartella",
         [](const fs::path& own) { fs::create_directory(own / "altrove"); }},
        {"a folder at the name",
         [](const fs::path& own) {
             fs::create_directory(own / "r.pdf");
             return std::pair{own / "r.pdf", fs::path()};
         },
         "al posto del file c'è una cartella", "Scegliere un altro nome",
         [](const fs::path& own) { fs::remove(own / "r.pdf"); }},
        {"a PDF there that may not be written",
         [](const fs::path& own) {
             std::ofstream(own / "r.pdf") << "il vecchio";
             fs::permissions(own / "r.pdf", fs::perms::owner_read);
             return std::pair{own / "r.pdf", fs::path()};
         },
         "il file è in sola lettura", "Renderlo scrivibile, poi salvare di nuovo, o scegliere un altro nome",
         [](const fs::path& own) { fs::permissions(own / "r.pdf", fs::perms::owner_read | fs::perms::owner_write); }},
    };
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const testing_support::ScratchFolder own;
                const auto [pdf, named] = c.make(own.path());
                std::string cause = c.cause;
                if (const auto mark = cause.find('%'); mark != std::string::npos)
                    cause.replace(mark, 1, named.string());
                std::error_code unseen;
                const std::string before = fs::is_regular_file(pdf, unseen) ? bytesOf(pdf) : "";
                EXPECT_EQ(qtui::salvaPdf(kPdf, pdf.string()), "Il PDF non è stato salvato: " + cause +
                                                                  ".\nFile: " + pdf.string() + "\n\n" + c.remedy + ".");
                if (!before.empty()) {
                    EXPECT_EQ(bytesOf(pdf), before);
                }
                c.mend(own.path());
                EXPECT_EQ(qtui::salvaPdf(kPdf, pdf.string()), "");
                EXPECT_EQ(bytesOf(pdf), kPdf);
                EXPECT_EQ(namesIn(pdf.parent_path()), std::vector<std::string>{"r.pdf"});
            }
        }))
        GTEST_SKIP() << *skipped;
}

// A PDF there is replaced whole, with its permissions; a link at the name
// is written through to its file.
TEST(PdfSaving, AFileThereIsReplacedWholeAndALinkWrittenThrough) {
    const testing_support::ScratchFolder own;
    const fs::path pdf = own.path() / "r.pdf", link = own.path() / "collegamento.pdf";
    std::ofstream(pdf) << "il vecchio";
    fs::permissions(pdf, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("r.pdf", link);
    ASSERT_EQ(qtui::salvaPdf(kPdf, link.string()), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(bytesOf(pdf), kPdf);
    EXPECT_EQ(fs::status(pdf).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(own.path()), (std::vector<std::string>{"collegamento.pdf", "r.pdf"}));
}

// A PDF there that the user may write (and read, or not), in a folder
// where no new name may be made: written over in place, as the user asked.
TEST(PdfSaving, AFileInAFolderThatMayNotBeWrittenIsWrittenInPlace) {
    if (auto skipped = testing_support::asUnprivilegedUser([] {
            for (const bool readable : {true, false}) {
                SCOPED_TRACE(readable ? "readable" : "that may only be written");
                const testing_support::ScratchFolder own;
                const fs::path folder = own.path() / "condivisa", pdf = folder / "r.pdf";
                fs::create_directory(folder);
                std::ofstream(pdf) << "il vecchio";
                if (!readable) fs::permissions(pdf, fs::perms::owner_write);
                fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                EXPECT_EQ(qtui::salvaPdf(kPdf, pdf.string()), "");
                fs::permissions(pdf, fs::perms::owner_read, fs::perm_options::add);
                EXPECT_EQ(bytesOf(pdf), kPdf);
                EXPECT_EQ(namesIn(folder), std::vector<std::string>{"r.pdf"});
                fs::permissions(folder, fs::perms::owner_all);
            }
        }))
        GTEST_SKIP() << *skipped;
}

// In a child process of root's: `pdf` is given to the user nobody, its
// folder stays root's (nobody may make no name there), and the process goes
// on as nobody, who may write the file only in place.
void becomeTheOwnerOfTheFileAlone(const fs::path& pdf) {
    ASSERT_EQ(::chown(pdf.c_str(), testing_support::kNobody, testing_support::kNogroup), 0);
    fs::permissions(pdf.parent_path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
    ASSERT_TRUE(::setgroups(0, nullptr) == 0 && ::setgid(testing_support::kNogroup) == 0 &&
                ::setuid(testing_support::kNobody) == 0);
}

// The disk fills up: the PDF that was there stays whole, nothing is left
// beside it, and the next save goes through once there is room. So too for
// one written over in place, in a folder where no new name may be made (the
// user then is not the folder's owner): its old bytes stay until the new
// ones are sure to fit.
TEST(PdfSaving, AFullDiskLeavesTheFileThereAsItWas) {
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "written in place" : "replaced whole");
        // Where the user nobody, who writes in place, may reach the disk.
        const testing_support::TemporaryFolderForNobody forNobody;
        if (!forNobody.reason().empty()) GTEST_SKIP() << forNobody.reason();
        const testing_support::ScratchFolder folder(forNobody.path());
        const fs::path disk = folder.path() / "disco";
        const auto skipped = testing_support::inChildProcess(
            [&] {
                return testing_support::smallDisks({{disk, 256 * 1024}});
            },
            [&] {
                const fs::path pdf = disk / "r.pdf";
                std::ofstream(pdf) << "il vecchio";
                if (inPlace) {
                    ASSERT_NO_FATAL_FAILURE(becomeTheOwnerOfTheFileAlone(pdf));
                }
                const std::string large(512 * 1024, 'x');
                EXPECT_EQ(qtui::salvaPdf(large, pdf.string()),
                          "Il PDF non è stato salvato: il disco è pieno.\nFile: " + pdf.string() +
                              "\n\nLiberare spazio sul disco, poi salvare di nuovo, o scegliere un'altra cartella.");
                EXPECT_EQ(bytesOf(pdf), "il vecchio");
                EXPECT_EQ(namesIn(disk), std::vector<std::string>{"r.pdf"});
                EXPECT_EQ(qtui::salvaPdf(kPdf, pdf.string()), "");
                EXPECT_EQ(bytesOf(pdf), kPdf);
            });
        if (skipped) GTEST_SKIP() << *skipped;
    }
}

// A file system that cannot hold room ahead for a file (ramfs): the new
// bytes past the old end are written first, then the old ones over; the
// file is written whole, longer or shorter than it was.
TEST(PdfSaving, AFileWrittenInPlaceOnADiskThatHoldsNoRoomAheadIsWrittenWhole) {
    // Where the user nobody, who writes in place, may reach the disk.
    const testing_support::TemporaryFolderForNobody forNobody;
    if (!forNobody.reason().empty()) GTEST_SKIP() << forNobody.reason();
    const testing_support::ScratchFolder folder(forNobody.path());
    const fs::path disk = folder.path() / "disco";
    const auto ramfs = [&] { return testing_support::ramDisk(disk); };
    const auto skipped = testing_support::inChildProcess(ramfs, [&] {
        const fs::path pdf = disk / "r.pdf";
        std::ofstream(pdf) << "il vecchio";
        ASSERT_NO_FATAL_FAILURE(becomeTheOwnerOfTheFileAlone(pdf));
        for (const std::string& bytes : {std::string(300 * 1024, 'x'), kPdf}) {
            EXPECT_EQ(qtui::salvaPdf(bytes, pdf.string()), "");
            EXPECT_EQ(bytesOf(pdf), bytes);
        }
        EXPECT_EQ(namesIn(disk), std::vector<std::string>{"r.pdf"});
    });
    if (skipped) GTEST_SKIP() << *skipped;
}

// A PDF with holes, longer than the new one, in a folder where no new name
// may be made, on a full disk: written in place, it keeps every old byte,
// its holes too, until the new bytes are sure to fit. `mountDisk` makes the
// disk at the folder it is given, in the child process.
void aSparseFileOnAFullDiskStaysAsItWas(const std::function<std::string(const fs::path&)>& mountDisk) {
    // Where the user nobody, who writes in place, may reach the disk.
    const testing_support::TemporaryFolderForNobody forNobody;
    if (!forNobody.reason().empty()) GTEST_SKIP() << forNobody.reason();
    const testing_support::ScratchFolder folder(forNobody.path());
    const fs::path disk = folder.path() / "disco", pdf = disk / "r.pdf";
    const auto skipped = testing_support::inChildProcess(
        [&] { return mountDisk(disk); },
        [&] {
            testing_support::makeSparseFile(pdf);
            const std::string before = bytesOf(pdf);
            testing_support::fillUp(disk);
            ASSERT_NO_FATAL_FAILURE(becomeTheOwnerOfTheFileAlone(pdf));
            EXPECT_EQ(qtui::salvaPdf(std::string(150'000, 'n'), pdf.string()),
                      "Il PDF non è stato salvato: il disco è pieno.\nFile: " + pdf.string() +
                          "\n\nLiberare spazio sul disco, poi salvare di nuovo, o scegliere un'altra cartella.");
            EXPECT_TRUE(bytesOf(pdf) == before) << "the old PDF changed";
        });
    if (skipped) GTEST_SKIP() << *skipped;
}

TEST(PdfSaving, ASparseFileOnAFullDiskThatHoldsRoomAheadStaysAsItWas) {
    aSparseFileOnAFullDiskStaysAsItWas([](const fs::path& disk) {
        return testing_support::smallDisks({{disk, 512 * 1024}});
    });
}

// ext2 holds no room ahead for a file: the holes get their blocks first.
TEST(PdfSaving, ASparseFileOnAFullDiskThatHoldsNoRoomAheadStaysAsItWas) {
    aSparseFileOnAFullDiskStaysAsItWas(
        [](const fs::path& disk) { return testing_support::smallExt2Disk(disk, 1024 * 1024); });
}

// A PDF with holes that the user may write but not read, in a folder
// where no new name may be made, on a disk that holds no room ahead for a
// file (ext2): its holes cannot be found by reading, so it is not written
// over, which a full disk could stop midway; the file is named, with
// remedies that work when followed: another folder, or the file made
// readable.
TEST(PdfSaving, AFileWithHolesThatMayOnlyBeWrittenIsNotWrittenOverWhereNoRoomIsHeldAhead) {
    // Where the user nobody, who writes in place, may reach the disk.
    const testing_support::TemporaryFolderForNobody forNobody;
    if (!forNobody.reason().empty()) GTEST_SKIP() << forNobody.reason();
    const testing_support::ScratchFolder folder(forNobody.path());
    const fs::path disk = folder.path() / "disco", pdf = disk / "r.pdf", other = disk / "altra";
    const auto skipped = testing_support::inChildProcess(
        [&] { return testing_support::smallExt2Disk(disk, 1024 * 1024); },
        [&] {
            testing_support::makeSparseFile(pdf);
            const std::string before = bytesOf(pdf);
            fs::create_directory(other);
            ASSERT_EQ(::chown(other.c_str(), testing_support::kNobody, testing_support::kNogroup), 0);
            ASSERT_NO_FATAL_FAILURE(becomeTheOwnerOfTheFileAlone(pdf));
            fs::permissions(pdf, fs::perms::owner_write);
            const std::string bytes(150'000, 'n');
            EXPECT_EQ(qtui::salvaPdf(bytes, pdf.string()),
                      "Il PDF non è stato salvato: il file non si può leggere e ha parti che non occupano spazio sul "
                      "disco: se il disco si riempisse mentre lo si riscrive, resterebbe rovinato.\nFile: " +
                          pdf.string() +
                          "\n\nRenderlo leggibile, poi salvare di nuovo, o scegliere un'altra cartella.");
            EXPECT_EQ(qtui::salvaPdf(bytes, (other / "r.pdf").string()), "");
            EXPECT_EQ(bytesOf(other / "r.pdf"), bytes);
            fs::permissions(pdf, fs::perms::owner_read, fs::perm_options::add);
            EXPECT_TRUE(bytesOf(pdf) == before) << "the old PDF changed";
            EXPECT_EQ(qtui::salvaPdf(bytes, pdf.string()), "");
            EXPECT_TRUE(bytesOf(pdf) == bytes);
        });
    if (skipped) GTEST_SKIP() << *skipped;
}

// A disk that copies each block it writes may run out midway through a
// PDF written over in place, though room for it was had (on ramfs, by
// writing the new bytes past the old end first): the message tells whether
// the file changed, and the next save with room writes it whole.
TEST(PdfSaving, AWriteInPlaceThatRunsOutTellsWhetherTheFileChanged) {
    struct Case {
        const char* name;
        std::string old;
        long room;
        const char* told;  // after the cause
        std::string left;
    };
    const Case cases[] = {
        {"midway over the old bytes", std::string(100, 'v'), 5,
         " (una parte del file era già stata sovrascritta: ora il file è rovinato)",
         kPdf.substr(0, 5) + std::string(95, 'v')},
        // Room for the new bytes past the old end alone.
        {"before the first old byte", "il vecchio", static_cast<long>(kPdf.size() - 10), "", "il vecchio"},
    };
    // Where the user nobody, who writes in place, may reach the disk.
    const testing_support::TemporaryFolderForNobody forNobody;
    if (!forNobody.reason().empty()) GTEST_SKIP() << forNobody.reason();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::ScratchFolder folder(forNobody.path());
        const fs::path disk = folder.path() / "disco", pdf = disk / "r.pdf";
        const auto skipped = testing_support::inChildProcess(
            [&] { return testing_support::ramDisk(disk); },
            [&] {
                std::ofstream(pdf) << c.old;
                ASSERT_NO_FATAL_FAILURE(becomeTheOwnerOfTheFileAlone(pdf));
                roomLeft = c.room;
                EXPECT_EQ(qtui::salvaPdf(kPdf, pdf.string()),
                          "Il PDF non è stato salvato: il disco è pieno" + std::string(c.told) +
                              ".\nFile: " + pdf.string() +
                              "\n\nLiberare spazio sul disco, poi salvare di nuovo, o scegliere un'altra cartella.");
                EXPECT_EQ(bytesOf(pdf), c.left);
                roomLeft = -1;
                EXPECT_EQ(qtui::salvaPdf(kPdf, pdf.string()), "");
                EXPECT_EQ(bytesOf(pdf), kPdf);
            });
        if (skipped) GTEST_SKIP() << *skipped;
    }
}

// A save of `kPdf` at `pdf` in a process of the test's, held where `hold`
// (holdAtTheSync, holdBeforeTheFirstWrite, holdAfterTheFirstWrite) says: ended at end() or,
// whatever the test does first, when the object goes.
class HeldSave : public testing_support::HeldProcess {
public:
    HeldSave(const fs::path& pdf, int& hold, bool unnamed)
        : HeldProcess([&](int toldThere, int) {
              hold = toldThere;
              noUnnamedFiles = !unnamed;
              (void)qtui::salvaPdf(kPdf, pdf.string());
              return 0;
          }) {}
};

// A save ended while it writes leaves the PDF that was there as it was,
// and nothing beside it: the new one has no name until it is whole.
TEST(PdfSaving, ASaveEndedWhileWritingLeavesNothingBehind) {
    const testing_support::ScratchFolder own;
    const fs::path pdf = own.path() / "r.pdf";
    std::ofstream(pdf) << "il vecchio";
    HeldSave saving(pdf, holdAtTheSync, true);
    saving.end();
    ASSERT_TRUE(saving.held()) << "the save never reached the sync";
    EXPECT_EQ(namesIn(own.path()), std::vector<std::string>{"r.pdf"});
    EXPECT_EQ(bytesOf(pdf), "il vecchio");
}

// Where the file system makes no file without a name, the new PDF is
// written under a hidden name of its own, empty before its first write,
// then bearing the program's mark until its bytes are on disk, and readable
// by the user alone until then whatever the old PDF's permissions. A save
// ended meanwhile leaves it as it was; a save while the ended one's process
// still holds it leaves it too, and the first save after it ended removes
// it.
TEST(PdfSaving, ACopyASaveEndedWhileWritingLeftIsRemovedByTheNextSave) {
    struct Case {
        const char* name;
        int& hold;
        fs::perms old;      // the old PDF's permissions
        const char* bytes;  // the first of the copy left
    };
    const fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write;
    const Case cases[] = {
        {"before its first write", holdBeforeTheFirstWrite, readWrite, ""},
        {"once its first write is done", holdAfterTheFirstWrite, readWrite, "Korvane:"},
        {"in its sync", holdAtTheSync, readWrite, "Korvane:"},
        {"in its sync, over a PDF the user may only write", holdAtTheSync, fs::perms::owner_write, "Korvane:"},
        {"in its sync, over a PDF anybody may read", holdAtTheSync, readWrite | fs::perms::others_read, "Korvane:"},
        // Marked beside its bytes alone, where the file system keeps it.
        {"in the sync of its first bytes, written back", holdAtTheFirstBytesSync, readWrite, "%PDF-1.4"},
    };
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            // The saves that follow have names of their own too.
            noUnnamedFiles = true;
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const testing_support::ScratchFolder own;
                if (&c.hold == &holdAtTheFirstBytesSync && !testing_support::keepsAttributes(own.path())) continue;
                const fs::path pdf = own.path() / "r.pdf";
                std::ofstream(pdf) << "il vecchio";
                fs::permissions(pdf, c.old);
                HeldSave saving(pdf, c.hold, false);
                ASSERT_TRUE(saving.held()) << "the save was never held";
                const std::vector<std::string> names = namesIn(own.path());
                ASSERT_EQ(names.size(), 2u);
                const fs::path left = own.path() / names.front();
                EXPECT_TRUE(names.front().starts_with(".r.pdf.")) << names.front();
                EXPECT_EQ(bytesOf(left).substr(0, 8), c.bytes);
                EXPECT_EQ(fs::status(left).permissions(), readWrite);
                EXPECT_EQ(qtui::salvaPdf("%PDF-1.4 mentre", pdf.string()), "");
                EXPECT_TRUE(fs::exists(left)) << "the copy of a live save was removed";
                saving.end();
                EXPECT_EQ(qtui::salvaPdf(kPdf, pdf.string()), "");
                EXPECT_EQ(namesIn(own.path()), std::vector<std::string>{"r.pdf"});
                fs::permissions(pdf, fs::perms::owner_read, fs::perm_options::add);
                EXPECT_EQ(bytesOf(pdf), kPdf);
                EXPECT_EQ(testing_support::markBeside(pdf), "") << "the PDF bears the copy's mark";
            }
        }))
        GTEST_SKIP() << *skipped;
}

// Files of the user's whose names have the shape of a copy's: a note, a
// PDF, one marked for another copy's name, one only to be read, another
// user's; one marked for its name that is not hidden, as no
// save's copy is, and the copy of another file. A save removes none.
TEST(PdfSaving, ASaveRemovesNoFileOfTheUsersNamedAsACopy) {
    const testing_support::ScratchFolder own;
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {".r.pdf.5-6.tmp", "appunti"},           {".r.pdf.7-8.tmp", kPdf},
        {".r.pdf.9-10.tmp", "Korvane:0000000b"}, {".r.pdf.11-12.tmp", "da leggere soltanto"},
        {"r.pdf.13-14.tmp", "Korvane:0000000e"}, {".s.pdf.15-16.tmp", "Korvane:00000010"},
    };
    for (const Case& c : cases) std::ofstream(own.path() / c.name, std::ios::binary) << c.bytes;
    fs::permissions(own.path() / ".r.pdf.11-12.tmp", fs::perms::owner_read);
    // Root's test gives one bearing the mark of its name to nobody.
    if (::geteuid() == 0) {
        cases.push_back({".r.pdf.17-18.tmp", "Korvane:00000012"});
        std::ofstream(own.path() / cases.back().name) << cases.back().bytes;
        ASSERT_EQ(
            ::chown((own.path() / cases.back().name).c_str(), testing_support::kNobody, testing_support::kNogroup), 0);
    }
    const fs::path pdf = own.path() / "r.pdf";
    for (const bool there : {false, true}) {
        SCOPED_TRACE(there ? "the PDF there" : "a new PDF");
        EXPECT_EQ(qtui::salvaPdf(kPdf, pdf.string()), "");
        for (const Case& c : cases) {
            ASSERT_TRUE(fs::exists(own.path() / c.name)) << c.name;
            EXPECT_EQ(bytesOf(own.path() / c.name), c.bytes) << c.name;
        }
    }
}

// Every name the system takes is saved, up to the longest a folder takes:
// the file written beside it meanwhile has a name of its own that fits.
TEST(PdfSaving, TheLongestNameAFolderTakesIsSaved) {
    const testing_support::ScratchFolder own;
    const fs::path pdf = own.path() / (std::string(251, 'p') + ".pdf");
    std::ofstream(pdf) << "il vecchio";
    for (int save = 0; save < 2; ++save) {
        EXPECT_EQ(qtui::salvaPdf(kPdf, pdf.string()), "");
        EXPECT_EQ(bytesOf(pdf), kPdf);
        EXPECT_EQ(namesIn(own.path()), std::vector<std::string>{pdf.filename().string()});
        fs::remove(pdf);
    }
    const fs::path tooLong = own.path() / (std::string(252, 'p') + ".pdf");
    EXPECT_EQ(qtui::salvaPdf(kPdf, tooLong.string()),
              "Il PDF non è stato salvato: il nome è troppo lungo.\nFile: " + db::percorsoMostrato(tooLong.string()) +
                  "\n\nScegliere un nome più corto.");
}

}  // namespace
