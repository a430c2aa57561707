// The link wired to the real window: frames in, labels, colours, timers and
// raw-stream lines out; the watchdog's blanking; button presses out on the
// port; the single instance and the close of the port.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

#include "main_window_fixture.h"
#include "platform/clock.h"
#include "support/frames.h"
#include "support/qt_print.h"

namespace {

// Reads the fill a frame is painted with, which is how the alarm rectangles show their state.
QColor fill(QFrame* rect) { return rect->palette().color(QPalette::Window); }

// Lit means exactly the colour an active alarm is painted; clear means a fully transparent fill,
// the state the blink leaves behind.
bool isLit(QFrame* rect) { return fill(rect) == QColor(0xFB, 0x01, 0x06); }
bool isClear(QFrame* rect) { return fill(rect).alpha() == 0; }

}  // namespace

class MainWindowLink : public MainWindowTest {
 protected:
  void TearDown() override {
    // silence() replaces the clock with a fixed time, so it is reset here; otherwise later tests
    // would run with time frozen.
    SetNowMsSource(nullptr);
    MainWindowTest::TearDown();
  }

  // Both units silent for longer than allowed, then the watchdog's tick:
  // connected as a user does, logging off.
  void silence() {
    // An enabled port list means not yet connected, so the first call in a test connects through
    // one device as a user would; later calls skip this and reuse the connection.
    if (window->SerialPortsPopupMenu()->isEnabled()) {
      devices->setCount(1);
      window->PortListUpdater()->fire();
      window->ConnectButton()->click();
      ASSERT_FALSE(window->SerialPortsPopupMenu()->isEnabled()) << "not connected";
      window->CheckBoxLog()->setChecked(false);
    }
    // One millisecond past the timeout for whichever unit spoke last, so both count as silent.
    // Example: last data at 1000 and 1200 gives 1200 + kDataTimeout + 1.
    const int64_t later =
        std::max(window->state.converter.timeLastDataCV, window->state.hpu.timeLastDataHPU) + kDataTimeout + 1;
    SetNowMsSource([later] { return later; });
    // The log timer's tick is the watchdog that checks the clock against the last data times.
    window->TimerLog()->fire();
  }
};

TEST_F(MainWindowLink, ConverterFrameShowsValuesAlarmsAndArmsTimers) {
  // 60.0 V in (alarm), V1 output 24.0 V / 2.5 A, 85.0 degC (alarm), speeds 1500 and 1800 rpm.
  ASSERT_NO_FATAL_FAILURE(silence());
  // Proves the labels are hidden before the frame, so the checks below show that the frame made
  // them visible.
  ASSERT_TRUE(window->LabelValue_Uin()->isHidden());
  receive(frames::converterFrame(600, 240, 25, 850, 100, 120));

  struct Row {
    QLabel* label;
    const char* text;
  };
  // Pout is the product 24.00 x 2.50 = 60, shown with three digits and no decimals; RPM shows the
  // second speed.
  const Row rows[] = {{window->LabelValue_Uin(), "60.00"},  {window->LabelValue_Uout(), "24.00"},
                      {window->LabelValue_Iout(), "2.50"},  {window->LabelValue_Pout(), "060"},
                      {window->LabelValue_T(), "85.00"},    {window->LabelValue_RPM(), "1800"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label->objectName().toStdString());
    EXPECT_EQ(row.label->text(), QString::fromLatin1(row.text));
    EXPECT_FALSE(row.label->isHidden());
  }

  EXPECT_TRUE(isLit(window->Rect_AlertInputVoltage()));
  EXPECT_TRUE(isLit(window->Rect_AlertTemp()));
  // The speed in this frame trips no alarm, so its rectangle stays transparent.
  EXPECT_TRUE(isClear(window->Rect_AlertRPM()));
  // An alarm frame arms a one-shot 200 ms blink and a one-shot 15 s sound delay; the transmit slot
  // repeats every 150 ms and reception stays stopped.
  EXPECT_EQ(window->TimerAlarm()->runMode(), TimerRunMode::Once);
  EXPECT_EQ(window->TimerAlarm()->period(), 200);
  EXPECT_EQ(window->TimerAlarmSound()->runMode(), TimerRunMode::Once);
  EXPECT_EQ(window->TimerAlarmSound()->period(), 15000);
  EXPECT_EQ(window->TimerEmissionRS485()->runMode(), TimerRunMode::Repeating);
  EXPECT_EQ(window->TimerEmissionRS485()->period(), 150);
  EXPECT_EQ(window->TimerReceptionRS485()->runMode(), TimerRunMode::Stopped);

  // The blink clears them; the sound timer's first firing makes it repeat; a
  // frame without alarms stops it.
  window->TimerAlarm()->fire();
  EXPECT_TRUE(isClear(window->Rect_AlertInputVoltage()));
  EXPECT_TRUE(isClear(window->Rect_AlertTemp()));
  // Its first firing turns the sound timer into a 10 s repeat.
  window->TimerAlarmSound()->fire();
  EXPECT_EQ(window->TimerAlarmSound()->runMode(), TimerRunMode::Repeating);
  EXPECT_EQ(window->TimerAlarmSound()->period(), 10000);
  // 48.0 V and 30.0 degC trip no alarm, which stops the sound and puts its period back to 15000
  // for the next alarm.
  receive(frames::converterFrame(480, 240, 25, 300, 100, 120));
  EXPECT_EQ(window->TimerAlarmSound()->runMode(), TimerRunMode::Stopped);
  EXPECT_EQ(window->TimerAlarmSound()->period(), 15000);
  EXPECT_EQ(window->LabelValue_Uin()->text(), QStringLiteral("48.00"));

  // A silent converter hides the six values and leaves their texts.
  ASSERT_NO_FATAL_FAILURE(silence());
  // Hiding is all the watchdog does to the labels; their last texts stay, while the stored input
  // voltage is set to -1.0.
  for (const Row& row : rows) EXPECT_TRUE(row.label->isHidden()) << row.label->objectName().toStdString();
  EXPECT_EQ(window->LabelValue_Uin()->text(), QStringLiteral("48.00"));
  EXPECT_DOUBLE_EQ(window->state.converter.U_in, -1.0);
}

// Captions are formatted again only when their value or the decimal mark
// changes: values going back and forth, and a new locale, still show.
TEST_F(MainWindowLink, CaptionsFollowValuesBackAndForthAndTheLocale) {
  struct Step {
    int uinWord, tempWord;
    QLocale::Language language;
    const char *uin, *uout, *temp;
  };
  // Each step changes one thing: 480 to 481 changes the text, going back to 480 must show 48.00
  // again, and the German locale changes only the decimal mark.
  const Step steps[] = {
      {480, 300, QLocale::C, "48.00", "24.00", "30.00"},      {481, 300, QLocale::C, "48.10", "24.00", "30.00"},
      {480, 300, QLocale::C, "48.00", "24.00", "30.00"},      {480, 300, QLocale::German, "48,00", "24,00", "30,00"},
      {480, 301, QLocale::German, "48,00", "24,00", "30,10"}, {480, 300, QLocale::C, "48.00", "24.00", "30.00"},
  };
  // The default locale is restored at the end, so later tests do not format with a comma.
  const QLocale before;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.uin);
    // The default is set before the frame arrives, so the captions are formatted under it.
    QLocale::setDefault(QLocale(s.language));
    receive(frames::converterFrame(s.uinWord, 240, 25, s.tempWord, 100, 120));
    EXPECT_EQ(window->LabelValue_Uin()->text(), QString::fromLatin1(s.uin));
    EXPECT_EQ(window->LabelValue_Uout()->text(), QString::fromLatin1(s.uout));
    EXPECT_EQ(window->LabelValue_T()->text(), QString::fromLatin1(s.temp));
    // Pout has no decimal mark, so it reads the same in both locales.
    EXPECT_EQ(window->LabelValue_Pout()->text(), QStringLiteral("060"));
  }
  QLocale::setDefault(before);
}

TEST_F(MainWindowLink, TheDelayFieldSetsTheTransmitSlot) {
  // The delay field is read when a converter frame arrives: 420 here instead of the 150 seen when
  // it is left alone.
  window->Textfield_timer_emission()->setText(QStringLiteral("420"));
  receive(frames::converterFrame(480, 240, 25, 300, 100, 120));
  EXPECT_EQ(window->TimerEmissionRS485()->period(), 420);
}

TEST_F(MainWindowLink, PitchUnitFrameShowsItsControlsAndStopHidesThem) {
  struct Case {
    int caption;
    int64_t modeCalage;
    const char* pump;
    const char* release;
  };
  // FEATHER and STOP show only when both the caption word and the stored mode are zero; either
  // non-zero gives PUMP and RELEASE.
  const Case cases[] = {{0, 0, "FEATHER", "STOP"}, {1, 0, "PUMP", "RELEASE"}, {0, 1, "PUMP", "RELEASE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pump);
    // The mode is written into the state before the frame, since the frame handler reads it to
    // choose the captions.
    window->state.alarms.ValeurModeCalage = c.modeCalage;
    // A pressure word of 250 shows as 2.50.
    receive(frames::hpuFrame(250, 0x00, 0xF0, c.caption));

    EXPECT_EQ(window->LabelValue_Pression()->text(), QStringLiteral("2.50"));
    EXPECT_EQ(window->LabelValue_ModeHPU()->text(), QStringLiteral("Manuel"));
    EXPECT_EQ(window->LabelValue_Pitch()->text(), QStringLiteral("pump active"));
    EXPECT_EQ(window->PompeButton()->text(), QString::fromLatin1(c.pump));
    EXPECT_EQ(window->ReleaseButton()->text(), QString::fromLatin1(c.release));
    const QWidget* shown[] = {window->LabelValue_Pression(), window->LabelValue_Pitch(),
                              window->LabelValue_ModeHPU(),  window->LabelName_Pression(),
                              window->LabelName_Pitch(),     window->LabelName_ModeHPU(),
                              window->CanvasProp(),          window->PompeButton(),
                              window->ReleaseButton()};
    for (const QWidget* w : shown) EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();

    // Each case ends silent, so the next case's frame must make the controls visible again.
    ASSERT_NO_FATAL_FAILURE(silence());
    for (const QWidget* w : shown) EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(window->state.hpu.presenceHPU);
  }
}

TEST_F(MainWindowLink, ButtonPressIsSentInTheSlotAfterAConverterFrame) {
  struct Case {
    // A pointer to the accessor, so one loop can click either button on the same window.
    QPushButton* (WindowMain::*button)() const;
    const char* sent;
  };
  const Case cases[] = {{&WindowMain::PompeButton, "12 11 48 02 00 6D"},
                        {&WindowMain::ReleaseButton, "12 11 4A 02 00 6F"}};
  // A pitch unit frame first, so the pump and release buttons are shown before they are clicked.
  receive(frames::hpuFrame(250, 0xFF, 0x00, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    // Cleared each case so the check below sees only this press.
    serial->written.clear();
    (window->*c.button)()->click();
    // A press only queues its frame; nothing goes out until a converter frame arms the transmit
    // slot and it fires.
    EXPECT_TRUE(serial->written.isEmpty());
    receive(frames::converterFrame(480, 240, 25, 300, 100, 120));
    window->TimerEmissionRS485()->fire();
    EXPECT_EQ(frames::toHex(serial->written), QString::fromLatin1(c.sent));
    // After sending its frame the slot stops until the next converter frame.
    EXPECT_EQ(window->TimerEmissionRS485()->runMode(), TimerRunMode::Stopped);
    refreshRawStream();
    EXPECT_TRUE(window->TextArea1()->toPlainText().startsWith(QStringLiteral(" j'emets une trame  \n")));
  }
}

// Unrecognised bytes are listed on every tab, but a frame's hex dump only while tab 1 is current.
TEST_F(MainWindowLink, RawStreamShowsFrameDumpsOnlyOnItsTab) {
  // Junk is always listed, whatever tab is shown.
  receive(frames::hex("55 66 77 88 99"));
  refreshRawStream();
  const QString junk = QStringLiteral(" junk1:  55 66 77 88 99\n");
  EXPECT_EQ(window->TextArea1()->toPlainText(), junk);

  const QByteArray frame = frames::converterFrame(480, 240, 25, 300, 100, 120);
  receive(frame);
  refreshRawStream();
  EXPECT_EQ(window->TextArea1()->toPlainText(), junk);

  window->TabPanel1()->setCurrentIndex(1);
  receive(frame);
  refreshRawStream();
  // The newer dump sits above the older junk line, so the stream adds lines at the top.
  EXPECT_EQ(window->TextArea1()->toPlainText(), frames::toHex(frame) + QStringLiteral(" \n") + junk);
}

TEST_F(MainWindowLink, TheInstanceIsTheWindowThatRunsTheLink) {
  // Two calls give the same pointer, the fixture's window.
  EXPECT_EQ(WindowMainInstance(), window);
  EXPECT_EQ(WindowMainInstance(), window);
  // A request made through the instance sets the emission flag on this window's own state.
  WindowMainInstance()->requests().lectureEEPROM_HPU();
  EXPECT_TRUE(window->state.emission.emissionRequest);
}

TEST_F(MainWindowLink, ClosingTheWindowClosesThePort) {
  window->show();
  window->close();
  // Closing calls the port's close even when it was never opened.
  EXPECT_EQ(serial->closeCalls, 1);  // not open: closing does nothing else

  // Opening the port directly, not by the connect button, and closing the window must still close
  // it.
  ASSERT_TRUE(serial->open(nullptr));
  window->show();
  window->close();
  EXPECT_FALSE(serial->isOpen());
  EXPECT_EQ(serial->closeCalls, 2);
}
