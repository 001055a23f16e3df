/*
 * Exercises the delegate that links a plug-in instance to its page: it hands script URLs to the
 * browser on the main thread, repaints on a timer, and turns notifications from views into page
 * events or changes of which views are hidden. Notifications travel through one centre shared by
 * all instances, so the sender, and not the index in the payload, has to decide who reacts. The
 * page recorder stands at the browser's end and keeps the URLs and invalidated areas.
 */
#include "PluginDelegate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Dictionary.h"
#include "LensBridge.h"
#include "NotificationCenter.h"
#include "Number.h"
#include "PageCallRecorder.h"
#include "PlayView.h"

namespace {

// Builds a notification payload with each value stored as an unsigned number object, the form the
// tests post for indexes, event types and states.
appkit::Ref<appkit::Dictionary> UserInfo(std::initializer_list<std::pair<const char*, unsigned>> values) {
  appkit::Ref<appkit::Dictionary> info = appkit::Dictionary::create();
  for (const auto& [key, value] : values) {
    info->set(key, appkit::Number::withUnsignedInt(value));
  }
  return info;
}

void Post(const char* name, const appkit::Object* sender, appkit::Ref<appkit::Dictionary> info) {
  appkit::NotificationCenter::defaultCenter().post(name, sender, std::move(info));
}

// An instance without views, a delegate of its own for it and a few views that only the test holds.
class PluginDelegateTest : public ::testing::Test {
 protected:
  // The main run loop is shared by the process. Restoring the real clock here also covers a timer
  // test that ends early on a failed assertion.
  void TearDown() override {
    m_bridge.Shutdown();
    appkit::RunLoop::main().setClockMode(appkit::ClockMode::Real);
  }
  // Each view's index equals its position in the vector, so a posted viewIndex can be matched to
  // an element.
  std::vector<appkit::Ref<PlayView>> MakeViews(int count) {
    std::vector<appkit::Ref<PlayView>> views;
    for (int i = 0; i < count; ++i) {
      views.push_back(appkit::makeRef<PlayView>(i, *m_bridge.GetPluginProperty().GetColorProperty()));
    }
    return views;
  }
  std::vector<bool> HiddenStates(const std::vector<appkit::Ref<PlayView>>& views) {
    std::vector<bool> hidden;
    for (const auto& view : views) {
      hidden.push_back(view->hidden());
    }
    return hidden;
  }

  // Declaration order sets lifetimes: the delegate is given the bridge's address and is released
  // before it, and the recorder outlives both.
  PageCallRecorder m_page;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
  appkit::Ref<PluginDelegate> m_delegate = PluginDelegate::initWithPluginInstane(&m_bridge);
};

TEST_F(PluginDelegateTest, DeliversOnTheMainThreadAtOnce) {
  // The doubled backslash puts a backslash followed by u2028 into the text, not the line separator
  // itself, and the escape must reach the browser unchanged.
  m_delegate->deliverJSEventOnMainThread("javascript:f('\\u2028')");
  const auto calls = m_page.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].npp, &m_npp);
  EXPECT_EQ(calls[0].url, "javascript:f('\\u2028')");
  EXPECT_EQ(calls[0].target, "_self");
}

TEST_F(PluginDelegateTest, CallerOnAnotherThreadWaitsUntilTheBrowserTookTheUrl) {
  std::atomic<bool> returned{false};
  bool callerWasWaiting = false;
  // Runs while the browser is taking the URL. The flag is still false at that moment only if the
  // calling thread has not yet returned from the delivery.
  m_page.onCall([&] { callerWasWaiting = !returned.load(); });
  std::thread caller([&] {
    m_delegate->deliverJSEventOnMainThread("javascript:g()");
    returned = true;
  });
  // The main loop has to run here, or the other thread's delivery would never be carried out. The
  // wait gives up after 30 seconds.
  const bool delivered = appkit::RunLoop::main().runUntil([&] { return m_page.count() == 1; }, 30.0);
  // Joined before any assertion that can leave the test, because destroying a joinable std::thread
  // ends the process.
  caller.join();

  ASSERT_TRUE(delivered);
  EXPECT_EQ(m_page.calls()[0].thread, std::this_thread::get_id());
  EXPECT_TRUE(callerWasWaiting);
}

TEST_F(PluginDelegateTest, TextThatIsNotUtf8IsNotDelivered) {
  // The bytes C0 AF are an overlong encoding, which UTF-8 forbids.
  m_delegate->deliverJSEventOnMainThread("javascript:f('\xC0\xAF')");
  m_delegate->deliverJSEventOnMainThread(nullptr);
  EXPECT_EQ(m_page.count(), 0u);
}

TEST_F(PluginDelegateTest, RepaintTimerInvalidatesThePluginAreaEveryTick) {
  // With virtual time the number of ticks is exact and does not depend on the machine's load.
  appkit::RunLoop::main().setClockMode(appkit::ClockMode::Virtual);
  NPWindow window{};
  window.width = 640;
  window.height = 480;
  m_bridge.GetPluginLayer()->setFrame(appkit::makeRect(0, 0, window.width, window.height));
  EXPECT_EQ(m_delegate->startUpdateTimer(0.04), 0);
  // A second start is refused while the timer runs.
  EXPECT_EQ(m_delegate->startUpdateTimer(0.04), -1);
  appkit::RunLoop::main().runFor(0.1);
  m_delegate->stopUpdateTimer();
  appkit::RunLoop::main().runFor(0.1);

  // Ticks fall at 0.04 and 0.08 within the first 0.1 seconds; the next would be at 0.12, after the
  // stop. The second run of 0.1 seconds therefore adds none.
  ASSERT_EQ(m_page.invalidations().size(), 2u);
  const NPRect& area = m_page.invalidations()[0];
  EXPECT_EQ(area.top, 0);
  EXPECT_EQ(area.left, 0);
  EXPECT_EQ(area.bottom, 480);
  EXPECT_EQ(area.right, 640);
  EXPECT_EQ(m_delegate->startUpdateTimer(0.04), 0) << "a stopped timer can start again";
}

TEST_F(PluginDelegateTest, HearsOnlyTheViewsItObserves) {
  auto views = MakeViews(2);
  m_delegate->addViewSubWndObserver(views[0].get());
  // The payload names index 0, the observed view, but the sender is the other view, so nothing may
  // reach the page.
  Post(PluginDelegate::kSubWndEvent, views[1].get(), UserInfo({{"viewIndex", 0}, {"eventType", 21}}));
  EXPECT_EQ(m_page.count(), 0u);

  Post(PluginDelegate::kSubWndEvent, views[0].get(), UserInfo({{"viewIndex", 0}, {"eventType", 21}}));
  EXPECT_EQ(m_page.urlsOf(&m_npp), std::vector<std::string>{"javascript:PluginEventHandler(69, 0, 0)"});

  m_delegate->removeViewSubWndObserver();
  Post(PluginDelegate::kSubWndEvent, views[0].get(), UserInfo({{"viewIndex", 0}, {"eventType", 21}}));
  EXPECT_EQ(m_page.count(), 1u);
}

TEST_F(PluginDelegateTest, MaximiseAndNormalArrangeOnlyTheOwnViews) {
  auto views = MakeViews(6);
  auto stranger = MakeViews(2);
  // Hidden beforehand, so that the first expected state would reveal a handler that shows or hides
  // views for a stranger's notification.
  views[5]->setHidden(true);
  m_delegate->setPlayViews(views);
  m_delegate->addViewStatusChangedObserver();

  // Another instance's view with the same index changes nothing here.
  Post(PluginDelegate::kViewShowStatusChanged, stranger[1].get(), UserInfo({{"viewIndex", 1}, {"viewStatus", 1}}));
  EXPECT_EQ(HiddenStates(views), (std::vector<bool>{false, false, false, false, false, true}));

  // Status 1 keeps the sender visible and hides every other view of the delegate.
  Post(PluginDelegate::kViewShowStatusChanged, views[1].get(), UserInfo({{"viewIndex", 1}, {"viewStatus", 1}}));
  EXPECT_EQ(HiddenStates(views), (std::vector<bool>{true, false, true, true, true, true}));

  // Back to normal brings back the views handed to the full-screen window: here none.
  Post(PluginDelegate::kViewShowStatusChanged, views[1].get(), UserInfo({{"viewIndex", 1}, {"viewStatus", 0}}));
  EXPECT_EQ(HiddenStates(views), (std::vector<bool>{true, false, true, true, true, true}));

  // A view posting under another index is not taken for that one.
  Post(PluginDelegate::kViewShowStatusChanged, views[2].get(), UserInfo({{"viewIndex", 1}, {"viewStatus", 1}}));
  EXPECT_EQ(HiddenStates(views), (std::vector<bool>{true, false, true, true, true, true}));

  m_delegate->removeViewStatusChangedObserver();
  // Shown by hand, so that a delegate still listening would be caught hiding it again.
  views[0]->setHidden(false);
  Post(PluginDelegate::kViewShowStatusChanged, views[1].get(), UserInfo({{"viewIndex", 1}, {"viewStatus", 1}}));
  EXPECT_FALSE(views[0]->hidden());
}

// Two instances on one page, each with its views and delegate from the first window.
TEST(PluginDelegateInstancesTest, EachInstanceAnswersOnlyItsOwnViews) {
  PageCallRecorder page;
  NPP_t firstNpp{};
  NPP_t secondNpp{};
  CLensBridge first(&firstNpp);
  CLensBridge second(&secondNpp);
  NPWindow window{};
  window.width = 320;
  window.height = 240;
  first.SetNPWindow(&window);
  second.SetNPWindow(&window);
  // Taken after both windows are set, so page calls made during that setup do not count.
  const size_t before = page.count();

  Post(PluginDelegate::kSubWndEvent, second.GetPlayView(4), UserInfo({{"viewIndex", 4}, {"eventType", 21}}));
  const auto calls = page.calls();
  ASSERT_EQ(calls.size(), before + 1);
  EXPECT_EQ(calls.back().npp, &secondNpp);
  // The sender has index 4 but the URL carries zeros, so the arguments after the event code do not
  // give the view's index.
  EXPECT_EQ(calls.back().url, "javascript:PluginEventHandler(69, 0, 0)");

  // Once shut down, an instance hears nothing more.
  second.Shutdown();
  Post(PluginDelegate::kSubWndEvent, second.GetPlayView(4), UserInfo({{"viewIndex", 4}, {"eventType", 21}}));
  EXPECT_EQ(page.count(), before + 1);
  first.Shutdown();
}

}  // namespace
