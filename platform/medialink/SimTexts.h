#pragma once

#include <array>
#include <cstddef>
#include <string>

// The texts that the engine hands out through caller buffers, settable by MXSim_SetText.
enum class SimText { NetworkInfo, ImportError, UploadError, HttpError, HttpAnswer, Count };

class SimTexts {
 public:
  SimTexts();

  // Sets the text of the engine function `function`; false for a function without a text.
  bool Set(const char* function, const char* text);
  void Set(SimText which, std::string text);
  const std::string& Get(SimText which) const;

 private:
  std::array<std::string, static_cast<std::size_t>(SimText::Count)> m_texts;
};

// Copies `text` into a buffer of `capacity` bytes: terminated when it is shorter than the buffer,
// else cut to exactly `capacity` bytes without a terminating zero.
void SimFillText(char* buffer, std::size_t capacity, const std::string& text);

// Copies `text` into a buffer of `capacity` bytes (at least 1), cut to fit and always terminated.
void SimCopyTerminated(char* buffer, std::size_t capacity, const std::string& text);
