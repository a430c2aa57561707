// The main window as built: window settings, the 42 controls with their
// places, texts and states, the timers, the alarm rectangles' first fills,
// the keyboard behaviour of the default button and the delay field, and
// fixed texts that show whole whatever the machine's fonts.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <optional>

#include "model/app_texts.h"
#include "main_window/window_preferences_instance.h"
#include "alarms_log/window_preferences.h"
#include "platform/fitting_font.h"
#include "support/frames.h"
#include "main_window_fixture.h"
#include "support/larger_app_font.h"

namespace {

// The shown text of a widget by its type, tried in this order; any other widget, such as a frame,
// canvas, tab widget or combo box, gives an empty string, which is why their rows expect "".
QString textOf(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
  if (auto* area = qobject_cast<const QPlainTextEdit*>(w)) return area->toPlainText();
  return QString();
}

// What the window asks of a fixed-pitch font; which face fontconfig hands out
// for it is the machine's business, not the program's.
void expectFixedPitchRequest(const QFont& font) {
  // Only the request is checked: the generic "monospace" family and the TypeWriter hint, not which
  // face gets resolved.
  EXPECT_TRUE(font.families().contains(QStringLiteral("monospace"))) << font.families().join(',').toStdString();
  EXPECT_EQ(font.styleHint(), QFont::TypeWriter);
}

// A fixed text is whole when its advance, in the font the control was given,
// fits the room the control leaves for it.
void expectFits(const QWidget* control, const QFont& font, const QString& text, int room) {
  // On failure the message names the control, the text and the font, so a machine with wider faces
  // shows which caption overflowed.
  EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), room)
      << control->objectName().toStdString() << ": \"" << text.toStdString() << "\" in "
      << font.toString().toStdString();
}

// How much of a name label shows: up to the first value label laid over it
// (in content coordinates: some lie on a rectangle, some on the page).
int visibleWidth(const QWidget* content, const QLabel* name, const QList<QLabel*>& values) {
  // Both rectangles go through mapTo into the content widget, since a name label and the value
  // label over it can have different parents.
  const QRect rect(name->mapTo(content, QPoint(0, 0)), name->size());
  int visible = name->contentsRect().width();
  for (const QLabel* value : values) {
    const QRect over(value->mapTo(content, QPoint(0, 0)), value->size());
    // Only value labels that overlap and start to the right cut the name short; for LabelName_T at
    // x 35 with width 185 and LabelValue_T at x 214, visible becomes min(185, 214 - 35) = 179.
    if (over.intersects(rect) && over.left() > rect.left()) visible = std::min(visible, over.left() - rect.left());
  }
  return visible;
}

}  // namespace

using MainWindowLayout = MainWindowTest;

// The content area keeps the layout's 722 by 438 below the menu bar, and equal minimum and maximum
// sizes stop resizing.
TEST_F(MainWindowLayout, WindowIsFixedAt722By438BelowTheMenuBar) {
  window->show();
  QWidget* content = window->centralWidget();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Fendrel"));
  EXPECT_EQ(content->size(), QSize(722, 438));
  ASSERT_NE(window->menuWidget(), nullptr);
  EXPECT_GE(content->mapTo(window, QPoint(0, 0)).y(), window->menuWidget()->geometry().bottom());
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->size(), window->minimumSize());
  // The window's FileQuit accessor must be the very action the menu bar holds under that name.
  EXPECT_EQ(window->FileQuit(), window->menuWidget()->findChild<QAction*>(QStringLiteral("FileQuit")));
}

TEST_F(MainWindowLayout, ControlsSitWhereTheLayoutPutsThem) {
  struct Row {
    const char* name;
    QRect rect;  // in content coordinates
    QString text;
    bool shown;
    bool enabled;
  };
  // Rects are in content coordinates; shown false marks the pitch-unit controls, hidden until a
  // frame from that unit arrives, and enabled false marks Connect and Log, which need a port
  // first.
  const Row rows[] = {
      {"TabPanel1", {20, 55, 683, 320}, "", true, true},
      {"Rect_AlertTemp", {30, 243, 280, 25}, "", true, true},
      {"LabelValue_T", {214, 241, 80, 24}, "00,0", true, true},
      {"LabelName_T", {35, 244, 185, 24}, QString::fromUtf8("Converter Temp. [°C]"), true, true},
      {"Rect_AlertInputVoltage", {30, 115, 280, 25}, "", true, true},
      {"LabelValue_Uin", {214, 113, 80, 24}, "00,00", true, true},
      {"LabelName_Uin", {35, 116, 185, 24}, "Hydro Voltage [V]", true, true},
      {"Rect_AlertRPM", {30, 275, 280, 25}, "", true, true},
      {"LabelValue_RPM", {214, 273, 80, 24}, "0000", true, true},
      {"LabelName_RPM", {35, 276, 185, 24}, "RPM", true, true},
      {"TextArea1", {20, 114, 681, 261}, "", true, true},
      {"LabelName_Uout", {35, 148, 185, 24}, "Output Voltage [V]", true, true},
      {"LabelName_Iout", {35, 180, 185, 24}, "Output Current [A]", true, true},
      {"LabelName_Pout", {35, 212, 185, 24}, "Output Power [W]", true, true},
      {"LabelValue_Uout", {214, 145, 80, 24}, "00,00", true, true},
      {"LabelValue_Iout", {214, 177, 80, 24}, "00,00", true, true},
      {"LabelValue_Pout", {214, 209, 80, 24}, "000", true, true},
      {"LabelName_Pression", {351, 116, 157, 24}, "Oil Pressure [Bar]", false, true},
      {"LabelName_ModeHPU", {351, 148, 127, 24}, "Mode", false, true},
      {"LabelName_Pitch", {351, 180, 157, 24}, "Pitch correction", false, true},
      {"LabelValue_Pression", {520, 118, 101, 24}, "0,00", false, true},
      {"LabelValue_ModeHPU", {457, 150, 164, 24}, "000000", false, true},
      {"LabelValue_Pitch", {457, 182, 164, 24}, "0", false, true},
      {"CanvasProp", {348, 209, 309, 135}, "", false, true},
      {"ReleaseButton", {511, 209, 90, 22}, "RELEASE", false, true},
      {"PompeButton", {611, 209, 90, 22}, "PUMP", false, true},
      {"Textfield_timer_emission", {496, 88, 37, 22}, "150", true, true},
      {"Label2", {536, 89, 125, 20}, "timer emission (ms)", true, true},
      {"CanvasLogo", {20, 13, 174, 40}, "", true, true},
      {"SerialPortsPopupMenu", {288, 22, 235, 20}, "", true, true},
      {"Label1", {206, 23, 75, 21}, "Serial Port :", true, true},
      {"ConnectButton", {535, 22, 98, 20}, "Connect", true, false},
      {"CheckBoxLog", {646, 23, 52, 20}, "Log", true, false},
      {"Label_Version", {20, 387, 682, 42},
       QStringLiteral("\u00A9 Fendrel developers   Fendrel hydro-generator monitor\nbuild : V2.3.3 ") +
           QLocale::system().toString(QDate(2024, 10, 27), QLocale::ShortFormat),
       true, true},
  };
  // Shown so the layout has given every widget its final geometry before positions are read.
  window->show();
  QWidget* content = window->centralWidget();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* w = window->findChild<QWidget*>(QLatin1String(row.name));
    ASSERT_NE(w, nullptr);
    // mapTo walks up through the tab page and any rectangle a control lies on, so nesting must not
    // move the absolute place.
    EXPECT_EQ(QRect(w->mapTo(content, QPoint(0, 0)), w->size()), row.rect);
    EXPECT_EQ(textOf(w), row.text);
    // isHidden is used instead of isVisible because controls on the page that is not current are
    // invisible without being hidden.
    EXPECT_EQ(!w->isHidden(), row.shown);
    EXPECT_EQ(w->isEnabled(), row.enabled);
  }

  // The raw-stream page, once shown, keeps its controls in place too.
  window->TabPanel1()->setCurrentIndex(1);
  EXPECT_EQ(QRect(window->TextArea1()->mapTo(content, QPoint(0, 0)), window->TextArea1()->size()),
            QRect(20, 114, 681, 261));
  EXPECT_TRUE(window->TextArea1()->isVisible());
  EXPECT_FALSE(window->LabelValue_Uin()->isVisible());
}

TEST_F(MainWindowLayout, ControlsAreReachedByTheirAccessorsAndPages) {
  QTabWidget* tabs = window->TabPanel1();
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Values"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Raw stream"));
  EXPECT_EQ(tabs->currentIndex(), 0);

  // Controls live on their page (or on the control they lie on), so they come and go with it.
  QWidget* values = tabs->widget(0);
  QWidget* raw = tabs->widget(1);
  // LabelValue_T reaches the Values page through Rect_AlertTemp, its direct parent, so hiding the
  // page or the rectangle hides it too.
  EXPECT_TRUE(values->isAncestorOf(window->LabelValue_T()));
  EXPECT_EQ(window->LabelValue_T()->parentWidget(), window->Rect_AlertTemp());
  // The release button lies on the gauge canvas, so it shows only while the canvas does.
  EXPECT_EQ(window->ReleaseButton()->parentWidget(), window->CanvasProp());
  EXPECT_EQ(window->PompeButton()->parentWidget(), values);
  EXPECT_EQ(window->TextArea1()->parentWidget(), raw);
  EXPECT_EQ(window->Textfield_timer_emission()->parentWidget(), raw);
  EXPECT_EQ(window->Label2()->parentWidget(), raw);

  EXPECT_EQ(window->ConnectButton()->objectName(), QStringLiteral("ConnectButton"));
  EXPECT_TRUE(window->ConnectButton()->isDefault());
  EXPECT_TRUE(window->CheckBoxLog()->isChecked());
  // With no device reported at start, the port list is empty.
  EXPECT_EQ(window->SerialPortsPopupMenu()->count(), 0);
  EXPECT_EQ(window->Label1()->toolTip(), AppTexts::kSerialPortTip());
  EXPECT_EQ(window->CheckBoxLog()->toolTip(), QStringLiteral("Datalog recorded in My Documents folder"));
}

TEST_F(MainWindowLayout, AppearanceOfLabelsAndTextArea) {
  const QColor valueColor(0x5A, 0x91, 0xA8);
  for (QLabel* label : {window->LabelValue_T(), window->LabelValue_Uin(), window->LabelValue_RPM(),
                        window->LabelValue_Uout(), window->LabelValue_Iout(), window->LabelValue_Pout(),
                        window->LabelValue_Pression(), window->LabelValue_ModeHPU(), window->LabelValue_Pitch()}) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), valueColor);
    // Tested as a bit, since the alignment may also carry vertical flags.
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    EXPECT_EQ(label->font().pixelSize(), 24);
    EXPECT_TRUE(label->font().bold());
    expectFixedPitchRequest(label->font());
  }
  // Labels on a rectangle let its fill through; the others paint the window background.
  for (QLabel* label : {window->LabelValue_T(), window->LabelName_T(), window->LabelValue_Uin(),
                        window->LabelName_Uin(), window->LabelValue_RPM(), window->LabelName_RPM()})
    EXPECT_FALSE(label->autoFillBackground()) << label->objectName().toStdString();
  // These labels paint the window background themselves instead of letting what lies under them
  // show through.
  for (QLabel* label : {window->LabelValue_Uout(), window->LabelName_Uout(), window->LabelName_Pression(),
                        window->Label1(), window->Label2(), window->Label_Version()})
    EXPECT_TRUE(label->autoFillBackground()) << label->objectName().toStdString();
  EXPECT_EQ(window->LabelName_Uout()->font().pixelSize(), 16);
  EXPECT_EQ(window->Label_Version()->font().pixelSize(), 11);
  EXPECT_EQ(window->PompeButton()->font().pixelSize(), 16);

  QPlainTextEdit* area = window->TextArea1();
  EXPECT_TRUE(area->isReadOnly());
  EXPECT_EQ(area->font().pixelSize(), 14);
  expectFixedPitchRequest(area->font());
  EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_TRUE(area->tabChangesFocus());
}

// The name labels lose their right part to the opaque value labels, and the
// common Linux sans faces are wider than the ones the layout was drawn for:
// whatever faces the machine has, every fixed text shows whole, in each
// caption the program puts on a control.
TEST_F(MainWindowLayout, EveryFixedTextShowsWholeInTheFontItWasGiven) {
  window->show();
  QWidget* content = window->centralWidget();
  const QRegularExpression valueNames(QStringLiteral("^LabelValue_"));
  const QRegularExpression nameNames(QStringLiteral("^LabelName_"));
  const QList<QLabel*> values = window->findChildren<QLabel*>(valueNames);
  const QList<QLabel*> names = window->findChildren<QLabel*>(nameNames);
  // Nine name and nine value labels are expected; visibleWidth needs every value label to find
  // what covers each name.
  ASSERT_EQ(names.size(), 9);
  ASSERT_EQ(values.size(), 9);

  // The captions change with the window's state, so the same set of checks runs again after each
  // state below.
  auto expectAllFit = [&] {
    for (const QLabel* name : names)
      expectFits(name, name->font(), name->text(), visibleWidth(content, name, values));
    for (const QPushButton* button : {window->ReleaseButton(), window->PompeButton(), window->ConnectButton()})
      expectFits(button, button->font(), button->text(), ButtonTextRoom(button));
    for (const QLabel* label : {window->Label1(), window->Label2()})
      expectFits(label, label->font(), label->text(), label->contentsRect().width());
    expectFits(window->CheckBoxLog(), window->CheckBoxLog()->font(), window->CheckBoxLog()->text(),
               CheckBoxTextRoom(window->CheckBoxLog()));
    const QLabel* version = window->Label_Version();
    // The version label holds two lines, and each must fit the label's width on its own.
    for (const QString& line : version->text().split(QLatin1Char('\n')))
      expectFits(version, version->font(), line, version->contentsRect().width());
  };
  {
    SCOPED_TRACE("as built");
    expectAllFit();
  }
  {
    SCOPED_TRACE("pitch unit feathering: FEATHER and STOP");
    // After this frame the release button reads STOP, as the assert checks, and the pump button
    // takes its other caption.
    receive(frames::hpuFrame(250, 0x00, 0xF0, 0));
    ASSERT_EQ(window->ReleaseButton()->text(), QStringLiteral("STOP"));
    expectAllFit();
  }
  {
    SCOPED_TRACE("pitch unit pumping: PUMP and RELEASE");
    // A second frame brings both buttons back to PUMP and RELEASE.
    receive(frames::hpuFrame(250, 0xFF, 0x0F, 1));
    ASSERT_EQ(window->ReleaseButton()->text(), QStringLiteral("RELEASE"));
    expectAllFit();
  }
  {
    SCOPED_TRACE("pointer over the port label: the driver link");
    // Entering Label1 swaps its text for the driver link; the leave event restores it so later
    // blocks see the port label again.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(window->Label1(), &enter);
    ASSERT_EQ(window->Label1()->text(), AppTexts::kDriverLink());
    expectAllFit();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window->Label1(), &leave);
  }
  {
    SCOPED_TRACE("connected: Disconnect");
    // One device listed and the port list refreshed enable Connect, and clicking it connects,
    // leaving the unconnect caption on the button.
    devices->setCount(1);
    window->PortListUpdater()->fire();
    window->ConnectButton()->click();
    ASSERT_EQ(window->ConnectButton()->text(), AppTexts::kUnconnectCaption());
    expectAllFit();
  }
  // The value labels keep their fixed-pitch face at its own width.
  for (const QLabel* value : values) EXPECT_EQ(value->font().stretch(), int(QFont::Unstretched));
}

// Opened from the main window's Edit menu, also on a desktop whose
// user-interface font is larger than the one the layout was drawn for.
TEST_F(MainWindowLayout, PreferencesWindowShowsItsFixedTextsWhole) {
  // Zero keeps the system font; 13 installs a LargerAppFont that lives until the end of that pass.
  for (int pointSize : {0, 13}) {
    SCOPED_TRACE(pointSize ? "a larger desktop font" : "the system's font");
    std::optional<LargerAppFont> larger;
    if (pointSize) larger.emplace(pointSize);
    // QPointer lets the window be deleted explicitly at the end of each pass, while the font of
    // that pass is still in place.
    QPointer<WindowPreferences> preferences = WindowPreferencesInstance();
    preferences->show();
    for (const QPushButton* button : {preferences->PushButton1(), preferences->PushButton2()})
      expectFits(button, button->font(), button->text(), ButtonTextRoom(button));
    const QLabel* label = preferences->Label1();
    expectFits(label, label->font(), label->text(), label->contentsRect().width());
    delete preferences.data();
  }
}

TEST_F(MainWindowLayout, TimersStartWithTheirPeriodsAndModes) {
  struct Row {
    Timer* timer;
    const char* name;
    int period;
    TimerRunMode mode;
  };
  const Row rows[] = {
      {window->PortListUpdater(), "PortListUpdater", 500, TimerRunMode::Repeating},
      {window->TimerLog(), "TimerLog", 500, TimerRunMode::Repeating},
      {window->TimerEmissionRS485(), "TimerEmissionRS485", 10, TimerRunMode::Stopped},
      {window->TimerResetError(), "TimerResetError", 5000, TimerRunMode::Repeating},
      {window->TimerAlarm(), "TimerAlarm", 200, TimerRunMode::Once},
      {window->TimerReceptionRS485(), "TimerReceptionRS485", 10, TimerRunMode::Stopped},
      {window->TimerAlarmSound(), "TimerAlarmSound", 15000, TimerRunMode::Stopped},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(row.timer, nullptr);
    // The accessor must return the child timer carrying that object name.
    EXPECT_EQ(row.timer, window->findChild<Timer*>(QLatin1String(row.name)));
    EXPECT_EQ(row.timer->period(), row.period);
    EXPECT_EQ(row.timer->runMode(), row.mode);
  }
}

// The three alert rectangles start with their layout fills and paint them themselves.
TEST_F(MainWindowLayout, RectanglesShowTheirLayoutFillUntilTheFirstBlink) {
  auto fill = [](QFrame* rect) { return rect->palette().color(QPalette::Window); };
  EXPECT_EQ(fill(window->Rect_AlertInputVoltage()), QColor(0xFB, 0x01, 0x06));
  EXPECT_EQ(fill(window->Rect_AlertTemp()), QColor(0x80, 0x00, 0x02));
  EXPECT_EQ(fill(window->Rect_AlertRPM()), QColor(0x80, 0x00, 0x02));
  for (QFrame* rect : {window->Rect_AlertInputVoltage(), window->Rect_AlertTemp(), window->Rect_AlertRPM()})
    EXPECT_TRUE(rect->autoFillBackground());

  // One alarm tick clears every fill to full transparency, and since that timer runs once, it ends
  // stopped.
  window->TimerAlarm()->fire();
  for (QFrame* rect : {window->Rect_AlertInputVoltage(), window->Rect_AlertTemp(), window->Rect_AlertRPM()})
    EXPECT_EQ(fill(rect).alpha(), 0) << rect->objectName().toStdString();
  EXPECT_EQ(window->TimerAlarm()->runMode(), TimerRunMode::Stopped);
}

TEST_F(MainWindowLayout, EitherEnterKeyPressesTheConnectButtonOnlyWhileItIsEnabled) {
  window->show();
  int clicks = 0;
  QObject::connect(window->ConnectButton(), &QPushButton::clicked, [&clicks] { ++clicks; });
  auto pressEnter = [this](int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // Sent to the window, not the button, so the press must go through the default-button
    // handling.
    QApplication::sendEvent(window, &press);
  };
  pressEnter(Qt::Key_Return, Qt::NoModifier);
  pressEnter(Qt::Key_Enter, Qt::KeypadModifier);
  // Neither Enter key clicks while Connect is disabled.
  EXPECT_EQ(clicks, 0);
  // A port appears and is selected, which enables the button.
  devices->setCount(1);
  window->PortListUpdater()->fire();
  ASSERT_TRUE(window->ConnectButton()->isEnabled());
  pressEnter(Qt::Key_Return, Qt::NoModifier);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(window->ConnectButton()->text(), QStringLiteral("Disconnect"));
  // The keypad's Enter carries the keypad modifier.
  pressEnter(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(window->ConnectButton()->text(), QStringLiteral("Connect"));
  // Enter with another modifier is not the default button's key.
  pressEnter(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(clicks, 2);
}

TEST_F(MainWindowLayout, DelayFieldTakesTheTabKeyAsInput) {
  QLineEdit* field = window->Textfield_timer_emission();
  // The cursor moves to the end without selecting, so the tab character is appended after "150".
  field->end(false);
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  // The field accepts the Tab key press instead of passing it on as a focus move.
  EXPECT_TRUE(QApplication::sendEvent(field, &tab));
  EXPECT_EQ(field->text(), QStringLiteral("150\t"));
}

TEST_F(MainWindowLayout, TabMovesTheFocusInTheLayoutOrder) {
  // Connect and Log are enabled by hand so that tabbing can stop on them.
  window->ConnectButton()->setEnabled(true);
  window->CheckBoxLog()->setEnabled(true);
  // As a pitch-unit frame leaves them: the gauge and both buttons shown.
  for (QWidget* w : std::initializer_list<QWidget*>{window->CanvasProp(), window->PompeButton(), window->ReleaseButton()})
    w->show();
  window->show();
  // Focus and Tab handling need the window to be active.
  QApplication::setActiveWindow(window);

  auto focusAfterTabs = [this](QWidget* start, const std::vector<QWidget*>& expected) {
    start->setFocus(Qt::TabFocusReason);
    for (QWidget* next : expected) {
      QWidget* focused = QApplication::focusWidget();
      ASSERT_NE(focused, nullptr);
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QApplication::sendEvent(focused, &tab);
      focused = QApplication::focusWidget();
      // A tab widget may hand focus to a child such as its tab bar, so a descendant of the
      // expected widget also counts.
      EXPECT_TRUE(focused == next || next->isAncestorOf(focused))
          << next->objectName().toStdString() << " expected, "
          << (focused ? focused->metaObject()->className() : "none") << " has the focus";
    }
  };
  // "Values" page: the pump buttons while shown.
  focusAfterTabs(window->SerialPortsPopupMenu(), {window->ConnectButton(), window->TabPanel1(),
                                                  window->ReleaseButton(), window->PompeButton(),
                                                  window->CheckBoxLog()});
  // "Raw stream" page: the text area, then the delay field, which keeps the Tab key.
  window->TabPanel1()->setCurrentIndex(1);
  // The delay field appears twice: it keeps the Tab key as input, so a second Tab leaves the focus
  // on it.
  focusAfterTabs(window->ConnectButton(), {window->TabPanel1(), window->TextArea1(),
                                           window->Textfield_timer_emission(), window->Textfield_timer_emission()});
}

// Under a dark palette the layout's black text takes the palette's own text
// colour; text that the layout puts on its own white stays black.
class MainWindowDarkPalette : public MainWindowTest {
 protected:
  // The dark palette is set before the base fixture builds the window, so the window takes it from
  // the start.
  void SetUp() override {
    saved_ = QApplication::palette();
    QPalette dark = saved_;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, kLight);
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, kLight);
    dark.setColor(QPalette::ButtonText, kLight);
    QApplication::setPalette(dark);
    MainWindowTest::SetUp();
  }
  // The window is torn down first, and only then is the application palette put back.
  void TearDown() override {
    MainWindowTest::TearDown();
    QApplication::setPalette(saved_);
  }
  // Light text colour used across the dark palette and compared against below.
  const QColor kLight{0xEE, 0xEE, 0xEE};

 private:
  QPalette saved_;
};

TEST_F(MainWindowDarkPalette, BlackTextOnTheWindowBackgroundFollowsThePalette) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           window->LabelName_T(), window->LabelName_Uin(), window->LabelName_RPM(), window->LabelName_Uout(),
           window->LabelName_Iout(), window->LabelName_Pout(), window->LabelName_Pression(),
           window->LabelName_ModeHPU(), window->LabelName_Pitch(), window->Label1(), window->Label2(),
           window->Label_Version(), window->CheckBoxLog()})
    EXPECT_EQ(w->palette().color(QPalette::WindowText), kLight) << w->objectName().toStdString();

  // The driver link's hover colour, then back to the palette's text.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(window->Label1(), &enter);
  // While hovered, the port label shows the driver link in the value colour, and after leaving it
  // returns to the palette's light text.
  EXPECT_EQ(window->Label1()->palette().color(QPalette::WindowText), QColor(0x5A, 0x91, 0xA8));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(window->Label1(), &leave);
  EXPECT_EQ(window->Label1()->palette().color(QPalette::WindowText), kLight);

  // The layout's own colours stay: black on white, and the value colour.
  for (QWidget* w : std::initializer_list<QWidget*>{window->TextArea1(), window->Textfield_timer_emission()}) {
    EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::white)) << w->objectName().toStdString();
    EXPECT_EQ(w->palette().color(QPalette::Text), QColor(Qt::black)) << w->objectName().toStdString();
  }
  // Value labels keep their own colour under the dark palette too.
  EXPECT_EQ(window->LabelValue_Uin()->palette().color(QPalette::WindowText), QColor(0x5A, 0x91, 0xA8));
}
