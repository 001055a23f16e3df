/*
 * Turns page texts into shape values and shape values back into text. Reading starts in
 * ReadShapeElements, which finds the document element and hands each matching child to a callback.
 * The callback takes values through the Child functions, where an empty optional means absent and
 * leaves the default to the caller. Writing builds a tree with the Add functions, whose values
 * reach it through AddTextChild, and StoreDocumentText then places the finished text in a string
 * the caller owns.
 */
#include "SnapShapeText.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "DecimalText.h"
#include "PluginError.h"
#include "XMLText.h"

namespace SnapShapeText {

namespace {

bool IsPrefixOfTrue(char const* text) {
  const std::size_t length = std::strlen(text);
  // The length limit makes strncmp cover the whole text: "tr" passes, "trues" and "True" fail.
  // Empty text is excluded first because comparing zero characters would match.
  return length > 0 && length <= std::strlen("true") && std::strncmp(text, "true", length) == 0;
}

}  // namespace

XMLNode FindDocumentElement(char const* text, char const* name, unsigned& failure) {
  XMLResults results{};
  XMLNode document = XMLNode::parseString(text, nullptr, &results);
  if (results.error != eXMLErrorNone) {
    failure = PLUGIN_ERROR_XML_PARSE;
    return {};
  }
  XMLNode root = document.getChildNode(name);
  if (root.isEmpty()) {
    failure = PLUGIN_ERROR_XML_ELEMENT;
  }
  return root;
}

bool ForEachChild(XMLNode const& parent, char const* name, std::function<bool(XMLNode const&)> const& visit) {
  int iterator = 0;
  // Each lookup moves the iterator past its match; without it the first child would be returned
  // again and the loop would not end.
  for (XMLNode child = parent.getChildNode(name, &iterator); !child.isEmpty();
       child = parent.getChildNode(name, &iterator)) {
    if (!visit(child)) {
      return false;
    }
  }
  return true;
}

bool KeepsShape(PointsRead points) {
  if (points == PointsRead::kNoPointList) {
    SetPluginLastError(PLUGIN_ERROR_XML_ELEMENT);
  }
  return points != PointsRead::kRefused;
}

int ReadShapeElements(char const* text, char const* documentName, char const* elementName,
                      std::function<bool(XMLNode const&)> const& read) {
  if (text == nullptr) {
    return 0;
  }
  unsigned failure = 0;
  XMLNode root = FindDocumentElement(text, documentName, failure);
  if (root.isEmpty()) {
    SetPluginLastError(failure);
    return -1;
  }
  bool refused = false;
  ForEachChild(root, elementName, [&read, &refused](XMLNode const& element) {
    // The call to read stands first so that an earlier refusal cannot short-circuit it, and later
    // elements are still read.
    refused = !read(element) || refused;
    return true;
  });
  if (refused) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return -1;
  }
  // The last error is not touched here, so the code KeepsShape sets for a shape without a point
  // list survives a result of 0.
  return 0;
}

char const* ChildText(XMLNode const& parent, char const* name) { return parent.getChildNode(name).getText(0); }

char const* ChildLabel(XMLNode const& parent, char const* name) {
  XMLNode child = parent.getChildNode(name);
  if (child.isEmpty()) {
    return nullptr;
  }
  char const* text = child.getText(0);
  // The difference matters to SetPolygonTips: nullptr keeps the label it has, the empty text
  // clears it.
  return text == nullptr ? "" : text;
}

std::optional<int> ChildInteger(XMLNode const& parent, char const* name) {
  char const* text = ChildText(parent, name);
  // Only absence gives nothing; a text that is present yields whatever ReadDecimal makes of it.
  return text == nullptr ? std::nullopt : std::optional<int>(ReadDecimal(text));
}

std::optional<float> ChildFloat(XMLNode const& parent, char const* name) {
  char const* text = ChildText(parent, name);
  return text == nullptr ? std::nullopt : std::optional<float>(ReadFloat(text));
}

std::optional<bool> ChildFlag(XMLNode const& parent, char const* name) {
  char const* text = ChildText(parent, name);
  return text == nullptr ? std::nullopt : std::optional<bool>(IsPrefixOfTrue(text));
}

std::optional<_MX_SnapPoint> ChildPoint(XMLNode const& parent, char const* xName, char const* yName) {
  char const* x = ChildText(parent, xName);
  char const* y = ChildText(parent, yName);
  if (x == nullptr || y == nullptr) {
    return std::nullopt;
  }
  return _MX_SnapPoint{ReadFloat(x), ReadFloat(y)};
}

MX_SnapColor ReadColorParts(XMLNode const& color) {
  // The parts are not bounded here; SetPolygonColor passes a polygon's parts through
  // ClampSnapColor.
  return {ChildInteger(color, "r").value_or(0), ChildInteger(color, "g").value_or(0),
          ChildInteger(color, "b").value_or(0)};
}

_MX_SnapPoint ClampPoint(_MX_SnapPoint const& point, float low, float high) {
  // low must not exceed high, as std::clamp requires.
  return {std::clamp(point.x, low, high), std::clamp(point.y, low, high)};
}

bool ReadPoints(XMLNode const& pointList, float low, float high, std::function<bool(_MX_SnapPoint const&)> const& add) {
  _MX_SnapPoint pos{0.0f, 0.0f};
  return ForEachChild(pointList, "point", [&](XMLNode const& point) {
    // pos outlives the visit and holds the clamped value: within [0, 1], (1.2, 0.5) becomes (1,
    // 0.5), and a following point without y repeats (1, 0.5).
    pos = ClampPoint(ChildPoint(point, "x", "y").value_or(pos), low, high);
    return add(pos);
  });
}

_MX_SnapLinePos ChildLineEnds(XMLNode const& parent, float low, float high) {
  XMLNode start = parent.getChildNode("StartPos");
  XMLNode end = parent.getChildNode("EndPos");
  if (start.isEmpty() || end.isEmpty()) {
    return {{0.0f, 0.0f}, {0.0f, 0.0f}};
  }
  auto readEnd = [low, high](XMLNode const& node) {
    const std::optional<_MX_SnapPoint> pos = ChildPoint(node, "x", "y");
    // The fallback is not clamped, so it stays (0, 0) even where low is above 0.
    return pos ? ClampPoint(*pos, low, high) : _MX_SnapPoint{0.0f, 0.0f};
  };
  return {readEnd(start), readEnd(end)};
}

void AddTextChild(XMLNode& parent, char const* name, char const* text) {
  XMLNode child = parent.addChild(name);
  // text must not be null, as it is dereferenced here. The element is added either way, so
  // ChildLabel can later tell an empty label from a missing one.
  if (*text != '\0') {
    child.addText(text);
  }
}

void AddIntegerChild(XMLNode& parent, char const* name, int value) {
  AddTextChild(parent, name, std::to_string(value).c_str());
}

// "%f" in the C locale's form, whatever the process locale says.
void AddFloatChild(XMLNode& parent, char const* name, float value) {
  // Room for every finite float in fixed notation, its sign and the terminating zero.
  char text[64] = {};
  // std::to_chars writes no terminating zero, so one byte is held back for it. A value of 0.25
  // gives 0.250000.
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text - 1, static_cast<double>(value), std::chars_format::fixed, 6);
  *written.ptr = '\0';
  AddTextChild(parent, name, text);
}

void AddFlagChild(XMLNode& parent, char const* name, bool flag) { AddTextChild(parent, name, flag ? "true" : "false"); }

void AddPointChildren(XMLNode& parent, char const* xName, char const* yName, _MX_SnapPoint const& point) {
  AddFloatChild(parent, xName, point.x);
  AddFloatChild(parent, yName, point.y);
}

void AddSegmentChild(XMLNode& parent, char const* name, _MX_SnapLinePos const& segment) {
  XMLNode element = parent.addChild(name);
  AddPointChildren(element, "Sp_x", "Sp_y", segment.start);
  AddPointChildren(element, "Ep_x", "Ep_y", segment.end);
}

void AddColorChild(XMLNode& parent, MX_SnapColor const& color) {
  XMLNode element = parent.addChild("color");
  AddIntegerChild(element, "r", color.r);
  AddIntegerChild(element, "g", color.g);
  AddIntegerChild(element, "b", color.b);
}

char const* StoreDocumentText(XMLNode const& document, std::string& stored) {
  std::string text = XmlText(document);
  if (!text.empty()) {
    stored = std::move(text);
  }
  // The pointer refers to the caller's string and holds only until that string is changed or
  // destroyed.
  return stored.c_str();
}

}  // namespace SnapShapeText
