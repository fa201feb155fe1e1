#include "config/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

namespace tavrine {

namespace {

constexpr float kLargestDraw = 1.0f - 0x1p-23f;

TEST(RandomSourceTest, firstDrawsOfProcess_matchKnownSequence) {
  RandomSource source;
  int32_t state = -1;
  EXPECT_EQ(source.Next(state), 0.415999353f);
  EXPECT_EQ(state, 530511967);
  EXPECT_EQ(source.Next(state), 0.091964893f);
  EXPECT_EQ(source.Next(state), 0.75641048f);
}

TEST(RandomSourceTest, positiveStateAtFirstDraw_startsFromOne) {
  RandomSource fromMinusOne;
  RandomSource fromFive;
  int32_t minusOne = -1;
  int32_t five = 5;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(fromFive.Next(five), fromMinusOne.Next(minusOne)) << "draw " << i;
    EXPECT_EQ(five, minusOne);
  }
}

TEST(RandomSourceTest, reinitialisingWithZeroOrMinusOne_givesSameSequence) {
  RandomSource a;
  RandomSource b;
  // Different histories first: the rebuild must not depend on them.
  int32_t historyA = -12345;
  int32_t historyB = -777;
  for (int i = 0; i < 3; ++i) {
    a.Next(historyA);
    b.Next(historyB);
  }
  int32_t zero = 0;
  int32_t minusOne = -1;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(a.Next(zero), b.Next(minusOne)) << "draw " << i;
  }
}

TEST(RandomSourceTest, smallestIntAsState_startsFromOne) {
  RandomSource a;
  RandomSource b;
  int32_t smallest = INT32_MIN;
  int32_t one = -1;
  EXPECT_EQ(a.Next(smallest), b.Next(one));
  EXPECT_EQ(smallest, one);
}

TEST(RandomSourceTest, positiveStateAfterInitialisation_takesOneStepWithoutRebuild) {
  RandomSource source;
  int32_t state = -1;
  source.Next(state);
  int32_t other = 7;
  const float continued = source.Next(other);
  EXPECT_EQ(other, 7 * 16807);  // one generator step, not a rebuild of 41

  RandomSource fresh;
  int32_t rebuilt = -7;
  EXPECT_NE(continued, fresh.Next(rebuilt));
}

TEST(RandomSourceTest, sharedTable_makesResultsDependOnEveryCaller) {
  RandomSource alone;
  RandomSource sharedWithOther;
  int32_t stateAlone = -3;
  int32_t stateShared = -3;
  alone.Next(stateAlone);
  sharedWithOther.Next(stateShared);
  int32_t otherCaller = 99;
  sharedWithOther.Next(otherCaller);
  EXPECT_EQ(stateAlone, stateShared);
  EXPECT_NE(alone.Next(stateAlone), sharedWithOther.Next(stateShared));
}

TEST(RandomSourceTest, drawsAreEarlierStatesScaledByTwoToMinus31) {
  // The plain generator in 64-bit arithmetic, independent of the 32-bit method under test.
  const auto step = [](int64_t s) { return s * 16807 % 2147483647; };
  const auto scaled = [](int64_t s) {
    return static_cast<float>(static_cast<double>(s) * 0x1p-31);
  };
  std::set<float> tableCandidates;
  int64_t x = 1;
  for (int k = 1; k <= 40; ++k) {
    x = step(x);
    if (k > 8) {  // the first eight steps only warm up
      tableCandidates.insert(scaled(x));
    }
  }
  RandomSource source;
  int32_t state = -1;
  for (int n = 0; n < 5000; ++n) {
    const float r = source.Next(state);
    x = step(x);
    ASSERT_EQ(state, x) << "draw " << n;
    if (r != kLargestDraw) {
      ASSERT_EQ(tableCandidates.count(r), 1u) << "draw " << n << " gave " << r;
    }
    tableCandidates.insert(scaled(x));
  }
}

TEST(RandomSourceTest, outputThatWouldRoundToOne_isClampedBelowOne) {
  // The first draw from this seed picks a table entry of 2147483602, which scales to 1.0f.
  RandomSource source;
  int32_t state = -21277353;
  EXPECT_EQ(source.Next(state), kLargestDraw);
}

TEST(RandomSourceTest, manyDraws_stayStrictlyInsideUnitInterval) {
  RandomSource source;
  int32_t state = -20261215;
  for (int i = 0; i < 200000; ++i) {
    const float r = source.Next(state);
    ASSERT_GE(r, 0x1p-31f);
    ASSERT_LE(r, kLargestDraw);
    ASSERT_GE(state, 1);
    ASSERT_LE(state, 2147483646);
  }
}

TEST(RandomSourceTest, shared_isOneInstance) {
  EXPECT_EQ(&RandomSource::Shared(), &RandomSource::Shared());
}

}  // namespace

}  // namespace tavrine
