// Cost of one frame's label against the label's length, on a 704 x 576 OSMesa layer: a label
// spread across a 30-pixel box (as a detection line's), and one in a box as wide as its characters
// in 10-pixel cells centred on the layer (as a rule line's), which runs far past both edges. The
// cost should follow what shows, not the length.
//
// The same through a text overlay's frame: a short label at the usual base resolution, against a
// label of 1 MB cycling through every printable character on a base 6,000,000 wide, so that its
// box runs across the layer and on past its right edge. The long one's time over the short one's
// is the figure to watch: it should stay within a few frames. Run by hand: build/bench/label_bench

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "DrawOSDManager_mac.h"
#include "GLContext.h"
#include "OpenGLDraw.h"

namespace {

constexpr int kWidth = 704;
constexpr int kHeight = 576;
constexpr int kCellWidth = 10;

// A context of the layer's size with its projection, current while the object lives.
class LayerContext {
 public:
  LayerContext() : m_context(appkit::GLContext::create({})) {
    m_ready = m_context && m_context->resize(kWidth, kHeight) && appkit::GLContext::setCurrent(m_context.get());
    if (m_ready) glOrtho(0, kWidth, 0, kHeight, 0, 1);
  }
  ~LayerContext() { appkit::GLContext::setCurrent(nullptr); }
  LayerContext(const LayerContext&) = delete;
  LayerContext& operator=(const LayerContext&) = delete;
  bool ready() const { return m_ready; }

 private:
  appkit::Ref<appkit::GLContext> m_context;
  bool m_ready = false;
};

// Draws the label of state.range(0) characters into the box that `box` gives for its length.
template <class Box>
void DrawLabel(benchmark::State& state, Box box) {
  const LayerContext context;
  if (!context.ready()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  const auto length = static_cast<std::size_t>(state.range(0));
  std::string label(length, ' ');
  for (std::size_t i = 0; i < length; ++i) label[i] = static_cast<char>('A' + i % 26);
  const auto [left, right] = box(static_cast<long long>(length));
  OpenGLUtility::COpenGLDraw drawer;
  drawer.InitDrawText();
  for (auto _ : state) {
    drawer.DrawText(static_cast<int>(left), 300, static_cast<int>(right), 315, 255, 0, 0, label.c_str(), kWidth,
                    kHeight);
    glFinish();
  }
  drawer.ReleaseDrawText();
}

void BM_NarrowBox(benchmark::State& state) {
  DrawLabel(state, [](long long) { return std::pair<long long, long long>{330, 360}; });
}

void BM_BoxOfItsCells(benchmark::State& state) {
  DrawLabel(state, [](long long length) {
    const long long half = length * kCellWidth / 2;
    return std::pair<long long, long long>{kWidth / 2 - half, kWidth / 2 + half};
  });
}

// An overlay text holding one free text at the left edge, on the base width given.
std::string OverlayText(const std::string& label, long long baseWidth) {
  std::string escaped;
  for (char c : label) {
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else {
      escaped += c;
    }
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><OSD><videoResolutionWidth>" + std::to_string(baseWidth) +
         "</videoResolutionWidth><videoResolutionHeight>576</videoResolutionHeight><TextOverlayList><TextOverlay>"
         "<id>1</id><enabled>true</enabled><displayText>" +
         escaped +
         "</displayText><positionX>0</positionX><positionY>272</positionY></TextOverlay></TextOverlayList></OSD>";
}

// One text overlay's frame, as the view's draw pass makes it.
void DrawOverlayFrames(benchmark::State& state, const std::string& label, long long baseWidth) {
  const LayerContext context;
  if (!context.ready()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  CDrawOSDManager_mac overlays;
  if (overlays.SetDrawContent(OverlayText(label, baseWidth).c_str()) != 0) {
    state.SkipWithError("the overlay text was refused");
    return;
  }
  for (auto _ : state) {
    overlays.Draw(nullptr, kWidth, kHeight);
    glFinish();
  }
}

void BM_ShortTextOverlay(benchmark::State& state) { DrawOverlayFrames(state, "Camera 01 Gate", 704); }

void BM_LongVariedTextOverlay(benchmark::State& state) {
  std::string label(1 << 20, ' ');
  for (std::size_t i = 0; i < label.size(); ++i) label[i] = static_cast<char>(' ' + i % 95);
  DrawOverlayFrames(state, label, 6000000);
}

}  // namespace

BENCHMARK(BM_NarrowBox)->Arg(100)->Arg(10000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxOfItsCells)->Arg(100)->Arg(10000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortTextOverlay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongVariedTextOverlay)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
