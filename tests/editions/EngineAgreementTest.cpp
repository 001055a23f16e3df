/*
 * Checks that the engine library an edition is linked with agrees with that edition's function
 * table. At compile time the slot list is expanded into type comparisons, so a differing
 * declaration stops the build. At run time the library's file is found from the address of one
 * engine function and read as an ELF image, and its exported MX_ names must be the same set as the
 * table's names. The last test asks the loaded library for a C++ symbol that must not be found.
 */
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "MediaLink.h"
#include "MediaLinkSlots.h"

// Each edition's binding declares each engine function's type itself; its build of the engine must
// declare the same function types, or a call through the table would pass its arguments wrongly.
#define MEDIALINK_EMPTY_SLOT(operation, convention, type)
// Expanded once for a slot with a function; an empty slot expands to nothing, as there is no
// declaration to compare.
#define MEDIALINK_SLOT(operation, function, convention, type)                                    \
  static_assert(std::is_same_v<MediaLinkFunction<MediaLinkSlot::operation>, decltype(function)>, \
                #function " is declared otherwise by the engine");
#include "MediaLinkSlots.def"

namespace {

#if defined(LB_EDITION_Recorder)
// Counts distinct names, since they are gathered in a set. Adding or removing a function in an
// edition's table means changing its count here.
constexpr std::size_t kLinkedFunctions = 71;
#elif defined(LB_EDITION_Generic)
// 56 slots less the two empty ones.
constexpr std::size_t kLinkedFunctions = 54;
#else
constexpr std::size_t kLinkedFunctions = 79;
#endif

// dladdr finds the loaded object that holds an address and returns 0 on failure, which becomes an
// empty path.
std::string EngineFile() {
  Dl_info engine{};
  return dladdr(reinterpret_cast<const void*>(&MX_InitLib), &engine) != 0 ? engine.dli_fname : "";
}

// The names that an ELF shared library defines in its dynamic symbol table.
std::set<std::string> DefinedDynamicSymbols(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> image{std::istreambuf_iterator<char>(file), {}};
  std::set<std::string> names;
  // A file that cannot be opened gives an empty image and so ends here with no names.
  if (image.size() < sizeof(Elf64_Ehdr)) {
    return names;
  }
  const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.data());
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header->e_shoff);
  for (unsigned i = 0; i < header->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNSYM) {
      continue;
    }
    // For a symbol table, sh_link is the index of its string table section, and st_name is an
    // offset into those strings.
    const char* strings = image.data() + sections[sections[i].sh_link].sh_offset;
    const auto* symbols = reinterpret_cast<const Elf64_Sym*>(image.data() + sections[i].sh_offset);
    for (std::size_t s = 0; s < sections[i].sh_size / sizeof(Elf64_Sym); ++s) {
      // Undefined entries are imports and local ones cannot be linked against, so neither counts
      // as an export; weak definitions do.
      if (symbols[s].st_shndx != SHN_UNDEF && ELF64_ST_BIND(symbols[s].st_info) != STB_LOCAL) {
        names.insert(strings + symbols[s].st_name);
      }
    }
  }
  return names;
}

}  // namespace

TEST(EngineAgreement, EngineBuildExportsExactlyTheFunctionsOfTheTable) {
  const std::string path = EngineFile();
  ASSERT_FALSE(path.empty());
  std::set<std::string> linked;
  for (const char* name : kMediaLinkFunctionNames) {
    if (name != nullptr) {
      linked.insert(name);
    }
  }
  EXPECT_EQ(linked.size(), kLinkedFunctions);
  std::set<std::string> exported;
  for (const std::string& name : DefinedDynamicSymbols(path)) {
    if (name.starts_with("MX_")) {
      exported.insert(name);
    }
  }
  EXPECT_EQ(exported, linked);
}

TEST(EngineAgreement, EngineClassesStayHidden) {
  // RTLD_NOLOAD gives a handle only if the library is already loaded, so this tests the copy in
  // use. The handle still adds a reference, which dlclose drops.
  void* library = dlopen(EngineFile().c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  // The mangled name of SimEngine::Instance().
  EXPECT_EQ(dlsym(library, "_ZN9SimEngine8InstanceEv"), nullptr);
  dlclose(library);
}
