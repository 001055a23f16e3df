#pragma once

#include <string>
#include <vector>

// Which web interface the page is, as it last told the plug-in (special
// information); owned by the plug-in manager.
struct _WEBVERSION {
  int type = 0;  // 1 "dvr", 2 "ipc", 0 anything else
  std::string version;
  std::string build;
};

enum PLUGIN_TYPE : int {
  PLUGIN_TYPE_MAC = 1,
};

// The plug-in's file versions as version.xml beside the executable lists them,
// and the update check against the versions a page offers.
class CPluginVersion {
 public:
  // True when any file that the update text lists for "macosx" is offered at a newer version than
  // the installed one. A malformed text gives false; an entry without a version fails the check
  // with last error PLUGIN_ERROR_BAD_ARGUMENT (5); an entry whose name is not a plain file name is
  // skipped.
  static bool CheckPluginUpdate(const char* folder, PLUGIN_TYPE type, const char* xml);
  // The version of the file at path as the version.xml of its folder lists it
  // ("1, 0, 0, 5"), or "0,0,0,0" when it cannot be read.
  static std::string GetFileVersion(const char* path, const char* name);
  // -1, 0 or 1 over the comma-separated numbers, as far as the shorter list goes.
  static int CompareFileVersion(const std::string& a, const std::string& b);
  // "1, 0, 0, 5" -> "1.0.0.5"; null gives the empty text.
  static std::string ConvertVersion(const char* text);
};

// Splits at every delimiter character; empty pieces between delimiters are
// kept, an empty rest after the last delimiter is not.
void split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out);
