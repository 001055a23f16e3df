// The choice between a renderer's two ways of showing an area one to one, told made-up timings:
// which way each draw takes, which draws it asks to be timed, and when it tries the ways again.

#include "OneToOneChoice.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <vector>

namespace {

using enum OneToOneWay;

// A way that cannot draw the area. Where the program cannot, the CPU draws in its place, in
// kInItsPlace seconds, faster than either way of the cases below.
constexpr double kCannotDraw = -1;
constexpr double kInItsPlace = 0.001;

struct Size {
  unsigned int width;
  unsigned int height;
};

// The seconds a timed draw of each way takes.
struct Timings {
  double program;
  double cpu;
};

// What the choice answered for one draw.
struct Asked {
  OneToOneWay way;
  bool timed;
  bool operator==(const Asked&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Asked& asked) {
  return out << (asked.way == Program ? "program" : "cpu") << (asked.timed ? " timed" : "");
}

// The first draws of a new size: each way in turn, a warm-up and then one draw timed, each way.
const std::vector<Asked> kTrialRound = {{Program, false}, {Cpu, false}, {Program, true}, {Cpu, true}};

// `draws` draws of the kept way, none timed.
std::vector<Asked> Kept(OneToOneWay way, int draws) {
  return std::vector<Asked>(static_cast<std::size_t>(draws), {way, false});
}

// What the renderer tells of a timed draw of that way: what was drawn, and the seconds it took.
void Tell(OneToOneChoice& choice, OneToOneWay way, Timings timings) {
  const double seconds = way == Program ? timings.program : timings.cpu;
  const bool drewItself = seconds != kCannotDraw;
  const OneToOneChoice::Outcome outcome =
      way == Program ? OneToOneChoice::Outcome{drewItself, true} : OneToOneChoice::Outcome{false, drewItself};
  choice.Took(way, outcome, drewItself ? seconds : kInItsPlace);
}

// `draws` draws of one size, each timed one told as the renderer would; `firstKept` gets the draws
// marked as the first of the kept way.
std::vector<Asked> Draws(OneToOneChoice& choice, Size size, Timings timings, int draws,
                         std::vector<int>* firstKept = nullptr) {
  std::vector<Asked> asked;
  for (int draw = 0; draw < draws; ++draw) {
    const OneToOneChoice::Draw next = choice.Next(size.width, size.height);
    asked.push_back({next.way, next.timed});
    if (next.firstKept && firstKept != nullptr) {
      firstKept->push_back(draw);
    }
    if (next.timed) {
      Tell(choice, next.way, timings);
    }
  }
  return asked;
}

constexpr Size kFirstSize{704, 576};

struct KeptCase {
  const char* name;
  Timings timings;
  OneToOneWay way;
};

// clang-format off
const KeptCase kKeptCases[] = {
    {"ProgramFaster", {0.002, 0.005}, Program},
    {"CpuFaster", {0.005, 0.002}, Cpu},
    {"ProgramCannotDraw", {kCannotDraw, 0.005}, Cpu},
    {"CpuCannotDraw", {0.005, kCannotDraw}, Program},
};
// clang-format on

class OneToOneChoiceKeptTest : public ::testing::TestWithParam<KeptCase> {};

TEST_P(OneToOneChoiceKeptTest, AfterTheTrialsTheFasterWayIsKeptUntimed) {
  const KeptCase& kept = GetParam();
  OneToOneChoice choice;
  EXPECT_EQ(Draws(choice, kFirstSize, kept.timings, 4), kTrialRound);
  EXPECT_EQ(Draws(choice, kFirstSize, kept.timings, 3), Kept(kept.way, 3));
}

INSTANTIATE_TEST_SUITE_P(Timings, OneToOneChoiceKeptTest, ::testing::ValuesIn(kKeptCases),
                         [](const auto& info) { return info.param.name; });

struct SizeChangeCase {
  const char* name;
  Size next;
  bool triedAgain;
};

// clang-format off
const SizeChangeCase kSizeChangeCases[] = {
    {"SameSize", kFirstSize, false},
    {"NewWidthAlone", {352, kFirstSize.height}, true},
    {"NewHeightAlone", {kFirstSize.width, 288}, true},
    {"NewWidthAndHeight", {352, 288}, true},
};
// clang-format on

class OneToOneChoiceSizeChangeTest : public ::testing::TestWithParam<SizeChangeCase> {};

TEST_P(OneToOneChoiceSizeChangeTest, ANewWidthOrHeightIsTriedAgainWithItsOwnTimings) {
  const SizeChangeCase& change = GetParam();
  OneToOneChoice choice;
  // The CPU is kept at the first size; at the next the program is the faster.
  Draws(choice, kFirstSize, {0.005, 0.002}, 4);
  const Timings nextTimings{0.002, 0.005};
  if (change.triedAgain) {
    EXPECT_EQ(Draws(choice, change.next, nextTimings, 4), kTrialRound);
    EXPECT_EQ(Draws(choice, change.next, nextTimings, 3), Kept(Program, 3));
  } else {
    EXPECT_EQ(Draws(choice, change.next, nextTimings, 4), Kept(Cpu, 4));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OneToOneChoiceSizeChangeTest, ::testing::ValuesIn(kSizeChangeCases),
                         [](const auto& info) { return info.param.name; });

// The renderer says which way it kept at the draw marked first of it: once a size, after that size's
// trials, and again after the trials of a size it comes back to.
TEST(OneToOneChoiceFirstKeptTest, OnlyTheFirstDrawOfTheWayKeptForASizeIsMarked) {
  OneToOneChoice choice;
  const Timings timings{0.002, 0.005};
  for (const Size size : {kFirstSize, Size{352, 288}, kFirstSize}) {
    std::vector<int> firstKept;
    Draws(choice, size, timings, 7, &firstKept);
    EXPECT_EQ(firstKept, std::vector<int>{4}) << size.width << " x " << size.height;
  }
  std::vector<int> firstKept;
  Draws(choice, kFirstSize, timings, 3, &firstKept);
  EXPECT_TRUE(firstKept.empty()) << "the same size goes on unmarked";
}

}  // namespace
