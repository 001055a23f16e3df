// Parse and serialise throughput (bytes per second) of the XML document model,
// pugixml and tinyxml2 on three documents: a settings file, a motion-detection
// region text and a generated document of about 1 MB. Ends with the ratio of our
// parse throughput to pugixml's for each document.

#include "XMLDocument.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// The values go into the text unescaped, so an entry must already be valid XML content: the last
// path spells its ampersand as an entity because a bare one would make the document malformed.
std::string settingsDocument() {
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><LocalConfigInfo>";
  char const* const entries[][2] = {
      {"Protocol", "0"},
      {"StreamType", "1"},
      {"DisplayBuffer", "6"},
      {"RecordFileSize", "512"},
      {"PlayWndType", "0"},
      {"IVSMode", "1"},
      {"OSDMode", "0"},
      {"CaptureFormat", "1"},
      {"FireOverlay", "false"},
      {"TempOverlay", "true"},
      {"PacketSize", "1024"},
      {"NetworkDelay", "300"},
      {"AudioVolume", "80"},
      {"MaxRecordHours", "24"},
      {"SnapCount", "3"},
      {"RecordPath", "/home/operator/Videos/LensBridge/RecordFiles"},
      {"CapturePath", "/home/operator/Pictures/LensBridge/CaptureFiles"},
      {"PlaybackPath", "/home/operator/Videos/LensBridge/PlaybackFiles"},
      {"DownloadPath", "/home/operator/Downloads/LensBridge/DownloadFiles"},
      {"SnapshotPath", "/home/operator/Pictures/LensBridge/Snapshots &amp; Clips"},
  };
  for (auto const& entry : entries) {
    text += std::string("<") + entry[0] + ">" + entry[1] + "</" + entry[0] + ">";
  }
  return text + "</LocalConfigInfo>";
}

std::string regionDocument() {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><MotionDetection version=\"2.0\"><enabled>true</enabled>"
      "<Grid><rowGranularity>18</rowGranularity><columnGranularity>22</columnGranularity><gridMap>";
  // The 18 repeats match the rowGranularity written above; at six characters each, gridMap holds
  // 108 characters.
  for (int row = 0; row < 18; ++row) {
    text += "3fffff";
  }
  text += "</gridMap></Grid><RegionList size=\"4\">";
  for (int region = 1; region <= 4; ++region) {
    text += "<Region><id>" + std::to_string(region) + "</id><enabled>true</enabled><sensitivityLevel>" +
            std::to_string(20 * region) + "</sensitivityLevel><RegionCoordinatesList>";
    for (int point = 0; point < 4; ++point) {
      // The region number is added to both coordinates so that regions differ: point 2 of region 3
      // is at 203, 163.
      text += "<RegionCoordinates><positionX>" + std::to_string(100 * point + region) + "</positionX><positionY>" +
              std::to_string(80 * point + region) + "</positionY></RegionCoordinates>";
    }
    text += "</RegionCoordinatesList></Region>";
  }
  return text + "</RegionList></MotionDetection>";
}

std::string largeDocument() {
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<RecordingList>\n";
  // The size is tested before each record, so the text passes 1 MiB by at most one record plus the
  // closing tag.
  for (int i = 0; text.size() < 1024 * 1024; ++i) {
    std::string id = std::to_string(i);
    // Attributes, indentation, entities and a comment are mixed so that parsers meet more than
    // plain elements. Record 17, for example, gets channel 1 and size 1048576 + 629 = 1049205.
    text += "  <Recording id=\"" + id + "\" channel=\"" + std::to_string(i % 16) + "\" type=\"motion\">\n" +
            "    <Start>2024-03-01T08:" + std::to_string(i % 60) + ":00Z</Start>\n" +
            "    <File>/var/lib/lensbridge/ch" + std::to_string(i % 16) + "/clip_" + id + ".mp4</File>\n" +
            "    <Size>" + std::to_string(1048576 + 37 * i) + "</Size>\n" + "    <Note>door &amp; window &lt;zone " +
            id + "&gt;</Note>\n" + "    <!-- checked -->\n" + "  </Recording>\n";
  }
  return text + "</RecordingList>\n";
}

// Built on the first call and kept until exit, which lets the registered benchmarks hold pointers
// to the strings. The map sorts by key, so the documents come out as 1MB, region, settings.
std::map<std::string, std::string> const& documents() {
  static std::map<std::string, std::string> const all = {
      {"settings", settingsDocument()}, {"region", regionDocument()}, {"1MB", largeDocument()}};
  return all;
}

// parseString gets no length and depends on the terminating null of c_str(), while the other two
// parsers are given the size. The node is destroyed within each iteration, so its release is timed
// too.
void parseOurs(benchmark::State& state, std::string const& text) {
  for (auto _ : state) {
    XMLNode node = XMLNode::parseString(text.c_str());
    benchmark::DoNotOptimize(node);
  }
}

void parsePugixml(benchmark::State& state, std::string const& text) {
  for (auto _ : state) {
    // A new document per iteration keeps one parse from reusing the memory of the last, and puts
    // its destruction in the measured time.
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
  }
}

void parseTinyxml2(benchmark::State& state, std::string const& text) {
  for (auto _ : state) {
    tinyxml2::XMLDocument document;
    benchmark::DoNotOptimize(document.Parse(text.data(), text.size()));
  }
}

void writeOurs(benchmark::State& state, std::string const& text) {
  // Parsed once before the loop, so that only serialising is timed.
  XMLNode node = XMLNode::parseString(text.c_str());
  for (auto _ : state) {
    int size = 0;
    char* written = node.createXMLString(0, &size);
    benchmark::DoNotOptimize(written);
    // The caller owns the returned buffer; without this call every iteration would leak one whole
    // document.
    std::free(written);
    state.SetBytesProcessed(state.bytes_processed() + size);
  }
}

struct StringWriter : pugi::xml_writer {
  // pugixml may deliver its output in several chunks, so each one is appended rather than
  // assigned.
  void write(void const* data, size_t size) override { text.append(static_cast<char const*>(data), size); }
  std::string text;
};

void writePugixml(benchmark::State& state, std::string const& text) {
  pugi::xml_document document;
  // The default flags drop the declaration and comments, so both are requested here to have them
  // in the output.
  document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_comments);
  for (auto _ : state) {
    StringWriter writer;
    // Raw format adds no indentation or line breaks. The second flag only stops pugixml from
    // adding a default declaration; one that was parsed is still written.
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
    benchmark::DoNotOptimize(writer.text.data());
    state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(writer.text.size()));
  }
}

void writeTinyxml2(benchmark::State& state, std::string const& text) {
  tinyxml2::XMLDocument document;
  document.Parse(text.data(), text.size());
  for (auto _ : state) {
    // With no file the printer collects the text in memory, and true selects compact output.
    tinyxml2::XMLPrinter printer(nullptr, true);
    document.Print(&printer);
    benchmark::DoNotOptimize(printer.CStr());
    // CStrSize counts the terminating null, which is not output, hence the minus one.
    state.SetBytesProcessed(state.bytes_processed() + printer.CStrSize() - 1);
  }
}

using Body = void (*)(benchmark::State&, std::string const&);

// Parse benchmarks count the input, serialise benchmarks the output.
void registerAll() {
  struct Library {
    char const* name;
    Body parse;
    Body write;
  } const libraries[] = {{"ours", parseOurs, writeOurs},
                         {"pugixml", parsePugixml, writePugixml},
                         {"tinyxml2", parseTinyxml2, writeTinyxml2}};
  // Registers a parse and a write benchmark for each pairing of document and library, under names
  // such as parse/region/ours. RatioReporter looks results up by these names, so a change here
  // must be made there as well.
  for (auto const& [name, text] : documents()) {
    for (Library const& library : libraries) {
      // The lambdas run after this function has returned, so they capture by value a pointer into
      // the static map and a function pointer, not references to loop variables.
      std::string const* document = &text;
      Body parse = library.parse;
      benchmark::RegisterBenchmark(
          ("parse/" + name + "/" + library.name).c_str(), [document, parse](benchmark::State& state) {
            parse(state, *document);
            // Set after the timed loop, when the iteration count is final: 1000 iterations over
            // 500 bytes count as 500000 bytes.
            state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document->size()));
          });
      Body write = library.write;
      benchmark::RegisterBenchmark(("write/" + name + "/" + library.name).c_str(),
                                   [document, write](benchmark::State& state) { write(state, *document); });
    }
  }
}

// The console report, followed by our parse throughput as a share of pugixml's (the
// median when the runs are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colour is used only when standard output is a terminal, which keeps escape codes out of
  // redirected reports.
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(std::vector<Run> const& runs) override {
    for (Run const& run : runs) {
      auto rate = run.counters.find("bytes_per_second");
      // Other aggregates, such as the mean, are passed over. The median has the same run_name as
      // the single runs, and as it is reported after them it replaces their rate.
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (rate != run.counters.end() && (run.run_type == Run::RT_Iteration || median)) {
        m_rates[run.run_name.str()] = rate->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (auto const& [name, text] : documents()) {
      // A benchmark left out by a filter has no entry, so the lookup yields 0 and the test below
      // skips the line instead of dividing by zero.
      double ours = m_rates["parse/" + name + "/ours"];
      double pugixml = m_rates["parse/" + name + "/pugixml"];
      if (ours > 0 && pugixml > 0) {
        // Above 1 means ours is faster: 300 against 600 MiB/s prints 0.50.
        std::printf("parse %-8s ours/pugixml = %.2f (%.0f vs %.0f MiB/s)\n", name.c_str(), ours / pugixml,
                    ours / 1048576, pugixml / 1048576);
      }
    }
  }

 private:
  // Bytes per second by benchmark name, filled by ReportRuns and read in Finalize.
  std::map<std::string, double> m_rates;
};

}  // namespace

int main(int argc, char** argv) {
  // Takes the library's own flags out of argv, and has to come before the run for a filter or
  // repetition count to apply.
  benchmark::Initialize(&argc, argv);
  registerAll();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
