#pragma once

#include <set>
#include <string>

#include "Color.h"
#include "Layer.h"
#include "PluginProperty.h"
#include "npapi.h"
#include "npruntime.h"

// The object behind one embedded plug-in: created by the plug-in manager for
// each browser instance, set up by NPP_New, shut down by NPP_Destroy before the
// manager deletes it. Every scriptable method reaches one of its operations.
// Main thread only.
class CLensBridge {
 public:
  explicit CLensBridge(NPP instance);
  ~CLensBridge();
  CLensBridge(const CLensBridge&) = delete;
  CLensBridge& operator=(const CLensBridge&) = delete;

  // Lifecycle, in the order the entry points call them. Setup creates the
  // scriptable object; Shutdown stops what the instance started and cuts the
  // scriptable object's link, so that a late script call fails cleanly.
  bool Setup();
  void SetPluginProperty(short argc, char** argn, char** argv);
  void SetNPWindow(NPWindow* window);
  bool HandleNPEvent(void* event);
  void Shutdown();

  // For the browser's questions: the scriptable object with one more
  // reference taken (null before Setup), and the root layer (not retained).
  NPObject* GetScriptableObject();
  appkit::Layer* GetPluginLayer() const { return m_pPluginLayer.get(); }

  // Settings, special information, version check and the last-error code.
  std::string GetLocalConfig();
  bool SetLocalConfig(const char* xml);
  bool CheckPluginUpdate(const char* xml);
  int SetSpecialInfo(const char* xml, int type);
  std::string GetSpecialInfo(int type);
  int GetLastError();

  NPP GetNPInstance() const { return m_pNPInstance; }
  const CPluginProperty& GetPluginProperty() const { return m_PluginProperty; }
  unsigned GetWindowNumType() const { return m_iWindowNumType; }
  unsigned GetPlayModeType() const { return m_iPlayModeType; }

  // What the manager's finders ask.
  int GetVoiceTalkID() const { return m_iVoiceTalkID; }
  int GetFishInfoID() const { return m_iFishListenerID; }
  bool IsInHttpList(int requestId) const;
  int FindPlayViewIndexByPlayID(int playId) const;

 private:
  NPP m_pNPInstance;
  NPObject* m_pScriptableObject = nullptr;
  appkit::Ref<appkit::Layer> m_pPluginLayer;
  appkit::Ref<appkit::Color> m_pBackgroundColor;
  unsigned m_iWindowNumType = 1;
  unsigned m_iPlayModeType = 1;
  int m_iVoiceTalkID = -1;
  std::set<int> m_pHttpIDSet;
  CPluginProperty m_PluginProperty;
  int m_iFishListenerID = -1;
};
