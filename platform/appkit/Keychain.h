// Keychain: the user's store of generic secrets, service + account -> secret
// bytes (the platform's credential store).
//
// One file per item in the folder $XDG_DATA_HOME/LensBridge/keychain (or
// $HOME/.local/share/LensBridge/keychain), the folder mode 0700 and each file
// 0600 whatever the umask, written atomically (a temporary file in the same
// folder, then a rename), so a failed write leaves the previous secret. Service
// and account names go into the file name only hex-encoded, so no name can
// reach outside the folder. The folder must be a real folder owned by the
// user; otherwise every operation fails. Secrets are never logged.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "AppKitExport.h"

namespace appkit {

enum class KeychainStatus { Success, ItemNotFound, Failed };

class APPKIT_API Keychain {
 public:
  // The current user's store, its folder taken from the environment now.
  static Keychain userKeychain();
  explicit Keychain(std::string folder) : m_folder(std::move(folder)) {}

  const std::string& folder() const noexcept { return m_folder; }

  // Adds the item or replaces its secret.
  KeychainStatus storeSecret(std::string_view service, std::string_view account, std::string_view secret) const;
  // Fills `secret` on success and leaves it untouched otherwise.
  KeychainStatus findSecret(std::string_view service, std::string_view account, std::string& secret) const;
  KeychainStatus deleteSecret(std::string_view service, std::string_view account) const;

 private:
  std::string m_folder;
};

}  // namespace appkit
