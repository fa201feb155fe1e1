#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <vector>

namespace tavrine {

// The lines of the message list, held as plain strings so that a million of them stay cheap.
class MessageListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void Append(const QString& line);
  // Appends every line with one notice to the views, and empties `lines`.
  void AppendAll(std::vector<QString>& lines);
  // Rows outside the list are left alone.
  void Remove(int32_t first, int32_t count = 1);
  // Without `notify` the views hear of the change only from NotifyChanged.
  void SetLine(int32_t row, const QString& line, bool notify = true);
  void NotifyChanged(int32_t first, int32_t last);

 private:
  std::deque<QString> lines_;  // the oldest lines go in blocks from the front
};

// The message list control: an unsorted, single-selection list with a vertical scroll bar only.
// Selecting a line is applied when control returns to the event loop, once for any number of
// requests in between: a long run of appends then lays the view out once, not once per line.
// While batching (a long command runs), appended lines wait beside the model and reach it, with
// one notice to the view, a few times a second when the event loop runs, and whenever the list
// is changed otherwise; Count and every other operation see them at once. Each notice lays the
// view out over every line, so it is kept rare.
class MessageList : public QListView {
  Q_OBJECT

 public:
  explicit MessageList(QWidget* parent = nullptr);

  void Append(const QString& line);
  int32_t Count() const;
  void Select(int32_t row);
  void Remove(int32_t first, int32_t count = 1);
  void SetLine(int32_t row, const QString& line);
  // Ending the batch hands the waiting lines to the model.
  void SetBatching(bool batching);

 private:
  void ApplyPendingSelection();
  void HandOverWaitingLines();
  void QueueSelection();
  void NotifyQuietChanges();

  MessageListModel model_;
  std::vector<QString> waiting_;
  bool batching_ = false;
  int32_t pendingSelection_ = -1;
  bool selectionQueued_ = false;
  // Rows whose text changed while batching, not yet told to the view: telling it at once would
  // lay it out over every line, once per change.
  int32_t quietFirst_ = -1;
  int32_t quietLast_ = -1;
  QTimer batchSelection_;  // applies the selection, and the waiting lines, while batching
};

}  // namespace tavrine
