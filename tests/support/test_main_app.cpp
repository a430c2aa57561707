// Test entry for tests that need the program's own application object: the
// App made as at start-up (version data, menu bar), then GoogleTest.
#include <QLocale>
#include <gtest/gtest.h>

#include "app/app.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  std::unique_ptr<App> app = CreateApp(argc, argv);
  // Screen texts follow the locale; tests read them with a point.
  QLocale::setDefault(QLocale::c());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
