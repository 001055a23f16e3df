/*
 * Checks the tree behind XMLNode handles: adding, looking up, moving and deleting nodes, and how
 * long a node lives. A handle refers to a shared record, so two handles to one node see the same
 * changes, and a record stays alive while a handle or its parent holds it. Whole trees are
 * compared through their written text, and the two fixtures build a fresh parent for each test.
 * The growth tests at the end compare the room reserved by additions, one entry at a time, with
 * the room left after a parse.
 */
#include "XMLDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Keeps a null handle, shown as "<null>", apart from a node that writes an empty text.
std::string textOf(XMLNode const& node) {
  std::unique_ptr<char, decltype(&std::free)> text(node.createXMLString(0, nullptr), &std::free);
  return text ? std::string(text.get()) : "<null>";
}

TEST(XMLDocumentTree, NullHandleIsHarmless) {
  // A copy is used because deleteNodeContent, called on it below, empties the handle it is called
  // on.
  XMLNode null = XMLNode::emptyXMLNode;
  EXPECT_TRUE(null.isEmpty());
  EXPECT_EQ(null.getName(), nullptr);
  EXPECT_EQ(null.getText(0), nullptr);
  EXPECT_EQ(null.nChildNode("a"), 0);
  EXPECT_EQ(null.nChildNode(), 0);
  EXPECT_EQ(null.nElement(), 0);
  EXPECT_EQ(null.isDeclaration(), 0);
  // A miss returns a null handle on which lookups still work, so a chain needs no check between
  // its steps.
  EXPECT_TRUE(null.getChildNode("a").getChildNode(0).isEmpty());
  EXPECT_TRUE(null.getChildNodeWithAttribute("a", "b").isEmpty());
  EXPECT_EQ(null.getAttribute("a"), nullptr);
  EXPECT_FALSE(null.isAttributeSet("a"));

  EXPECT_TRUE(null.addChild("a").isEmpty());
  // A refused addAttribute returns the address of the shared empty attribute, while addText
  // returns null. Callers have to test for each in its own way.
  EXPECT_EQ(null.addAttribute("a", "b"), &XMLNode::emptyXMLAttribute);
  EXPECT_EQ(null.addText("a"), nullptr);
  XMLNode loose = XMLNode::createXMLTopNode("loose");
  XMLNode returned = null.addChild(loose);
  EXPECT_STREQ(returned.getName(), "loose") << "the child comes back unattached";
  EXPECT_EQ(null.nElement(), 0);

  int size = 99;
  EXPECT_EQ(null.createXMLString(0, &size), nullptr);
  EXPECT_EQ(size, 0);
  null.deleteNodeContent(1);
  EXPECT_TRUE(null.isEmpty());
}

TEST(XMLDocumentTree, AdditionsOfNothingAddNothing) {
  XMLNode node = XMLNode::createXMLTopNode("n");
  EXPECT_TRUE(node.addChild(nullptr).isEmpty());
  EXPECT_EQ(node.addAttribute(nullptr, "v"), &XMLNode::emptyXMLAttribute);
  EXPECT_EQ(node.addText(nullptr), nullptr);
  EXPECT_TRUE(node.addChild(XMLNode()).isEmpty());
  EXPECT_EQ(node.nElement(), 0);
  // The shared attribute must stay blank after a refused addition, since later refusals hand out
  // the same entry.
  EXPECT_EQ(XMLNode::emptyXMLAttribute.lpszName, nullptr);
  EXPECT_EQ(XMLNode::emptyXMLAttribute.lpszValue, nullptr);
}

TEST(XMLDocumentTree, AdditionsStoreCopies) {
  XMLNode node = XMLNode::createXMLTopNode("n");
  char text[] = "value";
  char const* stored = node.addText(text);
  XMLAttribute const* attribute = node.addAttribute(text, text);
  // If the node had kept the caller's pointer, its text, attribute name and value would now read
  // "Xalue".
  text[0] = 'X';
  EXPECT_NE(stored, text);
  EXPECT_STREQ(node.getText(0), "value");
  EXPECT_STREQ(attribute->lpszName, "value");
  EXPECT_STREQ(node.getAttribute("value"), "value");
}

// A node whose children are named A, B and a, in this order.
class XMLDocumentNamedChildren : public testing::Test {
 protected:
  XMLDocumentNamedChildren() {
    for (char const* name : {"A", "B", "a"}) {
      parent.addChild(name);
    }
  }
  // Initialized before the constructor body runs, although it is declared after it, so the loop
  // there can already add children.
  XMLNode parent = XMLNode::createXMLTopNode("parent");
};

// The iterator holds the index to start from and is left one past the child found: A at index 0
// gives 1, a at index 2 gives 3. It has to start at 0, and the loop ends on an empty handle, not
// on a change of the iterator.
TEST_F(XMLDocumentNamedChildren, IteratorWalksTheChildrenOfOneNameIgnoringCase) {
  int iterator = 0;
  EXPECT_STREQ(parent.getChildNode("A", &iterator).getName(), "A");
  EXPECT_EQ(iterator, 1);
  EXPECT_STREQ(parent.getChildNode("A", &iterator).getName(), "a");
  EXPECT_EQ(iterator, 3);
  EXPECT_TRUE(parent.getChildNode("A", &iterator).isEmpty());
  EXPECT_EQ(iterator, 3) << "a miss leaves the iterator";
  EXPECT_STREQ(parent.getChildNode("b").getName(), "B");
}

TEST_F(XMLDocumentNamedChildren, IndexCountsAmongTheChildrenOfOneName) {
  EXPECT_STREQ(parent.getChildNode("A", 1).getName(), "a");
  EXPECT_TRUE(parent.getChildNode("A", 2).isEmpty());
  EXPECT_EQ(parent.nChildNode("A"), 2);
  EXPECT_EQ(parent.nChildNode("Ab"), 0) << "names compare in full";
  EXPECT_STREQ(parent.getChildNode(2).getName(), "a");
  EXPECT_TRUE(parent.getChildNode(3).isEmpty());
}

TEST_F(XMLDocumentNamedChildren, NegativeIteratorOrIndexIsAMiss) {
  int iterator = -1;
  EXPECT_TRUE(parent.getChildNode("A", &iterator).isEmpty());
  EXPECT_EQ(iterator, -1);
  EXPECT_TRUE(parent.getChildNode("A", -1).isEmpty());
  EXPECT_TRUE(parent.getChildNode(-1).isEmpty());
  EXPECT_TRUE(parent.getChildNodeWithAttribute("A", "x", nullptr, &iterator).isEmpty());
}

// The first Platform has no attribute and is skipped. The third is found by its second name
// attribute, MACOSX, but getAttribute then returns the first one, "x". With the iterator, the hits
// at indices 1 and 2 leave 2 and 3; Other has the attribute too but the wrong element name.
TEST(XMLDocumentTree, ChildWithAttributeComparesNameAndValueIgnoringCase) {
  XMLNode node = XMLNode::parseString(
      "<Update><Platform/><Platform name=\"linux\"/><Platform name=\"x\" name=\"MACOSX\"/><Other name=\"macosx\"/>"
      "</Update>");
  EXPECT_EQ(node.getChildNodeWithAttribute("Platform", "name", "macosx").getAttribute("name"), std::string("x"))
      << "every attribute of that name is tried";
  EXPECT_STREQ(node.getChildNodeWithAttribute("platform", "NAME").getAttribute("name"), "linux")
      << "without a value, the first child that has the attribute";
  EXPECT_TRUE(node.getChildNodeWithAttribute("Platform", "name", "windows").isEmpty());
  int iterator = 0;
  EXPECT_STREQ(node.getChildNodeWithAttribute("Platform", "name", nullptr, &iterator).getAttribute("name"), "linux");
  EXPECT_EQ(iterator, 2);
  EXPECT_STREQ(node.getChildNodeWithAttribute("Platform", "name", nullptr, &iterator).getAttribute("name"), "x");
  EXPECT_EQ(iterator, 3);
}

// The second hit is K at index 2, behind bare, so the iterator ends at 3. A null result means
// either no further match or an attribute without value.
TEST(XMLDocumentTree, AttributeLookupWalksDuplicates) {
  XMLNode node = XMLNode::createXMLTopNode("n");
  node.addAttribute("k", "1");
  node.addAttribute("bare", nullptr);
  node.addAttribute("K", "2");
  int iterator = 0;
  EXPECT_STREQ(node.getAttribute("k", &iterator), "1");
  EXPECT_STREQ(node.getAttribute("k", &iterator), "2");
  EXPECT_EQ(iterator, 3);
  EXPECT_EQ(node.getAttribute("k", &iterator), nullptr);
  EXPECT_TRUE(node.isAttributeSet("BARE"));
  EXPECT_EQ(node.getAttribute("bare"), nullptr);
  EXPECT_EQ(node.nElement(), 3);
}

TEST(XMLDocumentTree, ChildHandleOutlivesItsTopNode) {
  XMLNode child;
  {
    XMLNode top = XMLNode::createXMLTopNode("top");
    top.addChild("child").addText("kept");
    // From here the child has a handle of its own. The end of the block drops the last handle to
    // top, and the child must survive it.
    child = top.getChildNode(0);
  }
  EXPECT_STREQ(child.getName(), "child");
  EXPECT_STREQ(child.getText(0), "kept");
  EXPECT_EQ(textOf(child), "<child>kept</child>");
}

TEST(XMLDocumentTree, TreeStaysReachableFromItsRootAlone) {
  XMLNode root = XMLNode::createXMLTopNode("root");
  // The handles that addChild returns die with this statement, so a and b live on only because
  // their parents hold them.
  root.addChild("a").addChild("b").addText("deep");
  EXPECT_STREQ(root.getChildNode("a").getChildNode("b").getText(0), "deep");
}

TEST(XMLDocumentTree, HandleAssignmentSharesAndReleases) {
  XMLNode first = XMLNode::createXMLTopNode("first");
  XMLNode second = XMLNode::createXMLTopNode("second");
  XMLNode& alias = first;
  // The alias makes this a self-assignment. An operator that released the old record before taking
  // the new one would destroy the node, since no other handle holds it.
  first = alias;
  EXPECT_STREQ(first.getName(), "first");
  second = first;
  EXPECT_STREQ(second.getName(), "first");
  first = XMLNode();
  EXPECT_STREQ(second.getName(), "first");
}

// A parent holding, in this order, an attribute, children A, X and B and a text.
class XMLDocumentMixedParent : public testing::Test {
 protected:
  XMLDocumentMixedParent() {
    parent.addAttribute("id", "1");
    parent.addChild("A");
    moved = parent.addChild("X");
    moved.addChild("inside");
    parent.addChild("B");
    parent.addText("t");
  }
  XMLNode parent = XMLNode::createXMLTopNode("P");
  // Shares its record with the child X under parent, so a change made through it shows in the
  // parent's text.
  XMLNode moved;
};

TEST_F(XMLDocumentMixedParent, AddingAnAttachedChildMovesIt) {
  XMLNode other = XMLNode::createXMLTopNode("Q");
  XMLNode returned = other.addChild(moved);
  EXPECT_STREQ(returned.getName(), "X");
  EXPECT_EQ(textOf(parent), "<P id=\"1\"><A/><B/>t</P>");
  EXPECT_STREQ(parent.getChildNode(1).getName(), "B") << "later children move down";
  EXPECT_EQ(textOf(other), "<Q><X><inside/></X></Q>");
  // B moved from index 2 to 1 when X left, and C now takes index 2. If the stored order still
  // named 2 for B, C would be written in its place.
  parent.addChild("C");
  EXPECT_EQ(textOf(parent), "<P id=\"1\"><A/><B/>t<C/></P>") << "the order still points at the right children";
}

TEST_F(XMLDocumentMixedParent, AddingUnderTheSameParentMovesToTheEnd) {
  parent.addChild(moved);
  EXPECT_EQ(textOf(parent), "<P id=\"1\"><A/><B/>t<X><inside/></X></P>");
  EXPECT_EQ(parent.nChildNode(), 3);
}

// Attaching a node below itself would close a loop that writing could not leave. The refusal
// returns an empty handle and must leave the tree as it was.
TEST_F(XMLDocumentMixedParent, NodeIsNeverAttachedBelowItself) {
  std::string before = textOf(parent);
  EXPECT_TRUE(moved.getChildNode("inside").addChild(parent).isEmpty());
  EXPECT_TRUE(moved.addChild(moved).isEmpty());
  EXPECT_EQ(textOf(parent), before);
}

TEST_F(XMLDocumentMixedParent, ForcedDeletionDetachesAndEmptiesTheNode) {
  XMLNode other = moved;
  moved.deleteNodeContent(1);
  EXPECT_TRUE(moved.isEmpty());
  EXPECT_EQ(textOf(parent), "<P id=\"1\"><A/><B/>t</P>");
  EXPECT_FALSE(other.isEmpty()) << "another handle keeps a valid, emptied record";
  EXPECT_EQ(other.getName(), nullptr);
  EXPECT_EQ(other.nElement(), 0);
  EXPECT_EQ(other.addChild("late").getName(), std::string("late")) << "the emptied record can be used again";
}

TEST_F(XMLDocumentMixedParent, PlainDeletionOnlyDropsTheHandle) {
  moved.deleteNodeContent(0);
  EXPECT_TRUE(moved.isEmpty());
  EXPECT_EQ(textOf(parent), "<P id=\"1\"><A/><X><inside/></X><B/>t</P>");
}

// The second argument 1 makes a node a declaration. addChild clears that flag, so Info is written
// as a plain element. Being a child does not clear it by itself: the parser can place declarations
// below other nodes.
TEST(XMLDocumentTree, AttachingClearsTheDeclarationFlag) {
  XMLNode declaration = XMLNode::createXMLTopNode("Info", 1);
  EXPECT_EQ(declaration.isDeclaration(), 1);
  XMLNode document = XMLNode::createXMLTopNode("xml", 1);
  document.addChild(declaration);
  EXPECT_EQ(declaration.isDeclaration(), 0);
  EXPECT_EQ(textOf(document), "<?xml?><Info/>");
}

TEST(XMLDocumentGrowth, BuiltTreesGrowByExactlyOneEntry) {
  XMLNode node = XMLNode::createXMLTopNode("n");
  for (int i = 1; i <= 3; ++i) {
    node.addChild("c");
    EXPECT_EQ(node.capacity(eNodeChild), i);
  }
  node.addText("t");
  node.addAttribute("a", "v");
  EXPECT_EQ(node.capacity(eNodeText), 1);
  EXPECT_EQ(node.capacity(eNodeAttribute), 1);
  // The order array has an entry for each item of any kind: 3 children + 1 text + 1 attribute = 5.
  EXPECT_EQ(node.orderCapacity(), 5);
}

TEST(XMLDocumentGrowth, ParseTrimsEveryElementItCloses) {
  // Leaves r open on purpose; a caller that wants a closed element appends the end tag.
  auto children = [](int count) {
    std::string text = "<r>";
    for (int i = 0; i < count; ++i) {
      text += "<c/>";
    }
    return text;
  };
  // An element closed by the end of the text keeps no room for growth either, so that a text of
  // many unclosed elements costs no more than a well-formed one.
  XMLNode open = XMLNode::parseString(children(3).c_str());
  EXPECT_EQ(open.capacity(eNodeChild), 3);
  EXPECT_EQ(open.orderCapacity(), 3);
  EXPECT_EQ(XMLNode::parseString(children(50).c_str()).capacity(eNodeChild), 50);
  EXPECT_EQ(XMLNode::parseString((children(60) + "</r>").c_str()).capacity(eNodeChild), 60);
  // The tag </a> closes c and b on its way, and b must be trimmed to its one child as well.
  XMLNode nested = XMLNode::parseString("<a><b><c></a>");
  EXPECT_EQ(nested.getChildNode("b").capacity(eNodeChild), 1) << "closed by an enclosing end tag";
  XMLNode closed = XMLNode::parseString("<r><c/>text<!--x--></r>");
  EXPECT_EQ(closed.capacity(eNodeChild), 1);
  EXPECT_EQ(closed.capacity(eNodeText), 1);
  EXPECT_EQ(closed.capacity(eNodeClear), 1);
  EXPECT_EQ(closed.orderCapacity(), 3);

  open.addChild("built");
  EXPECT_EQ(open.capacity(eNodeChild), 4) << "after the parse an addition sizes the array exactly";
}

// The parse stops with an error while a and b are open. If block growth stayed switched on after
// that, the built node would reserve more than one entry.
TEST(XMLDocumentGrowth, FailedParseEndsBlockGrowthToo) {
  EXPECT_TRUE(XMLNode::parseString("<a><b></c>").isEmpty());
  XMLNode node = XMLNode::createXMLTopNode("n");
  node.addChild("c");
  EXPECT_EQ(node.capacity(eNodeChild), 1);
}

}  // namespace
