/*
 * Reads and writes real files in a temporary folder that each test gets for itself, and compares
 * the bytes, the error codes and the folder's contents. On the reading side the tests cover byte
 * order marks, 32-bit text, error positions and paths that are not regular files. On the writing
 * side they cover the exact output, file modes, symbolic links and failed writes that must leave
 * the old file as it was. Counting the folder's entries afterwards shows whether a temporary file
 * was left behind.
 */
#include "XMLDocument.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The string comes from malloc and is released with free. A null result turns into "<null>", so it
// cannot be mistaken for an empty text.
std::string textOf(XMLNode const& node) {
  std::unique_ptr<char, decltype(&std::free)> text(node.createXMLString(0, nullptr), &std::free);
  return text ? std::string(text.get()) : "<null>";
}

// Both constants are what writeToFile puts before a node that has no declaration of its own, so
// the expected file contents are built from them.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kDeclarationLine[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// A fresh folder per test, removed with its files afterwards.
class XMLDocumentFile : public testing::Test {
 protected:
  XMLDocumentFile() {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer.
    std::string pattern = testing::TempDir() + "xmlfileXXXXXX";
    folder = mkdtemp(pattern.data());
    folder += "/";
  }
  ~XMLDocumentFile() override {
    // Trying rmdir first deals with subfolders, which must be empty by then. It fails on files,
    // pipes and links, and unlink then removes these; for a link that is the link itself, not its
    // target.
    for (std::string const& name : entries()) {
      std::string path = folder + name;
      if (rmdir(path.c_str()) != 0) {
        unlink(path.c_str());
      }
    }
    rmdir(folder.c_str());
  }

  std::string path(char const* name) const { return folder + name; }

  void writeFile(char const* name, std::string const& bytes) const {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the test goes on. Binary mode and a std::string keep zero bytes intact.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }

  std::string readFile(char const* name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Lists whatever is in the folder apart from the two dot entries, including files a test did not
  // create itself, which is what makes the count useful for finding leftovers.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
      while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") {
          names.push_back(name);
        }
      }
      closedir(dir);
    }
    return names;
  }

  XMLNode parse(char const* name, XMLResults* results = nullptr) const {
    return XMLNode::parseFile(path(name).c_str(), nullptr, results);
  }

  std::string folder;
};

// The text as 32-bit units in the machine's byte order.
std::string wide(std::u32string const& text) {
  return std::string(reinterpret_cast<char const*>(text.data()), text.size() * sizeof(char32_t));
}

char const* const kDocument = "<?xml version=\"1.0\"?><Info><Size>42</Size></Info>";

TEST_F(XMLDocumentFile, ByteOrderMarkIsSkipped) {
  writeFile("plain.xml", kDocument);
  writeFile("marked.xml", std::string(kByteOrderMark) + kDocument);
  // Starts with a wrong code and position, so the zeros below can only come from the parse.
  XMLResults results{eXMLErrorCannotWriteFile, 5, 5};
  XMLNode marked = parse("marked.xml", &results);
  EXPECT_EQ(results.error, eXMLErrorNone);
  EXPECT_EQ(results.nLine, 0) << "parseFile clears the position first";
  EXPECT_EQ(results.nColumn, 0);
  EXPECT_EQ(textOf(marked), kDocument);
  EXPECT_EQ(textOf(parse("plain.xml")), kDocument);
}

// An empty file was opened but holds nothing, which has its own code; a folder gives the same code
// as a missing file. A null path returns an empty node as well.
TEST_F(XMLDocumentFile, UnreadableFilesGiveTheirCodes) {
  writeFile("empty.xml", "");
  struct Case {
    std::string path;
    XMLError error;
  } cases[] = {
      {path("empty.xml"), eXMLErrorNoData},
      {path("missing.xml"), eXMLErrorFileNotFound},
      {folder, eXMLErrorFileNotFound},
  };
  for (Case const& c : cases) {
    XMLResults results{eXMLErrorNone, 5, 5};
    EXPECT_TRUE(XMLNode::parseFile(c.path.c_str(), nullptr, &results).isEmpty()) << c.path;
    EXPECT_EQ(results.error, c.error) << c.path;
    EXPECT_EQ(results.nLine, 0);
    EXPECT_EQ(results.nColumn, 0);
  }
  EXPECT_TRUE(XMLNode::parseFile(nullptr).isEmpty());
}

TEST_F(XMLDocumentFile, APipeIsRefusedWithoutWaitingForAWriter) {
  // Nobody writes to this pipe, and a plain blocking open for reading would hang the test, so
  // getting a result at all is part of what is tested.
  ASSERT_EQ(mkfifo(path("pipe.xml").c_str(), 0600), 0);
  XMLResults results{};
  EXPECT_TRUE(XMLNode::parseFile(path("pipe.xml").c_str(), nullptr, &results).isEmpty());
  EXPECT_EQ(results.error, eXMLErrorFileNotFound);
}

TEST_F(XMLDocumentFile, ErrorPositionsCountInTheFileText) {
  writeFile("bad.xml", std::string(kByteOrderMark) + "<a>\n<b>&x;</b></a>");
  XMLResults results{};
  EXPECT_TRUE(parse("bad.xml", &results).isEmpty());
  EXPECT_EQ(results.error, eXMLErrorUnknownCharacterEntity);
  EXPECT_EQ(results.nLine, 2);
  EXPECT_EQ(results.nColumn, 9);
}

TEST_F(XMLDocumentFile, WideTextIsConvertedWholeUnitsOnly) {
  std::u32string text = U"<a>\u0041bc</a>";
  writeFile("marked.xml", wide(U"\uFEFF" + text));
  writeFile("unmarked.xml", wide(text));
  // The two extra bytes are half of a 32-bit unit and have to be dropped. Their length is given
  // because the literal begins with a zero.
  writeFile("partial.xml", wide(text) + std::string("\0<", 2));
  for (char const* name : {"marked.xml", "unmarked.xml", "partial.xml"}) {
    XMLResults results{};
    EXPECT_EQ(textOf(parse(name, &results)), "<a>Abc</a>") << name;
    EXPECT_EQ(results.error, eXMLErrorNone) << name;
  }
}

TEST_F(XMLDocumentFile, WideTextThatDoesNotConvertIsError15) {
  // The unit 0x7FFFFFFF is far above 0x10FFFF, the last Unicode code point, so it has no valid
  // conversion. It is built from a number because a string literal cannot hold it.
  writeFile("bad.xml", wide(U"<a>") + wide(std::u32string(1, char32_t{0x7FFFFFFF})) + wide(U"</a>"));
  XMLResults results{};
  EXPECT_TRUE(parse("bad.xml", &results).isEmpty());
  EXPECT_EQ(results.error, eXMLErrorCharConversion);
}

TEST_F(XMLDocumentFile, OnlyZeroBytesMakeATextWide) {
  // The length of 9 keeps the zero at offset 3 and the bytes after it; otherwise the literal would
  // end there.
  writeFile("odd.xml", std::string("<a>\0</a>x", 9));
  XMLResults results{};
  EXPECT_EQ(textOf(parse("odd.xml", &results)), "<a/>") << "an odd length is never wide; the zero ends the text";
  std::string swapped = wide(U"\uFEFF<a/>");
  std::swap(swapped[0], swapped[1]);  // the unit 0xFFFE: the other byte order, so not wide
  writeFile("swapped.xml", swapped);
  // An empty text rather than "<null>": the parse succeeds with a node that has nothing to print.
  EXPECT_EQ(textOf(parse("swapped.xml", &results)), "") << "read as bytes, the text ends at the first zero";
  EXPECT_EQ(results.error, eXMLErrorNone);
}

TEST_F(XMLDocumentFile, WritesMarkDeclarationLineAndText) {
  XMLNode element = XMLNode::parseString("<Info><Size>42</Size></Info>");
  // The element has no declaration, so the mark and a utf-8 declaration line are put before it.
  EXPECT_EQ(element.writeToFile(path("element.xml").c_str(), "utf-8", 0), eXMLErrorNone);
  EXPECT_EQ(readFile("element.xml"), std::string(kByteOrderMark) + kDeclarationLine + "<Info><Size>42</Size></Info>");

  XMLNode declaration = XMLNode::parseString(kDocument);
  EXPECT_EQ(declaration.writeToFile(path("declaration.xml").c_str(), "ascii", 0), eXMLErrorNone);
  EXPECT_EQ(readFile("declaration.xml"), std::string(kByteOrderMark) + kDocument)
      << "a declaration node writes its own header, whatever the encoding argument";
  EXPECT_EQ(textOf(parse("declaration.xml")), kDocument);
  EXPECT_EQ(entries().size(), 2u) << "no temporary file is left behind";
}

TEST_F(XMLDocumentFile, NewFileGetsTheUsualModeAndAReplacedFileKeepsItsMode) {
  // A mask of 022 turns the usual 0666 into 0644 whatever the environment has set. The mask
  // belongs to the whole process, so it is restored before the assertions that could leave the
  // test early.
  mode_t mask = umask(022);
  XMLNode node = XMLNode::parseString("<a/>");
  EXPECT_EQ(node.writeToFile(path("new.xml").c_str()), eXMLErrorNone);
  writeFile("private.xml", "old");
  chmod(path("private.xml").c_str(), 0600);
  EXPECT_EQ(node.writeToFile(path("private.xml").c_str()), eXMLErrorNone);
  umask(mask);
  struct stat created {};
  struct stat replaced {};
  ASSERT_EQ(stat(path("new.xml").c_str(), &created), 0);
  ASSERT_EQ(stat(path("private.xml").c_str(), &replaced), 0);
  EXPECT_EQ(created.st_mode & 07777, 0644u);
  // The file stays private to its owner; a write that applied the new-file mode would have opened
  // it to other users.
  EXPECT_EQ(replaced.st_mode & 07777, 0600u);
  EXPECT_EQ(readFile("private.xml"), std::string(kByteOrderMark) + kDeclarationLine + "<a/>");
}

// The code tells where the write failed: a path whose parent is missing or is a file cannot be
// opened, while a node without text or a target that is a folder fails at the writing stage. In
// each case settings.xml must still hold its old bytes.
TEST_F(XMLDocumentFile, FailedWriteLeavesTheOldFileAndNoTemporary) {
  std::string old = "old settings";
  writeFile("settings.xml", old);
  mkdir(path("taken").c_str(), 0755);
  XMLNode element = XMLNode::parseString("<a/>");
  struct Case {
    char const* what;
    XMLNode node;
    std::string target;
    XMLError error;
  } cases[] = {
      {"missing folder", element, path("missing/settings.xml"), eXMLErrorCannotOpenWriteFile},
      {"parent is a file", element, path("settings.xml/inner.xml"), eXMLErrorCannotOpenWriteFile},
      {"nothing to write", XMLNode(), path("settings.xml"), eXMLErrorCannotWriteFile},
      {"unnamed empty node", XMLNode::parseString(""), path("settings.xml"), eXMLErrorCannotWriteFile},
      {"target is a folder", element, path("taken"), eXMLErrorCannotWriteFile},
  };
  for (Case const& c : cases) {
    EXPECT_EQ(c.node.writeToFile(c.target.c_str(), "utf-8", 0), c.error) << c.what;
    EXPECT_EQ(readFile("settings.xml"), old) << c.what;
    // A temporary file left in the folder would make this three.
    EXPECT_EQ(entries().size(), 2u) << c.what << ": only settings.xml and taken remain";
  }
  EXPECT_EQ(element.writeToFile(nullptr), eXMLErrorCannotOpenWriteFile);
}

TEST_F(XMLDocumentFile, LinkedTargetIsReplacedThroughTheLink) {
  writeFile("real.xml", "old");
  ASSERT_EQ(symlink(path("real.xml").c_str(), path("link.xml").c_str()), 0);
  EXPECT_EQ(XMLNode::parseString("<a/>").writeToFile(path("link.xml").c_str()), eXMLErrorNone);
  struct stat link {};
  // lstat looks at the link itself, whereas stat would follow it and report the regular file.
  ASSERT_EQ(lstat(path("link.xml").c_str(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the link stays a link";
  EXPECT_EQ(readFile("real.xml"), std::string(kByteOrderMark) + kDeclarationLine + "<a/>");
  // The link and its target; the write added nothing beside them.
  EXPECT_EQ(entries().size(), 2u);
}

TEST_F(XMLDocumentFile, ALinkToAFileNotYetThereStaysALink) {
  // The relative target is resolved from the link's own folder, so the new file has to appear
  // there and not in the working directory.
  ASSERT_EQ(symlink("later.xml", path("link.xml").c_str()), 0);
  EXPECT_EQ(XMLNode::parseString("<a/>").writeToFile(path("link.xml").c_str()), eXMLErrorNone);
  struct stat link {};
  ASSERT_EQ(lstat(path("link.xml").c_str(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the link stays a link";
  EXPECT_EQ(readFile("later.xml"), std::string(kByteOrderMark) + kDeclarationLine + "<a/>");
}

TEST_F(XMLDocumentFile, WrittenSettingsReadBack) {
  std::string target = path("localconfig.xml");
  // The top node is the declaration, and the settings hang below it as a child, so the file
  // carries the version and encoding given here.
  XMLNode document = XMLNode::createXMLTopNode("xml", 1);
  document.addAttribute("version", "1.0");
  document.addAttribute("encoding", "utf-8");
  XMLNode info = document.addChild("LocalConfigInfo");
  // The ampersand has to be escaped in the file and turned back on reading, so this path would
  // show a fault on either side.
  info.addChild("RecordPath").addText("/home/user/Record & Play");
  ASSERT_EQ(document.writeToFile(target.c_str()), eXMLErrorNone);
  XMLNode read = XMLNode::parseFile(target.c_str());
  EXPECT_STREQ(read.getChildNode("LocalConfigInfo").getChildNode("RecordPath").getText(0), "/home/user/Record & Play");
}

}  // namespace
