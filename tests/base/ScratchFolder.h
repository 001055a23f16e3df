#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

// A fresh folder under the temporary folder, removed with everything in it at
// the end of the scope.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lbtest-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("mkdtemp failed");
    }
    m_path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

// Sets an environment variable for the scope and restores the old value after.
class EnvironmentScope {
 public:
  EnvironmentScope(const char* name, const char* value) : m_name(name) {
    if (const char* old = getenv(name)) {
      m_old = old;
    }
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  }
  ~EnvironmentScope() {
    if (m_old) {
      setenv(m_name.c_str(), m_old->c_str(), 1);
    } else {
      unsetenv(m_name.c_str());
    }
  }
  EnvironmentScope(const EnvironmentScope&) = delete;
  EnvironmentScope& operator=(const EnvironmentScope&) = delete;

 private:
  std::string m_name;
  std::optional<std::string> m_old;
};

// A home folder of its own, with the keychain inside it.
class ScratchHome {
 public:
  ScratchHome() : m_home("HOME", m_folder.path().c_str()), m_data("XDG_DATA_HOME", nullptr) {}

  const std::string& path() const { return m_folder.path(); }
  std::string settingsFile() const { return path() + "/.CamDeck/localconfig.xml"; }

 private:
  ScratchFolder m_folder;
  EnvironmentScope m_home;
  EnvironmentScope m_data;
};
