// Cost per element of reading a long list text into an empty list, for every list that the page
// fills with one call: snap lines, snap shapes, custom windows (where the edition has them), text
// overlays, and the fisheye boxes of a window (stored one by one, as a box-list text is). Built
// once per edition, since the lists differ between editions. The counter ns_per_element should stay flat from 1,000 to
// 100,000 elements.

#include <benchmark/benchmark.h>

#include <string>

#include <EditionConfig.h>

#include "CustomWindowList.h"
#include "FishEyeBox.h"
#include "OSDOverlayList.h"
#include "SnapLineList.h"
#include "SnapPolygonList.h"

namespace {

template <class Element>
std::string ListText(char const* list, int count, Element element) {
  std::string text = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><") + list + ">";
  for (int index = 1; index <= count; ++index) {
    text += element(std::to_string(index));
  }
  return text + "</" + list + ">";
}

std::string SnapLineText(int count) {
  return ListText("SnapLineList", count, [](std::string const& id) {
    return "<SnapLine><id>" + id + "</id><LineTypeEx>0</LineTypeEx><LineType>0</LineType>" +
           "<StartPos><x>0.1</x><y>0.2</y></StartPos><EndPos><x>0.7</x><y>0.8</y></EndPos>" +
           "<LineSelected>false</LineSelected></SnapLine>";
  });
}

std::string SnapPolygonText(int count) {
  return ListText("SnapPolygonList", count, [](std::string const& id) {
    return "<SnapPolygon><id>" + id + "</id><polygonType>1</polygonType><isClosed>true</isClosed><pointList>" +
           "<point><x>0.1</x><y>0.1</y></point><point><x>0.5</x><y>0.1</y></point>" +
           "<point><x>0.3</x><y>0.5</y></point></pointList></SnapPolygon>";
  });
}

std::string TextOverlayText(int count) {
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><OSD><TextOverlayList>";
  for (int index = 1; index <= count; ++index) {
    text += "<TextOverlay><id>" + std::to_string(index) + "</id><enabled>true</enabled>" +
            "<positionX>16</positionX><positionY>32</positionY><displayText>T</displayText></TextOverlay>";
  }
  return text + "</TextOverlayList></OSD>";
}

void CountPerElement(benchmark::State& state, int count) {
  state.counters["ns_per_element"] = benchmark::Counter(
      static_cast<double>(count) / 1e9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs `read` on a new list of `List` each iteration, with the text of state.range(0) elements.
template <class List, class Read>
void ReadIntoNewList(benchmark::State& state, std::string (*text)(int), Read read) {
  const int count = static_cast<int>(state.range(0));
  const std::string content = text(count);
  for (auto _ : state) {
    List list;
    benchmark::DoNotOptimize(read(list, content.c_str()));
  }
  CountPerElement(state, count);
}

void BM_SnapLines(benchmark::State& state) {
  ReadIntoNewList<CSnapLineList>(state, SnapLineText,
                                 [](CSnapLineList& list, char const* text) { return list.SetSnapLineListInfo(text); });
}

void BM_SnapPolygons(benchmark::State& state) {
  ReadIntoNewList<CSnapPolygonList>(
      state, SnapPolygonText, [](CSnapPolygonList& list, char const* text) { return list.SetPolygonListInfo(text); });
}

#if LB_FEATURE_CUSTOM_WINDOWS
std::string CustomWindowText(int count) {
  return ListText("CustomWindowList", count, [](std::string const& id) {
    return "<CustomWindow><id>" + id + "</id><windowType>0</windowType><StartPos><x>0.1</x><y>0.1</y></StartPos>" +
           "<WHLength><width>0.2</width><height>0.2</height></WHLength></CustomWindow>";
  });
}

void BM_CustomWindows(benchmark::State& state) {
  ReadIntoNewList<CustomWindowList>(
      state, CustomWindowText, [](CustomWindowList& list, char const* text) { return list.SetWindowListInfo(text); });
}

BENCHMARK(BM_CustomWindows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
#endif

void BM_TextOverlays(benchmark::State& state) {
  ReadIntoNewList<COSDOverlayList>(
      state, TextOverlayText, [](COSDOverlayList& list, char const* text) { return list.SetOSDOverlayInfo(text); });
}

void BM_FishEyeBoxes(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    CFishEyeBoxList list;
    for (int id = 1; id <= count; ++id) {
      CFishEyeBox box;
      box.SetFishBoxId(static_cast<unsigned>(id));
      list.ADDFishBox(box);
    }
    benchmark::DoNotOptimize(list.GetFishBoxList().size());
  }
  CountPerElement(state, count);
}

}  // namespace

BENCHMARK(BM_SnapLines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapPolygons)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextOverlays)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FishEyeBoxes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
