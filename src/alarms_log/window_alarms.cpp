/*
 * Builds the alarm settings dialog, a two-column table whose row labels come from kAlarmsTab and
 * whose second column holds the values. The constructor builds the table, makes the value cells
 * editable, reads the settings file into the shared AlarmsSettings and fills each value cell
 * through its row's mask. When the dialog ends, done runs Event_Close. Event_Close commits any
 * editor still open, stores each cell that parses back into the settings and writes the file. A
 * failed write is reported through showMessage_.
 */
#include "alarms_log/window_alarms.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include "model/app_texts.h"
#include "platform/secondary_window.h"
#include "platform/fitting_font.h"
#include "platform/numbers.h"

namespace {

// Rows in the order of the settings file.
enum AlarmRow { kRowUin, kRowRPM, kRowTemp, kRowPression, kRowModeCalage, kRowVolume, kAlarmRows };

// Decimal settings are shown with one decimal place and whole settings with none. kRowVolume, and
// any row number past it, falls to the default and shows VolumeAlarmeHydro.
QString cellText(const AlarmsSettings& s, int row) {
  switch (row) {
    case kRowUin: return FormatMask(s.ValeurAlarmeUin, QStringLiteral("0.0"));
    case kRowRPM: return FormatWholeMask(s.ValeurAlarmeRPM, QStringLiteral("0"));
    case kRowTemp: return FormatMask(s.ValeurAlarmeTemp, QStringLiteral("0.0"));
    case kRowPression: return FormatMask(s.ValeurHautePression, QStringLiteral("0.0"));
    case kRowModeCalage: return FormatWholeMask(s.ValeurModeCalage, QStringLiteral("0"));
    default: return FormatWholeMask(s.VolumeAlarmeHydro, QStringLiteral("0"));
  }
}

// A cell that holds no number its setting can take keeps the setting, as a
// line of the settings file does.
void storeCell(AlarmsSettings& s, int row, const QString& text) {
  // As in cellText, any row past kRowModeCalage stores into VolumeAlarmeHydro. Event_Close only
  // passes rows below kAlarmRows.
  switch (row) {
    case kRowUin: if (auto v = TextToNumber(text)) s.ValeurAlarmeUin = *v; break;
    case kRowRPM: if (auto v = TextToWholeNumber(text)) s.ValeurAlarmeRPM = *v; break;
    case kRowTemp: if (auto v = TextToNumber(text)) s.ValeurAlarmeTemp = *v; break;
    case kRowPression: if (auto v = TextToNumber(text)) s.ValeurHautePression = *v; break;
    case kRowModeCalage: if (auto v = TextToWholeNumber(text)) s.ValeurModeCalage = *v; break;
    default: if (auto v = TextToWholeNumber(text)) s.VolumeAlarmeHydro = *v; break;
  }
}

}  // namespace

WindowAlarms::WindowAlarms(AlarmsSettings& settings, SettingsMessage showMessage, QWidget* parent)
    : QDialog(parent), settings_(settings), showMessage_(std::move(showMessage)) {
  // The fallback captures this. It is only called from Event_Close, which done runs before the
  // dialog closes, so the window still exists when the box opens.
  if (!showMessage_) {
    showMessage_ = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
  }
  // Event_Open fills cells that _CreateControls0 creates, so it must come after CreateControls.
  Layout();
  CreateControls();
  Event_Open();
}

WindowAlarms::~WindowAlarms() = default;

void WindowAlarms::Layout() {
  setWindowTitle(AppTexts::kAlarmsTitle());
  setFixedSize(600, 324);
  SetUpSecondaryWindow(this);
}

void WindowAlarms::CreateControls() { _CreateControls0(); }

void WindowAlarms::_CreateControls0() {
  auto* list = listbox_ = new QTableWidget(this);
  list->setObjectName(QStringLiteral("Listbox_Alarms"));
  // There is one table row per line of kAlarmsTab, with the label and value split at a tab.
  // cells.value gives an empty text when a line lacks the tab. Every cell starts read-only;
  // Event_Open later makes only the value column editable.
  const QStringList rows = AppTexts::kAlarmsTab().split(QLatin1Char('\n'));
  list->setColumnCount(2);
  list->setRowCount(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    const QStringList cells = rows[r].split(QLatin1Char('\t'));
    for (int c = 0; c < 2; ++c) {
      auto* item = new QTableWidgetItem(cells.value(c));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      list->setItem(r, c, item);
    }
  }
  list->setGeometry(20, 20, 560, 240);
  list->horizontalHeader()->hide();
  list->verticalHeader()->hide();
  list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list->verticalHeader()->setMinimumSectionSize(1);
  list->verticalHeader()->setDefaultSectionSize(30);
  for (int r = 0; r < list->rowCount(); ++r) list->setRowHeight(r, 30);
  // The inner width is split 80/20 with integer division, and the second column takes the
  // remainder so the two fill it exactly. For example, an inner width of 558 gives 446 and 112.
  const int inner = list->width() - 2 * list->frameWidth();
  list->setColumnWidth(0, inner * 80 / 100);
  list->setColumnWidth(1, inner - inner * 80 / 100);
  list->setShowGrid(true);
  list->setGridStyle(Qt::DotLine);
  list->setFrameShape(QFrame::StyledPanel);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setAttribute(Qt::WA_MacShowFocusRect, false);
  list->setSortingEnabled(false);
  list->setDragEnabled(false);
  // The program opens the editor on a click; the keyboard may too.
  list->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  connect(list, &QTableWidget::cellClicked, this, [this](int row, int column) { Listbox_Alarms_CellClick(row, column); });

  auto* ok = pushButton1_ = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("PushButton1"));
  ok->setGeometry(231, 281, 138, 23);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

  // The system font, narrowed where a label would not fit its column.
  QList<FixedText> texts{{ok->text(), ButtonTextRoom(ok)}};
  // Only the label column's texts, plus the OK caption, are measured for the font fit. The value
  // texts are not.
  for (int r = 0; r < list->rowCount(); ++r)
    texts.append({list->item(r, 0)->text(), CellTextRoom(list, list->columnWidth(0))});
  setFont(FittingFont(font(), texts));
}

// A click anywhere on a row edits its value; the row is selected as usual.
bool WindowAlarms::Listbox_Alarms_CellClick(int row, int /*column*/) {
  // The clicked column is ignored, and the row's value cell is opened for editing. The result is
  // always false.
  if (QTableWidgetItem* value = listbox_->item(row, 1)) listbox_->editItem(value);
  return false;
}

void WindowAlarms::PushButton1_Action() { close(); }

void WindowAlarms::Event_Open() {
  // Only column 1 gains ItemIsEditable, so the labels cannot be edited.
  for (int r = 0; r < listbox_->rowCount(); ++r) {
    if (QTableWidgetItem* value = listbox_->item(r, 1)) value->setFlags(value->flags() | Qt::ItemIsEditable);
  }
  // The file's values replace those in the main window's settings before the cells show them. A
  // line that does not parse leaves the value already in memory.
  readAlarmsFile(settings_);
  // The loop is bounded by both kAlarmRows and the table's row count. With fewer kAlarmsTab lines,
  // the later settings get no cell; with more lines, the extra value cells keep the text they were
  // built with.
  for (int r = 0; r < kAlarmRows && r < listbox_->rowCount(); ++r)
    listbox_->item(r, 1)->setText(cellText(settings_, r));
}

void WindowAlarms::Event_Close() {
  for (int r = 0; r < kAlarmRows && r < listbox_->rowCount(); ++r) {
    const QModelIndex index = listbox_->model()->index(r, 1);
    // An editor still open (Enter closes the window before the edit is
    // committed) holds the latest text.
    if (QWidget* editor = listbox_->indexWidget(index))
      listbox_->itemDelegate()->setModelData(editor, listbox_->model(), index);
    // A cell edited into text that does not parse keeps the previous setting, and the cell text
    // itself is left as typed.
    storeCell(settings_, r, listbox_->item(r, 1)->text());
  }
  // The file is written on every close, whether or not anything changed.
  writeAlarmsFile(settings_, showMessage_);
}

// Event_Close runs first, so the settings are stored and written before the dialog sets its result
// and hides.
void WindowAlarms::done(int result) {
  Event_Close();
  QDialog::done(result);
}
