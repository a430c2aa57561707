// A read-only view of a hierarchical registry of keys and named text values,
// as the Windows registry is: keys opened by their full path
// ("HKEY_LOCAL_MACHINE\SYSTEM\..."), values read as text. The in-memory
// registry stands in for it in tests; the system's exists on Windows only.
#pragma once

#include <QHash>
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

// Keys and values held in memory. Paths and value names are compared without
// regard to case, as the Windows registry compares them.
class InMemoryRegistry : public Registry {
 public:
  std::unique_ptr<RegistryKey> openKey(const QString& fullPath, bool create) override;

  // Creates the key (and nothing above it) and sets one of its values.
  void setText(const QString& keyPath, const QString& name, const QString& text);
  void addKey(const QString& keyPath);
  bool hasKey(const QString& keyPath) const;

  // Refuse to create keys, as a registry the user may not write to does.
  bool readOnly = false;

 private:
  using Values = QHash<QString, QString>;
  QHash<QString, std::shared_ptr<Values>> keys_;
};

// The system's registry where there is one (Windows); null elsewhere.
std::unique_ptr<Registry> OpenSystemRegistry();
