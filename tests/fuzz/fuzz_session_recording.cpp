// Any bytes as a recording given to --simulate=FILE: a recording or one ScenarioError
// naming the file and its line, never a crash or another exception. A recording that
// reads writes back, through the lines the recorder writes, as the same calls; and the
// replay answers the calls a program would make from it without fault.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fuzz_support.h"
#include "simulation/recorded_call.h"
#include "simulation/scenario.h"
#include "simulation/session_replay.h"

using namespace tredbox;

namespace {

// Makes each recorded call on the replay, as the program that was recorded made it.
void Play(SessionReplay& replay, const Recording& recording) {
  std::map<int, std::string> pathAt;
  auto pathOf = [&pathAt](int index) {
    const auto found = pathAt.find(index);
    return found == pathAt.end() ? std::string("unlisted") : found->second;
  };
  std::uint32_t error = 0;
  Report report{};
  for (const RecordedCall& call : recording.calls) {
    static_cast<void>(replay.AtRecordedEnd());
    switch (call.kind) {
      case CallKind::BeginEnumeration: replay.BeginEnumeration(); break;
      case CallKind::Enumerate: static_cast<void>(replay.EnumerateInterface(call.index, error)); break;
      case CallKind::HardwareIds: static_cast<void>(replay.HardwareIds(call.index)); break;
      case CallKind::DevicePath:
        if (const auto path = replay.DevicePath(call.index)) pathAt[call.index] = *path;
        break;
      case CallKind::EndEnumeration: replay.EndEnumeration(); break;
      case CallKind::Open: static_cast<void>(replay.Open(pathOf(call.interfaceIndex), call.access, error)); break;
      case CallKind::Holder: static_cast<void>(replay.HolderOf(pathOf(call.interfaceIndex))); break;
      case CallKind::Close: replay.Close(call.handle); break;
      case CallKind::Discard: replay.DiscardPendingInput(call.handle); break;
      case CallKind::Write: static_cast<void>(replay.StartWrite(call.handle, call.request.value_or(Report{}))); break;
      case CallKind::Read: static_cast<void>(replay.StartRead(call.handle, report)); break;
      case CallKind::Wait: static_cast<void>(replay.Wait(std::chrono::milliseconds(call.limitMs))); break;
      case CallKind::Cancel: static_cast<void>(replay.Cancel(call.handle)); break;
      case CallKind::End: break;
    }
  }
  // A program that goes on past the end is stopped, and stays stopped.
  replay.BeginEnumeration();
  FUZZ_CHECK(replay.Stopped());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Recording recording;
  try {
    recording = ParseRecording(text, "fuzz.jsonl");
  } catch (const ScenarioError& error) {
    FUZZ_CHECK(std::string(error.what()).rfind("fuzz.jsonl", 0) == 0);
    return 0;
  }
  FUZZ_CHECK(!recording.calls.empty());
  FUZZ_CHECK(recording.calls.size() == recording.lineOf.size());

  // The round trip: the recorder's lines for these calls read back as the same calls.
  std::string written = HeaderLine(recording.header, recording.version, recording.platform) + "\n";
  for (const RecordedCall& call : recording.calls) written += CallLine(call) + "\n";
  Recording again;
  try {
    again = ParseRecording(written, "written.jsonl");
  } catch (const ScenarioError& error) {
    std::fprintf(stderr, "the written recording does not read: %s\n", error.what());
    FUZZ_CHECK(false);
  }
  FUZZ_CHECK(again.calls == recording.calls);
  FUZZ_CHECK(again.version == recording.version);
  FUZZ_CHECK(again.platform == recording.platform || recording.platform.empty());
  FUZZ_CHECK(again.header.program == recording.header.program);
  FUZZ_CHECK(again.header.programVersion == recording.header.programVersion);
  FUZZ_CHECK(again.header.devices == recording.header.devices);

  SessionReplay replay(text, "fuzz.jsonl");
  Play(replay, recording);
  return 0;
}
