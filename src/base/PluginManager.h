#pragma once

#include <memory>
#include <string>
#include <vector>

#include "EditionConfig.h"

#include "LocalConfig.h"
#include "MediaLinkDso.h"
#include "PluginVersion.h"
#include "XMLDocument.h"
#include "npapi.h"

// Drawing model that the browser granted: 0 Core Animation, 1 invalidating Core Animation.
enum DrawingModel : int {
  DrawingModelCoreAnimation = 0,
  DrawingModelInvalidatingCoreAnimation = 1,
};

// What all plug-in instances of one browser process share: the instance list,
// the plug-in folder, the media-engine binding, the user's settings, the
// special information the page sets, the browser's user agent and drawing
// model. Abstract; CPluginManager_mac is the one concrete class and its one
// object lives in static storage. Main thread only, except the three static
// engine callbacks, which only hand their arguments on.
class CPluginManager {
 public:
  CPluginManager();
  virtual ~CPluginManager();
  CPluginManager(const CPluginManager&) = delete;
  CPluginManager& operator=(const CPluginManager&) = delete;

  virtual bool AddPluginInstance(void* instance);
  // Never deletes the instance.
  virtual bool RemovePluginInstance(void* instance);
  virtual void* CreatePluginInstance(NPP npp);
  virtual bool DestroyPluginInstance(void* instance);
  // Engine callbacks, on engine threads.
  virtual void ProcessMXMessage(int id, unsigned type);
#if LB_FEATURE_HTTP_REQUESTS
  virtual void ProcessHttpRequestCb(int requestId, char* answer, unsigned length, int reverse);
#endif
#if LB_FEATURE_FISH_INFO
  virtual void ProcessMXMessageCallBack(int msgType, int fishInfoId, void* data, int length) = 0;
#endif
  virtual void SetUserAgent(const std::string& userAgent);
  virtual bool IsIE();
  virtual bool IsSafari();
  virtual bool IsChrome();
  virtual bool IsFirefox();
  virtual void SetPluginPath(const char* folder);
  // Without a trailing "/".
  virtual std::string GetPluginPath();
  virtual CMediaLinkDso* GetMediaLinkDso();
  virtual CLocalConfig* GetLocalConfig();
  // Special information of type 0 (the page's `Information` text): 0 or -1 with last error
  // PLUGIN_ERROR_BAD_ARGUMENT (5, null) or PLUGIN_ERROR_XML_PARSE (22); other types give -1.
  virtual int SetSpecialInfo(const char* xml, unsigned type);
  // The plug-in's version text for type 0, the empty text otherwise.
  virtual std::string GetSpecialInfo(unsigned type);
  // Null until the page first sends a `WebVersion` element.
  virtual _WEBVERSION* GetWebVersion();
  virtual unsigned GetPlayWndType() const;
  // True once the page has set a play-window type; until then the settings' one applies.
  virtual bool PlayWndTypeEnable() const;
  virtual unsigned GetFullScreenMode() const;
  virtual std::string GetIpcImportErInfo();
  virtual int SetGeneralInfo(XMLNode document);
  virtual std::string GetGeneralInfo();

  void SetDrawingModel(DrawingModel model) { m_eDrawingModel = model; }
  // The drawing model agreed with the browser; nothing in the plug-in reads it back.
  DrawingModel GetDrawingModel() const { return m_eDrawingModel; }

  static CPluginManager* GetInstance();

  // Registered with the engine at initialisation; each forwards to the manager's slot.
  static void MXMessageHandler(int id, unsigned msgType, void* user);
#if LB_FEATURE_HTTP_REQUESTS
  static void MXHttpRequestCallBack(int requestId, char* answer, unsigned length, int reverse);
#endif
#if LB_FEATURE_FISH_INFO
  static void MXMessageCallBack(int msgType, int fishInfoId, void* data, unsigned length);
#endif

 protected:
  std::vector<void*> m_lstPluginInstance;
  std::string m_strPluginPath;

 private:
  CMediaLinkDso m_MediaLinkDso;
  CLocalConfig m_LocalConfig;
  std::unique_ptr<_WEBVERSION> m_pWebVersion;
  DrawingModel m_eDrawingModel = DrawingModelCoreAnimation;  // the model NPP_New chose; nothing in the plug-in reads it
  std::string m_strUserAgent;
  unsigned m_uiPlayWndType = 0;
  bool m_bPlayWndTypeSet = false;
  unsigned m_uiFullScreenMode = 0;  // nothing sets it, so GetFullScreenMode gives 0
};

// The media engine of the process's plug-in manager.
inline CMediaLinkDso& MediaLinkEngine() { return *CPluginManager::GetInstance()->GetMediaLinkDso(); }
