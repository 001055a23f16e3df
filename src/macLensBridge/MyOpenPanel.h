#pragma once

#include "MySavePanel.h"

// The open dialog: type 0 chooses folders only, any other type files only.
class MyOpenPanel final : public MySavePanel {
 public:
  static appkit::Ref<MyOpenPanel> initWithModeAndType(unsigned mode, unsigned type);

 private:
  MyOpenPanel(unsigned mode, unsigned type) : MySavePanel(mode), _type(type) {}
  ~MyOpenPanel() override;

  int runPanelInProcess() override;
  std::string getProcessArgs() const override;

  unsigned _type;
};
