// Cost of one frame's label against the label's length, on a 704 x 576 OSMesa layer: a label
// spread across a 30-pixel box (as a detection line's), and one in a box as wide as its characters
// in 10-pixel cells centred on the layer (as a rule line's), which runs far past both edges. The
// cost should follow what shows, not the length. Run by hand: build/bench/label_bench

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "GLContext.h"
#include "OpenGLDraw.h"

namespace {

constexpr int kWidth = 704;
constexpr int kHeight = 576;
constexpr int kCellWidth = 10;

// Draws the label of state.range(0) characters into the box that `box` gives for its length.
template <class Box>
void DrawLabel(benchmark::State& state, Box box) {
  const appkit::Ref<appkit::GLContext> context = appkit::GLContext::create({});
  if (!context || !context->resize(kWidth, kHeight) || !appkit::GLContext::setCurrent(context.get())) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  glOrtho(0, kWidth, 0, kHeight, 0, 1);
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
  appkit::GLContext::setCurrent(nullptr);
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

}  // namespace

BENCHMARK(BM_NarrowBox)->Arg(100)->Arg(10000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxOfItsCells)->Arg(100)->Arg(10000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
