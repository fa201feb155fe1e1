#pragma once

#include <cstddef>

#ifdef _WIN32
// Windows has no limit of this kind; tests that need one skip there (SKIP_ON_WINDOWS).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t) {}
  bool Active() const { return false; }
};
#else
#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process may grow beyond `bytes`: writes past it fail with an
// error instead of the default signal, which lets tests make a write fail halfway.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Active() const { return active_; }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
  bool active_ = false;
};
#endif
