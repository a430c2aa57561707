// The user's Documents folder: where the datalog goes when no other folder
// is set. Tests point it at a folder of their own.
#pragma once

#include <QString>
#include <optional>

QString DocumentsFolder();

// nullopt restores the system's folder.
void SetDocumentsFolderForTests(const std::optional<QString>& folder);
