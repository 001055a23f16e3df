#include <gtest/gtest.h>

#include <vector>

#include "LensBridge.h"
#include "PluginError.h"
#include "editions/EditionMethodTable.h"

// The generic edition's scriptable names: the common rows of its features in the camera edition's
// order, and its voice talk, which is always refused.

using GenericMethodTableTest = EditionMethodTableTest;

TEST_F(GenericMethodTableTest, RegistersTheRowsOfItsFeaturesInOrder) { ExpectTheRowsOfItsFeatures(); }

TEST_F(GenericMethodTableTest, NamesWithoutAnOperation) {
  ExpectRowsWithoutOperation({"ArrangeWindow", "GetLocalConfig", "SetLocalConfig", "SetServerInfo", "StartRealPlay",
                              "StopRealPlay", "StartRealPlayAll", "StartRecord", "StopRecord", "StartRecordAll",
                              "StopRecordAll", "JPEGCapturePicture", "OpenSound", "CloseSound", "SetVolume",
                              "GetVolume", "GetFileVersion", "LBR_JPEGCapture", "LBR_ChangeSaveFilePath"});
}

TEST(GenericVoiceTalk, EveryStartIsRefusedAsNotSupported) {
  CLensBridge bridge(nullptr);
  SetPluginLastError(0);
  EXPECT_EQ(bridge.StartVoiceTalk("a", "b", "c", "d", 0), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NOT_SUPPORTED);
  EXPECT_EQ(bridge.StopVoiceTalk(), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE) << "no talk was kept";
}
