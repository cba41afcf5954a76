#pragma once
// A session recorded at the HID seam for the recorder's and the replay's tests: a program's
// conversation with a platform (the interfaces listed, each foot switch opened and asked
// kRequests), the platform it was recorded from (a mouse, a foot switch, and one that
// falls silent after its first request), and the recording's lines.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "device/hid_platform.h"
#include "formats/hex_text.h"
#include "simulation/session_recording.h"
#include "simulation/virtual_hid_platform.h"

namespace tredbox::testing {

inline Report Request(std::uint8_t command, std::uint8_t value = 0) {
  Report report{};
  report[1] = command;
  report[2] = value;
  return report;
}

// A program's conversation: lists the interfaces, opens the foot switches and sends each
// request, writing down every answer it gets.
inline std::string Converse(HidPlatform& platform, const std::vector<Report>& requests) {
  std::ostringstream seen;
  platform.BeginEnumeration();
  std::vector<std::string> paths;
  std::uint32_t error = 0;
  for (int index = 0; platform.EnumerateInterface(index, error); ++index) {
    const auto ids = platform.HardwareIds(index);
    const auto path = platform.DevicePath(index);
    const std::string first = ids && !ids->empty() ? ids->front() : "?";
    seen << "interface " << index << ' ' << first << '\n';
    if (first.find("PID_0D3E&MI_02") != std::string::npos && path) paths.push_back(*path);
  }
  seen << "enumeration ends with " << error << '\n';
  platform.EndEnumeration();
  for (const std::string& path : paths) {
    const Handle write = platform.Open(path, Access::Write, error);
    const Handle read = platform.Open(path, Access::Read, error);
    seen << "open " << (write != kInvalidHandle) << (read != kInvalidHandle) << '\n';
    for (const Report& request : requests) {
      platform.DiscardPendingInput(read);
      seen << "write " << platform.StartWrite(write, request);
      seen << " wait " << WaitOutcomeName(platform.Wait(std::chrono::milliseconds(5)).outcome);
      Report reply{};
      seen << " read " << platform.StartRead(read, reply);
      const WaitOutcome outcome = platform.Wait(std::chrono::milliseconds(5)).outcome;
      if (outcome != WaitOutcome::Done) (void)platform.Cancel(read);
      seen << " wait " << WaitOutcomeName(outcome) << " reply " << ToHex(reply) << '\n';
    }
    platform.Close(write);
    platform.Close(read);
  }
  return seen.str();
}

struct RecordedPlatform {
  VirtualHidPlatform platform;
  RecordedPlatform() {
    platform.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"}, "/dev/hidraw-private-mouse");
    platform.AddFootSwitch();
    VirtualFootSwitchConfig silent;
    silent.fault.kind = VirtualFault::Kind::NoReply;
    silent.fault.after = 1;
    platform.AddFootSwitch(silent);
  }
};

inline const std::vector<Report> kRequests = {Request(144), Request(145), Request(160, 1)};

inline std::string Record(const std::filesystem::path& file) {
  RecordedPlatform recorded;
  SessionRecorder recorder(recorded.platform, file, {"tredbox-cli", "9.9.9", "virtual"});
  return Converse(recorder, kRequests);
}

inline std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

}  // namespace tredbox::testing
