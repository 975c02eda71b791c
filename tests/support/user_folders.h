#pragma once
// HOME and the XDG data, config, cache and runtime folders of a child
// process pointed at new folders in a scratch folder, which goes with
// everything in it when the object goes. The variables are not put back:
// the child ends then.

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "support/scratch_folder.h"

namespace testing_support {

class UserFoldersOfItsOwn {
public:
    UserFoldersOfItsOwn() {
        const std::pair<const char*, const char*> folders[] = {{"HOME", "home"},
                                                               {"XDG_DATA_HOME", "data"},
                                                               {"XDG_CONFIG_HOME", "config"},
                                                               {"XDG_CACHE_HOME", "cache"},
                                                               {"XDG_RUNTIME_DIR", "runtime"}};
        for (const auto& [variable, name] : folders) {
            std::filesystem::create_directory(root_.path() / name);
            ::setenv(variable, (root_.path() / name).c_str(), 1);
        }
        // Its owner's alone, as a runtime folder must be.
        std::filesystem::permissions(root_.path() / "runtime", std::filesystem::perms::owner_all);
    }

private:
    ScratchFolder root_;
};

}  // namespace testing_support
