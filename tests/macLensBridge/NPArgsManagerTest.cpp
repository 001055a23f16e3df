/*
 * Checks how script arguments become C++ values and how results go back to the browser. Init
 * converts the whole argument list and throws if one argument is unusable, even one that is never
 * read. Parse then hands out a single argument by index and throws when its kind, range or
 * position does not fit. The result setters write into the caller's NPVariant, with text copied
 * into memory that the browser's own release function frees.
 */
#include "NPArgsManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptBrowser.h"

namespace {

using namespace script_browser;

// One script call's frame over the given arguments, converted.
class Call {
 public:
  explicit Call(std::vector<NPVariant> args) : m_args(std::move(args)) {
    // Gives the result a defined type before a setter runs; Init follows in the constructor, so an
    // argument it refuses makes the construction throw.
    VOID_TO_NPVARIANT(m_result);
    m_frame.Init();
  }
  CNPArgsManager& frame() { return m_frame; }
  NPVariant& result() { return m_result; }

 private:
  std::vector<NPVariant> m_args;
  NPVariant m_result;
  // Holds pointers into m_args and m_result, so it must stay declared after them: members are
  // initialized in declaration order.
  CNPArgsManager m_frame{GetStringIdentifier("LBR_Test"), m_args.data(), static_cast<uint32_t>(m_args.size()),
                         &m_result};
};

class NPArgsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { Install(); }
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

TEST_F(NPArgsManagerTest, IntArguments) {
  struct Case {
    NPVariant argument;
    std::optional<int> expected;  // nullopt: refused
  };
  // Doubles lose their fraction towards zero before the range counts: 2147483647.9 becomes
  // 2147483647 and fits, 2147483648.0 does not. The lowest int is written as a subtraction because
  // 2147483648 is not an int literal. Text and booleans are refused, even the text "2".
  const Case cases[] = {
      {Int(7), 7},
      {Int(-2147483647 - 1), -2147483647 - 1},
      {Number(2.9), 2},
      {Number(-2.9), -2},
      {Number(-0.5), 0},
      {Number(2147483647.9), 2147483647},
      {Number(-2147483648.9), -2147483647 - 1},
      {Number(2147483648.0), std::nullopt},
      {Number(-2147483649.0), std::nullopt},
      {Number(1e300), std::nullopt},
      {Number(kNaN), std::nullopt},
      {Number(kInfinity), std::nullopt},
      {Number(-kInfinity), std::nullopt},
      {Text("2"), std::nullopt},
      {Boolean(true), std::nullopt},
  };
  int index = 0;
  for (const Case& c : cases) {
    // Built outside the throw check: Init accepts every one of these values, and the refusal comes
    // from Parse.
    Call call({c.argument});
    if (c.expected) {
      EXPECT_EQ(call.frame().Parse<int>(0), *c.expected) << "case " << index;
    } else {
      EXPECT_THROW(call.frame().Parse<int>(0), std::runtime_error) << "case " << index;
    }
    ++index;
  }
}

TEST_F(NPArgsManagerTest, TextArgumentsAreTerminatedCopiesOfTheirBytes) {
  // The literal is split because a hex escape takes in all hex digits that follow, and the letter
  // e is one.
  const char utf8[] =
      "Gr\xC3\xBC\xC3\x9F"
      "e \xE6\x9D\xB1\xE4\xBA\xAC";
  std::string source = "abcdef";
  // The second text claims 3 of 6 bytes and has no terminator behind them. The third claims 2, so
  // its zero byte lies outside the text and does no harm.
  Call call({Text(utf8), TextBytes(source.data(), 3), TextBytes("ab\0", 2), Text("")});
  EXPECT_STREQ(call.frame().Parse<const char*>(0), utf8);
  // Changed after Init and before Parse: reading "abc" afterwards proves that the bytes were
  // copied during Init.
  source[1] = 'X';
  EXPECT_STREQ(call.frame().Parse<const char*>(1), "abc");
  EXPECT_STREQ(call.frame().Parse<const char*>(2), "ab");
  EXPECT_STREQ(call.frame().Parse<const char*>(3), "");
}

// An operation would see the text cut at its zero byte, and could write or
// ask for something else than the page named.
TEST_F(NPArgsManagerTest, TextWithAZeroByteFailsTheWholeCall) {
  // A zero in the middle, alone and at the end. The counted string constructor is needed because
  // the plain one would stop at the zero.
  for (const std::string& text : {std::string("x\0y", 3), std::string("\0", 1), std::string("xy\0", 3)}) {
    std::vector<NPVariant> args = {Int(1), Text("x"), TextBytes(text.data(), static_cast<uint32_t>(text.size()))};
    NPVariant result;
    // Built directly, since Call runs Init in its constructor and the throw could not be pinned on
    // Init.
    CNPArgsManager frame(GetStringIdentifier("LBR_Test"), args.data(), 3, &result);
    EXPECT_THROW(frame.Init(), std::runtime_error) << text.size();
  }
}

TEST_F(NPArgsManagerTest, TextAndBoolTakeOnlyTheirOwnKind) {
  Call call({Int(1), Number(1.0), Boolean(true), Text("true"), Boolean(false)});
  for (unsigned index : {0u, 1u, 2u}) {
    EXPECT_THROW(call.frame().Parse<const char*>(index), std::runtime_error) << index;
  }
  // Index 3 is the text "true": it is not read as a boolean, just as the numbers 1 and 1.0 are
  // not.
  for (unsigned index : {0u, 1u, 3u}) {
    EXPECT_THROW(call.frame().Parse<bool>(index), std::runtime_error) << index;
  }
  EXPECT_TRUE(call.frame().Parse<bool>(2));
  EXPECT_FALSE(call.frame().Parse<bool>(4));
}

TEST_F(NPArgsManagerTest, MissingArgumentsAreRefused) {
  // An empty argument list passes Init; it is the reading of index 0 that fails.
  Call none({});
  EXPECT_THROW(none.frame().Parse<int>(0), std::runtime_error);
  EXPECT_THROW(none.frame().Parse<const char*>(0), std::runtime_error);
  EXPECT_THROW(none.frame().Parse<bool>(0), std::runtime_error);
  Call one({Int(3)});
  EXPECT_EQ(one.frame().Parse<int>(0), 3);
  // The index equals the argument count, which is the first one out of range.
  EXPECT_THROW(one.frame().Parse<int>(1), std::runtime_error);
}

// Every argument is converted, also those after the ones a method reads.
TEST_F(NPArgsManagerTest, VoidNullOrObjectFailsTheWholeCall) {
  NPObject object{nullptr, 1};
  // The bad value comes last, behind two good ones, so Init has to look at the entire list to find
  // it.
  for (const NPVariant& bad : {Void(), Null(), Object(&object)}) {
    std::vector<NPVariant> args = {Int(1), Text("x"), bad};
    NPVariant result;
    CNPArgsManager frame(GetStringIdentifier("LBR_Test"), args.data(), 3, &result);
    EXPECT_THROW(frame.Init(), std::runtime_error) << bad.type;
  }
}

TEST_F(NPArgsManagerTest, ScalarResults) {
  Call call({});
  call.frame().SetIntResult(-7);
  EXPECT_EQ(call.result().type, NPVariantType_Int32);
  EXPECT_EQ(call.result().value.intValue, -7);
  call.frame().SetBoolResult(true);
  EXPECT_EQ(call.result().type, NPVariantType_Bool);
  EXPECT_TRUE(call.result().value.boolValue);
  call.frame().SetVoidResult();
  EXPECT_EQ(call.result().type, NPVariantType_Void);
}

TEST_F(NPArgsManagerTest, TextResultsAreCopiedIntoBrowserMemory) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"<Information/>", "<Information/>"},
      {"", ""},
      {std::string("ab\0cd", 5), "ab"},
  };
  for (const Case& c : cases) {
    Call call({});
    // Counted once the frame exists, so that its own memory does not disturb the difference of
    // exactly one block.
    const int allocationsBefore = g_liveAllocations;
    EXPECT_TRUE(call.frame().SetResult(c.text));
    ASSERT_EQ(call.result().type, NPVariantType_String);
    EXPECT_EQ(TextOf(call.result()), c.expected);
    // The browser will free the result, so it must not point into the caller's string.
    EXPECT_NE(call.result().value.stringValue.UTF8Characters, c.text.c_str());
    // The terminator follows the expected text, which for the empty text means a block holding
    // just the zero byte.
    EXPECT_EQ(call.result().value.stringValue.UTF8Characters[c.expected.size()], '\0');
    EXPECT_EQ(g_liveAllocations, allocationsBefore + 1);
    ReleaseVariantValue(&call.result());
    EXPECT_EQ(g_liveAllocations, allocationsBefore);
  }
}

TEST_F(NPArgsManagerTest, NullTextAndFailedCopyGiveANullResult) {
  Call call({});
  // Null text is a valid answer: the call succeeds and the result is null.
  EXPECT_TRUE(call.frame().SetResult(static_cast<const char*>(nullptr)));
  EXPECT_EQ(call.result().type, NPVariantType_Null);

  // Puts a number into the result first, so the null found below must have been written by the
  // failed copy and is not left over.
  call.frame().SetIntResult(1);
  g_failNextAllocation = true;
  EXPECT_FALSE(call.frame().SetResult("text"));
  EXPECT_EQ(call.result().type, NPVariantType_Null);
}
