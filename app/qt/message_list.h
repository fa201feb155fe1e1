#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <cstdint>

#include "app/platform/dialog_window.h"

namespace tavrine {

// The lines of the message list, read from the message log's own lines as the view paints: the
// text is held once, and a line becomes screen text only when it is shown.
class MessageListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // As DialogWindow::ShowListLines: new lines at the end are inserted rows; any other change
  // resets the model, which lays the view out once.
  void Show(const SharedListLines& lines, int32_t from);

 private:
  SharedListLines lines_;
  int32_t shown_ = 0;  // the log's lines that the view knows of
};

// The message list control: an unsorted, single-selection list with a vertical scroll bar only.
// Selecting the newest line is applied when control returns to the event loop, once for any
// number of showings in between: a long run of appends then lays the view out once, not once
// per line.
class MessageList : public QListView {
  Q_OBJECT

 public:
  explicit MessageList(QWidget* parent = nullptr);

  void Show(const SharedListLines& lines, int32_t from);

 private:
  void SelectNewestLine();

  MessageListModel model_;
  bool selectionQueued_ = false;
};

}  // namespace tavrine
