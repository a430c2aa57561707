/*
 * Builds the preferences dialog for the datalog folder, together with the folder chooser it runs.
 * The constructor builds the controls and reads Log_Folder.txt into the shared DatalogState. The
 * path field then shows LogFolder with native separators. PushButton2 puts the chooser's answer in
 * the field, and done runs Event_Close, which writes the field's text to the file. Nothing in this
 * file changes LogFolder after Event_Open.
 */
#include "alarms_log/window_preferences.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "model/app_texts.h"
#include "platform/secondary_window.h"
#include "platform/fitting_font.h"

QFileDialog* CreateLogFolderChooser(QWidget* parent, const QString& initialFolder) {
  // The dialog is created on the heap with the given parent. Whoever calls this owns it;
  // ChooseLogFolder deletes it after exec.
  auto* chooser = new QFileDialog(parent, QStringLiteral("Title bar text"), initialFolder);
  // Qt's own dialog, so that every text below is shown.
  chooser->setOption(QFileDialog::DontUseNativeDialog, true);
  chooser->setFileMode(QFileDialog::Directory);
  chooser->setOption(QFileDialog::ShowDirsOnly, true);
  chooser->setLabelText(QFileDialog::Accept, QStringLiteral("Select Folder"));
  chooser->setLabelText(QFileDialog::Reject, QStringLiteral("Cancel Button"));
  chooser->setLabelText(QFileDialog::LookIn, QStringLiteral("Select Log Folder"));
  chooser->move(50, 50);
  return chooser;
}

std::optional<QString> ChooseLogFolder(QWidget* parent, const QString& initialFolder) {
  QFileDialog* chooser = CreateLogFolderChooser(parent, initialFolder);
  std::optional<QString> chosen;
  // An accepted dialog with no selection yields nothing, as a cancel does. Otherwise the first
  // selected path is returned with native separators.
  if (chooser->exec() == QDialog::Accepted && !chooser->selectedFiles().isEmpty())
    chosen = QDir::toNativeSeparators(chooser->selectedFiles().first());
  delete chooser;
  return chosen;
}

WindowPreferences::WindowPreferences(DatalogState& datalog, SettingsMessage showMessage, FolderChooser chooser,
                                     QWidget* parent)
    : QDialog(parent), datalog_(datalog), showMessage_(std::move(showMessage)), chooser_(std::move(chooser)) {
  if (!showMessage_) {
    showMessage_ = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
  }
  // An empty chooser falls back to the real dialog, run modally.
  if (!chooser_) chooser_ = ChooseLogFolder;
  Layout();
  CreateControls();
  // TextField_Log_Path_Open only reapplies the right alignment. Event_Open then reads the file and
  // fills the field, so both need the controls already built.
  TextField_Log_Path_Open();
  Event_Open();
}

WindowPreferences::~WindowPreferences() = default;

void WindowPreferences::Layout() {
  setWindowTitle(QStringLiteral("Preferences"));
  setFixedSize(600, 324);
  SetUpSecondaryWindow(this);
}

void WindowPreferences::CreateControls() { _CreateControls0(); }

void WindowPreferences::_CreateControls0() {
  auto* ok = pushButton1_ = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("PushButton1"));
  ok->setGeometry(231, 281, 138, 23);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

  auto* path = textFieldLogPath_ = new QLineEdit(this);
  path->setObjectName(QStringLiteral("TextField_Log_Path"));
  path->setGeometry(20, 77, 378, 22);
  path->setReadOnly(true);
  path->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // No length limit: the user cannot type here, and a QLineEdit limit would
  // also cut the paths the program puts in.
  QPalette palette = path->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  path->setPalette(palette);

  auto* choose = pushButton2_ = new QPushButton(QStringLiteral("Folder Selection"), this);
  choose->setObjectName(QStringLiteral("PushButton2"));
  choose->setGeometry(436, 78, 136, 20);
  // Turning auto-default off keeps Enter on OK, even while this button has focus, instead of
  // opening the chooser.
  choose->setAutoDefault(false);
  connect(choose, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

  auto* label = label1_ = new QLabel(this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setText(AppTexts::kLogPath());
  label->setGeometry(20, 53, 378, 20);
  label->setWordWrap(false);
  label->setTextInteractionFlags(Qt::NoTextInteraction);

  setTabOrder(ok, path);
  setTabOrder(path, choose);

  // The system font, narrowed where a fixed text would not fit its control.
  setFont(FittingFont(font(), {{ok->text(), ButtonTextRoom(ok)},
                               {choose->text(), ButtonTextRoom(choose)},
                               {label->text(), label->contentsRect().width()}}));
}

void WindowPreferences::PushButton1_Action() { close(); }

void WindowPreferences::TextField_Log_Path_Open() {
  textFieldLogPath_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The choice changes only the field; the datalog follows once it is stored.
void WindowPreferences::PushButton2_Action() {
  // The chooser starts in the current LogFolder, or in an empty folder text when none is set.
  const std::optional<QString> chosen = chooser_(this, datalog_.LogFolder.value_or(QString()));
  textFieldLogPath_->setText(chosen.value_or(QString()));
}

void WindowPreferences::Event_Open() {
  readLogPathFile(datalog_);
  // An unset LogFolder shows an empty field.
  textFieldLogPath_->setText(datalog_.LogFolder ? QDir::toNativeSeparators(*datalog_.LogFolder) : QString());
}

void WindowPreferences::Event_Close() { writeLogPathFile(); }

// The global function is named with :: because this member of the same name would otherwise hide
// it. The field's text becomes the file's one line.
void WindowPreferences::writeLogPathFile() { ::writeLogPathFile(textFieldLogPath_->text(), showMessage_); }

// Event_Close runs before QDialog::done, so the file is written however the dialog closes.
void WindowPreferences::done(int result) {
  Event_Close();
  QDialog::done(result);
}
