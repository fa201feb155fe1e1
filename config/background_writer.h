#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "config/pending_file.h"

namespace tavrine {

// Writes the blocks of a pending file on a thread of its own, in the order they are handed
// over, while the caller makes the next ones: a large file then takes about the longer of
// making and writing, not their sum. A caller that gets ahead waits for a block to be written,
// so at most kBlocksWaiting blocks wait, one is written and one is filled.
class BackgroundWriter {
 public:
  static constexpr std::size_t kBlocksWaiting = 2;

  // Starts the thread, which writes to the file's descriptor; the file must stay open until
  // Finish or Stop has returned.
  explicit BackgroundWriter(const PendingFile& file);
  // Stops the thread as Stop does, if Finish or Stop has not.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Hands `block` over to be written after the blocks before it, and leaves an emptied block
  // (with the room of an earlier one) in its place. Once a write has failed, only empties it.
  void Write(std::string& block);
  // True once a write has failed: the blocks after it are dropped.
  bool Failed() const { return failed_.load(std::memory_order_acquire); }
  // Waits until every block handed over is written, and ends the thread. False, with the
  // system's reason in `failure`, when one could not be written.
  bool Finish(std::string& failure);
  // Drops the blocks that wait, lets the one being written end, and ends the thread.
  void Stop();

 private:
  void Run();
  void End(bool dropWaiting);

  PendingFile file_;  // the descriptor only: its failure is the thread's to write until it ends
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> waiting_;
  std::vector<std::string> emptied_;
  bool ending_ = false;
  std::atomic<bool> failed_{false};
  std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace tavrine
