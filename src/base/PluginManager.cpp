/*
 * Keeps the state that the plug-in instances of a process share and answers the page's
 * special-information requests. A page text goes through SetSpecialInfo to SetGeneralInfo, which
 * stores the web version and the play-window type; GetSpecialInfo goes the other way and builds a
 * text from the version.xml in the plug-in folder. The static engine callbacks find the manager
 * with GetInstance and call a virtual method on it, so a derived class can decide what happens.
 * The message and HTTP handlers here do nothing.
 */
#include "PluginManager.h"

#include <algorithm>
#include <cstring>

#include "EditionConfig.h"

#include "DecimalText.h"
#include "PluginError.h"
#include "XMLText.h"

namespace {

constexpr size_t kIpcImportErrorCapacity = 102400;

int WebVersionType(const char* text) {
  if (strcmp(text, "dvr") == 0) {
    return 1;
  }
  if (strcmp(text, "ipc") == 0) {
    return 2;
  }
  return 0;
}

// The text of a child element, or null when it is missing or has none.
const char* ChildText(const XMLNode& parent, const char* name) { return parent.getChildNode(name).getText(0); }

}  // namespace

CPluginManager::CPluginManager() = default;

CPluginManager::~CPluginManager() = default;

bool CPluginManager::AddPluginInstance(void* instance) {
  if (instance == nullptr) {
    return false;
  }
  // Duplicates are not checked: an instance added twice needs two removals, because
  // RemovePluginInstance erases one entry per call.
  m_lstPluginInstance.push_back(instance);
  return true;
}

bool CPluginManager::RemovePluginInstance(void* instance) {
  if (instance == nullptr) {
    return false;
  }
  auto entry = std::find(m_lstPluginInstance.begin(), m_lstPluginInstance.end(), instance);
  if (entry == m_lstPluginInstance.end()) {
    return false;
  }
  m_lstPluginInstance.erase(entry);
  return true;
}

void* CPluginManager::CreatePluginInstance(NPP /*npp*/) {
  // AddPluginInstance refuses null, so this leaves the list as it was and the caller gets no
  // instance.
  AddPluginInstance(nullptr);
  return nullptr;
}

bool CPluginManager::DestroyPluginInstance(void* instance) { return RemovePluginInstance(instance); }

void CPluginManager::ProcessMXMessage(int /*id*/, unsigned /*type*/) {}

#if LB_FEATURE_HTTP_REQUESTS
void CPluginManager::ProcessHttpRequestCb(int /*requestId*/, char* /*answer*/, unsigned /*length*/, int /*reverse*/) {}
#endif

void CPluginManager::SetUserAgent(const std::string& userAgent) { m_strUserAgent = userAgent; }

bool CPluginManager::IsIE() { return false; }

// Chrome also puts "Safari" in its user agent, so that word alone does not tell the two apart.
bool CPluginManager::IsSafari() { return m_strUserAgent.find("Safari") != std::string::npos && !IsChrome(); }

bool CPluginManager::IsChrome() { return m_strUserAgent.find("Chrome") != std::string::npos; }

bool CPluginManager::IsFirefox() { return m_strUserAgent.find("Firefox") != std::string::npos; }

void CPluginManager::SetPluginPath(const char* folder) {
  if (folder != nullptr) {
    m_strPluginPath = folder;
  }
}

std::string CPluginManager::GetPluginPath() {
  // The default is filled in on first use and then kept. Setting an empty folder therefore brings
  // the default back at the next call.
  if (m_strPluginPath.empty()) {
    m_strPluginPath = EditionConfig::kDefaultPluginPath;
  }
  return m_strPluginPath;
}

CMediaLinkDso* CPluginManager::GetMediaLinkDso() { return &m_MediaLinkDso; }

CLocalConfig* CPluginManager::GetLocalConfig() { return &m_LocalConfig; }

int CPluginManager::SetSpecialInfo(const char* xml, unsigned type) {
  XMLNode document;
  if (!ParsePageXml(xml, document)) {
    return -1;
  }
  // The type is tested after parsing, so a malformed text sets the last error whatever type came
  // with it.
  if (type != 0) {
    return -1;
  }
  return SetGeneralInfo(document);
}

// Elements that are missing or have no text keep their earlier values, so the page may send a part
// of the information at a time. The result is -1 just when `Information` is missing.
int CPluginManager::SetGeneralInfo(XMLNode document) {
  XMLNode information = document.getChildNode("Information");
  if (information.isEmpty()) {
    return -1;
  }
  XMLNode webVersion = information.getChildNode("WebVersion");
  if (!webVersion.isEmpty()) {
    // The object is made once and then updated in place, so a pointer from GetWebVersion stays
    // good across later calls.
    if (!m_pWebVersion) {
      m_pWebVersion = std::make_unique<_WEBVERSION>();
    }
    if (const char* type = ChildText(webVersion, "Type")) {
      m_pWebVersion->type = WebVersionType(type);
    }
    if (const char* version = ChildText(webVersion, "Version")) {
      m_pWebVersion->version = version;
    }
    if (const char* build = ChildText(webVersion, "Build")) {
      m_pWebVersion->build = build;
    }
  }
  if (const char* playWndType = ChildText(information, "PlayWndType")) {
    // The cast turns a negative number into a very large one, so the single test below refuses it
    // too: "-1" becomes 4294967295, "3" is accepted and "4" is ignored.
    const unsigned value = static_cast<unsigned>(ReadDecimal(playWndType));
    if (value < 4) {
      m_uiPlayWndType = value;
      m_bPlayWndTypeSet = true;
    }
  }
  return 0;
}

std::string CPluginManager::GetSpecialInfo(unsigned type) { return type == 0 ? GetGeneralInfo() : std::string(); }

std::string CPluginManager::GetGeneralInfo() {
  XMLNode document = CreateXmlDocument();
  XMLNode version = document.addChild("Information").addChild("PluginVersion").addChild("Version");
  const std::string executable = GetPluginPath() + "/" + EditionConfig::kPluginFileName;
  const std::string installed = CPluginVersion::GetFileVersion(executable.c_str(), nullptr);
  version.addText(CPluginVersion::ConvertVersion(installed.c_str()).c_str());
  return XmlText(document);
}

_WEBVERSION* CPluginManager::GetWebVersion() { return m_pWebVersion.get(); }

unsigned CPluginManager::GetPlayWndType() const { return m_uiPlayWndType; }

bool CPluginManager::PlayWndTypeEnable() const { return m_bPlayWndTypeSet; }

unsigned CPluginManager::GetFullScreenMode() const { return m_uiFullScreenMode; }

std::string CPluginManager::GetIpcImportErInfo() {
  // The buffer starts zeroed, so the result is empty if the engine writes nothing.
  std::vector<char> buffer(kIpcImportErrorCapacity, '\0');
  GetInstance()->GetMediaLinkDso()->GetIpcImportErrorInfo(buffer.data());
  // strnlen stops at the buffer's end even when no terminator is found.
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

void CPluginManager::MXMessageHandler(int id, unsigned msgType, void* /*user*/) {
  GetInstance()->ProcessMXMessage(id, msgType);
}

#if LB_FEATURE_HTTP_REQUESTS
void CPluginManager::MXHttpRequestCallBack(int requestId, char* answer, unsigned length, int reverse) {
  GetInstance()->ProcessHttpRequestCb(requestId, answer, length, reverse);
}
#endif

#if LB_FEATURE_FISH_INFO
void CPluginManager::MXMessageCallBack(int msgType, int fishInfoId, void* data, unsigned length) {
  GetInstance()->ProcessMXMessageCallBack(msgType, fishInfoId, data, static_cast<int>(length));
}
#endif
