#include <gtest/gtest.h>

#include <vector>

#include "editions/EditionMethodTable.h"

// The recorder edition's scriptable names: the common rows of its features in the camera edition's
// order; 19 of them have no operation.

using RecorderMethodTableTest = EditionMethodTableTest;

TEST_F(RecorderMethodTableTest, RegistersTheRowsOfItsFeaturesInOrder) { ExpectTheRowsOfItsFeatures(); }

TEST_F(RecorderMethodTableTest, NamesWithoutAnOperation) {
  ExpectRowsWithoutOperation({"ArrangeWindow", "GetLocalConfig", "SetLocalConfig", "SetServerInfo", "StartRealPlay",
                              "StopRealPlay", "StartRealPlayAll", "StartRecord", "StopRecord", "StartRecordAll",
                              "StopRecordAll", "JPEGCapturePicture", "OpenSound", "CloseSound", "SetVolume",
                              "GetVolume", "GetFileVersion", "LBR_JPEGCapture", "LBR_ChangeSaveFilePath"});
}
