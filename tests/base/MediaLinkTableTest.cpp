// Replaced in the generic edition's tests by tests/editions/generic/MediaLinkTableTest.cpp and in
// the recorder edition's tests by tests/editions/recorder/MediaLinkTableTest.cpp.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EngineTableTest.h"
#include "Layer.h"

// The camera edition's engine table: its slots and its forms of the play.

using MediaLinkTableTest = EngineTableTest;

TEST_F(MediaLinkTableTest, TableHasItsSlotsInOrder) {
  // Slots are numbered from 0, so the last one checked below, 82, agrees with a count of 83.
  EXPECT_EQ(kMediaLinkSlotCount, 83);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::InitLib), 0);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::Play), 2);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::GetLastError), 45);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::GetHTTPErrorInfo), 82);
  // These slots keep their place in the order with a null name, so the slots after them do not
  // move.
  for (MediaLinkSlot empty : {MediaLinkSlot::ResetPlayWnd, MediaLinkSlot::RenderPrivateDataEx,
                              MediaLinkSlot::SetOverlayPriInfoFlag, MediaLinkSlot::CheckAuth}) {
    EXPECT_EQ(kMediaLinkFunctionNames[static_cast<int>(empty)], nullptr) << static_cast<int>(empty);
  }
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::ResetPlayWnd), 4);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::RenderPrivateDataEx), 64);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::SetOverlayPriInfoFlag), 65);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::CheckAuth), 77);
  // Slot names and engine names may differ in spelling. The string is what gets looked up in the
  // library, so it must match the exported name letter for letter, and tidying either spelling
  // would break this check.
  EXPECT_STREQ(kMediaLinkFunctionNames[static_cast<int>(MediaLinkSlot::ExportReoprt)], "MX_ExportReport");
  EXPECT_STREQ(kMediaLinkFunctionNames[static_cast<int>(MediaLinkSlot::FEC_SetFishDraw)], "MX_FEC_SetFinshDraw");
  EXPECT_STREQ(kMediaLinkFunctionNames[static_cast<int>(MediaLinkSlot::SetFishInfoMessageCallBack)],
               "MX_SetFishMsgCallBack");
}

TEST_F(MediaLinkTableTest, OperationsReachAPlayingEngine) {
  ASSERT_EQ(CMediaLinkDso::InitLib(LB_MEDIALINK_DIR), 0);
  // The engine receives a plain pointer, while this reference keeps the layer alive until after
  // Stop.
  appkit::Ref<appkit::Layer> window = appkit::makeRef<appkit::Layer>();
  int play = CMediaLinkDso::Play("sim://pattern?fps=30&w=320&h=240", "user:secret", 0, window.get(), "", "", 0, nullptr,
                                 nullptr, -1);
  ASSERT_GE(play, 0);
  int width = 0;
  int height = 0;
  // The size has to match the w and h of the address above, which shows that the values come from
  // the running play.
  EXPECT_EQ(CMediaLinkDso::GetPictureSize(play, &width, &height), 0);
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 240);
  char text[MX_SHORT_TEXT_CAPACITY] = {};
  EXPECT_EQ(CMediaLinkDso::GetNetworkInfo(text), 0);
  // The length is bounded by the buffer, so a text without a terminator is not read past its end.
  EXPECT_NE(std::string(text, strnlen(text, sizeof text)).find("NetworkInfo"), std::string::npos);
  EXPECT_EQ(CMediaLinkDso::Stop(play), 0);
  // The handle is no longer valid after the first Stop, so the engine refuses it.
  EXPECT_EQ(CMediaLinkDso::Stop(play), -1);
  EXPECT_EQ(LastErrorCode(), MX_SIM_UNKNOWN_HANDLE) << "the engine's own reason is passed on";
}
