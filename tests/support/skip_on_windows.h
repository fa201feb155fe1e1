#pragma once

#include <gtest/gtest.h>

// Skips the rest of a test on Windows, with the reason in the test's output: for tests of a POSIX
// facility that Windows does not have (a process's file size limit, mode bits, fork). Elsewhere
// it does nothing.
#ifdef _WIN32
#define SKIP_ON_WINDOWS(reason) GTEST_SKIP() << (reason)
#else
#define SKIP_ON_WINDOWS(reason) static_cast<void>(0)
#endif
