// The user's Documents folder: where the datalog goes when no other folder
// is set. Tests point it at a folder of their own.
#pragma once

#include <QString>
#include <optional>

// The folder's path; the folder is made when it is missing, as a fresh
// account often has none.
QString DocumentsFolder();

// nullopt restores the system's folder.
void SetDocumentsFolderForTests(const std::optional<QString>& folder);
