#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "npruntime.h"

// The frame of one script call: converts the browser's arguments into plain
// values for the operation and stores the operation's answer as the script
// result. Lives on the stack for the duration of the call; every conversion
// failure throws std::runtime_error, which the caller turns into a failed call.
class CNPArgsManager {
 public:
  CNPArgsManager(NPIdentifier name, const NPVariant* args, uint32_t argCount, NPVariant* result);
  CNPArgsManager(const CNPArgsManager&) = delete;
  CNPArgsManager& operator=(const CNPArgsManager&) = delete;

  // Converts every argument the page passed, also those the method ignores;
  // a void, null or object argument, or a text holding a zero byte, fails the
  // whole call.
  void Init();
  // Writes the method's name to standard output.
  void PrintName() const;

  // The converted argument at `index` as the operation's parameter type:
  // int from an integer, or from a finite number truncated toward zero that
  // fits 32 bits; const char* from a text only (terminated, valid for the
  // call); bool from a boolean only.
  template <class T>
  T Parse(unsigned index) const;

  // Text results, copied into browser memory. A null text gives a null
  // result and true; false when the copy cannot be allocated (result null).
  bool SetResult(const char* text);
  bool SetResult(const std::string& text);
  void SetIntResult(int32_t value);
  void SetBoolResult(bool value);
  void SetVoidResult();

 private:
  using Argument = std::variant<bool, int32_t, double, std::string>;

  static Argument Convert(const NPVariant& variant, unsigned index);
  // The converted argument, or null when the page passed fewer.
  const Argument* At(unsigned index) const;
  bool CopyTextResult(const char* text);

  NPIdentifier m_name;
  const NPVariant* m_args;
  uint32_t m_argCount;
  NPVariant* m_result;
  std::vector<Argument> m_arguments;
};

template <>
int CNPArgsManager::Parse<int>(unsigned index) const;
template <>
const char* CNPArgsManager::Parse<const char*>(unsigned index) const;
template <>
bool CNPArgsManager::Parse<bool>(unsigned index) const;
