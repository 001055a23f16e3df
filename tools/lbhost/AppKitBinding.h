// What the host takes from the shared stand-in AppKit: the main run loop that
// the plug-in and the page share, its clock, timers for NPN_ScheduleTimer,
// hand-offs for NPN_PluginThreadAsyncCall, and the layer that the plug-in
// handed the browser: its pictures and its release.
#pragma once

#include <cstdint>
#include <functional>

#include "Image.h"
#include "npapi.h"

namespace appkit {
class Layer;
}

namespace lbhost::appkit_binding {

// The virtual clock moves only while the loop runs (no real waiting); the
// real clock waits in real time. The host starts on the virtual clock.
void useVirtualClock(bool virtualClock);
double now();
bool runFor(double seconds);
bool runUntilIdle();
// Runs the loop, waiting in real time, until done() or the timeout.
bool runUntil(const std::function<bool()>& done, double realTimeoutSeconds);

// Queues the call on the main thread; any thread.
void performOnMainThread(std::function<void()> call);

// Timers of NPN_ScheduleTimer; identifiers start at 1 and are never reused.
uint32_t scheduleTimer(NPP npp, uint32_t intervalMilliseconds, bool repeat, void (*timerFunc)(NPP, uint32_t));
void unscheduleTimer(NPP npp, uint32_t timerID);
// Invalidates every timer of the instance (at its destruction).
void unscheduleTimersOf(NPP npp);

// What the window shows of the plug-in's layer tree now: the layers that asked
// for a display draw first, as the window server has them do before it
// composites.
appkit::Image snapshot(appkit::Layer& root);

// Drops the browser's reference to the plug-in's root layer; null does nothing.
void releaseLayer(appkit::Layer* layer);

}  // namespace lbhost::appkit_binding
