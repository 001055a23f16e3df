#include "SavePanel.h"

namespace appkit {
namespace {

PanelAnswerer& currentAnswerer() {
  static PanelAnswerer current;
  return current;
}

}  // namespace

Ref<SavePanel> SavePanel::savePanel() { return Ref<SavePanel>::adopt(new SavePanel()); }

void SavePanel::setAnswerer(PanelAnswerer answerer) { currentAnswerer() = std::move(answerer); }

SavePanel::~SavePanel() = default;

int SavePanel::runModal() {
  // A copy, so that an answerer that installs another one is not destroyed while it runs.
  const PanelAnswerer answer = currentAnswerer();
  const std::optional<std::string> chosen = answer ? answer(m_request) : std::nullopt;
  if (!chosen) return ModalResponseCancel;
  m_filename = *chosen;
  return ModalResponseOK;
}

Ref<OpenPanel> OpenPanel::openPanel() { return Ref<OpenPanel>::adopt(new OpenPanel()); }

OpenPanel::OpenPanel() {
  m_request.open = true;
  m_request.canChooseFiles = true;
}

OpenPanel::~OpenPanel() = default;

}  // namespace appkit
