#pragma once

#include <string>

#include "LocalConfig.h"
#include "PluginManager.h"

// The manager's settings set from a text for the life of the object; the
// settings found before are set again at its end.
class SettingsScope {
 public:
  explicit SettingsScope(const std::string& xml)
      : m_saved(Settings().GetLocalConfig()), m_applied(Settings().SetLocalConfig(xml.c_str()) == 0) {}
  ~SettingsScope() { Settings().SetLocalConfig(m_saved.c_str()); }
  SettingsScope(const SettingsScope&) = delete;
  SettingsScope& operator=(const SettingsScope&) = delete;

  // Whether the text was taken.
  bool applied() const { return m_applied; }

 private:
  static CLocalConfig& Settings() { return *CPluginManager::GetInstance()->GetLocalConfig(); }

  const std::string m_saved;
  const bool m_applied;
};
