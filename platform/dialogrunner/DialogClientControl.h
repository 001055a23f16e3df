// The host's side channel to the dialog client DialogRunner, which shows no
// dialog on this machine since nobody sits at its screen. Both directions go
// through files that environment variables name, as the plug-in starts the
// client with the browser's environment:
// - LB_DIALOG_ANSWER names the file that says what the user answers. The host
//   writes it before the plug-in starts a client; the answer holds for every
//   client started until the host writes another one. Unset, or a file that
//   cannot be read: a cancel.
// - LB_DIALOG_RECORD names a file to which every client appends a record of
//   what it was started with, before it answers. Unset: no record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char kDialogAnswerVariable[] = "LB_DIALOG_ANSWER";
inline constexpr const char kDialogRecordVariable[] = "LB_DIALOG_RECORD";

struct DialogClientAnswer {
  enum class Kind {
    Choose,      // a reply whose body names `text` as the chosen path
    Cancel,      // a reply without a body: nothing chosen
    Exit,        // no reply: the client ends at once
    ClosePipe,   // no reply: the client closes its reply descriptor and waits to be ended
    Body,        // a reply with `text` as its body, as given
    DataLength,  // a header claiming `dataLength` bytes, then `text`
  };
  Kind kind = Kind::Cancel;
  std::string text;
  std::uint32_t dataLength = 0;
};

struct DialogClientRecord {
  long pid = 0;
  // The arguments after the program name: reply descriptor, request descriptor, the dialog's text.
  std::vector<std::string> arguments;
  // The descriptors the client held open when it started, in increasing order.
  std::vector<int> descriptors;
};

// Writes the answer to `file`, replacing it atomically; false when it cannot.
bool WriteDialogClientAnswer(const std::string& file, const DialogClientAnswer& answer);
// The answer in `file`; a cancel when it is null, missing or unreadable.
DialogClientAnswer ReadDialogClientAnswer(const char* file);

// Appends the record to `file` in one write; false when it cannot.
bool AppendDialogClientRecord(const char* file, const DialogClientRecord& record);
// The records in `file`, oldest first; none when it is missing. A damaged tail is dropped.
std::vector<DialogClientRecord> ReadDialogClientRecords(const std::string& file);

// Writes every byte to the descriptor, trying an interrupted write again; false when a write fails.
bool WriteAllBytes(int descriptor, std::string_view bytes);
