// Bundle: the loaded module (executable or shared library) that contains a
// given address, and the folder it lies in (Foundation's bundle lookup). A
// plug-in finds its own bundle folder from the address of one of its own
// functions; mapping a bundle identifier to that address is the caller's choice.
#pragma once

#include <string>

#include "Object.h"

namespace appkit {

class APPKIT_API Bundle final : public Object {
 public:
  // Null when no loaded module contains the address.
  static Ref<Bundle> containingAddress(const void* address);

  // Absolute path of the module, links resolved.
  const std::string& executablePath() const noexcept { return m_executablePath; }
  // The folder that holds the module, without a trailing "/".
  const std::string& bundlePath() const noexcept { return m_bundlePath; }

 private:
  explicit Bundle(std::string executablePath);
  ~Bundle() override;

  const std::string m_executablePath;
  const std::string m_bundlePath;
};

}  // namespace appkit
