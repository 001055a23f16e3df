#pragma once

// The process-wide last-error code that the page reads with LBR_GetLastError.
// A successful operation leaves it unchanged; any value that is not one of the
// plug-in's own codes below is the media engine's own code, stored unchanged.

enum PluginErrorCode : unsigned int {
  PLUGIN_ERROR_BAD_ARGUMENT = 5,
  PLUGIN_ERROR_WRONG_STATE = 6,
  PLUGIN_ERROR_NO_OBJECT = 7,
  PLUGIN_ERROR_NOT_SUPPORTED = 9,
  PLUGIN_ERROR_FILE_WRITE = 11,
  PLUGIN_ERROR_XML_PARSE = 22,
  PLUGIN_ERROR_XML_ELEMENT = 23,
  PLUGIN_ERROR_NO_ENGINE_FUNCTION = 600,
  PLUGIN_ERROR_NO_SPACE = 602,
  PLUGIN_ERROR_FOLDER = 603,
  PLUGIN_ERROR_NO_INSTANCE = 604,
};

void SetPluginLastError(unsigned int code);
int GetPluginLastError();
void ConvertMediaLinkError(unsigned int code);

// A text the page must give: false, with last error PLUGIN_ERROR_BAD_ARGUMENT (5), for a null or
// empty one.
bool HasPageText(const char* text);
