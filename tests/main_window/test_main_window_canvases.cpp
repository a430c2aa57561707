// The main window's gauge, logo and version label as the window shows them:
// each canvas paints through its handler with the window's own state.
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include "main_window_fixture.h"
#include "platform/resources_folder.h"
#include "support/qt_print.h"

namespace {

using MainWindowCanvases = MainWindowTest;

// What the canvas paints itself, over nothing.
QImage Painted(QWidget* canvas) {
  QImage image(canvas->size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  canvas->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

int OpaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).alpha() > 0;
  return count;
}

TEST_F(MainWindowCanvases, VersionLabelShowsCopyrightThenVersionAndBuildDate) {
  const QString date = QLocale::system().toString(QDate(2024, 10, 27), QLocale::ShortFormat);
  EXPECT_EQ(window->Label_Version()->text(), QStringLiteral("\u00A9 Fendrel developers   Fendrel hydro-generator monitor") +
                                                 QStringLiteral("\nbuild : V2.3.3 ") + date);
}

TEST_F(MainWindowCanvases, GaugePaintsFromTheWindowState) {
  window->state.hpu.Pression = 0.0;
  window->state.alarms.ValeurModeCalage = 1;  // zero pressure: the "HIGH" end
  window->CanvasProp()->show();
  const QImage image = Painted(window->CanvasProp());
  // From 0.5 the target 1.1517 is far enough to jump to at once.
  EXPECT_DOUBLE_EQ(window->state.gauge.filtered_alpha, 1.1517);
  EXPECT_EQ(image.pixelColor(203, 100), QColor(0x5A, 0x91, 0xA8));  // the needle at its angle

  // A dark palette turns the scale light.
  QPalette dark = window->CanvasProp()->palette();
  dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
  window->CanvasProp()->setPalette(dark);
  EXPECT_EQ(Painted(window->CanvasProp()).pixelColor(220, 125), QColor(0xE2, 0xE2, 0xE2));
}

TEST_F(MainWindowCanvases, LogoAppearsOnceItsPictureCanBeLoaded) {
  QTemporaryDir empty;
  SetResourcesFolderForTests(empty.path());
  EXPECT_EQ(OpaquePixels(Painted(window->CanvasLogo())), 0);  // nothing to draw, and no failure

  SetResourcesFolderForTests(QStringLiteral(FENDREL_SOURCE_RESOURCES));
  const QImage logo = Painted(window->CanvasLogo());
  SetResourcesFolderForTests(std::nullopt);
  EXPECT_EQ(logo.size(), QSize(174, 40));
  EXPECT_GT(OpaquePixels(logo), 174 * 40 / 10);
}

}  // namespace
