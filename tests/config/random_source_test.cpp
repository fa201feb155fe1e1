#include "config/random_source.h"
#include "config/run_random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace tavrine {

namespace {

constexpr float kLargestDraw = 1.0f - 0x1p-23f;
// Seed 1018885: command, command, damage, command, damage, damage, command.
const std::vector<float> kPinnedDraws = {0.23937346f,  0.418449521f, 0.647719502f,  0.553174078f,
                                         0.466757178f, 0.827550888f, 0.00483477255f};

TEST(RandomSourceTest, FirstDrawsOfProcessMatchKnownSequence) {
  RandomSource source;
  int32_t state = -1;
  EXPECT_EQ(source.Next(state), 0.415999353f);
  EXPECT_EQ(state, 530511967);
  EXPECT_EQ(source.Next(state), 0.091964893f);
  EXPECT_EQ(source.Next(state), 0.75641048f);
}

TEST(RandomSourceTest, PositiveStateAtFirstDrawStartsFromOne) {
  RandomSource fromMinusOne;
  RandomSource fromFive;
  int32_t minusOne = -1;
  int32_t five = 5;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(fromFive.Next(five), fromMinusOne.Next(minusOne)) << "draw " << i;
    EXPECT_EQ(five, minusOne);
  }
}

TEST(RandomSourceTest, ReinitialisingWithZeroOrMinusOneGivesSameSequence) {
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

TEST(RandomSourceTest, SmallestIntAsStateStartsFromOne) {
  RandomSource a;
  RandomSource b;
  int32_t smallest = INT32_MIN;
  int32_t one = -1;
  EXPECT_EQ(a.Next(smallest), b.Next(one));
  EXPECT_EQ(smallest, one);
}

TEST(RandomSourceTest, PositiveStateAfterInitialisationTakesOneStepWithoutRebuild) {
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

// One step from each state where a reduction could slip: the ends of the range, the states
// around multiples of 127773 (where a 32-bit method changes its quotient) and those whose
// product lands next to a multiple of 2^31 - 1.
TEST(RandomSourceTest, OneStepIsTheProductModuloTwoToThe31MinusOne) {
  std::vector<int64_t> states = {1, 2, 16807, 127772, 127773, 127774, 2147483646, 2147483647};
  for (int64_t multiple = 1; multiple <= 16807; multiple += 1201) {
    for (int64_t offset = -1; offset <= 1; ++offset) states.push_back(multiple * 127773 + offset);
    // x × 16807 ≡ 0 or ±1 modulo 2^31 - 1 lie next to multiple × (2^31 - 1) / 16807.
    states.push_back(multiple * 2147483647 / 16807);
    states.push_back(multiple * 2147483647 / 16807 + 1);
  }
  for (const int64_t start : states) {
    if (start < 1 || start > 2147483647) continue;
    RandomSource source;
    int32_t state = -1;
    source.Next(state);  // the table is built: from now on a positive state takes one step
    state = static_cast<int32_t>(start);
    source.Next(state);
    EXPECT_EQ(state, start * 16807 % 2147483647) << start;
  }
}

TEST(RandomSourceTest, DrawsAreEarlierStatesScaledByTwoToMinus31) {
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

TEST(RandomSourceTest, OutputThatWouldRoundToOneIsClampedBelowOne) {
  // The first draw from this seed picks a table entry of 2147483602, which scales to 1.0f.
  RandomSource source;
  int32_t state = -21277353;
  EXPECT_EQ(source.Next(state), kLargestDraw);
}

TEST(RandomSourceTest, ManyDrawsStayStrictlyInsideUnitInterval) {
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

// The reseed starts the table from the negated seed; the seed itself is the first state word.
TEST(RunRandomTest, ReseedRebuildsTheTableFromTheNegatedSeed) {
  RunRandom random;
  random.Reseed(1018885);
  EXPECT_EQ(random.Seed(), 1018885);
  const float first = random.DrawForDamage();

  RandomSource source;
  int32_t rebuild = -1018885;
  source.Next(rebuild);
  int32_t word = 1018885;
  EXPECT_EQ(source.Next(word), first);
  EXPECT_EQ(random.Seed(), word);
}

// Commands and damage lists draw in turn through the one table: the order of their draws fixes
// every number, and these are the numbers of this seed and order.
TEST(RunRandomTest, FixedSeedGivesThePinnedInterleavedSequence) {
  RunRandom random;
  random.Reseed(1018885);
  random.StartCommandsFromSeed();
  EXPECT_EQ(random.CommandState(), 1018885);
  const std::vector<float> draws = {random.DrawForCommand(), random.DrawForCommand(),
                                    random.DrawForDamage(),  random.DrawForCommand(),
                                    random.DrawForDamage(),  random.DrawForDamage(),
                                    random.DrawForCommand()};
  EXPECT_EQ(draws, kPinnedDraws);
}

// Each run owns its table: what one draws does not reach another.
TEST(RunRandomTest, SeparateRunsDoNotDisturbEachOther) {
  RunRandom alone;
  RunRandom beside;
  RunRandom other;
  for (RunRandom* random : {&alone, &beside, &other}) {
    random->Reseed(1018885);
    random->StartCommandsFromSeed();
  }
  for (int i = 0; i < 100; ++i) {
    other.DrawForDamage();
    other.DrawForCommand();
    EXPECT_EQ(beside.DrawForCommand(), alone.DrawForCommand()) << "draw " << i;
    EXPECT_EQ(beside.DrawForDamage(), alone.DrawForDamage()) << "draw " << i;
  }
}

// A reported seed handed back repeats the run's draws, whatever was drawn before.
TEST(RunRandomTest, ReseedAfterDrawsRepeatsTheSequenceOfThatSeed) {
  RunRandom fresh;
  fresh.Reseed(4242);
  fresh.StartCommandsFromSeed();
  RunRandom used;
  used.Reseed(1018885);
  used.StartCommandsFromSeed();
  for (int i = 0; i < 7; ++i) used.DrawForCommand();
  used.Reseed(4242);
  used.StartCommandsFromSeed();
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(used.DrawForCommand(), fresh.DrawForCommand()) << "draw " << i;
    EXPECT_EQ(used.DrawForDamage(), fresh.DrawForDamage()) << "draw " << i;
  }
}

}  // namespace

}  // namespace tavrine
