/*
 * Implements handles that share reference-counted tree records. Building a handle from a record
 * adds a reference, adopt takes over one that exists, and the destructor gives one back; a parent
 * holds a reference to each child too. Names, values and texts are copied to malloc blocks before
 * a record gets them. A handle without a record is valid everywhere: queries on it give null, 0,
 * an empty handle or the shared empty entries.
 */
#include "XMLDocument.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "XMLCharacters.h"
#include "XMLNodeRecord.h"

// Handles, building, queries and deletion of the element tree.

using XMLModel::namesEqual;

namespace {

// A malloc block; out of memory ends the process.
void* allocateBlock(size_t bytes) {
  void* block = std::malloc(bytes);
  if (!block) {
    std::abort();
  }
  return block;
}

// A malloc copy of a text and its terminating zero; none for none.
char* copyText(char const* text) {
  if (!text) {
    return nullptr;
  }
  size_t bytes = std::strlen(text) + 1;
  return static_cast<char*>(std::memcpy(allocateBlock(bytes), text, bytes));
}

// Negative and too large indexes give `empty`. The result is a reference, so `empty` must outlive
// its use, as the static entries below do.
template <class T>
T const& entryOrEmpty(XMLModel::Block<T> const& entries, int i, T const& empty) {
  return i >= 0 && static_cast<size_t>(i) < entries.size() ? entries[i] : empty;
}

}  // namespace

// Constant initialisation makes these usable from the constructors of other static objects,
// whatever their order.
constinit const XMLNode XMLNode::emptyXMLNode{};
constinit const XMLAttribute XMLNode::emptyXMLAttribute{nullptr, nullptr};
constinit const XMLClear XMLNode::emptyXMLClear{nullptr, nullptr, nullptr};

XMLNode::XMLNode(XMLNodeDataTag* record) noexcept : d(record) {
  if (d) {
    ++d->ref_count;
  }
}

// Does not count up, unlike the constructor above: a newly created record comes with the reference
// that this handle takes over, and a second one would never be given back.
XMLNode XMLNode::adopt(XMLNodeDataTag* record) noexcept {
  XMLNode handle;
  handle.d = record;
  return handle;
}

XMLNode::XMLNode(XMLNode const& other) noexcept : XMLNode(other.d) {}

XMLNode::XMLNode(XMLNode&& other) noexcept : d(std::exchange(other.d, nullptr)) {}

XMLNode& XMLNode::operator=(XMLNode const& other) noexcept {
  if (this != &other) {
    // Counts the new record first; after the swap `shared` holds the old one and releases it at
    // the end of the block.
    XMLNode shared(other);
    std::swap(d, shared.d);
  }
  return *this;
}

XMLNode& XMLNode::operator=(XMLNode&& other) noexcept {
  if (this != &other) {
    // Both handles have their final values before the release runs, since the exchanges are
    // evaluated as its argument.
    XMLNodeDataTag::release(std::exchange(d, std::exchange(other.d, nullptr)));
  }
  return *this;
}

XMLNode::~XMLNode() { XMLNodeDataTag::release(d); }

XMLNode XMLNode::createXMLTopNode(char const* name, int isDeclaration) noexcept {
  return adopt(XMLNodeDataTag::create(name, name ? std::strlen(name) : 0, isDeclaration != 0, nullptr));
}

XMLNode XMLNode::addChild(char const* name, int isDeclaration, int /*position*/) noexcept {
  if (!d || !name) {
    return {};
  }
  // The counting constructor fits here, because the parent keeps its own reference beside the one
  // of the returned handle.
  return XMLNode(d->appendNewChild(name, std::strlen(name), isDeclaration != 0));
}

XMLNode XMLNode::addChild(XMLNode child, int /*position*/) noexcept {
  if (!child.d || !d) {
    return child;
  }
  // Refuses to put a node below itself or one of its descendants, which would close a cycle. The
  // walk starts at d, so adding a node to itself is caught as well.
  for (XMLNodeDataTag const* ancestor = d; ancestor; ancestor = ancestor->pParent) {
    if (ancestor == child.d) {
      return {};
    }
  }
  // A child that moves brings along the reference its old parent held, so the count stays the
  // same. A top node has no such reference, so one is added for the new parent.
  if (child.d->pParent) {
    child.d->pParent->detachChild(child.d);
  } else {
    ++child.d->ref_count;
  }
  child.d->pParent = d;
  child.d->isDeclaration = 0;
  d->appendChild(child.d);
  return child;
}

XMLAttribute const* XMLNode::addAttribute(char const* name, char const* value) noexcept {
  if (!d || !name) {
    return &emptyXMLAttribute;
  }
  // A null value stays null. getAttribute then returns null as it does for a missing attribute,
  // and only isAttributeSet tells the two apart.
  return d->appendAttribute(copyText(name), copyText(value));
}

char const* XMLNode::addText(char const* text, int /*position*/) noexcept {
  if (!d || !text) {
    return nullptr;
  }
  return d->appendText(copyText(text));
}

int XMLNode::nChildNode(char const* name) const noexcept {
  if (!d) {
    return 0;
  }
  return static_cast<int>(std::count_if(d->pChild.begin(), d->pChild.end(), [name](XMLNodeDataTag const* child) {
    return namesEqual(child->lpszName, name);
  }));
}

int XMLNode::nChildNode() const noexcept { return d ? static_cast<int>(d->pChild.size()) : 0; }

// The iterator is the position among all children where the search starts, and it changes only on
// a hit. With children a, b, a and a start of 0, searching for a returns the first child and sets
// 1, then the third and sets 3; the next call returns an empty handle and leaves 3.
XMLNode XMLNode::getChildNode(char const* name, int* iterator) const noexcept {
  int from = iterator ? *iterator : 0;
  if (!d || from < 0) {
    return {};
  }
  int index = d->findNamedChild(name, from);
  if (index < 0) {
    return {};
  }
  if (iterator) {
    *iterator = index + 1;
  }
  return XMLNode(d->pChild[index]);
}

XMLNode XMLNode::getChildNode(char const* name, int index) const noexcept {
  if (!d || index < 0) {
    return {};
  }
  int found = d->findNamedChild(name, 0);
  // Here index counts matching children only: in a, b, a, index 1 of a is the third child. The
  // loop ends early once no further match is found.
  for (; found >= 0 && index > 0; --index) {
    found = d->findNamedChild(name, found + 1);
  }
  return found >= 0 ? XMLNode(d->pChild[found]) : XMLNode();
}

XMLNode XMLNode::getChildNode(int index) const noexcept {
  if (!d || index < 0 || static_cast<size_t>(index) >= d->pChild.size()) {
    return {};
  }
  return XMLNode(d->pChild[index]);
}

XMLNode XMLNode::getChildNodeWithAttribute(char const* name, char const* attributeName, char const* attributeValue,
                                           int* iterator) const noexcept {
  int from = iterator ? *iterator : 0;
  if (!d || from < 0 || !attributeName) {
    return {};
  }
  int index = d->findNamedChild(name, from);
  // Children of the right name that fail the attribute test are passed over, and the iterator ends
  // up behind the child returned.
  while (index >= 0 && !d->pChild[index]->hasAttribute(attributeName, attributeValue)) {
    index = d->findNamedChild(name, index + 1);
  }
  if (index < 0) {
    return {};
  }
  if (iterator) {
    *iterator = index + 1;
  }
  return XMLNode(d->pChild[index]);
}

int XMLNode::nElement() const noexcept { return d ? d->nElement() : 0; }

char const* XMLNode::getName() const noexcept { return d ? d->lpszName : nullptr; }

char const* XMLNode::getText(int i) const noexcept {
  if (!d || i < 0 || static_cast<size_t>(i) >= d->pText.size()) {
    return nullptr;
  }
  return d->pText[i];
}

char XMLNode::isDeclaration() const noexcept { return d ? static_cast<char>(d->isDeclaration) : 0; }

char const* XMLNode::getAttribute(char const* name, int* iterator) const noexcept {
  int from = iterator ? *iterator : 0;
  if (!d || from < 0) {
    return nullptr;
  }
  // The iterator runs over all attributes, as with children. A null result can also come from a
  // match without a value, in which case the iterator has still moved on.
  for (size_t i = static_cast<size_t>(from); i < d->pAttribute.size(); ++i) {
    if (namesEqual(d->pAttribute[i].lpszName, name)) {
      if (iterator) {
        *iterator = static_cast<int>(i + 1);
      }
      return d->pAttribute[i].lpszValue;
    }
  }
  return nullptr;
}

bool XMLNode::isAttributeSet(char const* name) const noexcept {
  return d && std::any_of(d->pAttribute.begin(), d->pAttribute.end(),
                          [name](XMLAttribute const& attribute) { return namesEqual(attribute.lpszName, name); });
}

int XMLNode::nText() const noexcept { return d ? static_cast<int>(d->pText.size()) : 0; }

int XMLNode::nAttribute() const noexcept { return d ? static_cast<int>(d->pAttribute.size()) : 0; }

int XMLNode::nClear() const noexcept { return d ? static_cast<int>(d->pClear.size()) : 0; }

XMLAttribute const& XMLNode::getAttribute(int i) const noexcept {
  return d ? entryOrEmpty(d->pAttribute, i, emptyXMLAttribute) : emptyXMLAttribute;
}

XMLClear const& XMLNode::getClear(int i) const noexcept {
  return d ? entryOrEmpty(d->pClear, i, emptyXMLClear) : emptyXMLClear;
}

int XMLNode::capacity(XMLElementType kind) const noexcept {
  if (!d) {
    return 0;
  }
  switch (kind) {
    case eNodeChild:
      return static_cast<int>(d->pChild.capacity());
    case eNodeAttribute:
      return static_cast<int>(d->pAttribute.capacity());
    case eNodeText:
      return static_cast<int>(d->pText.capacity());
    case eNodeClear:
      return static_cast<int>(d->pClear.capacity());
  }
  return 0;
}

int XMLNode::orderCapacity() const noexcept { return d ? static_cast<int>(d->pOrder.capacity()) : 0; }

void XMLNode::deleteNodeContent(char force) noexcept {
  if (!d) {
    return;
  }
  // With force the record itself is detached and cleared, which other handles to it see too;
  // without force only this handle lets go.
  if (force) {
    if (d->pParent) {
      d->pParent->detachChild(d);
      --d->ref_count;  // the parent's reference; this handle still holds one
    }
    d->clear();
  }
  // Leaves the handle empty, so its destructor does not give the same reference back twice.
  XMLNodeDataTag::release(std::exchange(d, nullptr));
}
