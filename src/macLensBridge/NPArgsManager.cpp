/*
 * Turns the browser's variants into owned C++ values and turns an operation's answer back into a
 * variant. Init must run before Parse, which looks only at the converted list and throws on a
 * missing or mismatched argument. The text that Parse hands out points into that list, while text
 * results are copied into browser memory because they outlive this object.
 */
#include "NPArgsManager.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "PluginId.h"
#include "npn_gate.h"

namespace {

// Never returns, and the callers rely on it: they dereference the pointer or optional they have
// just checked.
[[noreturn]] void FailAt(const std::string& message, unsigned index) {
  throw std::runtime_error(message + std::to_string(index));
}

// A script number as an int: truncated toward zero, refused (nullopt) when it
// is not a number, infinite or outside the 32-bit range.
std::optional<int32_t> TruncateToInt32(double number) {
  // Truncating before the range test lets 2147483647.9 pass as 2147483647, while 2147483648.0 is
  // refused. The cast below would be undefined for a value out of range.
  const double truncated = std::trunc(number);
  // Comparisons with NaN are false, so NaN is refused here as well.
  if (truncated >= -2147483648.0 && truncated <= 2147483647.0) {
    return static_cast<int32_t>(truncated);
  }
  return std::nullopt;
}

}  // namespace

CNPArgsManager::CNPArgsManager(NPIdentifier name, const NPVariant* args, uint32_t argCount, NPVariant* result)
    : m_name(name), m_args(args), m_argCount(argCount), m_result(result) {}

void CNPArgsManager::Init() {
  m_arguments.reserve(m_argCount);
  for (uint32_t i = 0; i < m_argCount; ++i) {
    // One bad argument throws out of the loop, so the arguments after it are not converted.
    m_arguments.push_back(Convert(m_args[i], i));
  }
}

CNPArgsManager::Argument CNPArgsManager::Convert(const NPVariant& variant, unsigned index) {
  switch (variant.type) {
    case NPVariantType_Bool:
      return variant.value.boolValue;
    case NPVariantType_Int32:
      return variant.value.intValue;
    case NPVariantType_Double:
      return variant.value.doubleValue;
    case NPVariantType_String: {
      const NPString& text = variant.value.stringValue;
      // A null pointer counts as an empty text and must be caught before memchr and the string
      // constructor.
      if (text.UTF8Characters == nullptr) {
        return std::string();
      }
      // Operations take C texts: one with a zero byte would reach them cut short.
      if (memchr(text.UTF8Characters, '\0', text.UTF8Length) != nullptr) {
        FailAt("string holds a zero byte, index = ", index);
      }
      return std::string(text.UTF8Characters, text.UTF8Length);
    }
    default:
      throw std::runtime_error("vecPair.push_back() failed: NPVariant type is void, null or object");
  }
}

void CNPArgsManager::PrintName() const { printf("name = %s\n", CPluginId::NameOf(m_name).c_str()); }

// The pointer stays valid only while m_arguments does not grow, so nothing may be added once
// parsing has begun.
const CNPArgsManager::Argument* CNPArgsManager::At(unsigned index) const {
  return index < m_arguments.size() ? &m_arguments[index] : nullptr;
}

template <>
int CNPArgsManager::Parse<int>(unsigned index) const {
  const Argument* argument = At(index);
  if (argument == nullptr) {
    throw std::runtime_error("index > argCount");
  }
  if (const int32_t* value = std::get_if<int32_t>(argument)) {
    return *value;
  }
  // Here 3.9 gives 3 and -3.9 gives -3; a boolean or a text has no double alternative and fails.
  const double* number = std::get_if<double>(argument);
  if (number == nullptr) {
    FailAt("int convert to double parse wrong, index = ", index);
  }
  const std::optional<int32_t> truncated = TruncateToInt32(*number);
  if (!truncated) {
    FailAt("int out of range, index = ", index);
  }
  return *truncated;
}

template <>
const char* CNPArgsManager::Parse<const char*>(unsigned index) const {
  const Argument* argument = At(index);
  // A missing argument and one of another type end in the same failure.
  const std::string* text = argument != nullptr ? std::get_if<std::string>(argument) : nullptr;
  if (text == nullptr) {
    FailAt("cpchar parse wrong, index = ", index);
  }
  return text->c_str();
}

template <>
bool CNPArgsManager::Parse<bool>(unsigned index) const {
  const Argument* argument = At(index);
  const bool* value = argument != nullptr ? std::get_if<bool>(argument) : nullptr;
  if (value == nullptr) {
    FailAt(std::string(typeid(bool).name()) + " parse wrong, index = ", index);
  }
  return *value;
}

bool CNPArgsManager::SetResult(const char* text) {
  if (text == nullptr) {
    printf("sz == NULL\n");
    // Null is a proper answer, so this returns true; false is kept for a failed copy.
    NULL_TO_NPVARIANT(*m_result);
    return true;
  }
  return CopyTextResult(text);
}

// An embedded zero byte ends the text the page gets.
bool CNPArgsManager::SetResult(const std::string& text) { return CopyTextResult(text.c_str()); }

bool CNPArgsManager::CopyTextResult(const char* text) {
  const size_t length = strlen(text);
  // The bound keeps length + 1 from wrapping to 0 in 32 bits. The memory comes from NPN_MemAlloc
  // because the browser frees a string result with its own allocator.
  void* copy = length < UINT32_MAX ? NPN_MemAlloc(static_cast<uint32_t>(length + 1)) : nullptr;
  if (copy == nullptr) {
    printf("utf8 == NULL\n");
    NULL_TO_NPVARIANT(*m_result);
    return false;
  }
  memcpy(copy, text, length + 1);
  // The length given to the page leaves out the terminator that was copied along.
  STRINGN_TO_NPVARIANT(static_cast<const NPUTF8*>(copy), length, *m_result);
  return true;
}

void CNPArgsManager::SetIntResult(int32_t value) { INT32_TO_NPVARIANT(value, *m_result); }

void CNPArgsManager::SetBoolResult(bool value) { BOOLEAN_TO_NPVARIANT(value, *m_result); }

void CNPArgsManager::SetVoidResult() { VOID_TO_NPVARIANT(*m_result); }
