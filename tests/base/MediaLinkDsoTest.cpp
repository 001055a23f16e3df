/*
 * Turns the entries of MediaLinkSlots.def into a list of cases and runs that list under several
 * conditions: complete engine, chosen engine results, one function hidden, and no initialisation.
 * For each case the slot's function type selects the arguments from ArgumentStore, and Logged
 * renders the same arguments as the text expected in the engine's log. ConventionOf, ResultCases
 * and WithoutEngineFunction state separately what an operation should return and which error code
 * should remain. The engine, the set of hidden names and the last error are shared by the whole
 * process, so the fixture releases and resets them around each test.
 */
#include "MediaLinkDso.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Layer.h"
#include "MediaLinkSim.h"
#include "PluginError.h"
#include "platform/medialink/EngineCalls.h"

// Every operation of the binding is driven against the stand-in engine: generated arguments go in,
// the engine's call log shows what reached it, and chosen engine results show each convention.

namespace {

constexpr const char* kEngineFolder = LB_MEDIALINK_DIR;
// This and the next code are different and non-zero, so a check can tell an error copied from the
// engine from an earlier one that was left alone.
constexpr unsigned int kEngineError = 4711;
constexpr unsigned int kEarlierCode = 4242;

// Engine functions that the resolver below pretends the library lacks.
std::set<std::string>& HiddenFunctions() {
  // The resolver is passed as a plain function pointer and cannot carry state, so the names live
  // in one process-wide set. The fixture's TearDown clears it.
  static std::set<std::string> hidden;
  return hidden;
}

void* ResolveExceptHidden(void* library, const char* name) {
  // A null pointer is also what dlsym returns for a symbol that it cannot find.
  return HiddenFunctions().count(name) != 0 ? nullptr : dlsym(library, name);
}

template <typename... Values>
std::string Printed(const char* format, Values... values) {
  // Longer output would be cut to 63 characters; an address or a pair of short numbers fits
  // easily.
  char text[64];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// Callbacks handed to the engine as arguments; never called in these tests.
template <typename Function>
struct Ignored;
// The general template has no definition, so only function pointer types are accepted. R() is also
// valid for void, so one body serves all return types.
template <typename R, typename... Args>
struct Ignored<R (*)(Args...)> {
  static R Call(Args...) { return R(); }
};

template <typename T>
constexpr bool kIsOpaqueRecordPointer =
    std::is_same_v<T, const _MX_SR_PARAM*> || std::is_same_v<T, _MX_SRTRANSFERPARAM*>;

// Distinct, valid arguments for each parameter position, kept alive for the call.
class ArgumentStore {
 public:
  // Values depend on the position, so swapped arguments show up in the log: at position 3 an
  // integer is 103, a float 3.5 and a text "text3". The order of the branches matters, because
  // text and void pointers must be caught before the last branch, which creates an object of the
  // pointed-to type.
  template <typename T>
  T Make(int position) {
    if constexpr (std::is_same_v<T, const char*>) {
      return m_texts.emplace_back("text" + std::to_string(position)).c_str();
    } else if constexpr (std::is_same_v<T, char*>) {
      // Gives the engine a zero-filled buffer that it may write to.
      return Keep(std::make_shared<std::array<char, MX_LONG_TEXT_CAPACITY>>())->data();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      return static_cast<T>(100 + position);
    } else if constexpr (std::is_floating_point_v<T>) {
      // Halves, like the quarters below, are exact in binary, so the expected and the logged
      // number print alike.
      return static_cast<T>(position) + 0.5f;
    } else if constexpr (std::is_same_v<T, _MX_PTZPARAM>) {
      return _MX_PTZPARAM{position + 0.25f, position + 0.75f};
    } else if constexpr (std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>) {
      return &Ignored<T>::Call;
    } else if constexpr (kIsOpaqueRecordPointer<T>) {
      // No object is created for these two types, so the log is expected to show NULL.
      return nullptr;
    } else if constexpr (std::is_same_v<T, void*>) {
      return Keep(std::make_shared<int>(position)).get();
    } else {
      // The object is value-initialised, so a plain structure reaches the engine with its members
      // zeroed.
      return Keep(std::make_shared<std::remove_cv_t<std::remove_pointer_t<T>>>()).get();
    }
  }

 private:
  template <typename T>
  std::shared_ptr<T> Keep(std::shared_ptr<T> object) {
    // A shared_ptr to void still remembers how to destroy the original type, so objects of
    // different types can share one list and live as long as the store.
    m_objects.push_back(object);
    return object;
  }

  // Adding to the end of a deque does not move the existing strings, so pointers handed out
  // earlier stay valid. A growing vector could move short strings together with their characters.
  std::deque<std::string> m_texts;
  std::vector<std::shared_ptr<void>> m_objects;
};

// An argument as the engine's call log shows it.
template <typename T>
std::string Logged(T value) {
  // Only constant text is shown by content. A writable char pointer falls through to the next
  // branch and appears as an address, whatever the buffer holds.
  if constexpr (std::is_same_v<T, const char*>) {
    return value != nullptr ? "\"" + std::string(value) + "\"" : "NULL";
  } else if constexpr (std::is_pointer_v<T>) {
    return value != nullptr ? Printed("%p", reinterpret_cast<const void*>(value)) : "NULL";
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    return Printed("%g", static_cast<double>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else {
    // Reached by structures passed by value; a type without these two fields would not compile.
    return Printed("{%g,%g}", static_cast<double>(value.fPTZPositionX), static_cast<double>(value.fPTZPositionY));
  }
}

// Parameter positions that the engine's call log hides.
const std::set<int>& SecretPositions(const std::string& function) {
  // Positions count from 0 and the keys are engine function names, not operation names: for
  // MX_Encrypt the second and fifth arguments appear as "***". If the engine hides another
  // argument, it has to be added here, or the expected text will show its real value and differ
  // from the log.
  static const std::map<std::string, std::set<int>> secrets = {{"MX_Play", {1}},
                                                               {"MX_ReversePlay", {1}},
                                                               {"MX_StartDownload", {1}},
                                                               {"MX_StartDownloadEx", {1}},
                                                               {"MX_SetSecretKey", {1}},
                                                               {"MX_Encrypt", {1, 4}},
                                                               {"MX_Decrypt", {4}},
                                                               {"MX_StartUpgrade", {1}},
                                                               {"MX_StartVoiceTalk", {1}},
                                                               {"MX_Upload", {1}},
                                                               {"MX_StartAsynUpload", {1}},
                                                               {"MX_SubmitHttpRequest", {2}},
                                                               {"MX_SendHttpSynRequest", {2}},
                                                               {"MX_StartFishListener", {1, 2}}};
  static const std::set<int> none;
  auto found = secrets.find(function);
  return found != secrets.end() ? found->second : none;
}

// Calls an operation with generated arguments; its result, and in `logged` the engine call that
// it should have made.
template <MediaLinkSlot S, typename Function = MediaLinkFunction<S>>
struct Invocation;
template <MediaLinkSlot S, typename R, typename... Args>
struct Invocation<S, R(Args...)> {
  template <typename Operation>
  static long long Run(const Operation& operation, const std::string& function, std::string& logged) {
    // The index sequence gives each parameter its position at compile time, which RunWith needs
    // for choosing the argument values.
    return RunWith(operation, function, logged, std::index_sequence_for<Args...>{});
  }

  template <typename Operation, std::size_t... Position>
  static long long RunWith(const Operation& operation, const std::string& function, std::string& logged,
                           std::index_sequence<Position...>) {
    // Must outlive the call below, because many of the arguments point into it.
    ArgumentStore store;
    std::tuple<Args...> arguments{store.template Make<Args>(static_cast<int>(Position))...};
    // Rendered from the same tuple that is passed on, so expectation and call cannot drift apart.
    // A single integer parameter of MX_Stop gives "MX_Stop(100)".
    std::vector<std::string> items = {Logged(std::get<Position>(arguments))...};
    logged = function + "(";
    for (std::size_t position = 0; position < items.size(); ++position) {
      bool secret = SecretPositions(function).count(static_cast<int>(position)) != 0;
      logged += (position > 0 ? ", " : "") + (secret ? std::string("***") : items[position]);
    }
    logged += ")";
    // Widening keeps the signedness of the operation's return type: a signed -1 stays -1, while an
    // unsigned one becomes 4294967295, which the Value convention checks for.
    return static_cast<long long>(std::apply(operation, arguments));
  }
};

struct OperationCase {
  std::string operation;
  std::string function;  // empty for the slots without an engine function
  std::function<long long(std::string& logged)> invoke;

  long long Invoke() const {
    std::string ignored;
    return invoke(ignored);
  }
};

const std::vector<OperationCase>& Operations() {
  // Each MEDIALINK_SLOT entry becomes one case, and core slots expand to nothing. The operation's
  // name must exist both as a MediaLinkSlot and as a member of CMediaLinkDso. The entry's
  // convention is left out, so the expectations in ConventionOf stay independent of the
  // definitions they test.
  static const std::vector<OperationCase> operations = {
#define MEDIALINK_CORE_SLOT(slot, function, type)
#define MEDIALINK_SLOT(operation, function, convention, type)                                       \
  {#operation, #function, [](std::string& logged) {                                                 \
     return Invocation<MediaLinkSlot::operation>::Run(CMediaLinkDso::operation, #function, logged); \
   }},
#include "MediaLinkSlots.def"
  };
  return operations;
}

// The result conventions, as the operations are meant to apply them.
enum class Convention {
  // The engine's result is returned as it is, and a non-zero one also copies the engine's error.
  Status,
  // Differs from Status only when the engine function is missing: the result is -1, but the
  // earlier error code stays.
  StatusQuietWhenEmpty,
  // A non-zero result such as 3 is reported as -1, with the engine's error copied.
  StatusOrFailure,
  // Only -1 counts as failure and copies the error; -2 is passed on like a valid handle.
  Handle,
  // The result is read as unsigned and has no failure value.
  Value,
  // Keeps the low 16 bits: 70000 becomes 4464, and -1 becomes 65535.
  Volume,
  // The result passes through unchanged and the engine's error is not copied, even for -1.
  Request,
  // Negative results are reduced to -1, so -7 gives -1, and the engine's error is not copied.
  RequestHandle,
  RequestAnswer
};

Convention ConventionOf(const std::string& operation) {
  // An operation that is not listed counts as Status. A new one with another convention needs an
  // entry here, and a misspelt name silently falls back to Status.
  static const std::map<std::string, Convention> others = {
      {"Resume", Convention::StatusQuietWhenEmpty},
      {"ResetPlayWnd", Convention::StatusQuietWhenEmpty},
      {"FEC_UpDateParam", Convention::StatusOrFailure},
      {"GetVolume", Convention::Volume},
      {"GetPlayedTime", Convention::Value},
      {"GetRecordFileSize", Convention::Value},
      {"Play", Convention::Handle},
      {"ReversePlay", Convention::Handle},
      {"FEC_Play", Convention::Handle},
      {"SR_Rotate", Convention::Handle},
      {"StartFishListener", Convention::Handle},
      {"StartAlarmChan", Convention::Handle},
      {"StartUpgrade", Convention::Handle},
      {"StartVoiceTalk", Convention::Handle},
      {"StartDownload", Convention::Handle},
      {"StartDownloadEx", Convention::Handle},
      {"StartAsynUpload", Convention::Handle},
      {"GetUploadErrorInfo", Convention::Handle},
      {"GetIpcImportErrorInfo", Convention::Handle},
      {"GetNetworkInfo", Convention::Handle},
      {"GetHTTPErrorInfo", Convention::Handle},
      {"Encrypt", Convention::Handle},
      {"Decrypt", Convention::Handle},
      {"SubmitHttpRequest", Convention::RequestHandle},
      {"SendHttpSynRequest", Convention::RequestAnswer},
      {"StopHttpRequest", Convention::Request},
  };
  auto found = others.find(operation);
  return found != others.end() ? found->second : Convention::Status;
}

struct ResultCase {
  int engineResult;
  long long expected;
  // When false, the code stored before the call has to remain.
  bool copiesEngineError;
};

std::vector<ResultCase> ResultCases(Convention convention) {
  switch (convention) {
    case Convention::Status:
    case Convention::StatusQuietWhenEmpty:
      return {{0, 0, false}, {5, 5, true}, {-1, -1, true}, {-2, -2, true}};
    case Convention::StatusOrFailure:
      return {{0, 0, false}, {3, -1, true}, {-1, -1, true}};
    case Convention::Handle:
      return {{0, 0, false}, {7, 7, false}, {-1, -1, true}, {-2, -2, false}};
    case Convention::Value:
      return {{0, 0, false}, {70000, 70000, false}, {-1, 4294967295LL, false}};
    case Convention::Volume:
      return {{65535, 65535, false}, {70000, 70000 & 0xFFFF, false}, {-1, 65535, false}};
    case Convention::Request:
      return {{0, 0, false}, {3, 3, false}, {-1, -1, false}, {-5, -5, false}};
    case Convention::RequestHandle:
      return {{4, 4, false}, {-1, -1, false}, {-7, -1, false}};
    case Convention::RequestAnswer:
      return {{0, 0, false}, {12, 12, false}, {-1, -1, false}, {-2, -1, false}};
  }
  // A convention without a case above would end here with an empty list, and its operations would
  // then be accepted without a single check.
  return {};
}

// What an operation gives without its engine function: its result, and whether it stores 600.
std::pair<long long, bool> WithoutEngineFunction(Convention convention) {
  switch (convention) {
    case Convention::StatusQuietWhenEmpty:
      return {-1, false};
    case Convention::Value:
    case Convention::Volume:
      return {0, true};
    default:
      return {-1, true};
  }
}

unsigned int LastErrorCode() { return static_cast<unsigned int>(GetPluginLastError()); }

void ExpectFailsWithoutEngineFunction(const OperationCase& operation) {
  auto [result, stores600] = WithoutEngineFunction(ConventionOf(operation.operation));
  // The earlier code is planted before the call, so that an operation which should stay quiet can
  // be told from one that stores 600.
  SetPluginLastError(kEarlierCode);
  MXSim_ClearCalls();
  EXPECT_EQ(operation.Invoke(), result) << operation.operation;
  EXPECT_EQ(LastErrorCode(), stores600 ? PLUGIN_ERROR_NO_ENGINE_FUNCTION : kEarlierCode) << operation.operation;
  // A slot without an engine function has no name to look for in the log.
  if (!operation.function.empty()) {
    EXPECT_FALSE(EngineWasCalled(operation.function)) << operation.operation;
  }
}

class MediaLinkDsoTest : public ::testing::Test {
 protected:
  void SetUp() override { ReleaseEngine(); }
  // The engine is released before the hidden names are cleared, so the next test starts with an
  // empty table and a complete library.
  void TearDown() override {
    ReleaseEngine();
    HiddenFunctions().clear();
  }

  static int Init() { return CMediaLinkDso::InitLib(kEngineFolder, &ResolveExceptHidden); }

  static void ReleaseEngine() {
    // Initialisations are counted, so a test may leave several open. FiniLib returns -1 once none
    // is left, which ends the loop.
    while (CMediaLinkDso::FiniLib() == 0) {
    }
    // Runs after the loop, so that calls logged by the release and an error stored by its last,
    // failing FiniLib do not reach the next test.
    MXSim_Reset();
    SetPluginLastError(0);
  }
};

TEST_F(MediaLinkDsoTest, EachOperationCallsItsEngineFunctionWithItsArguments) {
  ASSERT_EQ(Init(), 0);
  for (const OperationCase& operation : Operations()) {
    if (operation.function.empty()) {
      continue;
    }
    MXSim_ClearCalls();
    std::string expected;
    operation.invoke(expected);
    std::vector<std::string> calls = EngineCalls();
    // Guards the call to front() below, which is undefined on an empty vector.
    ASSERT_FALSE(calls.empty()) << operation.operation;
    // Only the first logged call is compared, because further engine calls may follow it, such as
    // reading the error after a failure.
    EXPECT_EQ(calls.front(), expected) << operation.operation;
  }
}

TEST_F(MediaLinkDsoTest, EachOperationAppliesItsResultConvention) {
  ASSERT_EQ(Init(), 0);
  for (const OperationCase& operation : Operations()) {
    if (operation.function.empty()) {
      continue;
    }
    for (const ResultCase& result : ResultCases(ConventionOf(operation.operation))) {
      SetPluginLastError(kEarlierCode);
      // Prepares one result for the next call of this function. Stop given 5 must return 5 and
      // leave 4711; Play given 7 must return 7 and leave 4242.
      ASSERT_EQ(MXSim_SetNextResult(operation.function.c_str(), result.engineResult, kEngineError), 0);
      EXPECT_EQ(operation.Invoke(), result.expected) << operation.operation << " given " << result.engineResult;
      EXPECT_EQ(LastErrorCode(), result.copiesEngineError ? kEngineError : kEarlierCode)
          << operation.operation << " given " << result.engineResult;
    }
  }
}

TEST_F(MediaLinkDsoTest, EachOperationFailsWhenTheEngineLacksItsFunction) {
  for (const OperationCase& operation : Operations()) {
    // For a slot without an engine function this hides only the empty name, so the table is
    // otherwise complete and the operation must still fail.
    HiddenFunctions() = {operation.function};
    ASSERT_EQ(Init(), 0) << operation.operation;
    ExpectFailsWithoutEngineFunction(operation);
    // The count has to return to zero, so that the next Init looks up the functions again with
    // another name hidden.
    ASSERT_EQ(CMediaLinkDso::FiniLib(), 0);
  }
}

TEST_F(MediaLinkDsoTest, EveryOperationFailsBeforeTheEngineIsInitialised) {
  for (const OperationCase& operation : Operations()) {
    ExpectFailsWithoutEngineFunction(operation);
  }
  // GetLastError is checked by itself because core slots have no case in the list. Here it returns
  // the code as its result.
  EXPECT_EQ(CMediaLinkDso::GetLastError(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);
}

TEST_F(MediaLinkDsoTest, InitialisationIsCountedAndTheLastReleaseFinalisesTheEngine) {
  ASSERT_EQ(Init(), 0);
  ASSERT_EQ(Init(), 0);
  EXPECT_EQ(MXSim_GetInitCount(), 1) << "the engine is initialised once per process";

  MXSim_ClearCalls();
  EXPECT_EQ(CMediaLinkDso::FiniLib(), 0);
  // The first release only lowers the count; the engine is finalised by the second one.
  EXPECT_FALSE(EngineWasCalled("MX_FiniLib"));
  EXPECT_EQ(CMediaLinkDso::SetDisplayBuf(3), 0) << "one initialisation is left";

  EXPECT_EQ(CMediaLinkDso::FiniLib(), 0);
  EXPECT_TRUE(EngineWasCalled("MX_FiniLib"));
  EXPECT_EQ(MXSim_GetInitCount(), 0);
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(CMediaLinkDso::SetDisplayBuf(3), -1);
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION) << "the table is empty after the last release";

  EXPECT_EQ(CMediaLinkDso::FiniLib(), -1);
}

TEST_F(MediaLinkDsoTest, FailedEngineInitialisationEmptiesTheTableAndIsRetriedLater) {
  // A non-zero result from the engine's initialiser counts as failure, and its error is passed on.
  ASSERT_EQ(MXSim_SetNextResult("MX_InitLib", 3, kEngineError), 0);
  EXPECT_EQ(Init(), -1);
  EXPECT_EQ(LastErrorCode(), kEngineError);
  EXPECT_EQ(CMediaLinkDso::Pause(0), -1);
  // The code is 600 and no longer 4711, which shows that Pause found no function instead of
  // reaching the engine.
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);
  EXPECT_EQ(CMediaLinkDso::FiniLib(), -1) << "a failed initialisation is not counted";

  // The prepared failure was used up by the first attempt, so this one succeeds without a release
  // in between.
  ASSERT_EQ(Init(), 0);
  EXPECT_EQ(CMediaLinkDso::SetDisplayBuf(3), 0);
  EXPECT_EQ(MXSim_GetDisplayBufferCount(), 3u);
}

TEST_F(MediaLinkDsoTest, MissingLibraryOrInitialiserFailsWith600) {
  EXPECT_EQ(CMediaLinkDso::InitLib("/nonexistent/folder"), -1);
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);
  EXPECT_EQ(CMediaLinkDso::InitLib(nullptr), -1);
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);

  HiddenFunctions() = {"MX_InitLib"};
  // Replaces the 600 left by the calls above, so the code checked next must come from this Init.
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(Init(), -1);
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);
  EXPECT_EQ(MXSim_GetInitCount(), 0);

  HiddenFunctions().clear();
  EXPECT_EQ(CMediaLinkDso::InitLib(kEngineFolder), 0) << "the default resolver finds every function";
}

TEST_F(MediaLinkDsoTest, WithoutTheEnginesLastErrorFunctionFailuresStore600) {
  HiddenFunctions() = {"MX_GetLastError"};
  ASSERT_EQ(Init(), 0);
  ASSERT_EQ(MXSim_SetNextResult("MX_Stop", 5, kEngineError), 0);
  // The engine's 5 is still returned; only the reason is lost and replaced by 600.
  EXPECT_EQ(CMediaLinkDso::Stop(0), 5);
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);

  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(CMediaLinkDso::GetLastError(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);
}

TEST_F(MediaLinkDsoTest, GetLastErrorReadsTheEnginesErrorWithoutStoringIt) {
  ASSERT_EQ(Init(), 0);
  ASSERT_EQ(MXSim_SetNextResult("MX_Pause", 5, kEngineError), 0);
  EXPECT_EQ(CMediaLinkDso::Pause(0), 5);
  // Overwrites the engine error that the failed Pause has just copied, so the last check can show
  // that GetLastError stores nothing.
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(CMediaLinkDso::GetLastError(), kEngineError);
  EXPECT_EQ(LastErrorCode(), kEarlierCode);
}

TEST_F(MediaLinkDsoTest, ReleaseWithoutTheEnginesFinaliserStillEmptiesTheTable) {
  HiddenFunctions() = {"MX_FiniLib"};
  ASSERT_EQ(Init(), 0);
  // Succeeds although the engine itself is not finalised; the MXSim_Reset in TearDown clears what
  // remains there.
  EXPECT_EQ(CMediaLinkDso::FiniLib(), 0);
  EXPECT_EQ(CMediaLinkDso::SetDisplayBuf(3), -1);
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);
}

}  // namespace
