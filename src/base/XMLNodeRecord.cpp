/*
 * Creates, edits and destroys the element records behind the handles. A record shares its heap
 * block with trailing data, and the stored block end later gives the size to release and tells
 * inner texts from malloc ones. Destruction is a loop over a list of doomed records: emptying one
 * may push its children onto the same list, so depth costs no stack.
 */
#include "XMLNodeRecord.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "XMLCharacters.h"

using XMLNodeDataTag = XMLNode::XMLNodeDataTag;

XMLNodeDataTag* XMLNodeDataTag::createWithRoom(size_t extra, bool declaration) {
  size_t bytes = sizeof(XMLNodeDataTag) + extra;
  void* block = XMLBlockCache::allocate(bytes);
  return new (block) XMLNodeDataTag(declaration, static_cast<char const*>(block) + bytes);
}

XMLNodeDataTag* XMLNodeDataTag::create(char const* name, size_t length, bool declaration, XMLNodeDataTag* parent) {
  XMLNodeDataTag* record = createWithRoom(name ? length + 1 : 0, declaration);
  record->pParent = parent;
  if (name) {
    record->lpszName = record->room();
    std::memcpy(record->lpszName, name, length);
    record->lpszName[length] = 0;
  }
  return record;
}

void XMLNodeDataTag::detachChild(XMLNodeDataTag* child) {
  // The child must be attached. Its index is needed to find its order entry.
  XMLNodeDataTag** found = std::find(pChild.begin(), pChild.end(), child);
  int index = static_cast<int>(found - pChild.begin());
  pChild.erase(found);
  if (pChild.empty()) {
    pChild.release();
  }
  // With order 0, 4, 2, 8 (children 0 and 1, text 0, child 2), detaching child 1 removes the 4 and
  // turns 8 into 4, giving 0, 2, 4.
  pOrder.erase(std::find(pOrder.begin(), pOrder.end(), eNodeChild + 4 * index));
  for (int& entry : pOrder) {
    if ((entry & 3) == eNodeChild && (entry >> 2) > index) {
      entry -= 4;
    }
  }
  child->pParent = nullptr;
}

int XMLNodeDataTag::findNamedChild(char const* name, int from) const {
  for (size_t i = static_cast<size_t>(std::max(from, 0)); i < pChild.size(); ++i) {
    if (XMLModel::namesEqual(pChild[i]->lpszName, name)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool XMLNodeDataTag::hasAttribute(char const* name, char const* value) const {
  return std::any_of(pAttribute.begin(), pAttribute.end(), [name, value](XMLAttribute const& attribute) {
    return XMLModel::namesEqual(attribute.lpszName, name) &&
           (!value || XMLModel::namesEqual(attribute.lpszValue, value));
  });
}

void XMLNodeDataTag::clear() {
  // The contents go before the arrays because releaseContents walks them. The record itself
  // survives for its remaining handles.
  XMLNodeDataTag* doomed = nullptr;
  releaseContents(doomed);
  pChild.release();
  pText.release();
  pClear.release();
  pAttribute.release();
  pOrder.release();
  destroyAll(doomed);
}

void XMLNodeDataTag::destroy(XMLNodeDataTag* record) {
  XMLNodeDataTag* doomed = nullptr;
  doom(record, doomed);
  destroyAll(doomed);
}

void XMLNodeDataTag::doom(XMLNodeDataTag* record, XMLNodeDataTag*& doomed) {
  record->pParent = std::exchange(doomed, record);
}

void XMLNodeDataTag::releaseContents(XMLNodeDataTag*& doomed) {
  for (XMLNodeDataTag* child : pChild) {
    // Cleared even when the child lives on through another handle, which would otherwise keep a
    // dangling parent.
    child->pParent = nullptr;
    if (--child->ref_count == 0) {
      doom(child, doomed);
    }
  }
  freeOwnTexts();
}

void XMLNodeDataTag::destroyAll(XMLNodeDataTag* doomed) {
  while (doomed) {
    // The next link is read before releaseContents pushes more records and before this block is
    // gone.
    XMLNodeDataTag* record = std::exchange(doomed, doomed->pParent);
    record->releaseContents(doomed);
    // Computed before the destructor ends the life of blockEnd; the destructor then releases
    // arrays that have blocks of their own.
    size_t bytes = static_cast<size_t>(record->blockEnd - reinterpret_cast<char const*>(record));
    record->~XMLNodeDataTag();
    XMLBlockCache::release(record, bytes);
  }
}

void XMLNodeDataTag::freeText(char* text) const {
  auto address = reinterpret_cast<std::uintptr_t>(text);
  // Compared as integers, since ordering pointers into unrelated blocks is unspecified. A null
  // text falls outside and free ignores it.
  if (address < reinterpret_cast<std::uintptr_t>(this) || address >= reinterpret_cast<std::uintptr_t>(blockEnd)) {
    std::free(text);
  }
}

void XMLNodeDataTag::freeOwnTexts() {
  lpszName = nullptr;
  // Without later additions the texts all lie in the record's block, so the walk is skipped.
  if (!std::exchange(hasOwnTexts, false)) {
    return;
  }
  for (char* text : pText) {
    freeText(text);
  }
  for (XMLClear const& section : pClear) {
    freeText(section.lpszValue);
  }
  for (XMLAttribute const& attribute : pAttribute) {
    freeText(attribute.lpszName);
    freeText(attribute.lpszValue);
  }
}
