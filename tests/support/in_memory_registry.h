// A registry held in memory, standing in for the Windows registry. Paths and
// value names are compared without regard to case, as the Windows registry
// compares them.
#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

#include "platform/registry.h"

class InMemoryRegistry : public Registry {
 public:
  std::unique_ptr<RegistryKey> openKey(const QString& fullPath, bool create) override {
    auto it = keys_.find(fold(fullPath));
    if (it == keys_.end()) {
      if (!create || readOnly) return nullptr;
      it = keys_.insert(fold(fullPath), std::make_shared<Values>());
    }
    return std::make_unique<Key>(*it);
  }

  // Creates the key (and nothing above it) and sets one of its values.
  void setText(const QString& keyPath, const QString& name, const QString& text) {
    addKey(keyPath);
    keys_[fold(keyPath)]->insert(fold(name), text);
  }
  void addKey(const QString& keyPath) {
    if (!keys_.contains(fold(keyPath))) keys_.insert(fold(keyPath), std::make_shared<Values>());
  }
  bool hasKey(const QString& keyPath) const { return keys_.contains(fold(keyPath)); }

  // Refuse to create keys, as a registry the user may not write to does.
  bool readOnly = false;

 private:
  using Values = QHash<QString, QString>;

  class Key : public RegistryKey {
   public:
    explicit Key(std::shared_ptr<const Values> values) : values_(std::move(values)) {}
    std::optional<QString> readText(const QString& name) const override {
      const auto it = values_->constFind(fold(name));
      if (it == values_->constEnd()) return std::nullopt;
      return *it;
    }

   private:
    std::shared_ptr<const Values> values_;
  };

  static QString fold(const QString& text) { return text.toCaseFolded(); }

  QHash<QString, std::shared_ptr<Values>> keys_;
};
