/*
 * One mutex and one condition variable join the caller, who queues filled blocks, to the thread
 * that writes them with the lock released. Emptied strings travel back for reuse. A failed write
 * clears the queue and wakes a waiting caller, and ending joins the thread.
 */
#include "config/background_writer.h"

#include <utility>

namespace tavrine {

BackgroundWriter::BackgroundWriter(const PendingFile& file)
    : file_{file.descriptor, {}, {}}, thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  if (thread_.joinable()) Stop();
}

void BackgroundWriter::Write(std::string& block) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.size() < kBlocksWaiting || Failed(); });
  if (Failed()) {
    block.clear();
    return;
  }
  waiting_.push_back(std::move(block));
  block = std::string();
  if (!emptied_.empty()) {
    block = std::move(emptied_.back());
    emptied_.pop_back();
  }
  changed_.notify_all();
}

bool BackgroundWriter::Finish(std::string& failure) {
  End(false);
  if (!Failed()) return true;
  // End has joined the thread, so its failure text can be read without the lock.
  failure = file_.failure;
  return false;
}

void BackgroundWriter::Stop() {
  End(true);
}

void BackgroundWriter::End(bool dropWaiting) {
  {
    const std::lock_guard lock(mutex_);
    if (dropWaiting) waiting_.clear();
    ending_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !waiting_.empty() || ending_; });
    // Ending alone does not stop the loop: blocks still queued are written first, unless End
    // cleared them.
    if (waiting_.empty()) return;
    std::string block = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    const bool written = !Failed() && WritePendingBytes(file_, block.data(), block.size());
    block.clear();
    lock.lock();
    if (!written) {
      waiting_.clear();
      // Set under the lock, so a caller between its check and its wait cannot miss the wake-up.
      failed_.store(true, std::memory_order_release);
    }
    emptied_.push_back(std::move(block));
    changed_.notify_all();
  }
}

}  // namespace tavrine
