#pragma once
// The folders the headless program makes for itself, listed while they are
// there, so that a way out that skips their owners' destructors (a signal
// the scenario runner catches) can still remove them.

#include <filesystem>
#include <string>

namespace headless::own_folders {

// A new folder made by mkdtemp from `pattern` (ending in XXXXXX), listed;
// empty when it cannot be made.
std::filesystem::path make(std::string pattern);

// Removes the folder with everything in it, and takes it off the list.
void remove(const std::filesystem::path& folder);

// For a process about to end: removes every listed folder, again while a
// thread still makes a file in one, and keeps any new one from being made
// (make waits from then on).
void removeAllForGood();

}  // namespace headless::own_folders
