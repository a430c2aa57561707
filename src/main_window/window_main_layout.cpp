// Building the main window: its settings, then its 42 controls in their fixed
// order, each named, given its texts and its static settings. Their handlers
// are attached in setupHandlers() once the units that do the work exist.
// Positions are given in the coordinates of the window's content area (the
// central widget below the menu bar), also for controls on a tab page or on
// another control.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "link/hpu_decoding.h"
#include "model/app_texts.h"
#include "main_window/main_menu_bar.h"
#include "main_window/widgets/page_placement.h"
#include "main_window/widgets/paint_canvas.h"
#include "main_window/window_main.h"
#include "platform/fitting_font.h"

namespace {

constexpr int kContentWidth = 722;
constexpr int kContentHeight = 438;

// Where the three alarm rectangles lie; the labels on them are placed from these.
const QRect kRectTemp(30, 243, 280, 25);
const QRect kRectInputVoltage(30, 115, 280, 25);
const QRect kRectRPM(30, 275, 280, 25);
// The gauge canvas, on which the release button lies.
const QRect kCanvasProp(348, 209, 309, 135);

// Font sizes of the layout are points of 1/72 inch on a 72-dpi logical
// screen, one logical pixel each: that is the size the controls were laid
// out for (a 24-point value fits its 24-pixel-high label). Qt's points are
// 1/72 inch at the screen's real dpi, so the size is given in pixels.
void setLayoutSize(QFont& font, int size) {
  if (size > 0) font.setPixelSize(size);
}

// The system's user-interface font at a layout size; size 0 keeps its size.
// Only the size is set: the face comes from the content area, which narrows it
// where a fixed text would not fit (see fixedTexts).
QFont systemFont(int size) {
  QFont font;
  setLayoutSize(font, size);
  return font;
}

// A named fixed-pitch face, with the system's monospace face when it is not
// installed; at its own width, whatever the content area's font.
QFont monospaceFont(const QString& family, int size, bool bold) {
  QFont font(family);
  font.setFamilies({family, QStringLiteral("monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setStretch(QFont::Unstretched);
  font.setBold(bold);
  setLayoutSize(font, size);
  return font;
}

constexpr int kNameLabelSize = 16;
constexpr int kButtonSize = 16;
constexpr int kVersionSize = 11;

void setColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = w->palette();
  palette.setColor(role, color);
  w->setPalette(palette);
}

template <typename T>
T* makeControl(QWidget* parent, const char* name) {
  auto* w = new T(parent);
  w->setObjectName(QLatin1String(name));
  return w;
}

QLabel* createLabel(QWidget* parent, const char* name) {
  auto* label = makeControl<QLabel>(parent, name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Value labels: large, bold, right-aligned, blue-grey. On a rectangle they
// let its fill show through.
void styleValueLabel(QLabel* label, bool opaque) {
  label->setFont(monospaceFont(QStringLiteral("Consolas"), 24, true));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setColor(label, QPalette::WindowText, QColor::fromRgb(kValueColor));
  label->setAutoFillBackground(opaque);
}

// Their black text is the palette's own, so a dark palette stays readable.
void styleNameLabel(QLabel* label, bool opaque) {
  label->setFont(systemFont(kNameLabelSize));
  label->setAutoFillBackground(opaque);
}

QFrame* createRectangle(QWidget* parent, const char* name, uint32_t fill) {
  auto* frame = makeControl<QFrame>(parent, name);
  frame->setFrameShape(QFrame::NoFrame);
  frame->setLineWidth(0);
  frame->setAutoFillBackground(true);
  setColor(frame, QPalette::Window, ColorFromAARRGGBB(fill));
  return frame;
}

// Takes the Tab key as input instead of letting it move the focus.
class TabKeyInput : public QObject {
 public:
  explicit TabKeyInput(QLineEdit* field) : QObject(field), field_(field) { field->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
        if (!field_->isReadOnly()) field_->insert(QStringLiteral("\t"));
        return true;
      }
    }
    return false;
  }

 private:
  QLineEdit* field_;
};

// How much of a name label shows: as far as the value label laid over its right part.
int visibleWidth(const QLabel* name, const QLabel* value) {
  const int nameLeft = name->mapTo(name->window(), QPoint(0, 0)).x();
  const int valueLeft = value->mapTo(value->window(), QPoint(0, 0)).x();
  return std::max(0, std::min(name->contentsRect().width(), valueLeft - nameLeft));
}

// Every fixed text of the window, each with the room its control gives it,
// including the captions the program puts on a control later.
QList<FixedText> fixedTexts(const WindowMain& w) {
  QList<FixedText> texts;
  const std::pair<QLabel*, QLabel*> rows[] = {
      {w.LabelName_Uin(), w.LabelValue_Uin()},           {w.LabelName_Uout(), w.LabelValue_Uout()},
      {w.LabelName_Iout(), w.LabelValue_Iout()},         {w.LabelName_Pout(), w.LabelValue_Pout()},
      {w.LabelName_T(), w.LabelValue_T()},               {w.LabelName_RPM(), w.LabelValue_RPM()},
      {w.LabelName_Pression(), w.LabelValue_Pression()}, {w.LabelName_ModeHPU(), w.LabelValue_ModeHPU()},
      {w.LabelName_Pitch(), w.LabelValue_Pitch()}};
  for (const auto& [name, value] : rows) texts.append({name->text(), visibleWidth(name, value), kNameLabelSize});

  // The pump buttons take one pair of captions or the other from the design
  // byte of the pitch unit's frames.
  TrameRS485 frame{};
  const PumpCaptions feathering = HPUButtonCaptions(frame, 0);
  frame[8] = 1;
  const PumpCaptions pumping = HPUButtonCaptions(frame, 0);
  for (const QString& caption : {w.PompeButton()->text(), feathering.pump, pumping.pump})
    texts.append({caption, ButtonTextRoom(w.PompeButton()), kButtonSize});
  for (const QString& caption : {w.ReleaseButton()->text(), feathering.release, pumping.release})
    texts.append({caption, ButtonTextRoom(w.ReleaseButton()), kButtonSize});

  for (const QString& caption : {AppTexts::kConnectCaption(), AppTexts::kUnconnectCaption()})
    texts.append({caption, ButtonTextRoom(w.ConnectButton())});
  for (const QString& text : {AppTexts::kSerialPort(), AppTexts::kDriverLink()})
    texts.append({text, w.Label1()->contentsRect().width()});
  texts.append({w.Label2()->text(), w.Label2()->contentsRect().width()});
  texts.append({w.CheckBoxLog()->text(), CheckBoxTextRoom(w.CheckBoxLog())});
  for (const QString& line : w.Label_Version()->text().split(QLatin1Char('\n')))
    texts.append({line, w.Label_Version()->contentsRect().width(), kVersionSize});
  return texts;
}

}  // namespace

void WindowMain::Layout() {
  setMenuBar(MainMenuBarInstance());
  auto* content = new QWidget(this);
  content->setObjectName(QStringLiteral("WindowMainContent"));
  setCentralWidget(content);
  // The user cannot resize the window: the content keeps its size and the
  // window its size around it and the menu bar.
  content->setFixedSize(kContentWidth, kContentHeight);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setWindowTitle(QStringLiteral("Fendrel"));
}

void WindowMain::CreateControls() {
  _CreateControls0();
  _CreateControls1();

  // The system font, narrowed where a fixed text would not fit its control
  // with the faces this machine has; the controls take it from the content area.
  centralWidget()->setFont(FittingFont(centralWidget()->font(), fixedTexts(*this)));

  // Focus order; Qt skips the controls of the page not shown and hidden or disabled ones.
  setTabOrder(SerialPortsPopupMenu(), ConnectButton());
  setTabOrder(ConnectButton(), TabPanel1());
  setTabOrder(TabPanel1(), TextArea1());
  setTabOrder(TextArea1(), Textfield_timer_emission());
  setTabOrder(Textfield_timer_emission(), ReleaseButton());
  setTabOrder(ReleaseButton(), PompeButton());
  setTabOrder(PompeButton(), CheckBoxLog());
}

void WindowMain::_CreateControls0() {
  QWidget* content = centralWidget();

  // 1. TabPanel1: "Values", then "Raw stream".
  auto* tabs = c_.TabPanel1 = makeControl<QTabWidget>(content, "TabPanel1");
  const QString captions = AppTexts::kRawDataTab() + QStringLiteral("\r\n") + AppTexts::kValuesTab();
  for (const QString& caption : captions.split(QStringLiteral("\r\n"))) tabs->addTab(new QWidget, caption);
  tabs->setGeometry(20, 55, 683, 320);
  tabs->setFont(systemFont(0));
  tabs->setCurrentIndex(0);
  QWidget* values = tabs->widget(0);
  QWidget* rawStream = tabs->widget(1);
  // Pages in the window's background, so opaque labels do not stand out as bands.
  values->setAutoFillBackground(true);
  rawStream->setAutoFillBackground(true);
  valuesPage_ = new PagePlacement(values, content);
  rawStreamPage_ = new PagePlacement(rawStream, content);

  // 2-4. Temperature row on its rectangle.
  QFrame* rectTemp = c_.Rect_AlertTemp = createRectangle(values, "Rect_AlertTemp", 0x00800002);
  valuesPage_->place(rectTemp, kRectTemp);
  QLabel* label = c_.LabelValue_T = createLabel(rectTemp, "LabelValue_T");
  label->setGeometry(QRect(214, 241, 80, 24).translated(-kRectTemp.topLeft()));
  label->setText(QStringLiteral("00,0"));
  styleValueLabel(label, false);
  label = c_.LabelName_T = createLabel(rectTemp, "LabelName_T");
  label->setText(AppTexts::kCVTemp());
  label->setGeometry(QRect(35, 244, 185, 24).translated(-kRectTemp.topLeft()));
  styleNameLabel(label, false);

  // 5-7. Input-voltage row on its rectangle.
  QFrame* rectUin = c_.Rect_AlertInputVoltage = createRectangle(values, "Rect_AlertInputVoltage", kAlarmColor);
  valuesPage_->place(rectUin, kRectInputVoltage);
  label = c_.LabelValue_Uin = createLabel(rectUin, "LabelValue_Uin");
  label->setGeometry(QRect(214, 113, 80, 24).translated(-kRectInputVoltage.topLeft()));
  label->setText(QStringLiteral("00,00"));
  styleValueLabel(label, false);
  label = c_.LabelName_Uin = createLabel(rectUin, "LabelName_Uin");
  label->setText(AppTexts::kInputVoltage());
  label->setGeometry(QRect(35, 116, 185, 24).translated(-kRectInputVoltage.topLeft()));
  styleNameLabel(label, false);

  // 8-10. Speed row on its rectangle.
  QFrame* rectRPM = c_.Rect_AlertRPM = createRectangle(values, "Rect_AlertRPM", 0x00800002);
  valuesPage_->place(rectRPM, kRectRPM);
  label = c_.LabelValue_RPM = createLabel(rectRPM, "LabelValue_RPM");
  label->setGeometry(QRect(214, 273, 80, 24).translated(-kRectRPM.topLeft()));
  label->setText(QStringLiteral("0000"));
  styleValueLabel(label, false);
  label = c_.LabelName_RPM = createLabel(rectRPM, "LabelName_RPM");
  label->setGeometry(QRect(35, 276, 185, 24).translated(-kRectRPM.topLeft()));
  label->setText(QStringLiteral("RPM"));
  styleNameLabel(label, false);

  // 11. TextArea1: the raw stream, newest line on top.
  auto* text = c_.TextArea1 = makeControl<QPlainTextEdit>(rawStream, "TextArea1");
  rawStreamPage_->place(text, QRect(20, 114, 681, 261));
  text->setFont(monospaceFont(QStringLiteral("consolas"), 14, false));
  setColor(text, QPalette::Base, Qt::white);
  setColor(text, QPalette::Text, Qt::black);
  text->setReadOnly(true);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setTabChangesFocus(true);

  // 12-17. Output rows.
  struct Row {
    QLabel*& slot;
    const char* name;
    QString text;
    QRect rect;
  };
  const Row names[] = {{c_.LabelName_Uout, "LabelName_Uout", AppTexts::kOutputVoltage(), QRect(35, 148, 185, 24)},
                       {c_.LabelName_Iout, "LabelName_Iout", AppTexts::kOutputCurrent(), QRect(35, 180, 185, 24)},
                       {c_.LabelName_Pout, "LabelName_Pout", AppTexts::kOutputPower(), QRect(35, 212, 185, 24)}};
  for (const Row& row : names) {
    label = row.slot = createLabel(values, row.name);
    label->setText(row.text);
    valuesPage_->place(label, row.rect);
    styleNameLabel(label, true);
  }
  const Row outputs[] = {{c_.LabelValue_Uout, "LabelValue_Uout", QStringLiteral("00,00"), QRect(214, 145, 80, 24)},
                         {c_.LabelValue_Iout, "LabelValue_Iout", QStringLiteral("00,00"), QRect(214, 177, 80, 24)},
                         {c_.LabelValue_Pout, "LabelValue_Pout", QStringLiteral("000"), QRect(214, 209, 80, 24)}};
  for (const Row& row : outputs) {
    label = row.slot = createLabel(values, row.name);
    valuesPage_->place(label, row.rect);
    label->setText(row.text);
    styleValueLabel(label, true);
  }

  // 18-23. Pitch-unit rows, hidden until the pitch unit sends data.
  label = c_.LabelName_Pression = createLabel(values, "LabelName_Pression");
  label->setText(AppTexts::kPressure());
  valuesPage_->place(label, QRect(351, 116, 157, 24));
  styleNameLabel(label, true);
  label->hide();
  label = c_.LabelName_ModeHPU = createLabel(values, "LabelName_ModeHPU");
  valuesPage_->place(label, QRect(351, 148, 127, 24));
  label->setText(QStringLiteral("Mode"));
  styleNameLabel(label, true);
  label->hide();
  label = c_.LabelName_Pitch = createLabel(values, "LabelName_Pitch");
  label->setText(AppTexts::kPitchCorr());
  valuesPage_->place(label, QRect(351, 180, 157, 24));
  styleNameLabel(label, true);
  label->hide();
  const Row hpuValues[] = {{c_.LabelValue_Pression, "LabelValue_Pression", QStringLiteral("0,00"), QRect(520, 118, 101, 24)},
                           {c_.LabelValue_ModeHPU, "LabelValue_ModeHPU", QStringLiteral("000000"), QRect(457, 150, 164, 24)},
                           {c_.LabelValue_Pitch, "LabelValue_Pitch", QStringLiteral("0"), QRect(457, 182, 164, 24)}};
  for (const Row& row : hpuValues) {
    label = row.slot = createLabel(values, row.name);
    valuesPage_->place(label, row.rect);
    label->setText(row.text);
    styleValueLabel(label, true);
    label->hide();
  }

  // 24. CanvasProp: the pitch gauge, drawn over the page.
  auto* canvasProp = makeControl<PaintCanvas>(values, "CanvasProp");
  c_.CanvasProp = canvasProp;
  valuesPage_->place(canvasProp, kCanvasProp);
  canvasProp->setFocusPolicy(Qt::NoFocus);
  canvasProp->hide();

  // 25-26. Release (on the gauge) and pump buttons.
  auto* release = c_.ReleaseButton = makeControl<QPushButton>(canvasProp, "ReleaseButton");
  release->setGeometry(QRect(511, 209, 90, 22).translated(-kCanvasProp.topLeft()));
  release->setText(QStringLiteral("RELEASE"));
  release->setFont(systemFont(kButtonSize));
  release->setAutoDefault(false);
  release->hide();

  auto* pump = c_.PompeButton = makeControl<QPushButton>(values, "PompeButton");
  valuesPage_->place(pump, QRect(611, 209, 90, 22));
  pump->setText(QStringLiteral("PUMP"));
  pump->setFont(systemFont(kButtonSize));
  pump->setAutoDefault(false);
  pump->hide();

  // 27-28. The transmit delay field and its label.
  auto* delay = c_.Textfield_timer_emission = makeControl<QLineEdit>(rawStream, "Textfield_timer_emission");
  rawStreamPage_->place(delay, QRect(496, 88, 37, 22));
  delay->setText(QStringLiteral("150"));
  delay->setFont(systemFont(0));
  setColor(delay, QPalette::Base, Qt::white);
  setColor(delay, QPalette::Text, Qt::black);
  new TabKeyInput(delay);

  label = c_.Label2 = createLabel(rawStream, "Label2");
  rawStreamPage_->place(label, QRect(536, 89, 125, 20));
  label->setText(QStringLiteral("timer emission (ms)"));
  label->setFont(systemFont(0));
  label->setAutoFillBackground(true);

  // 29. CanvasLogo.
  auto* logo = makeControl<PaintCanvas>(content, "CanvasLogo");
  c_.CanvasLogo = logo;
  logo->setGeometry(20, 13, 174, 40);
  logo->setFocusPolicy(Qt::NoFocus);

  // 30. PortListUpdater.
  c_.PortListUpdater = createTimer("PortListUpdater", 500, TimerRunMode::Repeating);
}

void WindowMain::_CreateControls1() {
  QWidget* content = centralWidget();

  // 31. SerialPortsPopupMenu: no rows until the port list is read.
  auto* ports = c_.SerialPortsPopupMenu = makeControl<QComboBox>(content, "SerialPortsPopupMenu");
  ports->setGeometry(288, 22, 235, 20);
  ports->setFont(systemFont(0));

  // 32. Label1.
  QLabel* label = c_.Label1 = createLabel(content, "Label1");
  label->setToolTip(AppTexts::kSerialPortTip());
  label->setText(AppTexts::kSerialPort());
  label->setGeometry(206, 23, 75, 21);
  label->setFont(systemFont(0));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setAutoFillBackground(true);

  // 33. ConnectButton: disabled until a port is chosen; the default button.
  auto* connectButton = c_.ConnectButton = makeControl<QPushButton>(content, "ConnectButton");
  connectButton->setText(AppTexts::kConnectCaption());
  connectButton->setGeometry(535, 22, 98, 20);
  connectButton->setFont(systemFont(0));
  connectButton->setEnabled(false);
  connectButton->setDefault(true);

  // 34. CheckBoxLog: checked, enabled only while connected.
  auto* log = c_.CheckBoxLog = makeControl<QCheckBox>(content, "CheckBoxLog");
  log->setToolTip(AppTexts::kLogHelptag());
  log->setGeometry(646, 23, 52, 20);
  log->setText(QStringLiteral("Log"));
  log->setFont(systemFont(0));
  log->setChecked(true);
  log->setEnabled(false);

  // 35-37. Timers. TimerAlarm (38) and TimerAlarmSound (42) are the alarm
  // blink's, made with it.
  c_.TimerLog = createTimer("TimerLog", 500, TimerRunMode::Repeating);
  c_.TimerEmissionRS485 = createTimer("TimerEmissionRS485", 10, TimerRunMode::Stopped);
  c_.TimerResetError = createTimer("TimerResetError", 5000, TimerRunMode::Repeating);

  // 39. Label_Version: two centred lines.
  label = c_.Label_Version = createLabel(content, "Label_Version");
  label->setGeometry(20, 387, 682, 42);
  label->setFont(systemFont(kVersionSize));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setAutoFillBackground(true);
  Label_Version_Open(label);

  // 40. SerialConnection1 is the window's from its construction: closed, no
  // device, its line settings fixed.

  // 41. The reception timer.
  c_.TimerReceptionRS485 = createTimer("TimerReceptionRS485", 10, TimerRunMode::Stopped);
}

Timer* WindowMain::createTimer(const char* name, int periodMs, TimerRunMode runMode) {
  auto* timer = new Timer(periodMs, runMode, this);
  timer->setObjectName(QLatin1String(name));
  return timer;
}
