#include "ExportDialogs.h"

// The editions with the feature TEXT_OR_SHEET_EXPORTS, in the place of ExportDialogs.cpp: logs and
// reports are text or spreadsheet files, typed by the chosen name; a configuration may have any
// name, and a name from the page is suggested in the in-process dialog.

namespace {

// Type 0 a text file, type 1 a spreadsheet.
const std::vector<std::string> kLogTypes{"txt", "xls"};

}  // namespace

ExportDialog DeviceLogDialog() { return {DialogModeByBrowser(), kLogTypes, {}, true}; }

ExportDialog ReportDialog(const std::string& suggestedName) {
  return {DialogModeByBrowser(), kLogTypes, suggestedName, true};
}

ExportDialog DeviceConfigDialog(const std::string& name, int /*unused*/) {
  if (name.empty()) {
    return {DialogModeByBrowser(), {}, {}};
  }
  return {0, {}, name};
}
