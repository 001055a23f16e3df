#include <gtest/gtest.h>

#include <vector>

#include "editions/EditionMethodTable.h"

// The recorder edition's scriptable names: the common rows of its features in the camera edition's
// order without the names it drops though it has their feature; 19 of them have no operation.

using RecorderMethodTableTest = EditionMethodTableTest;

TEST_F(RecorderMethodTableTest, RegistersTheRowsOfItsFeaturesInOrder) {
  ExpectTheRowsOfItsFeatures({"LBR_ArrangeCustomWindow"});
}

TEST_F(RecorderMethodTableTest, NamesWithoutAnOperation) {
  ExpectRowsWithoutOperation(
      {"ArrangeWindow", "GetLocalConfig", "SetLocalConfig", "SetServerInfo", "StartRealPlay", "StopRealPlay",
       "StartRealPlayAll", "StartRecord", "StopRecord", "StartRecordAll", "StopRecordAll", "JPEGCapturePicture",
       "OpenSound", "CloseSound", "SetVolume", "GetVolume", "GetFileVersion", "LBR_JPEGCapture",
       "LBR_ChangeSaveFilePath"});
}
