#pragma once

#include <string>
#include <vector>

#include "EditionConfig.h"

class XMLNode;

// The user's plug-in settings, kept in ~/.CamDeck/localconfig.xml (root
// `LocalConfigInfo`) and exchanged with the page as the same XML text. The one
// object lives in the plug-in manager; it is loaded at bundle load and at every
// LBR_GetLocalConfig and written at every LBR_SetLocalConfig.
//
// The secret key that the page stores in the settings lives in memory and in
// the user's keychain only: the file's `SecretKey` element is always written
// empty, while the text handed back to the page carries the key.
// Main thread only.
class CLocalConfig {
 public:
  // Where a settings document came from: the page and the file treat an empty
  // key differently.
  enum class Source { File, Page };

  CLocalConfig();

  void SetDefaultConfig();
  // The load cycle. The text stays owned by this object until the next load or set.
  const std::string& GetLocalConfig();
  // The set cycle: 0, or -1 with last error PLUGIN_ERROR_BAD_ARGUMENT (5, null),
  // PLUGIN_ERROR_XML_PARSE (22), PLUGIN_ERROR_FOLDER (603) or
  // PLUGIN_ERROR_FILE_WRITE (11, not stored).
  int SetLocalConfig(const char* xml);
  void ParseConfigXml(XMLNode& document, Source source);
  void FormatConfigXml();

  int GetProtocolType() const { return m_iProtocolType; }
  int GetStreamType() const { return m_iStreamType; }
  int GetBufNumberType() const { return m_iBufNumberType; }
  int GetBufNumber() const;
  int GetSaveFileSizeType() const { return m_iSaveFileSizeType; }
  int GetSaveFileSize() const { return m_iSaveFileSize; }
  int GetPlayWndType() const { return m_iPlayWndType; }
  int GetIVSMode() const { return m_iIVSMode; }
  int GetCapPicMode() const { return m_iCapPicMode; }
  int GetPosMode() const { return m_iPosMode; }
  int GetPicMode() const { return m_iPicMode; }
  // The flag groups, read as consecutive integers: fire box, distance, maximum
  // temperature and its position; temperature point, line and box; private-data capture.
  const int* GetFireOSD() const { return m_iFireOSD; }
#if LB_FEATURE_TEMPERATURE_OVERLAY
  const int* GetTEMOSD() const { return m_iTEMOSD; }
  const int* GetPridataCapture() const { return m_iPridataCapture; }
#endif
  const std::string& GetRecordPath() const { return m_strRecordPath; }
  const std::string& GetPlaybackRecordPath() const { return m_strPlaybackRecordPath; }
  const std::string& GetPicturePath() const { return m_strPicturePath; }
  const std::string& GetPlaybackPicturePath() const { return m_strPlaybackPicturePath; }
  const std::string& GetDownloadPath() const { return m_strDownloadPath; }
  // The snap picture folders; nothing in the plug-in reads them.
  const std::string& GetSnapSecenPicPath() const { return m_strSnapScenePicPath; }
  const std::string& GetSnapViewPicPath() const { return m_strSnapViewPicPath; }
  const std::string& GetSnapTmpPicPath() const { return m_strSnapTmpPicPath; }
  const std::string& GetConfigFilePath() const { return m_strConfigPath; }

 private:
  enum class Rule { Range, FlagElseZero, FlagElseOne, IVSMode, Folder, Key };
  struct Setting {
    const char* name;
    Rule rule;
    int* number;
    int limit;
    std::string* text;
  };
  std::vector<Setting> Settings();

  void ApplyNumber(const Setting& setting, const char* value);
  void ApplyKey(const char* value, Source source);
  void DeriveSaveFileSize();
  XMLNode BuildDocument(bool withKey);
  int WriteConfigFile();
  int CreateConfigFile(XMLNode& document) const;
  bool KeepUnreadableFile() const;

  int m_iProtocolType = 0;
  int m_iStreamType = 0;
  int m_iBufNumberType = 2;
  int m_iSaveFileSizeType = 1;
  int m_iSaveFileSize = 536870912;
  int m_iPlayWndType = 0;
  int m_iIVSMode = 0;
  int m_iRealPlayAll = 0;
  int m_iCapPicMode = 0;
  int m_iPosMode = 0;
  int m_iPicMode = 1;
  int m_iShowWizard = 1;
  int m_iFireOSD[4] = {};
#if LB_FEATURE_TEMPERATURE_OVERLAY
  int m_iTEMOSD[3] = {};
  int m_iPridataCapture[1] = {};
#endif
  std::string m_strConfigXml;
  std::string m_strConfigPath;
  std::string m_strRecordPath;
  std::string m_strPlaybackRecordPath;
  std::string m_strPicturePath;
  std::string m_strPlaybackPicturePath;
  std::string m_strDownloadPath;
  std::string m_strSnapScenePicPath;
  std::string m_strSnapViewPicPath;
  std::string m_strSnapTmpPicPath;
  std::string m_strSecretKey;
  // A key the page set that the keychain refused: the set cycle reports it.
  bool m_bKeyNotStored = false;
};
