#include "app/qt/message_list.h"

#include <QItemSelectionModel>
#include <QMetaObject>
#include <algorithm>

namespace tavrine {

namespace {

// How often the lines of a long command reach the view: often enough to watch them go by.
constexpr int kBatchInterval = 250;

}  // namespace

int MessageListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant MessageListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    return lines_[static_cast<std::size_t>(index.row())];
  }
  return {};
}

Qt::ItemFlags MessageListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void MessageListModel::Append(const QString& line) {
  const int row = rowCount();
  beginInsertRows(QModelIndex(), row, row);
  lines_.push_back(line);
  endInsertRows();
}

void MessageListModel::AppendAll(std::vector<QString>& lines) {
  if (lines.empty()) return;
  const int first = rowCount();
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(lines.size()) - 1);
  lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
  endInsertRows();
  lines.clear();
}

void MessageListModel::Remove(int32_t first, int32_t count) {
  const int32_t end =
      static_cast<int32_t>(std::min<int64_t>(int64_t{first} + std::max(count, 0), rowCount()));
  if (first < 0 || first >= end) return;
  beginRemoveRows(QModelIndex(), first, end - 1);
  lines_.erase(lines_.begin() + first, lines_.begin() + end);
  endRemoveRows();
}

void MessageListModel::SetLine(int32_t row, const QString& line, bool notify) {
  if (row < 0 || row >= rowCount()) return;
  lines_[static_cast<std::size_t>(row)] = line;
  if (notify) NotifyChanged(row, row);
}

void MessageListModel::NotifyChanged(int32_t first, int32_t last) {
  last = std::min(last, rowCount() - 1);
  if (first < 0 || first > last) return;
  emit dataChanged(index(first), index(last));
}

MessageList::MessageList(QWidget* parent) : QListView(parent) {
  setModel(&model_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A line wider than the list is cut off at its right edge, as written.
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  batchSelection_.setSingleShot(true);
  batchSelection_.setInterval(kBatchInterval);
  connect(&batchSelection_, &QTimer::timeout, this, &MessageList::ApplyPendingSelection);
}

void MessageList::Append(const QString& line) {
  if (batching_) {
    waiting_.push_back(line);
  } else {
    model_.Append(line);
  }
}

int32_t MessageList::Count() const {
  return model_.rowCount() + static_cast<int32_t>(waiting_.size());
}

void MessageList::Select(int32_t row) {
  pendingSelection_ = row;
  QueueSelection();
}

void MessageList::QueueSelection() {
  if (selectionQueued_) return;
  selectionQueued_ = true;
  if (batching_) {
    batchSelection_.start();
  } else {
    QMetaObject::invokeMethod(this, &MessageList::ApplyPendingSelection, Qt::QueuedConnection);
  }
}

void MessageList::Remove(int32_t first, int32_t count) {
  HandOverWaitingLines();
  // Deleting the selected line leaves no line selected, rather than moving the selection to a
  // neighbour once per deleted line: clearing a long list from its end stays quick.
  const int current = currentIndex().row();
  if (current >= first && current - int64_t{first} < count) setCurrentIndex(QModelIndex());
  model_.Remove(first, count);
}

void MessageList::SetLine(int32_t row, const QString& line) {
  HandOverWaitingLines();
  if (!batching_) {
    model_.SetLine(row, line);
    return;
  }
  model_.SetLine(row, line, false);
  quietFirst_ = quietFirst_ < 0 ? row : std::min(quietFirst_, row);
  quietLast_ = std::max(quietLast_, row);
  QueueSelection();
}

void MessageList::NotifyQuietChanges() {
  model_.NotifyChanged(quietFirst_, quietLast_);
  quietFirst_ = quietLast_ = -1;
}

void MessageList::SetBatching(bool batching) {
  if (batching_ == batching) return;
  batching_ = batching;
  if (batching_) return;
  HandOverWaitingLines();
  NotifyQuietChanges();
  if (batchSelection_.isActive()) {
    batchSelection_.stop();
    selectionQueued_ = false;
    QueueSelection();
  }
}

void MessageList::HandOverWaitingLines() {
  model_.AppendAll(waiting_);
}

void MessageList::ApplyPendingSelection() {
  selectionQueued_ = false;
  HandOverWaitingLines();
  NotifyQuietChanges();
  if (pendingSelection_ < 0 || pendingSelection_ >= Count()) {
    clearSelection();
    return;
  }
  const QModelIndex index = model_.index(pendingSelection_);
  setCurrentIndex(index);
  scrollTo(index);
}

}  // namespace tavrine
