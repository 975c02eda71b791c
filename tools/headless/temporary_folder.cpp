#include "temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/db/path_reach.h"
#include "system_cause.h"

namespace headless {

namespace fs = std::filesystem;

NewFolder makeTemporaryFolder(const std::string& prefix) {
    const char* given = std::getenv("TMPDIR");
    fs::path folder = given && *given ? given : "/tmp";
    // From the root, as the program changes its working folder; as it is
    // given when the working folder is gone.
    std::error_code error;
    if (const fs::path absolute = fs::absolute(folder, error); !error) folder = absolute;
    std::string pattern = (folder / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        const int error = errno;
        // What stands in the folder's place is named, as the programs name it.
        const std::string instead = db::cosaAlPostoDiUnFile(folder.string());
        const std::string cause =
            instead.empty() || instead == "una cartella" ? systemCause(error) : "al suo posto c'è " + instead;
        return {{}, "cartella temporanea non creata in " + folder.string() + " (" + cause + ")"};
    }
    return {pattern, ""};
}

}  // namespace headless
