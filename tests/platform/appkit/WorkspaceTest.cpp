/*
 * Checks that a path reaches an external opener as exactly one argument and that the opener's exit
 * status decides the result. The fixture writes a shell script, registers it with Workspace and
 * reads back the files the script leaves beside itself. Reading them straight after openFile
 * relies on that call returning only once the opener has ended.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Workspace.h"

namespace appkit {
namespace {

namespace fs = std::filesystem;

// A scratch folder with a recording opener in it, which writes its argument count and then each
// argument, each ended by a zero byte, lists the descriptors its shell holds, and exits with
// `status`.
class WorkspaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the six X's in place, so it needs a writable buffer, not the path's own
    // constant text.
    std::string pattern = (fs::temp_directory_path() / "appkit-workspace-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
    m_folder = pattern;
    Workspace::setOpener(WriteOpener("opener", 0));
  }
  void TearDown() override {
    Workspace::setOpener("");
    fs::remove_all(m_folder);
  }

  // The script appends to its record, so a second start would show up as extra fields. The files
  // are named after the script, which keeps several openers in one folder apart.
  std::string WriteOpener(const std::string& name, int status) const {
    const fs::path path = m_folder / name;
    std::ofstream(path) << "#!/bin/sh\n"
                           "printf '%s\\0' \"$#\" \"$@\" >> \"$0.opened\"\n"
                           "ls /proc/$$/fd > \"$0.descriptors\"\n"
                           "exit "
                        << status << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
  }
  std::vector<std::string> Recorded(const std::string& opener = "opener") const {
    std::ifstream record(m_folder / (opener + ".opened"), std::ios::binary);
    std::vector<std::string> fields;
    // A zero byte cannot occur inside an argument, while spaces and newlines can, so only it
    // separates fields reliably.
    for (std::string field; std::getline(record, field, '\0');) fields.push_back(field);
    return fields;
  }
  std::vector<std::string> Descriptors() const {
    std::ifstream list(m_folder / "opener.descriptors");
    return {std::istream_iterator<std::string>(list), std::istream_iterator<std::string>()};
  }
  // ECHILD means there is no child at all. A child still running would give 0, and one that ended
  // without being waited for would give its process id.
  static bool HasNoChild() { return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

  fs::path m_folder;
};

TEST_F(WorkspaceTest, ThePathReachesTheOpenerAsOneArgumentAndTheOpenerIsReaped) {
  // Full of characters a shell would act on; if one did, touch would leave a file x in the current
  // folder.
  const std::string path = (m_folder / "a b; c 'd' \"e\" $(touch x) `y` | z &").string();
  const int leftOpen = dup(2);  // without close-on-exec
  ASSERT_GE(leftOpen, 3);
  EXPECT_TRUE(Workspace::openFile(path));
  close(leftOpen);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"1", path}));
  EXPECT_FALSE(fs::exists(fs::current_path() / "x")) << "nothing of the path ran";
  EXPECT_TRUE(HasNoChild());
  const std::vector<std::string> descriptors = Descriptors();
  // Without this, an empty list would let the count below pass while proving nothing.
  ASSERT_FALSE(descriptors.empty());
  EXPECT_EQ(std::count(descriptors.begin(), descriptors.end(), std::to_string(leftOpen)), 0)
      << "the opener inherits none of the caller's other descriptors";
}

TEST_F(WorkspaceTest, AnOpenerThatFailsOrIsMissingOpensNothing) {
  Workspace::setOpener(WriteOpener("failing", 3));
  EXPECT_FALSE(Workspace::openFile("/tmp"));
  // The opener did start and got its argument, so the false above comes from exit status 3.
  EXPECT_EQ(Recorded("failing"), (std::vector<std::string>{"1", "/tmp"}));
  Workspace::setOpener((m_folder / "missing").string());
  EXPECT_FALSE(Workspace::openFile("/tmp"));
  EXPECT_TRUE(HasNoChild());
}

}  // namespace
}  // namespace appkit
