#pragma once

#include <string>
#include <string_view>

// The javascript: URLs by which the plug-in calls the page's functions. Every
// page call is built here, so that every text reaches the page exactly as the
// plug-in had it and can never end its script string early:
// - a text argument stands between single quotes, with backslash, both quotes,
//   every control character (below 0x20, and 0x7F) and the line separators
//   U+2028 and U+2029 escaped, and every invalid UTF-8 byte replaced by U+FFFD;
// - then every '%' of the whole URL is written as %25, since the browser
//   percent-decodes a javascript: URL before it runs it.
// Each URL is measured first and then written once at that length, so the
// cost stays linear however many characters a text has to escape.
namespace PageCall {

// The text as the body of a single-quoted script string (without the quotes).
std::string EscapeScriptText(std::string_view text);

// javascript:PluginEventHandler(code, second, third)
std::string PluginEventHandler(int code, int second, int third);
// javascript:GetHttpInfo(handle,'answer', 0)
std::string GetHttpInfo(int handle, std::string_view answer);
// javascript:function('text') for the page functions that take one text:
// GetSelectWndInfo, SetZeroChanEnlarge, ZoomInfoCallback, MouseEvent, GetFishPTZInfo.
std::string WithText(std::string_view function, std::string_view text);

}  // namespace PageCall
