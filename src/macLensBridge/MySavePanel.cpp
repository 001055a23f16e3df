/*
 * Runs a save dialog either in this process or through the client, and leaves the chosen path in
 * _filename on both routes. runModal picks the route from the mode, getProcessArgs builds the
 * document that the client starts with, and processRecvData reads its reply.
 */
#include "MySavePanel.h"

#include "FileHelpers.h"
#include "XMLText.h"

namespace {

// The element that a reply body is about: the first element inside its declarations.
XMLNode RootElement(XMLNode node) {
  while (node.isDeclaration()) {
    node = node.getChildNode(0);
  }
  // A node without a name becomes the empty node, in which the lookup of "FilePath" finds nothing,
  // so the reply is refused.
  return node.getName() == nullptr ? XMLNode() : node;
}

}  // namespace

appkit::Ref<MySavePanel> MySavePanel::initWithMode(unsigned mode) {
  return appkit::Ref<MySavePanel>::adopt(new MySavePanel(mode));
}

MySavePanel::MySavePanel(unsigned mode) : _mode(mode), _directory(GetUserHomePath()) {}

// After a completed run the pid and descriptors are already -1 and this does nothing; it matters
// when an exception cut a run short.
MySavePanel::~MySavePanel() { finishChild(); }

int MySavePanel::runModal() { return _mode == 0 ? runPanelInProcess() : runPanelOutOfProcess(); }

int MySavePanel::runPanelInProcess() {
  appkit::Ref<appkit::SavePanel> panel = appkit::SavePanel::savePanel();
  panel->setNameFieldStringValue(_filename);
  panel->setAllowedFileTypes(_allowedFileTypes);
  panel->setCanCreateDirectories(true);
  return runPlatformPanel(*panel);
}

int MySavePanel::runPlatformPanel(appkit::SavePanel& panel) {
  panel.setDirectory(_directory);
  const int result = panel.runModal();
  // On any other result _filename keeps the suggested name.
  if (result == appkit::ModalResponseOK) {
    _filename = panel.filename();
  }
  return result;
}

void MySavePanel::addTextChild(XMLNode parent, const char* name, const std::string& text) {
  parent.addChild(name).addText(text.c_str());
}

std::string MySavePanel::getProcessArgs() const {
  XMLNode document = CreateXmlDocument();
  XMLNode info = document.addChild("PannelInfo");
  addTextChild(info, "PanelType", "0");
  addTextChild(info, "Directory", _directory);
  if (!_allowedFileTypes.empty()) {
    XMLNode types = info.addChild("FileTypeList");
    for (const std::string& type : _allowedFileTypes) {
      addTextChild(types, "FileType", type);
    }
  }
  return XmlText(document);
}

bool MySavePanel::processRecvData(const char* text) {
  XMLResults results{};
  const XMLNode body = XMLNode::parseString(text, nullptr, &results);
  if (results.error != eXMLErrorNone) {
    return false;
  }
  const XMLNode path = RootElement(body).getChildNode("FilePath");
  if (path.isEmpty()) {
    return false;
  }
  const char* chosen = path.getText();
  // An element without text still counts as parsed; runPanelOutOfProcess then gives 0 because the
  // name is empty.
  _filename = chosen != nullptr ? chosen : "";
  return true;
}
