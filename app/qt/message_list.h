#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <cstdint>
#include <vector>

// The lines of the message list, held as plain strings so that a million of them stay cheap.
class MessageListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void Append(const QString& line);
  // Rows outside the list are left alone.
  void Remove(int32_t row);

 private:
  std::vector<QString> lines_;
};

// The message list control: an unsorted, single-selection list with a vertical scroll bar only.
// Selecting a line is applied when control returns to the event loop, once for any number of
// requests in between: a long run of appends then lays the view out once, not once per line.
class MessageList : public QListView {
  Q_OBJECT

 public:
  explicit MessageList(QWidget* parent = nullptr);

  void Append(const QString& line);
  int32_t Count() const;
  void Select(int32_t row);
  void Remove(int32_t row);

 private:
  void ApplyPendingSelection();

  MessageListModel model_;
  int32_t pendingSelection_ = -1;
  bool selectionQueued_ = false;
};
