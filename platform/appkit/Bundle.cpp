#include "Bundle.h"

#include <dlfcn.h>
#include <cinttypes>
#include <cstdio>
#include <fstream>

namespace appkit {
namespace {

// The file mapped at the address, as the kernel names it: absolute, links
// resolved, independent of the name and working folder the module was loaded with.
std::string fileMappedAt(std::uintptr_t address) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    int pathAt = 0;
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %*s %*s %*s %*s %n", &start, &end, &pathAt) < 2) continue;
    if (address < start || address >= end) continue;
    const std::string path = line.substr(static_cast<std::size_t>(pathAt));
    return path.starts_with('/') && !path.ends_with(" (deleted)") ? path : std::string();
  }
  return {};
}

// The module's first mapping starts at its load address and belongs to its file.
std::string modulePathOf(const void* address) {
  Dl_info info;
  if (!address || !dladdr(address, &info) || !info.dli_fbase) return {};
  return fileMappedAt(reinterpret_cast<std::uintptr_t>(info.dli_fbase));
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

Bundle::Bundle(std::string executablePath)
    : m_executablePath(std::move(executablePath)), m_bundlePath(folderOf(m_executablePath)) {}

Bundle::~Bundle() = default;

Ref<Bundle> Bundle::containingAddress(const void* address) {
  std::string path = modulePathOf(address);
  if (path.empty()) return nullptr;
  return Ref<Bundle>::adopt(new Bundle(std::move(path)));
}

}  // namespace appkit
