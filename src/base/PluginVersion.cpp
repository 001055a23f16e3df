/*
 * Reads file versions from the version.xml beside a file and compares them with the versions a
 * page offers. CheckPluginUpdate walks the entries of the page's text, asks GetFileVersion for the
 * installed version of each named file, and lets CompareFileVersion decide. That cuts both texts
 * at the commas with split and compares the pieces as numbers. ConvertVersion serves display
 * alone, since the comparison needs the comma form.
 */
#include "PluginVersion.h"

#include <cstdio>
#include <cstring>

#include "DecimalText.h"
#include "FileHelpers.h"
#include "PluginError.h"
#include "XMLDocument.h"

namespace {

// Compares as older than any offered version whose first non-zero number is positive, so a file
// without a readable version counts as due for an update.
const char kUnknownVersion[] = "0,0,0,0";

}  // namespace

// Pieces are appended, so earlier contents of out stay. "1,,2," gives "1", "" and "2".
void split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out) {
  std::string::size_type start = 0;
  std::string::size_type end;
  while ((end = text.find_first_of(delimiters, start)) != std::string::npos) {
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (start < text.size()) {
    out.push_back(text.substr(start));
  }
}

int CPluginVersion::CompareFileVersion(const std::string& a, const std::string& b) {
  std::vector<std::string> left;
  std::vector<std::string> right;
  split(a, ",", left);
  split(b, ",", right);
  // Numbers are compared, not characters, so 10 is newer than 9. "1, 0, 0, 5" against "1,0,1" is
  // decided at the third place, 0 < 1, and gives -1; "1,0" against "1,0,5" gives 0, because the
  // third place has no partner.
  for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
    int leftNumber = ReadDecimal(left[i].c_str());
    int rightNumber = ReadDecimal(right[i].c_str());
    if (leftNumber != rightNumber) {
      return leftNumber < rightNumber ? -1 : 1;
    }
  }
  return 0;
}

std::string CPluginVersion::ConvertVersion(const char* text) {
  std::string result;
  if (text == nullptr) {
    return result;
  }
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == ',') {
      result.push_back('.');
    } else if (*c != ' ') {
      result.push_back(*c);
    }
  }
  return result;
}

std::string CPluginVersion::GetFileVersion(const char* path, const char* /*name*/) {
  std::string file = path == nullptr ? std::string() : std::string(path);
  // The last "/" separates the folder, where version.xml is looked up, from the file name, which
  // is the element name searched for in it. A path without "/" or with its only "/" at the start
  // leaves the folder empty.
  std::string::size_type slash = file.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash);
  std::string fileName = slash == std::string::npos ? file : file.substr(slash + 1);

  XMLResults results{};
  XMLNode document;
  if (folder.empty()) {
    results.error = eXMLErrorFileNotFound;  // no plug-in folder: nothing to read
  } else {
    document = XMLNode::parseFile((folder + "/version.xml").c_str(), nullptr, &results);
  }
  if (results.error != eXMLErrorNone) {
    printf("version.xml file open failed! Error:%d\n", results.error);
    return kUnknownVersion;
  }
  XMLNode fileVersion = document.getChildNode("FileVersion");
  if (fileVersion.isEmpty()) {
    printf("version.xml FileVersion node not found!\n");
    return kUnknownVersion;
  }
  XMLNode platform = fileVersion.getChildNode("Platform");
  if (platform.isEmpty()) {
    printf("version.xml Platform node not found!\n");
    return kUnknownVersion;
  }
  const char* version = platform.getChildNode(fileName.c_str()).getText(0);
  if (version == nullptr) {
    printf("version.xml File version node is empty!\n");
    return kUnknownVersion;
  }
  // The text belongs to the document; the returned string is built from it before the document
  // goes out of scope.
  return version;
}

bool CPluginVersion::CheckPluginUpdate(const char* folder, PLUGIN_TYPE /*type*/, const char* xml) {
  if (folder == nullptr || xml == nullptr) {
    return false;
  }
  XMLResults results{};
  XMLNode document = XMLNode::parseString(xml, nullptr, &results);
  if (results.error != eXMLErrorNone) {
    printf("XML parseString error:%d\n", results.error);
    return false;
  }
  XMLNode fileVersion = document.getChildNode("FileVersion");
  if (fileVersion.isEmpty()) {
    printf("XML FileVersion node not found\n");
    return false;
  }
  // The page's text may hold several platforms, so the element is chosen by its name attribute.
  XMLNode platform = fileVersion.getChildNodeWithAttribute("Platform", "name", "macosx");
  if (platform.isEmpty()) {
    printf("XML Platform node not found\n");
    return false;
  }
  // The first newer file ends the search with true, so later entries are not looked at, even one
  // without a version.
  for (int i = 0; i < platform.nChildNode(); ++i) {
    XMLNode entry = platform.getChildNode(i);
    const char* offered = entry.getText(0);
    if (offered == nullptr) {
      SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
      return false;
    }
    // A version.xml entry names a file of the plug-in folder.
    if (entry.getName() == nullptr || !IsPlainFileName(entry.getName())) {
      continue;
    }
    std::string installed = GetFileVersion((std::string(folder) + "/" + entry.getName()).c_str(), nullptr);
    // Equal or older offers do not count, and neither does one that differs just in extra places
    // at the end.
    if (CompareFileVersion(installed, offered) == -1) {
      return true;
    }
  }
  return false;
}
