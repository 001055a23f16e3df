/*
 * Checks how a fish-information record is copied out of engine memory. FishMsgInfo copies the
 * bytes it is given and, when their length is that of a full record, the payload the record points
 * to as well. A payload length above the limit or a negative data length gives no object.
 */
#include "ManagerDelegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LensBridge.h"
#include "MediaLinkTypes.h"
#include "PageCall.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginManager_mac.h"
#include "ShowViews.h"
#include "EditionForms.h"
#include "HandOffTest.h"

// The engine's fisheye information records, as the manager's delegate copies them.

namespace {

// A fish-information record as the engine sends it, pointing to its payload.
struct EngineFishInfo {
  // The record points into the payload this object owns, so it is valid only while the object
  // lives.
  explicit EngineFishInfo(const std::string& text) : payload(EngineBuffer(text)) {
    info.iSource = 4;
    info.iKind = MX_FISH_INFO_BOX_POSITION;
    info.uPayloadLength = static_cast<unsigned>(text.size());
    info.pPayload = payload.get();
  }
  _MX_FISH_INFO info{};
  std::unique_ptr<char[]> payload;
};

TEST(FishMsgInfoTest, CopiesTheRecordAndItsPayload) {
  auto engine = std::make_unique<EngineFishInfo>("12345678");
  appkit::Ref<FishMsgInfo> record =
      FishMsgInfo::initFishMsgInfo(5, 9, &engine->info, static_cast<int>(sizeof(_MX_FISH_INFO)));
  // Overwrites and then frees the engine's memory, so a copy that still pointed into it could not
  // pass the checks below.
  memset(engine->payload.get(), 0, 8);
  memset(&engine->info, 0xEE, sizeof engine->info);
  engine.reset();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->msgType(), 5);
  EXPECT_EQ(record->fishInfoID(), 9);
  ASSERT_EQ(record->dataLen(), static_cast<int>(sizeof(_MX_FISH_INFO)));
  const auto* copy = static_cast<const _MX_FISH_INFO*>(record->pData());
  EXPECT_EQ(copy->iSource, 4);
  EXPECT_EQ(copy->iKind, MX_FISH_INFO_BOX_POSITION);
  EXPECT_EQ(copy->uPayloadLength, 8u);
  // Comparing as a C string also needs a zero after the 8 bytes, which the stored length does not
  // count.
  EXPECT_STREQ(static_cast<const char*>(copy->pPayload), "12345678");
}

TEST(FishMsgInfoTest, DataOfAnotherLengthIsCopiedAsItIs) {
  EngineFishInfo engine("ab");
  // One byte short of a record: its payload field is not followed.
  const int length = static_cast<int>(sizeof(_MX_FISH_INFO)) - 1;
  appkit::Ref<FishMsgInfo> record = FishMsgInfo::initFishMsgInfo(1, 2, &engine.info, length);
  ASSERT_TRUE(record);
  EXPECT_EQ(memcmp(record->pData(), &engine.info, static_cast<size_t>(length)), 0);

  // With no data the object is still made, but it holds none, although a length of 16 was given.
  appkit::Ref<FishMsgInfo> empty = FishMsgInfo::initFishMsgInfo(1, 2, nullptr, 16);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->pData(), nullptr);
}

TEST(FishMsgInfoTest, TakesThePayloadOfTheLongestLengthAndRefusesLongerOnesAndANegativeLength) {
  // The differing last byte reveals a copy that ends one byte early.
  EngineFishInfo longest(std::string(FishMsgInfo::kMaxPayloadLength - 1, 'p') + 'q');
  appkit::Ref<FishMsgInfo> taken =
      FishMsgInfo::initFishMsgInfo(1, 2, &longest.info, static_cast<int>(sizeof(_MX_FISH_INFO)));
  ASSERT_TRUE(taken);
  const auto* copy = static_cast<const _MX_FISH_INFO*>(taken->pData());
  ASSERT_EQ(copy->uPayloadLength, FishMsgInfo::kMaxPayloadLength);
  ASSERT_NE(copy->pPayload, longest.info.pPayload);
  EXPECT_EQ(static_cast<const char*>(copy->pPayload)[FishMsgInfo::kMaxPayloadLength - 1], 'q');

  EngineFishInfo engine("ab");
  // The real payload is still only two bytes, so the length has to be refused before anything is
  // read from it.
  engine.info.uPayloadLength = FishMsgInfo::kMaxPayloadLength + 1;
  EXPECT_FALSE(FishMsgInfo::initFishMsgInfo(1, 2, &engine.info, static_cast<int>(sizeof(_MX_FISH_INFO))));
  // The largest 32-bit value: adding one for a closing zero would wrap to 0, so the limit has to
  // be checked before such a sum.
  engine.info.uPayloadLength = 0xFFFFFFFFu;
  EXPECT_FALSE(FishMsgInfo::initFishMsgInfo(1, 2, &engine.info, static_cast<int>(sizeof(_MX_FISH_INFO))));
  EXPECT_FALSE(FishMsgInfo::initFishMsgInfo(1, 2, &engine.info, -1));
}

}  // namespace
