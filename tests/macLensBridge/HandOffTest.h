#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PluginManager.h"

// A buffer that the "engine" frees as soon as the callback returns.
inline std::unique_ptr<char[]> EngineBuffer(const std::string& text) {
  auto buffer = std::make_unique<char[]>(text.size());
  memcpy(buffer.get(), text.data(), text.size());
  return buffer;
}

// Instances made through the process-wide manager, with the engine running and the page calls
// recorded; every instance is shut down and destroyed at the end.
class HandOffTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_engine.started()); }
  void TearDown() override {
    for (size_t i = 0; i < m_instances.size(); ++i) {
      Destroy(i);
    }
  }
  CLensBridge& Create() {
    m_npps.push_back(std::make_unique<NPP_t>());
    m_instances.push_back(static_cast<CLensBridge*>(g_PluginManager.CreatePluginInstance(m_npps.back().get())));
    return *m_instances.back();
  }
  void Destroy(size_t i) {
    if (m_instances[i] != nullptr) {
      m_instances[i]->Shutdown();
      g_PluginManager.DestroyPluginInstance(m_instances[i]);
      m_instances[i] = nullptr;
    }
  }
  NPP NppOf(size_t i) const { return m_npps[i].get(); }

  PageCallRecorder m_page;
  EngineSession m_engine;
  std::vector<std::unique_ptr<NPP_t>> m_npps;
  std::vector<CLensBridge*> m_instances;
};
