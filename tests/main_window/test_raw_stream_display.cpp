// The raw-stream text area catches up with the receiver's text when its
// refresh timer fires, through edits that leave exactly the text, the scroll
// bar and the picture that setting the whole text would give.
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include "link/raw_stream.h"
#include "main_window/widgets/raw_stream_display.h"
#include "main_window_fixture.h"
#include "support/frames.h"
#include "support/run_events.h"

namespace {

// A text area set up as TextArea1 is, apart from its place in the window.
std::unique_ptr<QPlainTextEdit> makeArea() {
  auto area = std::make_unique<QPlainTextEdit>();
  area->resize(681, 261);
  QFont font(QStringLiteral("consolas"));
  font.setFamilies({QStringLiteral("consolas"), QStringLiteral("monospace")});
  font.setPixelSize(14);
  area->setFont(font);
  area->setReadOnly(true);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return area;
}

Timer* refreshTimer(WindowMain* window) {
  return window->TextArea1()->findChild<Timer*>(QStringLiteral("TextArea1Refresh"));
}

}  // namespace

TEST(EditPlainText, LeavesExactlyTheNewText) {
  const QString full(kRawStreamMaxChars, QLatin1Char('x'));
  struct Case {
    const char* name;
    QString from, to;
  };
  const Case cases[] = {
      {"first line", QString(), "a\n"},
      {"line on top", "b\na\n", "c\nb\na\n"},
      {"line on top, oldest cut", "b\na\n", "c\nb\n"},
      {"cut inside a line", "bb\naa\n", "cc\nbb\na"},
      {"same line again", "x\nx\nx\n", "x\nx\nx\nx\n"},
      {"same line again, cut", "x\nx\nx\n", "x\nx\nx\n"},
      {"nothing in common", "abc\n", "def\n"},
      {"several lines at once", "a\n", "d\nc\nb\na\n"},
      {"one long line", "a\nb\n", full},
      {"cleared", "a\nb\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto area = makeArea();
    area->setPlainText(c.from);
    EditPlainText(area.get(), c.from, c.to);
    EXPECT_EQ(area->toPlainText(), c.to);
  }
}

// After many refreshes of a stream that is cut all the time, the area looks
// exactly like one that was given the whole text at once.
TEST(EditPlainText, LooksLikeTheWholeTextSetAtOnce) {
  auto edited = makeArea();
  auto fresh = makeArea();
  edited->show();
  fresh->show();
  RawStream stream;
  QString shown;
  const QByteArray converter = frames::converterFrame(485, 245, 123, 456, 100, 0);
  const QByteArray hpu = frames::hpuFrame(250, 0x00, 0x00, 0x01);
  int waiting = 0;
  for (int i = 0; i < 300; ++i) {
    const QByteArray frame = i % 12 == 0 ? hpu : converter;
    stream.addLine(i % 37 == 0 ? QStringLiteral(" junk1: ") + QString(i % 7, QLatin1Char('z'))
                               : frames::toHex(frame) + QLatin1Char(' '));
    if (++waiting < 1 + i % 4) continue;  // a refresh after one to four lines
    waiting = 0;
    EditPlainText(edited.get(), shown, stream.text());
    shown = stream.text();
    ASSERT_EQ(edited->toPlainText(), shown) << "after line " << i;
  }
  fresh->setPlainText(shown);
  EXPECT_EQ(edited->verticalScrollBar()->maximum(), fresh->verticalScrollBar()->maximum());
  EXPECT_EQ(edited->verticalScrollBar()->value(), 0);
  EXPECT_EQ(edited->grab().toImage(), fresh->grab().toImage());
}

using RawStreamRefresh = MainWindowTest;

TEST_F(RawStreamRefresh, ABurstShowsTheReceiversTextOnceRefreshed) {
  window->TabPanel1()->setCurrentIndex(1);
  // Junk first: the receiver starts searching. Its line and the oldest frames
  // fall off the end of the text.
  QByteArray burst = frames::hex("55 66 77");
  QString expected;
  auto dump = [&expected](const QByteArray& frame) {
    expected.prepend(frames::toHex(frame) + QStringLiteral(" \n"));
    expected.truncate(kRawStreamMaxChars);
  };
  for (int i = 0; i < 40; ++i) {
    const QByteArray frame = frames::converterFrame(480 + i, 240, 25, 300, 100, 120);
    burst += frame;
    dump(frame);
  }
  const QByteArray hpu = frames::hpuFrame(250, 0x00, 0xF0, 1);
  burst += hpu;
  dump(hpu);
  receive(burst);
  ASSERT_EQ(expected.size(), kRawStreamMaxChars);

  Timer* timer = refreshTimer(window);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->runMode(), TimerRunMode::Once);
  EXPECT_NE(window->TextArea1()->toPlainText(), expected);  // not yet: coalesced
  timer->fire();
  EXPECT_EQ(window->TextArea1()->toPlainText(), expected);
  EXPECT_EQ(window->TextArea1()->verticalScrollBar()->value(), 0);  // newest line in view

  // A single line arms the refresh and shows when it fires: with the 10 ms
  // reception tick before it and a paint after, within a quarter second of its frame.
  const QByteArray frame = frames::converterFrame(600, 240, 25, 300, 100, 120);
  receive(frame);
  dump(frame);
  EXPECT_NE(window->TextArea1()->toPlainText(), expected);
  EXPECT_EQ(timer->runMode(), TimerRunMode::Once);
  EXPECT_LE(timer->period(), 200);
  timer->fire();
  EXPECT_EQ(window->TextArea1()->toPlainText(), expected);
}

// On the real timers, a frame every 10 ms: the area is brought up to date
// while the stream flows, and after many refreshes it is exactly what the
// same area given the whole text shows.
TEST_F(RawStreamRefresh, AfterManyRefreshesTheAreaIsTheWholeText) {
  window->show();
  ASSERT_TRUE(RunEventsUntil([this] { return window->windowHandle()->isExposed(); }, 5000));
  window->TabPanel1()->setCurrentIndex(1);
  QPlainTextEdit* area = window->TextArea1();
  int refreshes = 0;
  QObject::connect(area, &QPlainTextEdit::textChanged, [&refreshes] { ++refreshes; });

  const QByteArray converter = frames::converterFrame(485, 245, 123, 456, 100, 0);
  const QByteArray hpu = frames::hpuFrame(250, 0x00, 0x00, 0x01);
  int sent = 0;
  int refreshesWhileFlowing = 0;
  QTimer bus;
  bus.setTimerType(Qt::PreciseTimer);
  QObject::connect(&bus, &QTimer::timeout, [&] {
    serial->feed(sent % 37 == 5 ? frames::hex("55 66 77 88 99") : sent % 12 == 0 ? hpu : converter);
    if (++sent < 100) return;
    bus.stop();
    refreshesWhileFlowing = refreshes;
  });
  bus.start(10);
  // Settled: the bus has stopped, every byte is read and no refresh is pending.
  ASSERT_TRUE(RunEventsUntil(
      [&] {
        return !bus.isActive() && window->TimerReceptionRS485()->runMode() == TimerRunMode::Stopped &&
               refreshTimer(window) && refreshTimer(window)->runMode() == TimerRunMode::Stopped;
      },
      20000));
  EXPECT_GE(refreshesWhileFlowing, 2);  // not only once the stream has stopped

  const QString text = area->toPlainText();
  EXPECT_TRUE(text.startsWith(frames::toHex(converter) + QStringLiteral(" \n")));  // the last frame on top
  const int value = area->verticalScrollBar()->value();
  const int minimum = area->verticalScrollBar()->minimum();
  const int maximum = area->verticalScrollBar()->maximum();
  const QImage picture = area->grab().toImage();
  area->setPlainText(text);
  EXPECT_EQ(area->verticalScrollBar()->value(), value);
  EXPECT_EQ(area->verticalScrollBar()->minimum(), minimum);
  EXPECT_EQ(area->verticalScrollBar()->maximum(), maximum);
  EXPECT_EQ(area->grab().toImage(), picture);
}
