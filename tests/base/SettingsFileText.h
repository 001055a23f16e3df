#pragma once

// Reading a settings file back in the settings tests of every edition.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The whole file, byte for byte; empty when it cannot be read.
inline std::string ReadFile(const std::string& path) {
  std::stringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

// The names of the elements under the document element, in order (the settings have no deeper elements).
inline std::vector<std::string> ChildNames(const std::string& text) {
  std::vector<std::string> names;
  for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
    if (text[open + 1] == '/' || text[open + 1] == '?') {
      continue;
    }
    const size_t end = text.find_first_of("/> ", open + 1);
    names.push_back(text.substr(open + 1, end - open - 1));
  }
  if (!names.empty()) {
    names.erase(names.begin());
  }
  return names;
}
