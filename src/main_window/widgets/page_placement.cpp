/*
 * Stores each control's rectangle in content coordinates and converts it to page coordinates by
 * subtracting the page's offset within the content. The conversion happens once when the control
 * is placed, and again each time the page or its stack moves, resizes or is shown.
 */
#include "main_window/widgets/page_placement.h"

#include <QEvent>

PagePlacement::PagePlacement(QWidget* page, QWidget* content)
    : QObject(page), page_(page), content_(content), stack_(page->parentWidget()) {
  page_->installEventFilter(this);
  // The page sits at 0,0 of the panel's page stack; it is the stack that moves.
  if (stack_) stack_->installEventFilter(this);
}

void PagePlacement::place(QWidget* control, const QRect& rect) {
  controls_.emplace_back(control, rect);
  // For example, a page at (10,40) in the content and a rect at (30,60) put the control at (20,20)
  // on the page.
  const QPoint origin = page_->mapTo(content_, QPoint(0, 0));
  control->setGeometry(rect.translated(-origin));
}

bool PagePlacement::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      if (watched == page_ || watched == stack_) apply();
      break;
    default:
      break;
  }
  // Returning false lets the watched widgets still receive every event.
  return false;
}

void PagePlacement::apply() {
  const QPoint origin = page_->mapTo(content_, QPoint(0, 0));
  // A control deleted since it was placed has a null guarded pointer and is skipped.
  for (auto& [control, rect] : controls_)
    if (control) control->setGeometry(rect.translated(-origin));
}
