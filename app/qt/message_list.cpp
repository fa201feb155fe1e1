#include "app/qt/message_list.h"

#include <QItemSelectionModel>
#include <QMetaObject>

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

void MessageListModel::Remove(int32_t row) {
  if (row < 0 || row >= rowCount()) return;
  beginRemoveRows(QModelIndex(), row, row);
  lines_.erase(lines_.begin() + row);
  endRemoveRows();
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
}

void MessageList::Append(const QString& line) {
  model_.Append(line);
}

int32_t MessageList::Count() const {
  return model_.rowCount();
}

void MessageList::Select(int32_t row) {
  pendingSelection_ = row;
  if (selectionQueued_) return;
  selectionQueued_ = true;
  QMetaObject::invokeMethod(this, &MessageList::ApplyPendingSelection, Qt::QueuedConnection);
}

void MessageList::Remove(int32_t row) {
  model_.Remove(row);
}

void MessageList::ApplyPendingSelection() {
  selectionQueued_ = false;
  if (pendingSelection_ < 0 || pendingSelection_ >= Count()) {
    clearSelection();
    return;
  }
  const QModelIndex index = model_.index(pendingSelection_);
  setCurrentIndex(index);
  scrollTo(index);
}
