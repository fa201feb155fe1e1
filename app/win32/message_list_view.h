#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>

#include "app/platform/dialog_window.h"

namespace tavrine {

// The message list: an owner-data list view, which holds no lines of its own, only their count.
// As it paints a row, or as a screen reader or another program asks it for a row's text, it asks
// the form (LVN_GETDISPINFOW), and the text comes from the message log's own lines, converted to
// UTF-16 for that row alone. Showing a hundred thousand lines, or dropping ten thousand of them,
// so costs a new count and the rows on the screen.
class MessageListView {
 public:
  // The list view of the form's dialog resource: gives it its one column.
  explicit MessageListView(HWND listView);

  // As DialogWindow::ShowListLines; which lines are new does not matter: the list draws only
  // the rows on the screen, and draws them all again.
  void Show(const SharedListLines& lines);
  // A notification of the list view, handed on by the form; returns the form's answer to it.
  LRESULT OnNotify(NMHDR& header) const;
  // The column as wide as the list, so that a long line is cut at the edge as in a list box
  // and no horizontal scroll bar shows; again whenever the list's width may have changed.
  void FitColumn() const;

 private:
  void FillRowText(LVITEMW& item) const;
  // The selected row in the system's selection colours also while the list has no focus, as a
  // list box shows it (a list view greys it): the newest line stands out while the form is used.
  static LRESULT ColourSelectedRow(NMLVCUSTOMDRAW& draw);
  // As a list box's type-ahead: the row whose line starts with the typed text, or -1.
  int FindRow(const NMLVFINDITEMW& find) const;

  HWND listView_;
  SharedListLines lines_;
  // The list view's count: it shows the log's lines before this one.
  std::size_t rows_ = 0;
};

}  // namespace tavrine
