#include "main_window/window_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "alarms_log/settings_files.h"
#include "platform/qt_serial_connection.h"
#include "platform/shipped_files.h"

namespace {

WindowMain* g_windowMain = nullptr;

// A label's mouse-down, mouse-enter and mouse-exit events, for which QLabel
// has no signals. Mouse-down returns whether it keeps the event.
class LabelMouseEvents : public QObject {
 public:
  LabelMouseEvents(QLabel* label, std::function<bool(int x, int y)> down, std::function<void()> enter,
                   std::function<void()> exit)
      : QObject(label), down_(std::move(down)), enter_(std::move(enter)), exit_(std::move(exit)) {
    label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        return down_(p.x(), p.y());
      }
      case QEvent::Enter:
        enter_();
        break;
      case QEvent::Leave:
        exit_();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  std::function<bool(int, int)> down_;
  std::function<void()> enter_;
  std::function<void()> exit_;
};

}  // namespace

WindowMain* WindowMainInstance() {
  if (!g_windowMain) new WindowMain();
  return g_windowMain;
}

WindowMain::WindowMain(std::unique_ptr<SerialConnection> serial, std::unique_ptr<SerialDevices> devices)
    : serial_(std::move(serial)),
      devices_(std::move(devices)),
      portView_(c_, this, [this] { return HPUEEPROM(); }) {
  // The single instance from here on: code run while the window is built
  // reaches this window, not a second one.
  g_windowMain = this;
  if (!serial_) serial_ = std::make_unique<QtSerialConnection>();
  if (!devices_) devices_ = std::make_unique<QtSerialDevices>();
  registry_ = OpenSystemRegistry();

  Layout();
  CreateControls();
  alarmBlink_ = std::make_unique<AlarmBlink>(linkView_, state.alarms, AlarmSound, this);
  c_.TimerAlarm = alarmBlink_->TimerAlarm();
  c_.TimerAlarmSound = alarmBlink_->TimerAlarmSound();
  link_ = std::make_unique<LinkEngine>(state, *serial_, linkView_,
                                       LinkTimers{c_.TimerReceptionRS485, c_.TimerEmissionRS485}, *alarmBlink_);
  ports_ = std::make_unique<SerialPortPanel>(state, *serial_, *devices_, portView_, c_.PortListUpdater,
                                             registry_.get());
  datalogView_ = std::make_unique<WindowMainDatalogView>(c_, this, *link_);
  datalog_ = std::make_unique<Datalog>(state.converter, state.hpu, state.datalog, *datalogView_);
  setupHandlers();
  Event_Open();
}

WindowMain::~WindowMain() {
  serial_->onDataReceived = nullptr;
  serial_->onError = nullptr;
  if (g_windowMain == this) g_windowMain = nullptr;
}

// In the order the controls are made. Label_Version's open handler is not
// here: it runs as the label is made, since the font is fitted to its text.
void WindowMain::setupHandlers() {
  c_.CanvasProp->onPaint = [this](QPainter& g) { CanvasProp_Paint(c_.CanvasProp, g); };
  connect(c_.ReleaseButton, &QPushButton::clicked, this, [this] { link_->requests().consigneRELEASE_HPU(); });
  connect(c_.PompeButton, &QPushButton::clicked, this, [this] { link_->requests().consignePOMPE_HPU(); });
  c_.CanvasLogo->onPaint = [this](QPainter& g) { CanvasLogo_Paint(c_.CanvasLogo, g); };

  // The serial port: the port list, the driver link on Label1, the connect button.
  c_.PortListUpdater->setAction([this] { ports_->PortListUpdater_Action(); });
  // Raised for every change of the selected row, also one made by the program.
  connect(c_.SerialPortsPopupMenu, &QComboBox::currentIndexChanged, this,
          [this] { ports_->SerialPortsPopupMenu_Change(); });
  new LabelMouseEvents(
      c_.Label1, [this](int x, int y) { return ports_->Label1_MouseDown(x, y); },
      [this] { ports_->Label1_MouseEnter(); }, [this] { ports_->Label1_MouseExit(); });
  connect(c_.ConnectButton, &QPushButton::clicked, this, [this] { ports_->ConnectButton_Action(); });

  c_.TimerLog->setAction([this] { datalog_->TimerLog_Action(); });
  c_.TimerEmissionRS485->setAction([this] { link_->requests().TimerEmissionRS485_Action(); });
  c_.TimerResetError->setAction([this] { ports_->TimerResetError_Action(); });
  c_.TimerAlarm->setAction([this] { alarmBlink_->TimerAlarm_Action(); });

  // Bytes in: the reception timer runs the receive passes until none are waiting.
  serial_->onDataReceived = [this] { link_->SerialConnection1_DataReceived(); };
  serial_->onError = [this](const QString& error) { ports_->SerialConnection1_Error(error); };
  c_.TimerReceptionRS485->setAction([this] { link_->TimerReceptionRS485_Action(); });
  c_.TimerAlarmSound->setAction([this] { alarmBlink_->TimerAlarmSound_Action(); });

  // The menu commands.
  connect(Alarmes(), &QAction::triggered, this, [this] { _Alarmes_Action(); });
  connect(HPUEEPROM(), &QAction::triggered, this, [this] { _HPUEEPROM_Action(); });
  connect(EditPreferences(), &QAction::triggered, this, [this] { _EditPreferences_Action(); });
}

void WindowMain::Event_Open() {
  QGuiApplication::setQuitOnLastWindowClosed(true);
  readAlarmsFile(state.alarms);
}

void WindowMain::Event_Close() { SerialConnection1()->close(); }

void WindowMain::closeEvent(QCloseEvent* event) {
  Event_Close();
  event->accept();
}

void WindowMain::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  QPushButton* button = ConnectButton();
  // The keypad's Enter comes with the keypad modifier; no other modifier may be held.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (enter && plain && button && button->isVisible() && button->isEnabled()) {
    button->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}
