#include "hpu_editor/window_hpu.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <cmath>

#include "hpu_editor/eeprom_table.h"
#include "hpu_editor/list_column_widths.h"
#include "model/app_texts.h"
#include "platform/secondary_window.h"
#include "platform/fitting_font.h"
#include "platform/numbers.h"

namespace {

constexpr char kColumnWidths[] = "0, 0, 65%,0,0,0,0,10%,25%";

// Reports each edit the user commits, once its editor has closed; the
// program's own changes to the cells are not commits. Only a text the user
// changed is an edit, and only while the list takes edits: an editor that
// closes because a write disabled the list (a click on another row opened it
// just before) must neither write nor replace the value being written.
class CommitDelegate : public QStyledItemDelegate {
 public:
  CommitDelegate(QObject* parent, const QWidget* list, std::function<void(int row, int column)> committed)
      : QStyledItemDelegate(parent), list_(list), committed_(std::move(committed)) {}

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    if (!line || !line->isModified() || !list_->isEnabled()) return;
    QStyledItemDelegate::setModelData(editor, model, index);
    const int row = index.row();
    const int column = index.column();
    // Queued, so that a message shown by the handler does not run while the
    // editor is still open and commits again when it loses focus.
    QMetaObject::invokeMethod(
        parent(), [f = committed_, row, column] { f(row, column); }, Qt::QueuedConnection);
  }

 private:
  const QWidget* list_;
  std::function<void(int, int)> committed_;
};

void ShowStandardMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, parent->windowTitle(), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace

WindowHPU::WindowHPU(EepromLink link, MessageBox showMessage, QWidget* parent)
    : QDialog(parent), mailbox_(link.mailbox), showMessage_(std::move(showMessage)), transfer_(link, timer1_) {
  if (!showMessage_) showMessage_ = [this](const QString& text) { ShowStandardMessage(this, text); };
  Layout();
  CreateControls();
}

WindowHPU::~WindowHPU() = default;

void WindowHPU::Layout() {
  setWindowTitle(QStringLiteral("HPU EEPROM"));
  resize(600, 400);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  SetUpSecondaryWindow(this);
}

void WindowHPU::CreateControls() { _CreateControls0(); }

void WindowHPU::_CreateControls0() {
  // Listbox_EEPROM: the parameter table, disabled until the first answer is shown.
  listbox_ = new QTableWidget(this);
  listbox_->setObjectName(QStringLiteral("Listbox_EEPROM"));
  const ListText table = ParseListText(AppTexts::kEEPROMHPU());
  listbox_->setColumnCount(kEEPROMColumnCount);
  listbox_->setHorizontalHeaderLabels(table.headings);
  listbox_->setRowCount(static_cast<int>(table.rows.size()));
  for (int r = 0; r < table.rows.size(); ++r) {
    for (int c = 0; c < kEEPROMColumnCount; ++c) {
      auto* item = new QTableWidgetItem(c < table.rows[r].size() ? table.rows[r][c] : QString());
      Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
      if (c == kColValue) flags |= Qt::ItemIsEditable;
      item->setFlags(flags);
      listbox_->setItem(r, c, item);
    }
    lastReadValues_.append(listbox_->item(r, kColValue)->text());
  }
  listbox_->setGeometry(20, 20, 560, 328);
  listbox_->setEnabled(false);
  listbox_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  listbox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listbox_->setFrameShape(QFrame::StyledPanel);
  listbox_->setShowGrid(true);
  listbox_->setSelectionBehavior(QAbstractItemView::SelectRows);
  listbox_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Only the program opens a cell's editor, on a click in its row.
  listbox_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listbox_->setDragEnabled(false);
  listbox_->setSortingEnabled(false);
  listbox_->verticalHeader()->hide();
  listbox_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  listbox_->horizontalHeader()->setSectionsMovable(false);
  listbox_->horizontalHeader()->setStretchLastSection(false);
  new ListColumnWidths(listbox_, QLatin1String(kColumnWidths));
  listbox_->setItemDelegate(new CommitDelegate(this, listbox_, [this](int row, int column) {
    Listbox_EEPROM_CellAction(row, column);
  }));
  connect(listbox_, &QTableWidget::cellClicked, this,
          [this](int row, int column) { Listbox_EEPROM_CellClick(row, column, 0, 0); });

  // ProgressBar1: follows the transfer in hand.
  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
  progressBar_->setGeometry(213, 360, 174, 20);
  progressBar_->setRange(0, 100);
  progressBar_->setValue(0);
  progressBar_->setTextVisible(false);

  // Timer1: 1000 ms, stopped; the opening starts it.
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setAction([this] { Timer1_Action(); });

  // The system font, narrowed where a heading or a description (bold while
  // its row is written) would not fit its column, the scroll bar counted as shown.
  const int visible = listbox_->width() - 2 * listbox_->frameWidth() -
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, listbox_->verticalScrollBar());
  const std::vector<ColumnWidth> widths = ParseColumnWidths(QLatin1String(kColumnWidths));
  auto columnWidth = [&](int c) {
    return static_cast<int>(std::floor(widths[c].percent ? visible * widths[c].amount / 100.0 : widths[c].amount));
  };
  QList<FixedText> texts;
  for (int c : {kColDescription, kColValue, kColRealValue})
    texts.append({listbox_->horizontalHeaderItem(c)->text(), HeadingTextRoom(listbox_, columnWidth(c))});
  const int descriptionRoom = CellTextRoom(listbox_, columnWidth(kColDescription));
  for (int r = 0; r < listbox_->rowCount(); ++r) {
    const QString description = listbox_->item(r, kColDescription)->text();
    texts.append({description, descriptionRoom});
    texts.append({description, descriptionRoom, 0, true});
  }
  setFont(FittingFont(font(), texts));
}

bool WindowHPU::Listbox_EEPROM_CellClick(int64_t row, int64_t /*column*/, int64_t /*x*/, int64_t /*y*/) {
  if (QTableWidgetItem* value = listbox_->item(static_cast<int>(row), kColValue)) listbox_->editItem(value);
  return false;
}

void WindowHPU::Listbox_EEPROM_CellAction(int64_t row, int64_t /*column*/) {
  const int r = static_cast<int>(row);
  if (r < 0 || r >= listbox_->rowCount()) return;
  QTableWidgetItem* valueCell = listbox_->item(r, kColValue);

  // A text that is not a whole 16-bit value would reach the unit as something
  // the user did not type: it goes back to what the unit holds.
  const CommittedValue typed = ReadCommittedValue(valueCell->text());
  if (typed.verdict != CommittedValue::Verdict::Accepted) {
    valueCell->setText(lastReadValues_.value(r));
    showMessage_(typed.verdict == CommittedValue::Verdict::NotANumber
                     ? QStringLiteral("Not a number: nothing was written.")
                     : QStringLiteral("Out of range (0 to 65535): nothing was written."));
    return;
  }

  setRowBold(r, true);
  const auto address = static_cast<int64_t>(std::trunc(TextToDoubleOrHex(listbox_->item(r, kColAddress)->text())));
  listbox_->setEnabled(false);
  transfer_.startWrite(address, typed.value);
}

void WindowHPU::Timer1_Action() {
  const EepromTransfer::Tick tick = transfer_.Timer1_Action(progressBar_->maximum());
  progressBar_->setValue(static_cast<int>(tick.barValue));
  if (tick.answerArrived) {
    refreshWindow_HPU();
    listbox_->setEnabled(true);
  }
}

void WindowHPU::Event_Open() {
  for (int r = 0; r < listbox_->rowCount(); ++r) {
    QTableWidgetItem* parameter = listbox_->item(r, kColParameter);
    parameter->setFlags(parameter->flags() | Qt::ItemIsEditable);
    parameter->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    listbox_->item(r, kColDescription)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    listbox_->item(r, kColMin)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  transfer_.startRead();
}

void WindowHPU::Event_Close() { timer1_.setRunMode(TimerRunMode::Stopped); }

void WindowHPU::refreshWindow_HPU() {
  parameters_ = decodeLectEEPROMHPU(mailbox_.TrameBufferEEPROM);
  const QChar mark = QLocale().decimalPoint().at(0);
  for (int r = 0; r < listbox_->rowCount(); ++r) {
    const ShownValues shown = ShownValuesForRow(listbox_->item(r, kColAddress)->text(),
                                                listbox_->item(r, kColUnit)->text(), parameters_, mark);
    listbox_->item(r, kColValue)->setText(shown.value);
    listbox_->item(r, kColRealValue)->setText(shown.realValue);
    lastReadValues_[r] = shown.value;
  }
  for (int r = 0; r < listbox_->rowCount(); ++r) setRowBold(r, false);
}

void WindowHPU::setRowBold(int row, bool bold) {
  for (int c : {kColDescription, kColValue, kColRealValue}) {
    QTableWidgetItem* item = listbox_->item(row, c);
    QFont f = listbox_->font();
    f.setBold(bold);
    item->setFont(f);
  }
}

void WindowHPU::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!opened_ && !event->spontaneous()) {
    opened_ = true;
    Event_Open();
  }
}

void WindowHPU::closeEvent(QCloseEvent* event) {
  Event_Close();
  QDialog::closeEvent(event);
}

void WindowHPU::done(int result) {
  Event_Close();
  QDialog::done(result);
}
