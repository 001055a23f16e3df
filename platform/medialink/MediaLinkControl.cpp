// Engine functions of the engine as a whole: lifetime, errors, callbacks, information and keys.

#include <cstring>

#include "MediaLink.h"
#include "SimCalls.h"

namespace {

using SimTransform = std::optional<std::string> (*)(const SimCipher& cipher, const std::string& input);

// A free function around the member, so that both directions fit the SimTransform pointer and
// share WriteTransformed.
std::optional<std::string> EncryptText(const SimCipher& cipher, const std::string& input) {
  return cipher.Encrypt(input);
}

std::optional<std::string> DecryptText(const SimCipher& cipher, const std::string& input) {
  return cipher.Decrypt(input);
}

// Writes the transformed input into `output`, whose capacity *outputLength gives, and its length
// into *outputLength; nothing is written when it does not fit with its terminating zero.
int WriteTransformed(SimCall& call, SimTransform transform, const char* input, char* output, int* outputLength) {
  // Must come before the transform, which takes a std::string, and that cannot be made from a null
  // pointer.
  if (input == nullptr || output == nullptr || outputLength == nullptr) {
    return call.Fail(MX_SIM_BAD_ARGUMENT);
  }
  std::optional<std::string> result = transform(call.world.cipher, input);
  if (!result) {
    return call.Fail(MX_SIM_BAD_ARGUMENT);
  }
  // The sign is tested first because a negative capacity would become a huge one in the cast. A
  // result of 5 bytes fails with a capacity of 5 and fits with 6.
  if (*outputLength <= 0 || result->size() >= static_cast<std::size_t>(*outputLength)) {
    return call.Fail(MX_SIM_BUFFER_TOO_SMALL);
  }
  // The extra byte is the terminating zero, which the reported length leaves out.
  std::memcpy(output, result->c_str(), result->size() + 1);
  *outputLength = static_cast<int>(result->size());
  return 0;
}

// Runs `field` on the engine's callbacks as a logged call. `function` has to come from the caller,
// since __func__ in here would name this template.
template <typename Field, typename... Logged>
int Register(const char* function, Field field, Logged... logged) {
  return SimStatusCall(
      function,
      [&](SimCall& call) {
        field(call.world.callbacks);
        return 0;
      },
      logged...);
}

}  // namespace

int MX_InitLib(const char* folder) { return SimEngine::Instance().InitLib(SimFormatArguments(folder)); }

int MX_FiniLib() { return SimEngine::Instance().FiniLib(""); }

unsigned int MX_GetLastError() { return SimEngine::Instance().GetLastError(); }

int MX_SetMessageHandler(MXMessageProc handler, void* user) {
  // Handler and user pointer change within one engine call, so that a new handler is not paired
  // with the old pointer. A null handler is stored like any other.
  return Register(
      __func__,
      [&](SimCallbacks& callbacks) {
        callbacks.message = handler;
        callbacks.messageUser = user;
      },
      handler, user);
}

int MX_SetHttpRequestCallBack(MXHttpAnswerProc callback) {
  return Register(
      __func__, [&](SimCallbacks& callbacks) { callbacks.httpAnswer = callback; }, callback);
}

int MX_SetFishMsgCallBack(MXFishMsgProc callback) {
  return Register(
      __func__, [&](SimCallbacks& callbacks) { callbacks.fishMessage = callback; }, callback);
}

int MX_SetDVRMessageCallBack(MXDVRMessageProc callback) {
  return Register(
      __func__, [&](SimCallbacks& callbacks) { callbacks.dvrMessage = callback; }, callback);
}

int MX_GetNetworkInfo(char* text) {
  // The caller passes no size, so the capacity is the fixed one that the interface expects of its
  // buffers.
  return SimStatusCall(
      __func__,
      [&](SimCall& call) { return SimFillCallerText(call, text, MX_SHORT_TEXT_CAPACITY, SimText::NetworkInfo); }, text);
}

int MX_Encrypt(int type, const char* input, char* output, int* outputLength, const char* key, int flag) {
  // The transform uses the engine's own cipher, which MX_SetSecretKey keys; `type`, `key` and
  // `flag` go to the log alone. The input is plain text here and is therefore wrapped in
  // SimSecret, which MX_Decrypt does for the key alone.
  return SimStatusCall(
      __func__, [&](SimCall& call) { return WriteTransformed(call, &EncryptText, input, output, outputLength); }, type,
      SimSecret{input}, output, outputLength, SimSecret{key}, flag);
}

int MX_Decrypt(int type, const char* input, char* output, int* outputLength, const char* key, int flag) {
  return SimStatusCall(
      __func__, [&](SimCall& call) { return WriteTransformed(call, &DecryptText, input, output, outputLength); }, type,
      input, output, outputLength, SimSecret{key}, flag);
}

int MX_SetSecretKey(int type, const char* key) {
  return SimStatusCall(
      __func__,
      [&](SimCall& call) {
        // Checked before the call below, so a refused key leaves the cipher as it was.
        if (key == nullptr) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        call.world.cipher.SetKey(key);
        return 0;
      },
      type, SimSecret{key});
}
