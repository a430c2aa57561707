// Keeps the controls of a tab page where the layout puts them in the window's
// content area. The page's own place comes from the tab panel's layout, which
// Qt settles only once the panel is shown, so the controls follow the page.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <utility>
#include <vector>

class PagePlacement : public QObject {
 public:
  // page: a page of a tab panel; content: the window's content area, an ancestor of the page.
  PagePlacement(QWidget* page, QWidget* content);

  // Places control (a child of the page) at rect, given in content coordinates.
  void place(QWidget* control, const QRect& rect);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply();

  QWidget* page_;
  QWidget* content_;
  QPointer<QWidget> stack_;
  std::vector<std::pair<QPointer<QWidget>, QRect>> controls_;
};
