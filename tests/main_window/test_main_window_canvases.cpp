// The main window's gauge, logo and version label as the window shows them:
// each canvas paints through its handler with the window's own state.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

#include "main_window_fixture.h"
#include "main_window/widgets/pitch_gauge_geometry.h"
#include "platform/resources_folder.h"
#include "support/frames.h"
#include "support/qt_print.h"
#include "support/run_events.h"

namespace {

using MainWindowCanvases = MainWindowTest;

// What the canvas paints itself, over nothing.
QImage Painted(QWidget* canvas) {
  QImage image(canvas->size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  canvas->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

// Counts the paint events a widget receives.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// What the screen shows of a widget: its window's backing store, not a new paint.
QImage OnScreen(QWidget* w) {
  const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
  return w->screen()->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height()).toImage();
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

// A pitch-unit frame repaints the gauge only while its needle still moves:
// after a steady stream the screen shows what a fresh paint of the same
// state draws, and the needle has come all the way to its target.
TEST_F(MainWindowCanvases, GaugeAfterASteadyStreamIsAFreshPaintOfItsState) {
  window->show();
  ASSERT_TRUE(RunEventsUntil([this] { return window->windowHandle()->isExposed(); }, 5000));
  window->TabPanel1()->setCurrentIndex(0);
  QWidget* canvas = window->CanvasProp();
  const PaintCount count(canvas);
  // Each frame's repaint, if it asks for one, is done before the next frame.
  auto stream = [this](int pressureWord, int frameCount) {
    for (int i = 0; i < frameCount; ++i) {
      receive(frames::hpuFrame(pressureWord, 0x00, 0x00, 1));
      QCoreApplication::processEvents();
    }
  };

  // 2.5 bar; then 3.0 bar, near enough to be approached a fifth at a time
  // (about 160 steps before the smoothing stops changing the angle).
  stream(250, 20);
  const int paintsAt25 = count.paints;
  stream(300, 250);
  const double target = GaugeTargetAngle(3.0, 5.0, 0);
  EXPECT_GT(count.paints - paintsAt25, 100);
  EXPECT_NEAR(window->state.gauge.filtered_alpha, target, 1e-12);
  EXPECT_TRUE(GaugeNeedleSettled(window->state.gauge.filtered_alpha, target));

  // Settled, the frames ask for no paint, and the picture is already right.
  const int settled = count.paints;
  stream(300, 20);
  EXPECT_EQ(count.paints, settled);
  const QImage shown = OnScreen(canvas);
  const double alpha = window->state.gauge.filtered_alpha;
  canvas->repaint();
  ASSERT_EQ(count.paints, settled + 1);
  EXPECT_EQ(window->state.gauge.filtered_alpha, alpha);
  EXPECT_EQ(shown, OnScreen(canvas));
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
