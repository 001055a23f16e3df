/*
 * Plays the desktop around the plug-in: it answers file panels and dialog clients, records what
 * they asked for, and notes the folders opened. A Desktop keeps its files in a scratch folder,
 * names them to other processes through environment variables, and hooks itself into the save
 * panel and the workspace for its lifetime. The script functions reach it through one global
 * pointer and fail with a ScriptError when it is gone. The answer set last stays in force until
 * another replaces it.
 */
#include "DesktopFunctions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "ScriptPage.h"
#include "Workspace.h"

namespace lbhost {
namespace {

Desktop* g_desktop = nullptr;

// Notes each path it is asked to open, each ended by a zero byte, in the file beside it.
constexpr const char kRecordingOpener[] =
    "#!/bin/sh\n"
    "printf '%s\\0' \"$@\" >> \"$0.opened\"\n";

Desktop& desktop() {
  if (!g_desktop) throw ScriptError("the desktop is gone");
  return *g_desktop;
}

std::string scratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lbhost-desktop-XXXXXX").string();
  // mkdtemp replaces the six X in place, so the pattern must be a writable string; it then holds
  // the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("the desktop: no scratch folder");
  return pattern;
}

void writeProgram(const std::string& path, const char* text) {
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the mode changes. If the file could not be created, chmod fails and reports it.
  std::ofstream(path) << text;
  if (chmod(path.c_str(), 0700) != 0) throw std::runtime_error("the desktop: cannot write " + path);
}

}  // namespace

Desktop::Desktop()
    : m_folder(scratchFolder()),
      m_answerFile(m_folder + "/answer"),
      m_recordFile(m_folder + "/requests"),
      m_opener(m_folder + "/opener") {
  // The answer file exists before the environment points to it. This default is the same answer
  // that answerDialog(null) sets.
  setAnswer(DialogClientAnswer());
  writeProgram(m_opener, kRecordingOpener);
  setenv(kDialogAnswerVariable, m_answerFile.c_str(), 1);
  setenv(kDialogRecordVariable, m_recordFile.c_str(), 1);
  appkit::Workspace::setOpener(m_opener);
  appkit::SavePanel::setAnswerer([this](const appkit::PanelRequest& request) { return answerPanel(request); });
  // Set last, so a constructor that throws leaves no pointer to a half-made desktop.
  g_desktop = this;
}

Desktop::~Desktop() {
  g_desktop = nullptr;
  // The answerer captured this object, so it must be gone before the object is.
  appkit::SavePanel::setAnswerer(nullptr);
  appkit::Workspace::setOpener("");
  unsetenv(kDialogAnswerVariable);
  unsetenv(kDialogRecordVariable);
  std::error_code ignored;
  // With an error code, a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(m_folder, ignored);
}

Desktop* Desktop::current() { return g_desktop; }

void Desktop::setAnswer(const DialogClientAnswer& answer) {
  // The file serves the dialog clients and m_answer the panels in this process; the member changes
  // only after the write has succeeded.
  if (!WriteDialogClientAnswer(m_answerFile, answer)) throw ScriptError("answerDialog: cannot write the answer");
  m_answer = answer;
}

const std::vector<Desktop::Request>& Desktop::requests() {
  collectClientRecords();
  return m_requests;
}

std::vector<std::string> Desktop::openedFolders() const {
  std::ifstream record(m_opener + ".opened", std::ios::binary);
  std::vector<std::string> folders;
  // Paths are split at zero bytes, so one containing a line break stays whole. Without a record
  // file the list is empty.
  for (std::string folder; std::getline(record, folder, '\0');) folders.push_back(folder);
  return folders;
}

std::optional<std::string> Desktop::answerPanel(const appkit::PanelRequest& request) {
  // Client records written so far go in first, so they come before this panel in the list.
  collectClientRecords();
  Request asked;
  asked.panel = request;
  m_requests.push_back(std::move(asked));
  // Just a chosen path reaches a panel; the misbehaving kinds concern the client and leave a panel
  // without a choice, as cancelling does.
  if (m_answer.kind != DialogClientAnswer::Kind::Choose) return std::nullopt;
  return m_answer.text;
}

void Desktop::collectClientRecords() {
  std::vector<DialogClientRecord> records = ReadDialogClientRecords(m_recordFile);
  // The whole file is read again and the records already taken are skipped by count: with 3 in the
  // file and 2 seen, only index 2 is added. This holds as long as the file only grows.
  for (std::size_t i = m_clientRecordsSeen; i < records.size(); ++i) {
    Request started;
    started.client = true;
    started.record = std::move(records[i]);
    m_requests.push_back(std::move(started));
  }
  m_clientRecordsSeen = records.size();
}

namespace {

// Expects the object that gets the field on top of the stack. The push callback must leave exactly
// one value, which defineIndex stores in the array.
template <typename Values, typename Push>
void pushArrayField(duk_context* ctx, const char* name, const Values& values, Push push) {
  duk_push_array(ctx);
  duk_uarridx_t index = 0;
  for (const auto& value : values) {
    push(value);
    defineIndex(ctx, index++);
  }
  defineField(ctx, name);
}

void pushPanelRequest(duk_context* ctx, const appkit::PanelRequest& panel) {
  pushUtf8Field(ctx, "form", "panel");
  pushUtf8Field(ctx, "kind", panel.open ? "open" : "save");
  pushUtf8Field(ctx, "directory", panel.directory);
  pushUtf8Field(ctx, "name", panel.nameFieldValue);
  pushArrayField(ctx, "types", panel.allowedFileTypes, [ctx](const std::string& type) { pushUtf8(ctx, type); });
  pushBooleanField(ctx, "canCreateDirectories", panel.canCreateDirectories);
  pushBooleanField(ctx, "canChooseFiles", panel.canChooseFiles);
  pushBooleanField(ctx, "canChooseDirectories", panel.canChooseDirectories);
}

void pushClientRecord(duk_context* ctx, const DialogClientRecord& record) {
  pushUtf8Field(ctx, "form", "client");
  pushNumberField(ctx, "pid", static_cast<double>(record.pid));
  pushArrayField(ctx, "arguments", record.arguments, [ctx](const std::string& text) { pushUtf8(ctx, text); });
  pushArrayField(ctx, "descriptors", record.descriptors, [ctx](int descriptor) { duk_push_int(ctx, descriptor); });
}

// Reads from argument 0, which must already be known to be an object. A missing field gives an
// empty text, while null or a number is refused.
std::string textField(duk_context* ctx, const char* name) {
  duk_get_prop_string(ctx, 0, name);
  const bool given = !duk_is_undefined(ctx, -1);
  if (given && !duk_is_string(ctx, -1)) throw ScriptError(std::string("answerDialog: ") + name + " must be a text");
  const std::string text = given ? utf8At(ctx, -1) : std::string();
  duk_pop(ctx);
  return text;
}

// A misbehaving dialog client: {client: 'exit' | 'closePipe' | 'body' | 'dataLength', body, dataLength}.
DialogClientAnswer clientAnswerAt(duk_context* ctx) {
  using Kind = DialogClientAnswer::Kind;
  const std::string client = textField(ctx, "client");
  DialogClientAnswer answer;
  // Read for each kind of client, so a body that is not a text is refused even with 'exit'.
  answer.text = textField(ctx, "body");
  if (client == "exit") {
    answer.kind = Kind::Exit;
  } else if (client == "closePipe") {
    answer.kind = Kind::ClosePipe;
  } else if (client == "body") {
    answer.kind = Kind::Body;
  } else if (client == "dataLength") {
    answer.kind = Kind::DataLength;
    duk_get_prop_string(ctx, 0, "dataLength");
    // A missing dataLength, or one that is not a number, becomes -1 and fails the range test.
    const double length = duk_get_number_default(ctx, -1, -1);
    duk_pop(ctx);
    // The negated form also catches NaN, and the range is tested first because converting a number
    // outside it to uint32_t is undefined. A length of 3.5 is in range but converts to 3, differs
    // and is refused.
    if (!(length >= 0 && length <= 4294967295.0) || length != static_cast<double>(static_cast<uint32_t>(length))) {
      throw ScriptError("answerDialog: dataLength must be an integer from 0 to 4294967295");
    }
    answer.dataLength = static_cast<uint32_t>(length);
  } else {
    throw ScriptError("answerDialog: client must be 'exit', 'closePipe', 'body' or 'dataLength'");
  }
  return answer;
}

// answerDialog(answer): a path chooses it, null cancels, an object makes the dialog client misbehave.
duk_ret_t answerDialog(duk_context* ctx) {
  DialogClientAnswer answer;
  if (duk_is_string(ctx, 0)) {
    answer.kind = DialogClientAnswer::Kind::Choose;
    // The path is taken as it is; nothing checks that it exists.
    answer.text = utf8At(ctx, 0);
  } else if (duk_is_object(ctx, 0) && !duk_is_array(ctx, 0) && !duk_is_function(ctx, 0)) {
    // Arrays and functions are objects to Duktape as well, so the condition rules them out by name
    // and they end in the error below.
    answer = clientAnswerAt(ctx);
  } else if (!duk_is_null_or_undefined(ctx, 0)) {
    throw ScriptError("answerDialog: a path, null, or {client: ...}");
  }
  desktop().setAnswer(answer);
  return 0;
}

duk_ret_t dialogRequests(duk_context* ctx) {
  duk_push_array(ctx);
  duk_uarridx_t index = 0;
  // Asking for the requests first takes in new client records, so the script sees clients that
  // have written theirs since the last call.
  for (const Desktop::Request& request : desktop().requests()) {
    duk_push_object(ctx);
    if (request.client) {
      pushClientRecord(ctx, request.record);
    } else {
      pushPanelRequest(ctx, request.panel);
    }
    defineIndex(ctx, index++);
  }
  return 1;
}

duk_ret_t openedFolders(duk_context* ctx) {
  duk_push_array(ctx);
  duk_uarridx_t index = 0;
  // The record is read afresh on each call, and a folder shows up only once the opener program has
  // written it.
  for (const std::string& folder : desktop().openedFolders()) {
    pushUtf8(ctx, folder);
    defineIndex(ctx, index++);
  }
  return 1;
}

constexpr HostFunctionEntry desktopFunctions[] = {
    {"answerDialog", hostFunction<answerDialog>, 1},
    {"dialogRequests", hostFunction<dialogRequests>, 0},
    {"openedFolders", hostFunction<openedFolders>, 0},
};

}  // namespace

void installDesktopFunctions(ScriptPage& page) { defineGlobalFunctions(page.context(), desktopFunctions); }

}  // namespace lbhost
