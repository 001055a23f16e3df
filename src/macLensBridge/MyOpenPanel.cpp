/*
 * Supplies what differs for an open dialog, the prepared platform panel and the client's argument
 * document; the inherited runModal chooses by mode which one is used.
 */
#include "MyOpenPanel.h"

#include "XMLText.h"

appkit::Ref<MyOpenPanel> MyOpenPanel::initWithModeAndType(unsigned mode, unsigned type) {
  return appkit::Ref<MyOpenPanel>::adopt(new MyOpenPanel(mode, type));
}

MyOpenPanel::~MyOpenPanel() = default;

int MyOpenPanel::runPanelInProcess() {
  appkit::Ref<appkit::OpenPanel> panel = appkit::OpenPanel::openPanel();
  panel->setCanChooseDirectories(_type == 0);
  panel->setCanChooseFiles(_type != 0);
  return runPlatformPanel(*panel);
}

std::string MyOpenPanel::getProcessArgs() const {
  XMLNode document = CreateXmlDocument();
  XMLNode info = document.addChild("PannelInfo");
  // The save panel's document carries 0 here.
  addTextChild(info, "PanelType", "1");
  // Sent as decimal text, so type 0 arrives as "0".
  addTextChild(info, "OpenType", std::to_string(_type));
  addTextChild(info, "Directory", _directory);
  return XmlText(document);
}
