#pragma once

#include "EditionConfig.h"

// The colours of an instance, each stored as 0x00BBGGRR (red in the lowest
// byte, top byte 0). The fields, their keys and built-in values are the
// edition's colour table.
struct _COLOR_PROPERTY {
#define LB_COLOR_FIELD(field, key, color) unsigned field;
  LB_COLOR_TABLE(LB_COLOR_FIELD)
#undef LB_COLOR_FIELD
};

// The play-mode names of the `playmode` tag parameter; the index is the play mode.
inline constexpr int kPlayModeCount = 10;
extern const char* const g_szPlayMode[kPlayModeCount];

// The tag parameters of one instance (`wndtype`, `needborder`, `playmode`,
// `colors`), read once when the instance is created, and its colour set.
class CPluginProperty {
 public:
  CPluginProperty();
  virtual ~CPluginProperty() = default;

  void SetPluginProperty(short argc, char** argn, char** argv);

  // One parameter's value: the first name equal to `name` (case-sensitive);
  // an absent parameter, a missing value or "undefined" gives the default.
  int GetInitPluginParam(short argc, char** argn, char** argv, const char* name, int defaultValue) const;
  const char* GetInitPluginParam(short argc, char** argn, char** argv, const char* name,
                                 const char* defaultValue) const;

  // Sets every keyed colour from a `colors` text ("key:RRGGBB;key:RRGGBB");
  // a key the text does not set correctly gets its built-in value. Null changes nothing.
  void ParseColors(const char* text);
  // One colour of a `colors` text, or the default when the key's first
  // occurrence does not carry a well-formed value.
  unsigned GetColorValue(const char* text, const char* key, unsigned defaultValue) const;

  unsigned GetWndTypeProperty() const { return m_uiWndType; }
  unsigned GetPlayModeProperty() const { return m_uiPlayMode; }
  // Read from the tag; nothing in the plug-in uses it.
  unsigned GetNeedBorderProperty() const { return m_uiNeedBorder; }
  // Valid as long as this object.
  const _COLOR_PROPERTY* GetColorProperty() const { return &m_stColors; }

 private:
  unsigned m_uiWndType = 1;
  unsigned m_uiPlayMode = 0;
  unsigned m_uiNeedBorder = 1;
  _COLOR_PROPERTY m_stColors;
};
