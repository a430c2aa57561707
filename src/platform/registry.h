// A read-only view of a hierarchical registry of keys and named text values,
// as the Windows registry is: keys opened by their full path
// ("HKEY_LOCAL_MACHINE\SYSTEM\..."), values read as text. The system's
// exists on Windows only.
#pragma once

#include <QString>
#include <memory>
#include <optional>

class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  // The named value as text; nothing when there is no such value or it is no text.
  virtual std::optional<QString> readText(const QString& name) const = 0;
};

class Registry {
 public:
  virtual ~Registry() = default;
  // The key at its full path; with create, a missing key is created first.
  // Null when the key cannot be opened (or created).
  virtual std::unique_ptr<RegistryKey> openKey(const QString& fullPath, bool create) = 0;
};

// The system's registry where there is one (Windows); null elsewhere.
std::unique_ptr<Registry> OpenSystemRegistry();
