#include "ExportDialogs.h"

// The editions without the feature TEXT_OR_SHEET_EXPORTS: logs and reports are text files; a
// configuration is a spreadsheet unless the page names the file.

ExportDialog DeviceLogDialog() { return {DialogModeByBrowser(), {"txt"}, {}, true}; }

ExportDialog ReportDialog(const std::string& suggestedName) {
  return {DialogModeByBrowser(), {"txt"}, suggestedName, true};
}

ExportDialog DeviceConfigDialog(const std::string& name, int type) {
  if (name.empty()) {
    return {DialogModeByBrowser(), {"xls"}, {}};
  }
  // A named export suggests the name, which only the in-process dialog shows.
  ExportDialog dialog{0, {}, name};
  if (type == 1) {
    dialog.allowedTypes = {"xls"};
  }
  return dialog;
}
