/*
 * Passes clock, run and hand-off calls to the main run loop and keeps the plug-in timers in one
 * map from identifier to owner and timer. Scheduling adds an entry; cancelling, by identifier or
 * for a whole instance, invalidates the timer before its entry goes. A picture of the layers takes
 * a display pass and then the compositor's snapshot.
 */
#include "AppKitBinding.h"

#include <map>

#include "Compositor.h"
#include "Layer.h"
#include "RunLoop.h"
#include "Timer.h"

namespace lbhost::appkit_binding {
namespace {

struct PluginTimer {
  NPP npp;
  appkit::Ref<appkit::Timer> timer;
};

std::map<uint32_t, PluginTimer>& pluginTimers() {
  static std::map<uint32_t, PluginTimer> timers;
  return timers;
}

appkit::RunLoop& mainLoop() { return appkit::RunLoop::main(); }

}  // namespace

void useVirtualClock(bool virtualClock) {
  mainLoop().setClockMode(virtualClock ? appkit::ClockMode::Virtual : appkit::ClockMode::Real);
}

double now() { return mainLoop().now(); }

bool runFor(double seconds) { return mainLoop().runFor(seconds); }

bool runUntilIdle() { return mainLoop().runUntilIdle(); }

bool runUntil(const std::function<bool()>& done, double realTimeoutSeconds) {
  return mainLoop().runUntil(done, realTimeoutSeconds);
}

void performOnMainThread(std::function<void()> call) { mainLoop().perform(std::move(call)); }

uint32_t scheduleTimer(NPP npp, uint32_t intervalMilliseconds, bool repeat, void (*timerFunc)(NPP, uint32_t)) {
  // Raised before use, so the first timer gets 1 and 0 is left to mean failure.
  static uint32_t lastID = 0;
  const uint32_t id = ++lastID;
  auto timer = appkit::Timer::scheduled(intervalMilliseconds / 1000.0, repeat,
                                        [npp, id, timerFunc](appkit::Timer&) { timerFunc(npp, id); });
  pluginTimers()[id] = PluginTimer{npp, std::move(timer)};
  return id;
}

void unscheduleTimer(NPP npp, uint32_t timerID) {
  auto& timers = pluginTimers();
  const auto found = timers.find(timerID);
  // An identifier that belongs to another instance is ignored, so an instance can cancel only its
  // own timers.
  if (found == timers.end() || found->second.npp != npp) return;
  found->second.timer->invalidate();
  timers.erase(found);
}

void unscheduleTimersOf(NPP npp) {
  auto& timers = pluginTimers();
  for (auto it = timers.begin(); it != timers.end();) {
    if (it->second.npp == npp) {
      it->second.timer->invalidate();
      // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
      it = timers.erase(it);
    } else {
      ++it;
    }
  }
}

appkit::Image snapshot(appkit::Layer& root) {
  appkit::Compositor::display(root);
  return appkit::Compositor::snapshot(root);
}

void releaseLayer(appkit::Layer* layer) {
  if (layer) layer->release();
}

}  // namespace lbhost::appkit_binding
