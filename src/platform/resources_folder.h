// The program's resources folder beside the executable: "<executable name>
// Resources", else "Resources". The shipped pictures and sound, and the
// settings files, live there.
#pragma once

#include <QString>
#include <optional>

// The folder's path, or nothing when neither folder exists.
std::optional<QString> ResourcesFolder();

// Tests point the program at a folder of their own (nullopt restores the default).
void SetResourcesFolderForTests(const std::optional<QString>& folder);
