// Temporary resources and Documents folders for the settings files and the
// datalog, with small file helpers.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <functional>
#include <future>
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

  // A named pipe in the file's place.
  static void makeFifo(const QString& path) {
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  }
  // Runs work on a thread of its own; false when it has not returned within
  // ms. A call still waiting to open the pipe is then freed by opening and
  // closing its other end, so a failing test ends instead of hanging.
  static bool returnsWithin(int ms, const QString& fifo, const std::function<void()>& work) {
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready) return true;
    std::signal(SIGPIPE, SIG_IGN);  // a freed writer may find the reader gone
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
      const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
    return false;
  }

  QTemporaryDir resources;
  QTemporaryDir documents;
};
