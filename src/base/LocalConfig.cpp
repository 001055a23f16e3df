/*
 * Loads, checks, saves and hands out the user's settings as XML. Both directions walk the table
 * from Settings(): ParseConfigXml moves element texts into the members by each row's rule, and
 * BuildDocument turns the members back into elements. The text for the page is a snapshot in
 * m_strConfigXml, so FormatConfigXml has to run after the members change. The secret key takes its
 * own path through ApplyKey and the keychain, and m_bKeyNotStored remembers that the copy in
 * memory has not reached the keychain.
 */
#include "LocalConfig.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <strings.h>

#include "EditionConfig.h"

#include "DecimalText.h"
#include "FileHelpers.h"
#include "Keychain.h"
#include "PluginError.h"
#include "XMLDocument.h"
#include "XMLText.h"

namespace {

const char kRootName[] = "LocalConfigInfo";
const char kKeyAccount[] = "SecretKey";

// The settings element of a document: the document itself when it is the
// element (a text without declaration), else its child of that name.
XMLNode FindConfigRoot(XMLNode& document) {
  const char* name = document.getName();
  if (name != nullptr && strcasecmp(name, kRootName) == 0) {
    return document;
  }
  return document.getChildNode(kRootName);
}

appkit::Keychain UserKeychain() { return appkit::Keychain::userKeychain(); }

}  // namespace

CLocalConfig::CLocalConfig() {
  m_strConfigPath = std::string(GetUserHomePath()) + "/" + ".CamDeck" + "/" + "localconfig.xml";
  // Defaults come first because loading keeps the current value for most absent elements, and
  // writes the members out as a new file when none can be parsed.
  SetDefaultConfig();
  GetLocalConfig();
}

void CLocalConfig::SetDefaultConfig() {
  m_iProtocolType = 0;
  m_iStreamType = 0;
  m_iBufNumberType = 2;
  m_iSaveFileSizeType = 1;
  m_iSaveFileSize = 536870912;
  m_iPlayWndType = 0;
  m_iIVSMode = EditionConfig::kDefaultIVSMode;
  m_iRealPlayAll = 0;
  m_iCapPicMode = 0;
  m_iPosMode = 0;
  m_iPicMode = 1;
  m_iShowWizard = 1;
  const std::string home = GetUserHomePath();
  m_strRecordPath = home + "/" + "Web/RecordFiles";
  m_strPlaybackRecordPath = home + "/" + "Web/PlaybackFiles";
  m_strPicturePath = home + "/" + "Web/CaptureFiles";
  m_strPlaybackPicturePath = home + "/" + "Web/PlaybackPics";
  m_strDownloadPath = home + "/" + "Web/DownloadFiles";
  m_strSnapScenePicPath = home + "/" + "Web/SecenPics";
  m_strSnapViewPicPath = home + "/" + "Web/ViewPics";
  m_strSnapTmpPicPath = home + "/" + "Web";
  m_strSecretKey.clear();
  FormatConfigXml();
}

// Types 0, 1, 2 and 3 give 1, 3, 6 and 15; the default type 2 is served by the default branch.
int CLocalConfig::GetBufNumber() const {
  switch (m_iBufNumberType) {
    case 0:
      return 1;
    case 1:
      return 3;
    case 3:
      return 15;
    default:
      return 6;
  }
}

void CLocalConfig::ApplyNumber(const Setting& setting, const char* value) {
  if (value == nullptr) {
    // An absent element leaves the number as it was, except for this rule, which records the
    // absence as -1.
    if (setting.rule == Rule::IVSMode) {
      *setting.number = -1;
    }
    return;
  }
  // Compared unsigned, so that a negative number counts as too large.
  const unsigned number = static_cast<unsigned>(ReadDecimal(value));
  const bool inRange = number <= static_cast<unsigned>(setting.limit);
  switch (setting.rule) {
    case Rule::Range:
      // Out of range keeps the former value: with a limit of 4, "7" changes nothing. The flag
      // rules below replace such a value instead.
      if (inRange) {
        *setting.number = static_cast<int>(number);
      }
      break;
    case Rule::FlagElseOne:
      *setting.number = inRange ? static_cast<int>(number) : 1;
      break;
    // FlagElseZero and IVSMode both end here.
    default:
      *setting.number = inRange ? static_cast<int>(number) : 0;
      break;
  }
}

void CLocalConfig::ApplyKey(const char* value, Source source) {
  const appkit::Keychain keychain = UserKeychain();
  if (value != nullptr && value[0] != '\0') {
    m_strSecretKey = value;
    m_bKeyNotStored = keychain.storeSecret(EditionConfig::kBundleIdentifier, kKeyAccount, m_strSecretKey) !=
                      appkit::KeychainStatus::Success;
    return;
  }
  // Only a load retries. An empty key from the page means that the key is to be forgotten, even
  // one the keychain had refused, so it goes on to the deletion below.
  if (source == Source::File && m_bKeyNotStored) {
    // The keychain refused the key before, and it never goes into the file: it stays in memory and
    // is offered to the keychain again.
    m_bKeyNotStored = keychain.storeSecret(EditionConfig::kBundleIdentifier, kKeyAccount, m_strSecretKey) !=
                      appkit::KeychainStatus::Success;
    return;
  }
  m_strSecretKey.clear();
  m_bKeyNotStored = false;
  if (source == Source::File) {
    // The file's element is normally empty, so this is how a load gets the key back.
    keychain.findSecret(EditionConfig::kBundleIdentifier, kKeyAccount, m_strSecretKey);
  } else {
    keychain.deleteSecret(EditionConfig::kBundleIdentifier, kKeyAccount);
  }
}

void CLocalConfig::DeriveSaveFileSize() {
  switch (m_iSaveFileSizeType) {
    case 0:
      m_iSaveFileSize = 268435456;
      break;
    case 2:
      m_iSaveFileSize = 1073741824;
      break;
    default:
      m_iSaveFileSize = 536870912;
      break;
  }
}

void CLocalConfig::ParseConfigXml(XMLNode& document, Source source) {
  XMLNode root = FindConfigRoot(document);
  for (const Setting& setting : Settings()) {
    const char* value = root.getChildNode(setting.name).getText(0);
    if (setting.rule == Rule::Key) {
      ApplyKey(value, source);
    } else if (setting.rule == Rule::Folder) {
      if (value != nullptr && value[0] != '\0') {
        *setting.text = value;
      }
    } else {
      ApplyNumber(setting, value);
    }
  }
  // Has to follow the loop, since the size is worked out from the type that the loop may just have
  // changed: type 2 gives 1073741824 bytes.
  DeriveSaveFileSize();
}

XMLNode CLocalConfig::BuildDocument(bool withKey) {
  XMLNode document = CreateXmlDocument();
  XMLNode root = document.addChild(kRootName);
  for (const Setting& setting : Settings()) {
    XMLNode element = root.addChild(setting.name);
    // A row without a text pointer is a number; this test decides which of the two pointers is
    // followed.
    if (setting.text == nullptr) {
      element.addText(std::to_string(*setting.number).c_str());
    } else if (setting.rule == Rule::Key && !withKey) {
      element.addText("");
    } else {
      element.addText(setting.text->c_str());
    }
  }
  return document;
}

void CLocalConfig::FormatConfigXml() { m_strConfigXml = XmlText(BuildDocument(true)); }

int CLocalConfig::CreateConfigFile(XMLNode& document) const {
  const std::string folder = m_strConfigPath.substr(0, m_strConfigPath.rfind('/'));
  // A folder that already exists is the usual case and counts as success. Only this last level is
  // created, so the home folder must exist.
  if (mkdir(folder.c_str(), 0774) != 0 && errno != EEXIST) {
    SetPluginLastError(PLUGIN_ERROR_FOLDER);
    return -1;
  }
  if (document.writeToFile(m_strConfigPath.c_str(), "utf-8", 0) != eXMLErrorNone) {
    SetPluginLastError(PLUGIN_ERROR_FILE_WRITE);
    return -1;
  }
  return 0;
}

// The file on disk never holds the key.
int CLocalConfig::WriteConfigFile() {
  XMLNode document = BuildDocument(false);
  return CreateConfigFile(document);
}

// An existing file that does not parse is kept beside the new one.
bool CLocalConfig::KeepUnreadableFile() const {
  struct stat info {};
  // Nothing at that path means nothing to keep, so the caller may write a new file.
  if (stat(m_strConfigPath.c_str(), &info) != 0) {
    return true;
  }
  // The rename replaces an earlier .bak, so one unreadable file is kept at most.
  return rename(m_strConfigPath.c_str(), (m_strConfigPath + ".bak").c_str()) == 0;
}

const std::string& CLocalConfig::GetLocalConfig() {
  XMLResults results{};
  XMLNode document = XMLNode::parseFile(m_strConfigPath.c_str(), nullptr, &results);
  // A missing file ends here as well as a damaged one. The members stay as they are, and
  // m_strConfigXml still matches them.
  if (results.error != eXMLErrorNone) {
    if (KeepUnreadableFile()) {
      WriteConfigFile();
    } else {
      // The old file could not be moved aside, so it is not overwritten.
      SetPluginLastError(PLUGIN_ERROR_FILE_WRITE);
    }
    return m_strConfigXml;
  }
  const char* keyInFile = FindConfigRoot(document).getChildNode("SecretKey").getText(0);
  const bool keyInClear = keyInFile != nullptr && keyInFile[0] != '\0';
  ParseConfigXml(document, Source::File);
  FormatConfigXml();
  // ApplyKey has by now offered the file's key to the keychain. The file is rewritten without it
  // only if the keychain took it; otherwise the file keeps the only lasting copy.
  if (keyInClear && !m_bKeyNotStored) {
    WriteConfigFile();
  }
  return m_strConfigXml;
}

int CLocalConfig::SetLocalConfig(const char* xml) {
  XMLNode document;
  if (!ParsePageXml(xml, document)) {
    return -1;
  }
  // From here on the new settings are in force in memory, even if a later step returns -1.
  ParseConfigXml(document, Source::Page);
  FormatConfigXml();
  if (WriteConfigFile() != 0) {
    return -1;
  }
  // Checked last, so that a refused key does not keep the other settings from being written.
  if (m_bKeyNotStored) {
    SetPluginLastError(PLUGIN_ERROR_FILE_WRITE);
    return -1;
  }
  return 0;
}
