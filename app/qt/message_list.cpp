/*
 * Shows a shared set of text lines in a list view and keeps its last row selected. A showing
 * changes the model at once, but the selection waits in the event queue, where one pending call
 * serves several showings. When that call runs it reads the row count afresh, so it picks the row
 * that is last by then.
 */
#include "app/qt/message_list.h"

#include <QMetaObject>

namespace tavrine {

int MessageListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shown_;
}

QVariant MessageListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= shown_) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    return QString::fromStdString((*lines_)[static_cast<std::size_t>(index.row())]);
  }
  return {};
}

Qt::ItemFlags MessageListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void MessageListModel::Show(const SharedListLines& lines, int32_t from) {
  const int32_t count = lines ? static_cast<int32_t>(lines->size()) : 0;
  // With 5 rows shown, `from` 5 and 8 lines insert rows 5 to 7; `from` 3 touches rows already
  // shown, so the model is reset.
  if (from < shown_) {
    beginResetModel();
    lines_ = lines;
    shown_ = count;
    endResetModel();
    return;
  }
  lines_ = lines;
  // Without new lines the last row would lie below the first, a range that beginInsertRows does
  // not accept.
  if (count <= shown_) return;
  beginInsertRows(QModelIndex(), shown_, count - 1);
  shown_ = count;
  endInsertRows();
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

void MessageList::Show(const SharedListLines& lines, int32_t from) {
  model_.Show(lines, from);
  if (selectionQueued_) return;
  selectionQueued_ = true;
  QMetaObject::invokeMethod(this, &MessageList::SelectNewestLine, Qt::QueuedConnection);
}

void MessageList::SelectNewestLine() {
  selectionQueued_ = false;
  const int rows = model_.rowCount();
  if (rows == 0) {
    clearSelection();
    return;
  }
  const QModelIndex index = model_.index(rows - 1);
  setCurrentIndex(index);
  scrollTo(index);
}

}  // namespace tavrine
