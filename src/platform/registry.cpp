#include "platform/registry.h"

#ifdef _WIN32

#include <QSettings>
#include <QVariant>

namespace {

// QSettings reads the registry with read access only and never writes while
// reading. A key it finds nothing under reads as missing; a key that would
// only have been created empty reads no value either, so the answers are the
// same as with creation, without adding keys to the system's device tree.
class SystemRegistryKey : public RegistryKey {
 public:
  explicit SystemRegistryKey(const QString& path) : path_(path) {}
  std::optional<QString> readText(const QString& name) const override {
    QSettings settings(path_, QSettings::NativeFormat);
    if (!settings.contains(name)) return std::nullopt;
    const QVariant value = settings.value(name);
    if (!value.canConvert<QString>()) return std::nullopt;
    return value.toString();
  }

 private:
  QString path_;
};

class SystemRegistry : public Registry {
 public:
  std::unique_ptr<RegistryKey> openKey(const QString& fullPath, bool create) override {
    if (!create) {
      QSettings settings(fullPath, QSettings::NativeFormat);
      if (settings.status() != QSettings::NoError) return nullptr;
      if (settings.childKeys().isEmpty() && settings.childGroups().isEmpty()) return nullptr;
    }
    return std::make_unique<SystemRegistryKey>(fullPath);
  }
};

}  // namespace

std::unique_ptr<Registry> OpenSystemRegistry() { return std::make_unique<SystemRegistry>(); }

#else

std::unique_ptr<Registry> OpenSystemRegistry() { return nullptr; }

#endif
