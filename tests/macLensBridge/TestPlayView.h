#pragma once

#include <gtest/gtest.h>

#include <string>

#include "PlayView.h"
#include "PluginManager.h"

// A view whose play, zoom and fisheye state the test sets as those operations would.
class TestView : public PlayView {
 public:
  using PlayView::PlayView;
  void SetPlayID(int handle) { playID = handle; }
  void SetZoomEnable(bool enable) { m_bZoomEnable = enable; }
  unsigned ZoomType() const { return m_iZoomType; }
};

// The page's play-window type, as LBR_SetSpecialInfo sets it for every instance.
inline void SetPlayWndType(int type) {
  const std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Information><PlayWndType>" +
                           std::to_string(type) + "</PlayWndType></Information>";
  ASSERT_EQ(CPluginManager::GetInstance()->SetSpecialInfo(text.c_str(), 0), 0);
}
