#pragma once

#include <string>
#include <vector>

// The save dialog that each device export shows, which differs between
// editions (ExportDialogs.cpp, or ExportDialogsTextOrSheet.cpp with the feature
// TEXT_OR_SHEET_EXPORTS): where it runs, the file types it offers, the
// name it suggests, and whether the chosen name must end in one of those types.

struct ExportDialog {
  // 0 in the browser's process, 1 through the dialog client.
  unsigned mode;
  // In the order offered; empty: any type.
  std::vector<std::string> allowedTypes;
  std::string suggestedName;
  // The chosen name must end in "." and an allowed type, in any letter case; the export's type is
  // that type's place in the list. Otherwise any name, and the type is 0.
  bool typeFromSuffix = false;
};

// The mode of a dialog by the browser: 1 (the dialog client) in Safari, else 0.
unsigned DialogModeByBrowser();

ExportDialog DeviceLogDialog();
ExportDialog ReportDialog(const std::string& suggestedName);
// `name`: the page's file name, empty when it gives none.
ExportDialog DeviceConfigDialog(const std::string& name, int type);
