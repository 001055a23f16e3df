#pragma once

// How an engine operation turns the engine function's result into its own, and what it does when its
// table slot is empty. Each operation of the slot list names one of these; nothing else applies them.
//   kEmptySetsCode  whether an empty slot stores PLUGIN_ERROR_NO_ENGINE_FUNCTION (600) as the
//                   last-error code
//   kEmptyResult    the result of an empty slot
//   Result(value)   the result of a call of the engine function, copying the engine's error where due

namespace MediaLinkConvention {

// Stores the engine's last error as the last-error code, or PLUGIN_ERROR_NO_ENGINE_FUNCTION (600)
// when the engine offers none.
void CopyEngineError();

// S: 0 is success; any other value copies the engine's error and is returned unchanged.
struct Status {
  static constexpr bool kEmptySetsCode = true;
  static constexpr int kEmptyResult = -1;
  static int Result(int value) {
    if (value != 0) {
      CopyEngineError();
    }
    return value;
  }
};

// S, but an empty slot leaves the last-error code as it was.
struct StatusQuiet : Status {
  static constexpr bool kEmptySetsCode = false;
};

// S, but every failure is -1 rather than the engine's value.
struct StatusOrFailure : Status {
  static int Result(int value) { return Status::Result(value) == 0 ? 0 : -1; }
};

// H: a handle, length or state. Only -1 is a failure and copies the engine's error; other negative
// values are returned unchanged without a code, and whoever stores a handle stores any negative
// value as -1 (none).
struct Handle {
  static constexpr bool kEmptySetsCode = true;
  static constexpr int kEmptyResult = -1;
  static int Result(int value) {
    if (value == -1) {
      CopyEngineError();
    }
    return value;
  }
};

// V: the engine's value, unchecked; 0 for an empty slot.
struct Value {
  static constexpr bool kEmptySetsCode = true;
  static constexpr int kEmptyResult = 0;
  template <typename T>
  static T Result(T value) {
    return value;
  }
};

// V, keeping the low 16 bits.
struct Volume : Value {
  static unsigned short Result(unsigned int value) { return static_cast<unsigned short>(value & 0xFFFFu); }
};

// R: HTTP requests copy no engine error; the engine's value unchanged.
struct Request {
  static constexpr bool kEmptySetsCode = true;
  static constexpr int kEmptyResult = -1;
  static int Result(int value) { return value; }
};

// R for a submitted request: its handle, any value below -1 being -1.
struct RequestHandle : Request {
  static int Result(int value) { return value < -1 ? -1 : value; }
};

// R for a synchronous request: 0 or more as given, any negative value -1.
struct RequestAnswer : Request {
  static int Result(int value) { return value >= 0 ? value : -1; }
};

}  // namespace MediaLinkConvention
