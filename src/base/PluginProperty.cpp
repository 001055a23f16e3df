/*
 * Turns the parameters of the plug-in's tag into the settings of one instance. SetPluginProperty
 * looks each parameter up by name, falls back to a default, and hands the `colors` text to
 * ParseColors. That walks the edition's colour table, which ties each field to its key and
 * built-in value, and reads each keyed colour with GetColorValue. The constructor fills in the
 * same built-in colours, so the set is complete before any tag is read.
 */
#include "PluginProperty.h"

#include <cstdio>
#include <cstring>

#include "DecimalText.h"

// The position is the stored play mode ("normal" 0, "fisheye" 7), so a reordered entry changes the
// meaning of the number.
const char* const g_szPlayMode[kPlayModeCount] = {"normal",      "motiondetect", "tamperdetect", "privacymask",
                                                  "textoverlay", "osdsetting",   "snapdraw",     "fisheye",
                                                  "linedetect",  "fielddetect"};

namespace {

// The member pointer lets one loop fill any field of _COLOR_PROPERTY. An entry with a null key
// cannot be set from the text and keeps its built-in colour.
struct ColorEntry {
  unsigned _COLOR_PROPERTY::*field;
  const char* key;
  unsigned builtIn;
};

constexpr ColorEntry kColorTable[] = {
#define LB_COLOR_ENTRY(field, key, color) {&_COLOR_PROPERTY::field, key, color},
    LB_COLOR_TABLE(LB_COLOR_ENTRY)
#undef LB_COLOR_ENTRY
};

constexpr _COLOR_PROPERTY BuiltInColors() {
  _COLOR_PROPERTY colors{};
  for (const ColorEntry& entry : kColorTable) {
    colors.*entry.field = entry.builtIn;
  }
  return colors;
}

constexpr int kColorDigits = 6;

// One colour component from its two characters, read as "%x" reads it; false
// when they do not start a hexadecimal number.
bool ReadColorPair(const char* pair, unsigned& component) {
  char text[3] = {pair[0], pair[1], '\0'};
  unsigned value = 0;
  if (sscanf(text, "%x", &value) != 1) {
    return false;
  }
  // "%x" also accepts a sign, and "-1" would give a value far above one byte; the mask keeps it
  // from spilling into the neighbouring components.
  component = value & 0xFFu;
  return true;
}

}  // namespace

CPluginProperty::CPluginProperty() : m_stColors(BuiltInColors()) {}

const char* CPluginProperty::GetInitPluginParam(short argc, char** argn, char** argv, const char* name,
                                                const char* defaultValue) const {
  if (argc < 1 || argn == nullptr || argv == nullptr || name == nullptr) {
    return defaultValue;
  }
  for (short i = 0; i < argc; ++i) {
    if (argn[i] != nullptr && strcmp(argn[i], name) == 0) {
      const char* value = argv[i];
      return (value == nullptr || strcmp(value, "undefined") == 0) ? defaultValue : value;
    }
  }
  return defaultValue;
}

int CPluginProperty::GetInitPluginParam(short argc, char** argn, char** argv, const char* name,
                                        int defaultValue) const {
  // Null as the default marks a parameter that was not given, which keeps it apart from one given
  // as "0".
  const char* value = GetInitPluginParam(argc, argn, argv, name, static_cast<const char*>(nullptr));
  return value == nullptr ? defaultValue : ReadDecimal(value);
}

void CPluginProperty::SetPluginProperty(short argc, char** argn, char** argv) {
  m_uiWndType = static_cast<unsigned>(GetInitPluginParam(argc, argn, argv, "wndtype", 1));
  m_uiNeedBorder = static_cast<unsigned>(GetInitPluginParam(argc, argn, argv, "needborder", 1));
  const char* playMode = GetInitPluginParam(argc, argn, argv, "playmode", "normal");
  // A name that is not in the list leaves the play mode as it was, 0 on a new object.
  for (int mode = 0; mode < kPlayModeCount; ++mode) {
    if (strcmp(playMode, g_szPlayMode[mode]) == 0) {
      m_uiPlayMode = static_cast<unsigned>(mode);
      break;
    }
  }
  ParseColors(GetInitPluginParam(argc, argn, argv, "colors", ""));
}

void CPluginProperty::ParseColors(const char* text) {
  if (text == nullptr) {
    return;
  }
  for (const ColorEntry& entry : kColorTable) {
    if (entry.key != nullptr) {
      m_stColors.*entry.field = GetColorValue(text, entry.key, entry.builtIn);
    }
  }
}

unsigned CPluginProperty::GetColorValue(const char* text, const char* key, unsigned defaultValue) const {
  if (text == nullptr || key == nullptr) {
    return defaultValue;
  }
  const char* found = strstr(text, key);
  if (found == nullptr) {
    return defaultValue;
  }
  const char* colon = found + strlen(key);
  if (colon[0] != ':' || colon[1] == '\0') {
    return defaultValue;
  }
  const char* value = colon + 1;
  // The value runs to the next ";" or the end of the text. At least six characters are needed,
  // which also keeps the reads at value + 2 and value + 4 inside the text; characters after the
  // sixth are ignored.
  size_t length = strcspn(value, ";");
  if (length < kColorDigits) {
    return defaultValue;
  }
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  if (!ReadColorPair(value, red) || !ReadColorPair(value + 2, green) || !ReadColorPair(value + 4, blue)) {
    return defaultValue;
  }
  // Red goes into the lowest byte, so the text order is reversed: "FF8000" gives 255, 128 and 0,
  // stored as 0x000080FF.
  return red | green << 8 | blue << 16;
}
