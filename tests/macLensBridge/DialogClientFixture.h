#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DialogClientControl.h"
#include "PluginManager.h"
#include "SavePanel.h"
#include "base/ScratchFolder.h"

// The dialogs of a test: a plug-in folder whose depends folder holds the real
// dialog client, the client's answer and record files named in the
// environment, and an answerer for the panels in the process that keeps what
// it was asked. Each answers with `answer` (a cancel unless set).
class DialogClientFixture {
 public:
  DialogClientFixture()
      : m_answerVariable(kDialogAnswerVariable, AnswerFile().c_str()),
        m_recordVariable(kDialogRecordVariable, RecordFile().c_str()),
        m_savedPluginPath(CPluginManager::GetInstance()->GetPluginPath()) {
    std::filesystem::create_directories(ClientFolder());
    std::filesystem::create_symlink(LB_DIALOG_RUNNER, ClientPath());
    CPluginManager::GetInstance()->SetPluginPath(PluginFolder().c_str());
    Answer(DialogClientAnswer());
    appkit::SavePanel::setAnswerer([this](const appkit::PanelRequest& request) {
      panelsAsked.push_back(request);
      return answer.kind == DialogClientAnswer::Kind::Choose ? std::optional<std::string>(answer.text) : std::nullopt;
    });
  }
  ~DialogClientFixture() {
    appkit::SavePanel::setAnswerer(nullptr);
    CPluginManager::GetInstance()->SetPluginPath(m_savedPluginPath.c_str());
  }
  DialogClientFixture(const DialogClientFixture&) = delete;
  DialogClientFixture& operator=(const DialogClientFixture&) = delete;

  // The answer to every dialog from now on, in and out of process.
  void Answer(const DialogClientAnswer& given) {
    answer = given;
    ASSERT_TRUE(WriteDialogClientAnswer(AnswerFile(), given));
  }
  void Choose(const std::string& path) { Answer({DialogClientAnswer::Kind::Choose, path, 0}); }
  void Cancel() { Answer(DialogClientAnswer()); }

  std::vector<DialogClientRecord> ClientsStarted() const { return ReadDialogClientRecords(RecordFile()); }
  void ForgetClients() const { std::filesystem::remove(RecordFile()); }
  void RemoveClient() const { std::filesystem::remove(ClientPath()); }

  const std::string& Scratch() const { return m_scratch.path(); }
  std::string PluginFolder() const { return m_scratch.path() + "/Plugin.plugin"; }

  // No child process is left, running or waiting to be reaped.
  static bool HasNoChild() { return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }
  // The descriptors this process holds now.
  static std::size_t OpenDescriptorCount() {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      static_cast<void>(entry);
      ++count;
    }
    return count;
  }

  DialogClientAnswer answer;
  std::vector<appkit::PanelRequest> panelsAsked;

 private:
  std::string ClientFolder() const { return PluginFolder() + "/depends"; }
  std::string ClientPath() const { return ClientFolder() + "/DialogRunner"; }
  std::string AnswerFile() const { return m_scratch.path() + "/answer"; }
  std::string RecordFile() const { return m_scratch.path() + "/clients"; }

  ScratchFolder m_scratch;
  EnvironmentScope m_answerVariable;
  EnvironmentScope m_recordVariable;
  std::string m_savedPluginPath;
};
