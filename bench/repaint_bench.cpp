// Repaint cost of an instance's layer tree as lbhost builds it: the CameraPlugin bundle in lbhost's
// browser, a grid of 1, 4, 16 or 64 windows at 800 x 600 and 1920 x 1080 playing sim: streams,
// with and without detection regions (play mode "motiondetect", a grid region on window 0). The
// compositor's display (every cell with a new picture) and the flatten of the tree into one image
// are measured apart, and so is an idle tick (nothing new to draw). In the same run the floor: one
// full-frame textured quad on OSMesa and a memcpy of the frame, and for the flatten of a full grid
// the copies it cannot avoid (each cell's rows into the frame). Ends with each figure's ratio to
// its floor. The real-time case runs 64 plays at 25 fps under a 25 Hz compositor on the real clock
// for a few seconds and counts composites, changed cells, CPU use and memory; for StandardPlugin,
// whose layers draw the decoded frames themselves, it runs (and so does the grid's display) with
// 352 x 288, 704 x 576 and 1920 x 1080 sources beside the camera edition's grid, with the floor of
// uploading one such frame, and the engine's own cost of making those frames is measured apart
// (its plays with a display callback that does nothing). One full-HD cell of a 704 x 576 source and
// of a full-HD source (shown one to one) is displayed by both editions, StandardPlugin's as a
// multiple of CameraPlugin's. A process reuses the memory an earlier case freed: for a real-time
// case's memory, run it alone (--benchmark_filter). Run by hand, ideally in a Release build:
// build/bench/repaint_bench. With --soak[=SECONDS] [--snapshot-every=TICKS] it runs instead the
// overlay soak (below), which prints the resident memory of a grid carrying every overlay kind.

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <duktape.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <functional>
#include <utility>
#include <vector>

#include "AppKitBinding.h"
#include "Browser.h"
#include "Compositor.h"
#include "GLContext.h"
#include "HostMemory.h"
#include "Layer.h"
#include "MediaLinkSim.h"
#include "MediaLinkTypes.h"
#include "Timer.h"
#include "PageFunctions.h"
#include "PluginInstance.h"
#include "ScriptPage.h"
#include "SnapshotValue.h"
#include "base/ScratchFolder.h"
#include "npruntime.h"

namespace {

constexpr const char* kBundle = "CameraPlugin";
constexpr const char* kGenericBundle = "StandardPlugin";
constexpr double kRepaintTick = 0.04;
constexpr const char* kStream = "sim://pattern?fps=120";
// The real-time case: plays at the device's usual rate, composited at the same rate for a few seconds.
constexpr const char* kRealTimeStream = "sim://pattern?fps=25";
constexpr double kCompositorInterval = 0.04;
constexpr double kRealTimeSeconds = 4;
// A 22 x 18 grid region, as a device sends it: window 0 draws its outline and grid lines.
constexpr const char* kRegion =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><MotionDetection version=\"2.0\"><enabled>true</enabled>"
    "<Grid><rowGranularity>18</rowGranularity><columnGranularity>22</columnGranularity></Grid>"
    "<MotionDetectionRegionList version=\"2.0\"><MotionDetectionRegion version=\"2.0\"><id>1</id>"
    "<RegionCoordinatesList>"
    "<RegionCoordinates><positionX>2</positionX><positionY>4</positionY></RegionCoordinates>"
    "<RegionCoordinates><positionX>10</positionX><positionY>4</positionY></RegionCoordinates>"
    "<RegionCoordinates><positionX>10</positionX><positionY>12</positionY></RegionCoordinates>"
    "<RegionCoordinates><positionX>2</positionX><positionY>12</positionY></RegionCoordinates>"
    "</RegionCoordinatesList></MotionDetectionRegion></MotionDetectionRegionList></MotionDetection>";

struct FrameSize {
  int width;
  int height;
};

std::string sizeName(FrameSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// A function of the engine copy that the bundle loaded.
template <class Function>
Function* engineFunction(const char* bundle, const char* name) {
  const std::string path = std::string(LB_BUNDLE_DIR) + "/" + bundle + ".plugin/libMediaLink.so";
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  return reinterpret_cast<Function*>(library ? dlsym(library, name) : nullptr);
}

// The process's page and browser, as lbhost's main sets them up, for every benchmark.
class Host {
 public:
  Host() : m_browser(LB_BUNDLE_DIR, m_page) {
    lbhost::installPageFunctions(m_page, {{}, kBundle});
    m_page.runSource("function PluginEventHandler() {} function GetSelectWndInfo() {} function MouseEvent() {}",
                     "repaint bench");
    lbhost::appkit_binding::useVirtualClock(true);
  }
  ~Host() { m_browser.shutdown(); }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  lbhost::Browser& browser() { return m_browser; }
  // A page element for the instance, as embed() gives it one.
  void giveElement(lbhost::PluginInstance& instance) {
    duk_context* ctx = m_page.context();
    duk_push_object(ctx);
    m_page.setElement(instance, duk_normalize_index(ctx, -1));
    duk_pop(ctx);
  }
  // What a page's snapshot(object, path) does: the tree displayed and flattened into a new image,
  // written as a PNG file, and its pixels copied into a buffer of the page, dropped at once here.
  void pageSnapshot(appkit::Layer& root, const std::string& path) {
    lbhost::pushSnapshot(m_page.context(), lbhost::appkit_binding::snapshot(root), path, "soak snapshot");
    duk_pop(m_page.context());
  }

 private:
  lbhost::ScriptPage m_page;
  lbhost::Browser m_browser;
};

// Made and gone within main, before the plug-in's and the stand-in's statics go.
Host* g_host = nullptr;

Host& host() { return *g_host; }

// One CameraPlugin instance with a grid of `side` x `side` windows, each playing its own stream.
class GridInstance {
 public:
  GridInstance(int side, FrameSize size, bool regions, bool playing, const char* stream = kStream,
               const char* bundle = kBundle)
      : m_instance(host().browser().newInstance(
            bundle, {{"wndtype", std::to_string(side)}, {"playmode", regions ? "motiondetect" : "normal"}})) {
    host().giveElement(m_instance);
    if (const NPError answer = m_instance.create(""); answer != NPERR_NO_ERROR) {
      throw std::runtime_error("NPP_New failed with " + std::to_string(answer));
    }
    m_instance.setWindow(static_cast<uint32_t>(size.width), static_cast<uint32_t>(size.height));
    m_object = m_instance.scriptableObject();
    if (!m_object) throw std::runtime_error("no scriptable object");
    if (regions) call("LBR_SetRegionInfo", {text(kRegion)});
    for (int window = 0; playing && window < side * side; ++window) {
      call("LBR_Play", {text(stream), text("bench:bench"), number(window), text(""), text("")});
      m_plays.push_back(window);
    }
    m_playInfo = engineFunction<decltype(MXSim_GetPlayInfo)>(bundle, "MXSim_GetPlayInfo");
    m_frames.assign(m_plays.size(), 0);
    lbhost::appkit_binding::runUntilIdle();
  }
  ~GridInstance() { host().browser().destroyInstance(m_instance); }
  GridInstance(const GridInstance&) = delete;
  GridInstance& operator=(const GridInstance&) = delete;

  appkit::Layer& root() const { return *m_instance.layer(); }
  // A left click at a point of the plug-in's area, as the browser sends it.
  void click(double x, double y) {
    for (const NPCocoaEventType type : {NPCocoaEventMouseDown, NPCocoaEventMouseUp}) {
      NPCocoaEvent event{};
      event.type = type;
      event.data.mouse.pluginX = x;
      event.data.mouse.pluginY = y;
      event.data.mouse.clickCount = 1;
      m_instance.handleEvent(event);
    }
  }

  // Until every play has shown a frame since the last call.
  void awaitNewPictures() {
    for (std::size_t i = 0; i < m_plays.size(); ++i) {
      MXSim_PlayInfo info{};
      while (m_playInfo(m_plays[i], &info) == 0 && info.frames == m_frames[i]) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      m_frames[i] = info.frames;
    }
  }
  // One repaint tick (every visible window asks for a display), or the loop run for that long.
  static void tick(double seconds = kRepaintTick) { lbhost::appkit_binding::runFor(seconds); }
  std::vector<int> const& plays() const { return m_plays; }

  static NPVariant text(const char* value) {
    NPVariant variant;
    STRINGZ_TO_NPVARIANT(value, variant);
    return variant;
  }
  static NPVariant number(int value) {
    NPVariant variant;
    INT32_TO_NPVARIANT(value, variant);
    return variant;
  }
  void call(const char* method, std::vector<NPVariant> arguments) {
    NPVariant result;
    VOID_TO_NPVARIANT(result);
    const NPIdentifier name = host().browser().identifiers().forString(method);
    m_object->_class->invoke(m_object, name, arguments.data(), static_cast<uint32_t>(arguments.size()), &result);
  }

 private:
  lbhost::PluginInstance& m_instance;
  NPObject* m_object = nullptr;
  std::vector<int> m_plays;
  std::vector<unsigned int> m_frames;
  decltype(MXSim_GetPlayInfo)* m_playInfo = nullptr;
};

// Every window shows its picture once before the clock runs: the first display makes the contexts.
void showFirstPictures(GridInstance& grid) {
  grid.awaitNewPictures();
  GridInstance::tick();
  appkit::Compositor::display(grid.root());
}

void displayGrid(benchmark::State& state, int side, FrameSize size, bool regions, const char* stream,
                 const char* bundle) {
  GridInstance grid(side, size, regions, true, stream, bundle);
  showFirstPictures(grid);
  for (auto _ : state) {
    state.PauseTiming();
    grid.awaitNewPictures();
    GridInstance::tick();
    state.ResumeTiming();
    appkit::Compositor::display(grid.root());
  }
}

void flattenGrid(benchmark::State& state, int side, FrameSize size, bool regions) {
  GridInstance grid(side, size, regions, true);
  showFirstPictures(grid);
  appkit::Image frame;
  for (auto _ : state) {
    appkit::Compositor::snapshot(grid.root(), frame);
    benchmark::DoNotOptimize(frame.data());
  }
}

// A tick and a display of a grid with nothing new to show.
void idleTick(benchmark::State& state, int side, FrameSize size) {
  GridInstance grid(side, size, false, false);
  GridInstance::tick();
  appkit::Compositor::display(grid.root());
  for (auto _ : state) {
    GridInstance::tick();
    appkit::Compositor::display(grid.root());
  }
}

// The seconds of CPU the process (every thread) has used so far.
double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The layers with contents in the tree, and one row of each as it stood at the last look: a new
// picture of the test pattern moves its bars, so that row changes with every picture.
class PictureWatch {
 public:
  explicit PictureWatch(const appkit::Layer& root) { collect(root); }

  // The layers whose row differs from the last look.
  std::size_t changedSinceLastLook() {
    std::size_t changed = 0;
    for (Watched& watched : m_watched) {
      const appkit::Image& picture = *watched.layer->contents();
      const std::uint8_t* row = picture.bytes().data() + picture.bytes().size() / 2;
      if (std::memcmp(row, watched.row.data(), watched.row.size()) == 0) continue;
      std::memcpy(watched.row.data(), row, watched.row.size());
      ++changed;
    }
    return changed;
  }
  std::size_t count() const { return m_watched.size(); }

 private:
  struct Watched {
    appkit::Ref<appkit::Layer> layer;
    std::vector<std::uint8_t> row;
  };
  void collect(const appkit::Layer& layer) {
    if (layer.isHidden()) return;
    if (const appkit::Image* picture = layer.contents()) {
      m_watched.push_back({appkit::Ref<appkit::Layer>(const_cast<appkit::Layer*>(&layer)),
                           std::vector<std::uint8_t>(static_cast<std::size_t>(picture->width()) * 4)});
    }
    for (const appkit::Ref<appkit::Layer>& sublayer : layer.sublayers()) collect(*sublayer);
  }

  std::vector<Watched> m_watched;
};

// The bytes of memory the process holds in RAM now.
double residentBytes() {
  long pages = 0;
  long resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

constexpr int kRealTimeSide = 8;
constexpr double kMiB = 1024.0 * 1024.0;

// A play address at the device's usual rate with pictures of that size.
std::string realTimeStream(FrameSize source) {
  return std::string(kRealTimeStream) + "&w=" + std::to_string(source.width) + "&h=" + std::to_string(source.height);
}

// 64 plays at 25 fps and a 25 Hz compositor timer on the main loop, on the real clock: each
// composite displays the tree and flattens it. Counters: composites a second, the share of cells
// whose picture changed per composite, the longest composite, the display's time per cell and per
// cell with a new picture, the CPU the whole process used (engine threads included) as a share of
// one core, and the memory the grid took per cell while it played.
void realTime(benchmark::State& state, const char* bundle, FrameSize size, const std::string& stream) {
  const double residentBefore = residentBytes();
  GridInstance grid(kRealTimeSide, size, true, true, stream.c_str(), bundle);
  showFirstPictures(grid);
  PictureWatch pictures(grid.root());
  pictures.changedSinceLastLook();
  lbhost::appkit_binding::useVirtualClock(false);
  appkit::Image frame;
  std::size_t composites = 0;
  std::size_t changed = 0;
  double longest = 0;
  double displaySeconds = 0;
  const appkit::Ref<appkit::Timer> compositor =
      appkit::Timer::scheduled(kCompositorInterval, true, [&](appkit::Timer&) {
        const auto start = std::chrono::steady_clock::now();
        appkit::Compositor::display(grid.root());
        displaySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        appkit::Compositor::snapshot(grid.root(), frame);
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        changed += pictures.changedSinceLastLook();
        ++composites;
      });
  double seconds = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    const double cpuStart = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    GridInstance::tick(kRealTimeSeconds);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuSeconds = processCpuSeconds() - cpuStart;
  }
  compositor->invalidate();
  lbhost::appkit_binding::useVirtualClock(true);
  constexpr double kCells = kRealTimeSide * kRealTimeSide;
  state.counters["composites/s"] = static_cast<double>(composites) / seconds;
  state.counters["changed"] =
      composites ? static_cast<double>(changed) / static_cast<double>(composites * pictures.count()) : 0;
  state.counters["longest_ms"] = longest * 1e3;
  state.counters["cpu_core"] = cpuSeconds / seconds;
  state.counters["display_ms_cell"] = composites ? displaySeconds * 1e3 / static_cast<double>(composites) / kCells : 0;
  state.counters["display_ms_new"] = changed ? displaySeconds * 1e3 / static_cast<double>(changed) : 0;
  state.counters["MiB_cell"] = (residentBytes() - residentBefore) / kCells / kMiB;
}

// The generic edition's engine form of a play, and its display callback.
using GenericPlay = int(const char* url, const char* auth, unsigned int protocolType, void* window,
                        const char* startTime, const char* stopTime, int flag);
using SetDisplayCallBack = int(int play, MXDecodedFrameProc frame, void* user);
using StopPlay = int(int play);

// What the engine alone costs to make the real-time case's frames: StandardPlugin's engine playing
// 64 plays of that source at 25 fps on the real clock, each frame handed to a display callback that
// only counts it. Counters: frames a second, the process's CPU as a share of one core and the
// memory the plays took per play.
void engineOnly(benchmark::State& state, FrameSize source) {
  const double residentBefore = residentBytes();
  // An instance keeps the bundle's engine started; it plays nothing itself.
  GridInstance idle(1, {800, 600}, false, false, kStream, kGenericBundle);
  auto* play = engineFunction<GenericPlay>(kGenericBundle, "MX_Play");
  auto* setCallback = engineFunction<SetDisplayCallBack>(kGenericBundle, "MX_SetDisplayCallBack");
  auto* stop = engineFunction<StopPlay>(kGenericBundle, "MX_Stop");
  if (play == nullptr || setCallback == nullptr || stop == nullptr) {
    state.SkipWithError("no engine functions");
    return;
  }
  std::atomic<unsigned long> frames{0};
  const MXDecodedFrameProc count = [](int, char*, int, int, int, int, int, void* user) {
    static_cast<std::atomic<unsigned long>*>(user)->fetch_add(1, std::memory_order_relaxed);
  };
  const std::string stream = realTimeStream(source);
  std::vector<int> plays;
  for (int i = 0; i < kRealTimeSide * kRealTimeSide; ++i) {
    const int handle = play(stream.c_str(), "bench:bench", 0, nullptr, "", "", 0);
    if (handle >= 0 && setCallback(handle, count, &frames) == 0) plays.push_back(handle);
  }
  double seconds = 0;
  double cpuSeconds = 0;
  unsigned long framesMade = 0;
  for (auto _ : state) {
    const double cpuStart = processCpuSeconds();
    const unsigned long framesStart = frames.load();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kRealTimeSeconds));
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuSeconds = processCpuSeconds() - cpuStart;
    framesMade = frames.load() - framesStart;
  }
  const double residentPlaying = residentBytes();
  for (const int handle : plays) {
    setCallback(handle, nullptr, nullptr);
    stop(handle);
  }
  state.counters["plays"] = static_cast<double>(plays.size());
  state.counters["frames/s"] = static_cast<double>(framesMade) / seconds;
  state.counters["cpu_core"] = cpuSeconds / seconds;
  state.counters["MiB_play"] = (residentPlaying - residentBefore) / kRealTimeSide / kRealTimeSide / kMiB;
}

// A context of that size made current; null (and the benchmark skipped) when OpenGL cannot.
appkit::Ref<appkit::GLContext> floorContext(benchmark::State& state, FrameSize size) {
  appkit::Ref<appkit::GLContext> context = appkit::GLContext::create({});
  if (!context || !context->resize(size.width, size.height) || !appkit::GLContext::setCurrent(context.get())) {
    state.SkipWithError("no OpenGL context");
    return {};
  }
  return context;
}

// One textured quad over the whole frame, drawn and finished.
void floorQuad(benchmark::State& state, FrameSize size) {
  const appkit::Ref<appkit::GLContext> context = floorContext(state, size);
  if (!context) return;
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i * 7);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
  glEnable(GL_TEXTURE_2D);
  glViewport(0, 0, size.width, size.height);
  for (auto _ : state) {
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, -1);
    glTexCoord2f(1, 1);
    glVertex2f(1, 1);
    glTexCoord2f(0, 1);
    glVertex2f(-1, 1);
    glEnd();
    glFinish();
  }
  glDeleteTextures(1, &texture);
  appkit::GLContext::setCurrent(nullptr);
}

// The upload of one packed YUV 4:2:2 frame of that size, two bytes a pixel, as it stands into a
// texture whose storage was made before, finished.
void floorUpload(benchmark::State& state, FrameSize source) {
  const appkit::Ref<appkit::GLContext> context = floorContext(state, {16, 16});
  if (!context) return;
  const std::vector<std::uint8_t> frame(
      static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height) * 2, 128);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, source.width, source.height, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
  for (auto _ : state) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source.width, source.height, GL_RG, GL_UNSIGNED_BYTE, frame.data());
    glFinish();
  }
  glDeleteTextures(1, &texture);
  appkit::GLContext::setCurrent(nullptr);
}

void floorMemcpy(benchmark::State& state, FrameSize size) {
  const std::size_t bytes = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
  std::vector<std::uint8_t> from(bytes, 1);
  std::vector<std::uint8_t> to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

// The copies any flatten of a full grid makes: 64 pictures of a cell's size, each copied into its
// place in the frame row by row (one memcpy per row of a cell).
void floorCellRows(benchmark::State& state, FrameSize size) {
  constexpr int kSide = 8;
  const std::size_t cellWidth = static_cast<std::size_t>(size.width / kSide) * 4;
  const int cellHeight = size.height / kSide;
  const std::size_t frameStride = static_cast<std::size_t>(size.width) * 4;
  std::vector<std::vector<std::uint8_t>> cells(kSide * kSide, std::vector<std::uint8_t>(cellWidth * cellHeight, 1));
  std::vector<std::uint8_t> frame(frameStride * static_cast<std::size_t>(size.height));
  for (auto _ : state) {
    for (int y = 0; y < kSide * cellHeight; ++y) {
      std::uint8_t* const row = frame.data() + static_cast<std::size_t>(y) * frameStride;
      const std::size_t cellRow = static_cast<std::size_t>(y % cellHeight) * cellWidth;
      for (int x = 0; x < kSide; ++x) {
        std::memcpy(row + x * cellWidth, cells[(y / cellHeight) * kSide + x].data() + cellRow, cellWidth);
      }
    }
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}

constexpr FrameSize kSizes[] = {{800, 600}, {1920, 1080}};
constexpr int kSides[] = {1, 2, 4, 8};
// StandardPlugin's real-time grid: the engine's picture sizes, shown at 800 x 600.
constexpr FrameSize kSourceSizes[] = {{352, 288}, {704, 576}, {1920, 1080}};
constexpr FrameSize kGenericWindow = {800, 600};
constexpr FrameSize kLargeCell = {1920, 1080};
// A common camera source, and one of the cell's own size (shown one to one).
constexpr FrameSize kLargeCellSources[] = {{704, 576}, {1920, 1080}};

std::string gridName(const char* what, int side, FrameSize size, bool regions) {
  return std::string(what) + "/" + std::to_string(side * side) + "cells/" + sizeName(size) +
         (regions ? "/regions" : "/plain");
}

template <class... Arguments>
void add(const std::string& name, Arguments&&... arguments) {
  benchmark::RegisterBenchmark(name.c_str(), std::forward<Arguments>(arguments)...)->Unit(benchmark::kMillisecond);
}
// The overlay soak: 64 plays at 25 fps under a 25 Hz compositor on the real clock, in snap play
// mode. Every window has a search line of four points clicked in normal mode (drawn in every mode),
// zoom on, a snap point and people counting fed with the engine's lengths at every tick; window 0
// also has regions, three text overlays (channel name, date, a text) and snap shapes, a count line among them whose
// parallels the people-counting lengths draw. With --snapshot-every=TICKS a snapshot is also taken as a page takes it
// (flattened into a new image, written as PNG, copied for the page). Prints the process's resident memory every 10
// seconds.
constexpr const char* kXml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr double kSoakReport = 10;
constexpr int kSoakSide = 8;
constexpr FrameSize kSoakSize{800, 600};
// A search line's corners within its cell, as shares of the cell.
constexpr double kSearchCorners[][2] = {{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}};

long residentKilobytes() {
  long pages = 0;
  long resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// In normal play mode each click adds a point to the window's search line.
void clickSearchLine(GridInstance& grid, int window) {
  const double cellWidth = static_cast<double>(kSoakSize.width) / kSoakSide;
  const double cellHeight = static_cast<double>(kSoakSize.height) / kSoakSide;
  const double left = (window % kSoakSide) * cellWidth;
  const double top = (window / kSoakSide) * cellHeight;
  grid.call("LBR_SetPlaybackDrawType", {GridInstance::number(window), GridInstance::number(std::size(kSearchCorners))});
  for (const auto& corner : kSearchCorners) grid.click(left + corner[0] * cellWidth, top + corner[1] * cellHeight);
}

void addWindowZeroShapes(GridInstance& grid) {
  const std::string lines = std::string(kXml) +
                            "<SnapLineList><SnapLine><id>3</id><LineTypeEx>4</LineTypeEx><LineSelected>true"
                            "</LineSelected><Tips>count</Tips><StartPos><x>0.25</x><y>0.5</y></StartPos><EndPos>"
                            "<x>0.75</x><y>0.5</y></EndPos><CountWidth>0.375</CountWidth><PDCShowMark>true"
                            "</PDCShowMark></SnapLine></SnapLineList>";
  const std::string shapes = std::string(kXml) +
                             "<SnapPolygonList><SnapPolygon><id>1</id><polygonType>1</polygonType><Tips>area</Tips>"
                             "<isClosed>true</isClosed><pointList><point><x>0.1</x><y>0.1</y></point><point><x>0.4"
                             "</x><y>0.1</y></point><point><x>0.2</x><y>0.4</y></point></pointList></SnapPolygon>"
                             "</SnapPolygonList>";
  const std::string overlays = std::string(kXml) +
                               "<OSD><videoResolutionWidth>704</videoResolutionWidth><videoResolutionHeight>576"
                               "</videoResolutionHeight><channelNameOverlay><enabled>true</enabled><positionX>16"
                               "</positionX><positionY>32</positionY><ChannelName>Camera 01</ChannelName>"
                               "</channelNameOverlay><DateTimeOverlay><enabled>true</enabled><positionX>16"
                               "</positionX><positionY>544</positionY><Type>0</Type><clockType>24hour</clockType>"
                               "<displayWeek>true</displayWeek></DateTimeOverlay><TextOverlayList><TextOverlay><id>1"
                               "</id><enabled>true</enabled><positionX>400</positionX><positionY>32</positionY>"
                               "<displayText>Gate 3</displayText></TextOverlay></TextOverlayList></OSD>";
  grid.call("LBR_SetRegionInfo", {GridInstance::text(kRegion)});
  grid.call("LBR_SetTextOverlay", {GridInstance::text(overlays.c_str())});
  grid.call("LBR_SetSnapPolygonInfo", {GridInstance::text(shapes.c_str())});
  grid.call("LBR_SetSnapLineInfo", {GridInstance::text(lines.c_str())});
}

void addEveryOverlay(GridInstance& grid) {
  const std::string point = std::string(kXml) +
                            "<SnapPointList><mode>1</mode><maxPointNum>1</maxPointNum><SnapPoint><id>1</id>"
                            "<type>1</type><position><positionX>0.3</positionX><positionY>0.3</positionY></position>"
                            "</SnapPoint></SnapPointList>";
  for (int window = 0; window < kSoakSide * kSoakSide; ++window) {
    clickSearchLine(grid, window);
    grid.call("LBR_EnableZoom", {GridInstance::number(window), GridInstance::number(0)});
    grid.call("LBR_SetSnapPointInfo", {GridInstance::number(window), GridInstance::text(point.c_str())});
    grid.call("LBR_EnablePDC", {GridInstance::number(window), GridInstance::number(1)});
  }
  grid.call("LBR_SetPlayModeType", {GridInstance::number(6)});
  addWindowZeroShapes(grid);
}

struct SoakOptions {
  double seconds = 600;
  // 0: no snapshots.
  long snapshotEvery = 0;
};

void printResident(double seconds) {
  std::printf("%8.0f %12.1f\n", seconds, static_cast<double>(residentKilobytes()) / 1024);
  std::fflush(stdout);
}

void soak(const SoakOptions& options) {
  GridInstance grid(kSoakSide, kSoakSize, false, true, kRealTimeStream);
  addEveryOverlay(grid);
  showFirstPictures(grid);
  const ScratchFolder scratch;
  const std::string snapshotFile = scratch.path() + "/snapshot.png";
  auto* inject = engineFunction<decltype(MXSim_InjectAdditionData)>(kBundle, "MXSim_InjectAdditionData");
  const std::uint32_t lengths[16] = {200, 300, 400, 500, 600, 700, 800, 900, 250, 350, 450, 550, 650, 750, 850, 950};
  lbhost::appkit_binding::useVirtualClock(false);
  long ticks = 0;
  const appkit::Ref<appkit::Timer> compositor =
      appkit::Timer::scheduled(kCompositorInterval, true, [&](appkit::Timer&) {
        for (const int play : grid.plays()) {
          inject(play, MX_ADDITION_PEOPLE_COUNTING_LINES, lengths, sizeof lengths);
        }
        appkit::Compositor::display(grid.root());
        if (options.snapshotEvery > 0 && ++ticks % options.snapshotEvery == 0)
          host().pageSnapshot(grid.root(), snapshotFile);
      });
  const auto start = std::chrono::steady_clock::now();
  std::printf("%8s %12s\n", "seconds", "resident MB");
  for (double elapsed = 0; elapsed < options.seconds;) {
    printResident(elapsed);
    GridInstance::tick(std::min(kSoakReport, options.seconds - elapsed));
    elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  printResident(options.seconds);
  compositor->invalidate();
  lbhost::appkit_binding::useVirtualClock(true);
}

// --soak[=SECONDS] [--snapshot-every=TICKS]; none when the first argument is not --soak.
std::optional<SoakOptions> soakOptions(int argc, char** argv) {
  constexpr std::string_view kSoakFlag = "--soak";
  constexpr std::string_view kSnapshotFlag = "--snapshot-every=";
  if (argc < 2 || !std::string_view(argv[1]).starts_with(kSoakFlag)) return std::nullopt;
  SoakOptions options;
  const std::string_view given = std::string_view(argv[1]).substr(kSoakFlag.size());
  if (given.starts_with("=")) options.seconds = std::strtod(given.data() + 1, nullptr);
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (!argument.starts_with(kSnapshotFlag)) throw std::runtime_error("unknown soak option " + std::string(argument));
    options.snapshotEvery = std::strtol(argument.data() + kSnapshotFlag.size(), nullptr, 10);
  }
  return options;
}

// A benchmark of one iteration on the real clock.
template <class... Arguments>
void addOnce(const std::string& name, Arguments&&... arguments) {
  benchmark::RegisterBenchmark(name.c_str(), std::forward<Arguments>(arguments)...)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

void registerBenchmarks() {
  for (const FrameSize size : kSizes) {
    add("floor/quad/" + sizeName(size), floorQuad, size);
    add("floor/memcpy/" + sizeName(size), floorMemcpy, size);
    add("floor/rows-of-64-cells/" + sizeName(size), floorCellRows, size);
    for (const int side : kSides) {
      for (const bool regions : {false, true}) {
        add(gridName("display", side, size, regions), displayGrid, side, size, regions, kStream, kBundle);
        add(gridName("flatten", side, size, regions), flattenGrid, side, size, regions);
      }
    }
    add("idle-tick/64cells/" + sizeName(size), idleTick, 8, size);
  }
  for (const FrameSize size : kSizes) {
    addOnce("real-time/64cells/" + sizeName(size) + "/regions", realTime, kBundle, size, std::string(kRealTimeStream));
  }
  for (const FrameSize source : kSourceSizes) {
    add("floor/upload/" + sizeName(source), floorUpload, source);
    add("display-generic/64cells/" + sizeName(kGenericWindow) + "/" + sizeName(source) + "/plain",
        [source](benchmark::State& state) {
          displayGrid(state, kRealTimeSide, kGenericWindow, false, realTimeStream(source).c_str(), kGenericBundle);
        });
    addOnce("real-time/generic/64cells/" + sizeName(kGenericWindow) + "/" + sizeName(source) + "/regions", realTime,
            kGenericBundle, kGenericWindow, realTimeStream(source));
    addOnce("engine-only/64plays/" + sizeName(source), engineOnly, source);
  }
  // One large cell, StandardPlugin against CameraPlugin in the same run.
  for (const FrameSize source : kLargeCellSources) {
    for (const char* bundle : {kBundle, kGenericBundle}) {
      add(std::string("one-cell/") + bundle + "/" + sizeName(kLargeCell) + "/" + sizeName(source),
          [bundle, source](benchmark::State& state) {
            displayGrid(state, 1, kLargeCell, false, realTimeStream(source).c_str(), bundle);
          });
    }
  }
}

// After the usual table: every display as a multiple of the quad and every flatten as a multiple
// of the memcpy, both of its frame size. With --benchmark_repetitions each figure is the fastest
// repetition (on a loaded machine the others mostly measure the load), and the spread is the
// slowest one as a multiple of it.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(std::vector<Run> const& runs) override {
    for (Run const& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        const double milliseconds = run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const auto [figure, added] = m_figures.try_emplace(run.run_name.str(), Figure{milliseconds, milliseconds});
        figure->second.fastest = std::min(figure->second.fastest, milliseconds);
        figure->second.slowest = std::max(figure->second.slowest, milliseconds);
        keepCellDisplay(run);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-36s %10s %10s %10s %8s\n", "figure", "ms", "floor ms", "ratio", "spread");
    for (auto const& [name, figure] : m_figures) {
      const std::string floor = floorOf(name);
      const auto found = m_figures.find(floor);
      if (floor.empty() || found == m_figures.end()) continue;
      std::printf("%-36s %10.3f %10.3f %10.2f %8.2f  (%s)\n", name.c_str(), figure.fastest, found->second.fastest,
                  figure.fastest / found->second.fastest, figure.slowest / figure.fastest, floor.c_str());
    }
    printCellDisplays();
  }

 private:
  // StandardPlugin's real-time display time per cell with a new picture, by source size.
  void keepCellDisplay(Run const& run) {
    const std::string name = run.run_name.str();
    const std::string prefix = "real-time/generic/64cells/" + sizeName(kGenericWindow) + "/";
    const auto counter = run.counters.find("display_ms_new");
    if (!name.starts_with(prefix) || counter == run.counters.end()) return;
    const std::size_t end = name.find('/', prefix.size());
    m_cellDisplays[name.substr(prefix.size(), end - prefix.size())] = counter->second.value;
  }

  // Each against its floor: the upload of one frame of the source plus a 64th of the quad over the
  // whole window.
  void printCellDisplays() const {
    const auto quad = m_figures.find("floor/quad/" + sizeName(kGenericWindow));
    if (m_cellDisplays.empty() || quad == m_figures.end()) return;
    std::printf("\n%-36s %10s %10s %10s\n", "StandardPlugin display per new cell", "ms", "floor ms", "ratio");
    for (auto const& [source, milliseconds] : m_cellDisplays) {
      const auto upload = m_figures.find("floor/upload/" + source);
      if (upload == m_figures.end()) continue;
      const double floor = upload->second.fastest + quad->second.fastest / (kRealTimeSide * kRealTimeSide);
      std::printf("%-36s %10.3f %10.3f %10.2f\n", source.c_str(), milliseconds, floor, milliseconds / floor);
    }
  }

  static std::string floorOf(const std::string& name) {
    const std::size_t size = name.find('/', name.find('/') + 1) + 1;
    const std::string frame = name.substr(size, name.find('/', size) - size);
    if (name.starts_with("display/") || name.starts_with("idle-tick/")) return "floor/quad/" + frame;
    if (name.starts_with("flatten/") || name.starts_with("floor/rows-of-64-cells/")) return "floor/memcpy/" + frame;
    if (name.starts_with(std::string("one-cell/") + kGenericBundle + "/")) {
      return std::string("one-cell/") + kBundle + name.substr(name.find('/', std::strlen("one-cell/")));
    }
    return {};
  }

  struct Figure {
    double fastest;
    double slowest;
  };
  std::map<std::string, Figure> m_figures;
  std::map<std::string, double> m_cellDisplays;
};

}  // namespace

// --soak[=SECONDS] [--snapshot-every=TICKS] runs the overlay soak alone, 600 seconds unless given.
// The host allocates as lbhost does.
int main(int argc, char** argv) {
  lbhost::keepLargeBlocksMapped();
  if (const std::optional<SoakOptions> options = soakOptions(argc, argv)) {
    Host theHost;
    g_host = &theHost;
    soak(*options);
    g_host = nullptr;
    return 0;
  }
  registerBenchmarks();
  benchmark::Initialize(&argc, argv);
  {
    Host theHost;
    g_host = &theHost;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_host = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
