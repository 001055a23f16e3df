#pragma once

// The XML document model: a small DOM of reference-counted element records,
// a tolerant single-pass parser and a writer. Every XML text and XML file of
// the plug-in goes through it. Texts are zero-terminated UTF-8 byte strings;
// element and attribute names compare without regard to ASCII letter case.
// The model has no locks: it is used from the main thread only.

// Result codes of parsing and writing. 1 is a warning: the tree is still returned.
enum XMLError : int {
  eXMLErrorNone = 0,
  eXMLWarningUnmatchedEndTag = 1,
  eXMLErrorNoData = 2,
  eXMLErrorFirstTokenNotStartTag = 3,
  eXMLErrorMissingStartTagName = 4,
  eXMLErrorMissingEndTagName = 5,
  eXMLErrorUnmatchedQuote = 6,
  eXMLErrorUnmatchedEndTag = 7,
  eXMLErrorUnmatchedClearTagEnd = 8,
  eXMLErrorUnexpectedToken = 9,
  eXMLErrorInvalidTag = 10,
  eXMLErrorNoElements = 11,
  eXMLErrorFileNotFound = 12,
  eXMLErrorFirstTagNotFound = 13,
  eXMLErrorUnknownCharacterEntity = 14,
  eXMLErrorCharConversion = 15,
  eXMLErrorCannotOpenWriteFile = 16,
  eXMLErrorCannotWriteFile = 17,
  eXMLWarningBase64Length = 18,
  eXMLErrorBase64IllegalCharacter = 19,
  eXMLWarningBase64Truncated = 20,
  eXMLErrorBase64BufferTooSmall = 21,
};

// Kind of one entry in an element's order of contents (the two low bits of the entry).
enum XMLElementType : int {
  eNodeChild = 0,
  eNodeAttribute = 1,
  eNodeText = 2,
  eNodeClear = 3,
};

// What a parse reports. Line and column count from 1 and are written only for a
// non-zero error (0, 0 for the codes that have no position).
struct XMLResults {
  XMLError error;
  int nLine;
  int nColumn;
};

// An attribute; a value of nullptr is an attribute written without "=".
struct XMLAttribute {
  char* lpszName;
  char* lpszValue;
};

// A verbatim section (comment, character data, ...): its content and the fixed
// opening and closing texts of its kind.
struct XMLClear {
  char* lpszValue;
  char const* lpszOpenTag;
  char const* lpszCloseTag;
};

// A handle to an element record. Handles are cheap values: copying one shares the
// record, and the record (with every child nobody else holds) is freed when its last
// handle goes. A child stays alive through its parent while it is attached. Every
// operation on the null handle is harmless. Out of memory ends the process.
class XMLNode {
 public:
  struct XMLNodeDataTag;

  static constinit const XMLNode emptyXMLNode;
  static constinit const XMLAttribute emptyXMLAttribute;
  static constinit const XMLClear emptyXMLClear;

  constexpr XMLNode() noexcept = default;
  XMLNode(XMLNode const& other) noexcept;
  XMLNode(XMLNode&& other) noexcept;
  XMLNode& operator=(XMLNode const& other) noexcept;
  XMLNode& operator=(XMLNode&& other) noexcept;
  ~XMLNode();

  bool isEmpty() const noexcept { return d == nullptr; }

  // Building. A position argument is accepted for every value and always appends.
  static XMLNode createXMLTopNode(char const* name, int isDeclaration = 0) noexcept;
  XMLNode addChild(char const* name, int isDeclaration = 0, int position = -1) noexcept;
  // Moves an attached child to the end of this node; refuses (null handle) to attach
  // a node below itself or below one of its descendants.
  XMLNode addChild(XMLNode child, int position = -1) noexcept;
  XMLAttribute const* addAttribute(char const* name, char const* value) noexcept;
  char const* addText(char const* text, int position = -1) noexcept;

  // Queries. A negative iterator or index is a miss.
  int nChildNode(char const* name) const noexcept;
  int nChildNode() const noexcept;
  XMLNode getChildNode(char const* name, int* iterator = nullptr) const noexcept;
  XMLNode getChildNode(char const* name, int index) const noexcept;
  XMLNode getChildNode(int index) const noexcept;
  XMLNode getChildNodeWithAttribute(char const* name, char const* attributeName, char const* attributeValue = nullptr,
                                    int* iterator = nullptr) const noexcept;
  int nElement() const noexcept;
  char const* getName() const noexcept;
  char const* getText(int i = 0) const noexcept;
  char isDeclaration() const noexcept;
  char const* getAttribute(char const* name, int* iterator = nullptr) const noexcept;
  bool isAttributeSet(char const* name) const noexcept;
  // Contents by kind and index, in the order of addition; the empty records when i is
  // out of range.
  int nText() const noexcept;
  int nAttribute() const noexcept;
  XMLAttribute const& getAttribute(int i) const noexcept;
  int nClear() const noexcept;
  XMLClear const& getClear(int i = 0) const noexcept;

  // Entries an array of this record has room for: the array of one content kind, or
  // the order of contents. Shows the growth policy: the arrays of a parsed element hold
  // exactly its contents (a parse gathers them in its own state and sizes the arrays
  // when the element closes), and each later addition grows an array by one entry.
  int capacity(XMLElementType kind) const noexcept;
  int orderCapacity() const noexcept;

  // force 0 drops this handle's reference. force 1 also detaches the node from its
  // parent and deletes its contents; other handles keep an unnamed, empty record.
  void deleteNodeContent(char force = 0) noexcept;

  // Parsing. tag, when not empty, picks the element of that name (the result or a
  // child of it, looking through declarations). results may be nullptr. An error above
  // 1 gives the null handle.
  static XMLNode parseString(char const* text, char const* tag = nullptr, XMLResults* results = nullptr) noexcept;
  // Reads a whole regular file (anything else is eXMLErrorFileNotFound (12), an empty
  // file eXMLErrorNoData (2)), skipping a UTF-8 byte-order mark; a file of 32-bit wide
  // characters is converted with the current locale first.
  static XMLNode parseFile(char const* path, char const* tag = nullptr, XMLResults* results = nullptr) noexcept;
  static char const* getError(XMLError error) noexcept;

  // Writing. format 0 writes no whitespace between tags; any other value indents with
  // tabs. The text is allocated with malloc and released by the caller with free;
  // nullptr for the null handle (and when the text would not fit an int). Texts and
  // attribute values are escaped so that the written text parses back to itself: the
  // special characters as entities, bytes that start no valid UTF-8 sequence and the
  // whitespace at either end of a text as numeric references; an empty text writes nothing.
  char* createXMLString(int format = 0, int* size = nullptr) const noexcept;
  // Writes the byte-order mark, the declaration line unless this node is a
  // declaration, and the text. The file is replaced as a whole: the text goes to a
  // temporary file in the same folder that is then renamed over path, so a failed write
  // leaves the old file as it was. Returns 0, 16 (temporary file not created) or 17.
  XMLError writeToFile(char const* path, char const* encoding = nullptr, char format = 0) const noexcept;

 private:
  explicit XMLNode(XMLNodeDataTag* record) noexcept;      // shares the record
  static XMLNode adopt(XMLNodeDataTag* record) noexcept;  // takes over one reference

  XMLNodeDataTag* d = nullptr;
};
