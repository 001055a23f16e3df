/*
 * Checks windows, their content layer, the main screen, event monitors and application state. Much
 * of this is reached through static functions and shared by the whole process, so tests order
 * windows out, remove monitors or reset values before they end; several begin by expecting nothing
 * to be set. An event given to sendEvent passes through the monitors whose mask matches, in the
 * order they were added, each getting what the one before returned, and the result reaches a
 * window, where KeyableWindow notes the click count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application.h"
#include "Layer.h"
#include "Screen.h"
#include "Window.h"

namespace {

// A window that can become key and notes the presses that reach it.
class KeyableWindow final : public appkit::Window {
 public:
  using Window::Window;
  // The plain Window refuses key status, which makes it the counterpart in the tests below.
  bool canBecomeKeyWindow() const override { return true; }
  // The click count is what a monitor changes below, so it tells whether the window got the
  // original event or the changed one.
  void mouseDown(const appkit::Event& event) override { presses.push_back(event.clickCount); }
  std::vector<int> presses;
};

appkit::Event Press(int clicks) {
  appkit::Event event;
  event.type = appkit::EventType::LeftMouseDown;
  event.clickCount = clicks;
  return event;
}

TEST(WindowTest, OnlyAShownWindowThatCanBecomeKeyIsTheKeyWindow) {
  auto plain = appkit::makeRef<appkit::Window>(appkit::makeRect(0, 0, 10, 10));
  auto keyable = appkit::makeRef<KeyableWindow>(appkit::makeRect(5, 5, 20, 30));
  EXPECT_FALSE(keyable->isVisible());
  EXPECT_EQ(appkit::Window::keyWindow(), nullptr);

  keyable->makeKeyAndOrderFront();
  // Ordering front works for any window, but the request for key status has no effect on this one,
  // so keyable stays key although plain now lies in front of it.
  plain->makeKeyAndOrderFront();
  EXPECT_TRUE(plain->isVisible());
  EXPECT_EQ(appkit::Window::keyWindow(), keyable.get()) << "the plain window cannot take it";
  EXPECT_EQ(appkit::Window::windows(), (std::vector<appkit::Window*>{keyable.get(), plain.get()}))
      << "the last one ordered front is last";

  // Hiding the key window leaves no key window at all; the status does not pass to plain, which is
  // still shown.
  keyable->orderOut();
  EXPECT_EQ(appkit::Window::keyWindow(), nullptr);
  keyable->makeKeyAndOrderFront();
  // This was the last reference. The window list hands out plain pointers, so a window has to
  // leave it when destroyed, or a dangling entry would remain.
  keyable.reset();
  EXPECT_EQ(appkit::Window::keyWindow(), nullptr) << "a window gone is no longer key";
  EXPECT_EQ(appkit::Window::windows(), std::vector<appkit::Window*>{plain.get()});
}

TEST(WindowTest, TheContentLayerFillsTheFrame) {
  auto window = appkit::makeRef<appkit::Window>(appkit::makeRect(10, 20, 300, 200));
  auto layer = appkit::makeRef<appkit::Layer>();
  window->setContentLayer(layer.get());
  // The layer lives in the window's own space: it takes the size 300 x 200 and drops the origin
  // 10, 20. A later change of the window's frame resizes it again.
  EXPECT_EQ(layer->frame(), appkit::makeRect(0, 0, 300, 200));
  window->setFrame(appkit::makeRect(0, 0, 640, 360));
  EXPECT_EQ(layer->frame(), appkit::makeRect(0, 0, 640, 360));
  EXPECT_EQ(appkit::windowLevelForKey(appkit::kMainMenuWindowLevelKey), 24);
  EXPECT_EQ(appkit::windowLevelForKey(appkit::kNormalWindowLevelKey), 0);
}

TEST(WindowTest, TheMainScreenIsWhatTheHostSet) {
  EXPECT_FALSE(appkit::Screen::mainScreenFrame());
  appkit::Screen::setMainScreenFrame(appkit::makeRect(0, 0, 640, 360));
  EXPECT_EQ(appkit::Screen::mainScreenFrame(), appkit::makeRect(0, 0, 640, 360));
  // Set back to no screen, the state this test itself starts from.
  appkit::Screen::setMainScreenFrame(std::nullopt);
  EXPECT_FALSE(appkit::Screen::mainScreenFrame());
}

TEST(EventMonitorTest, MonitorsOfTheMaskRunInOrderAndPassOnWhatTheyReturn) {
  auto window = appkit::makeRef<KeyableWindow>(appkit::makeRect(0, 0, 10, 10));
  window->makeKeyAndOrderFront();
  std::vector<std::string> seen;
  // The event arrives const, so the handler changes a copy and returns it. What it returns, not
  // what it was given, goes on to the next monitor.
  auto first = appkit::Application::addLocalMonitorForEventsMatchingMask(
      appkit::eventMaskOf(appkit::EventType::LeftMouseDown), [&](const appkit::Event& event) {
        seen.push_back("first " + std::to_string(event.clickCount));
        appkit::Event changed = event;
        changed.clickCount += 1;
        return std::optional<appkit::Event>(changed);
      });
  // An empty optional ends the event: neither later monitors nor a window get it.
  auto keys = appkit::Application::addLocalMonitorForEventsMatchingMask(appkit::eventMaskOf(appkit::EventType::KeyDown),
                                                                        [&](const appkit::Event&) {
                                                                          seen.push_back("keys");
                                                                          return std::optional<appkit::Event>();
                                                                        });
  // Its mask also takes key events, so its silence in the second half shows that keys stopped the
  // event, not that the mask left it out.
  auto second = appkit::Application::addLocalMonitorForEventsMatchingMask(
      appkit::eventMaskOf(appkit::EventType::LeftMouseDown) | appkit::eventMaskOf(appkit::EventType::KeyDown),
      [&](const appkit::Event& event) {
        seen.push_back("second " + std::to_string(event.clickCount));
        return std::optional<appkit::Event>(event);
      });
  EXPECT_EQ(appkit::Application::monitorCount(), 3u);

  // Click count 1 goes in; first logs 1 and returns 2, second logs 2 and passes it on. keys is
  // passed over because of its mask.
  appkit::Application::sendEvent(Press(1));
  EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "second 2"}));
  EXPECT_EQ(window->presses, std::vector<int>{2}) << "the window gets what the monitors returned";

  seen.clear();
  appkit::Event key;
  key.type = appkit::EventType::KeyDown;
  appkit::Application::sendEvent(key);
  EXPECT_EQ(seen, std::vector<std::string>{"keys"}) << "none returned ends the event";

  for (const auto& monitor : {first, keys, second}) appkit::Application::removeMonitor(monitor.get());
  // Removing a monitor twice, or removing null, has to do nothing. The local reference keeps first
  // alive, so the pointer is still good.
  appkit::Application::removeMonitor(first.get());
  appkit::Application::removeMonitor(nullptr);
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
  window->orderOut();
}

TEST(EventMonitorTest, AHandlerMayRemoveMonitorsWhileItRuns) {
  std::vector<std::string> seen;
  // Both are declared before the handlers because the first lambda captures them by reference. It
  // reads them only when an event arrives, and by then both are set.
  appkit::Ref<appkit::Object> later;
  appkit::Ref<appkit::Object> self;
  self = appkit::Application::addLocalMonitorForEventsMatchingMask(
      appkit::eventMaskOf(appkit::EventType::LeftMouseDown), [&](const appkit::Event& event) {
        seen.push_back("self");
        // Takes out the monitor whose handler is running and the next one in line. Dispatch
        // therefore has to cope with its list changing under it and has to skip later even for the
        // event already under way.
        appkit::Application::removeMonitor(self.get());
        appkit::Application::removeMonitor(later.get());
        return std::optional<appkit::Event>(event);
      });
  later = appkit::Application::addLocalMonitorForEventsMatchingMask(
      appkit::eventMaskOf(appkit::EventType::LeftMouseDown), [&](const appkit::Event& event) {
        seen.push_back("later");
        return std::optional<appkit::Event>(event);
      });
  appkit::Application::sendEvent(Press(1));
  // Finds no monitor left, so the log still has the single entry from the first event.
  appkit::Application::sendEvent(Press(1));
  EXPECT_EQ(seen, std::vector<std::string>{"self"}) << "a removed monitor sees nothing more";
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
}

TEST(ApplicationTest, SwitchingToAnotherApplicationHidesOnlyTheWindowsThatHideThen) {
  auto hiding = appkit::makeRef<KeyableWindow>(appkit::makeRect(0, 0, 10, 10));
  auto staying = appkit::makeRef<appkit::Window>(appkit::makeRect(0, 0, 10, 10));
  // Only this window is marked. It is also the key window, so hiding it on deactivation has to
  // give up that status too.
  hiding->setHidesOnDeactivate(true);
  hiding->makeKeyAndOrderFront();
  staying->makeKeyAndOrderFront();
  appkit::Application::deactivate();
  EXPECT_FALSE(hiding->isVisible());
  EXPECT_EQ(appkit::Window::keyWindow(), nullptr);
  EXPECT_TRUE(staying->isVisible());
  staying->orderOut();
}

TEST(ApplicationTest, KeepsThePresentationOptions) {
  EXPECT_EQ(appkit::Application::presentationOptions(), 0u);
  appkit::Application::setPresentationOptions(34);
  EXPECT_EQ(appkit::Application::presentationOptions(), 34u);
  // The options are shared by the process, and this test expects 0 at its start, for instance when
  // tests are repeated in one run.
  appkit::Application::setPresentationOptions(0);
}

}  // namespace
