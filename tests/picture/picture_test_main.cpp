#include <gtest/gtest.h>

#include "picture/picture_caches.h"

using namespace tavrine;

// The font caches that drawing text fills are handed back at the end, so that the sanitizer
// build's leak checker reports only leaks of ours.
int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  ReleasePictureCaches();
  return result;
}
