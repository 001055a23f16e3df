/*
 * Checks how the page's transcoding text is parsed into a view's compression record, and which
 * code each refusal leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"
#include "LensBridgePlayFixture.h"

// The page's transcoding text, which fills the three fields of the record a transcoded playback hands the engine.

namespace {

TEST_F(LensBridgePlayTest, TranscodingTextFillsThreeFields) {
  EXPECT_EQ(m_bridge.SetTrsPlayBackParam(0, "<CompressionInfo><b></c>"), -1);
  ExpectCode(22);
  // Well formed but without TransResolution: refused as well, yet the last error stays as it was,
  // unlike the malformed text above.
  EXPECT_EQ(
      m_bridge.SetTrsPlayBackParam(
          0, "<CompressionInfo><TransBitrate>1</TransBitrate><TransFrameRate>2</TransFrameRate></CompressionInfo>"),
      -1);
  ExpectCode(static_cast<int>(kEarlierCode));
  ASSERT_EQ(m_bridge.SetTrsPlayBackParam(0,
                                         "<CompressionInfo><TransBitrate>2048</TransBitrate><TransFrameRate>25"
                                         "</TransFrameRate><TransResolution>300</TransResolution></CompressionInfo>"),
            0);
  const MX_COMPRESSION_INFO_V30& record = m_bridge.GetPlayView(0)->trsPlayBackParam();
  EXPECT_EQ(record.dwVideoBitrate, 2048u);
  EXPECT_EQ(record.dwVideoFrameRate, 25u);
  // The resolution field holds one byte, so 300 is stored as 300 - 256 = 44.
  EXPECT_EQ(record.byResolution, 44);
}

}  // namespace
