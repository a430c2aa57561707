// Temporary resources and Documents folders for the settings files and the
// datalog, with small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <optional>

#include "platform/documents_folder.h"
#include "platform/resources_folder.h"
#include "support/qt_print.h"

class SettingsFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resources.isValid());
    ASSERT_TRUE(documents.isValid());
    SetResourcesFolderForTests(resources.path());
    SetDocumentsFolderForTests(documents.path());
  }
  void TearDown() override {
    SetResourcesFolderForTests(std::nullopt);
    SetDocumentsFolderForTests(std::nullopt);
    QLocale::setDefault(QLocale::c());
  }

  // No resources folder: the default lookup finds none beside the test program.
  static void withoutResourcesFolder() {
    SetResourcesFolderForTests(std::nullopt);
    ASSERT_FALSE(ResourcesFolder().has_value());
  }

  QString resourceFile(const QString& name) const { return resources.filePath(name); }

  static QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  static void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // A folder in the file's place: no one can write the file, root included.
  static void blockFile(const QString& path) {
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
  }

  QTemporaryDir resources;
  QTemporaryDir documents;
};
