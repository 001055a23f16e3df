#include "ScriptRowCall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FishEyeController.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"

// The page's fisheye methods as rows of the method-table test.

using namespace script_browser;

// A box at the picture's centre, and the fisheye circle's edges.
constexpr const char* kBoxes =
    R"(<?xml version="1.0" encoding="utf-8"?><FishBoxList><PointPos><id>1</id><xPoint>0.5</xPoint><yPoint>0.5</yPoint>)"
    "</PointPos></FishBoxList>";
constexpr const char* kParams =
    R"(<?xml version="1.0" encoding="utf-8"?><FishParams><CoreParams><top>0.1</top><right>0.9</right><bottom>0.9</bottom>)"
    "<left>0.1</left></CoreParams></FishParams>";

std::vector<RowCall> FishEyeRows(CLensBridge& bridge, const char* stream) {
  // A play in the nine windows and window 1 selected.
  auto playInNineWindows = [&bridge, stream] {
    bridge.FishEye()->ArrangeFECWindow(9, nullptr);
    ASSERT_EQ(bridge.Play(stream, "admin:secret", 0, "", ""), 0);
    bridge.WindowSelected(1);
  };
  // clang-format off
  return {
      {"LBR_SetCorrectionType", {Int(1)}, "", NPVariantType_Void, std::nullopt, [&bridge] { return bridge.FishEye()->GetCorrectionType() == 1; }},
      {"LBR_SetPlaceType", {Int(2)}, "", NPVariantType_Void, std::nullopt, [&bridge] { return bridge.FishEye()->GetPlaceType() == 3; }},
      {"LBR_SetFishWndPty", {Int(2), Int(3), Int(0)}, "", NPVariantType_Void, std::nullopt, [&bridge] { return bridge.FishEye()->GetMasterWndIndex() == 2; }},
      {"LBR_SetFishBoxListInfo", {Text(kBoxes)}, "", NPVariantType_Int32, 0, [&bridge] { return bridge.GetPlayView(2)->fishEye()->HasFishEyeBoxes(); }},
      {"LBR_ClearAllWndFishBoxInfo", {}, "", NPVariantType_Void, std::nullopt, [&bridge] { return !bridge.GetPlayView(2)->fishEye()->HasFishEyeBoxes(); }},
      {"LBR_ArrangeFECWindow", {Int(4), Text("")}, "", NPVariantType_Void, std::nullopt, [&bridge] { return bridge.FishEye()->GetFECWndMode() == 4; }},
      {"LBR_FECGetBoxPosList", {}, "", NPVariantType_String},
      {"LBR_SetFishParams", {Text(kParams)}, "", NPVariantType_Int32, 0, [&bridge] { return bridge.FishEye()->GetFishCycleValid(); }},
      // Without a fisheye play the steering rows refuse before any engine call.
      {"LBR_FECPTZ", {Int(3), Int(4)}, "", NPVariantType_Int32, -1},
      {"LBR_FECGetPreset", {}, "", NPVariantType_String},
      {"LBR_FECSetPreset", {Text("<FishEyePreset/>")}, "", NPVariantType_Int32, -1},
      {"LBR_StartFECCruise", {Text("<FishEyePresetList/>")}, "", NPVariantType_Int32, -1},
      {"LBR_StartFECScan", {Int(3)}, "", NPVariantType_Int32, -1},
      // With a play in the nine windows and PTZ window 1 (box 2) selected the twins differ: a zoom step
      // in, then one out, leave different zooms; a single-view mode stops a cruise but has no scan to stop.
      {"LBR_FECZoomIn", {Int(3)}, "MX_FEC_UpDateParam(*)", NPVariantType_Int32, 0, [&bridge] { return bridge.FishEye()->GetFishBoxZoomById(2) == 0.025f; }, playInNineWindows},
      {"LBR_FECZoomOut", {Int(3)}, "MX_FEC_UpDateParam(*)", NPVariantType_Int32, 0, [&bridge] { return bridge.FishEye()->GetFishBoxZoomById(2) == 0.0f; }},
      {"LBR_StopFECCruise", {}, "", NPVariantType_Int32, 0, nullptr, [&bridge] { bridge.FishEye()->ArrangeFECWindow(11, nullptr); }},
      {"LBR_StopFECScan", {}, "", NPVariantType_Int32, -1},
      {"LBR_StartFishListener", {Text("sim://fish"), Text("a"), Text("b")}, "MX_StartFishListener(\"sim://fish\", ***, ***)", NPVariantType_Int32, 0},
      {"LBR_StopFishListener", {}, "MX_StopFishListener(*)", NPVariantType_Int32, 0},
  };
  // clang-format on
}
