#pragma once
// The lines of a recording: its header and one recorded call per line, as the recorder
// writes them and the replay reads them. Reading checks the whole text before anything
// is played: the header (the format's name, an exact whole version number), and for each
// line its call, that every key belongs to that call and has the right type and range,
// and that bytes are whole reports of hex digits. A fault throws ScenarioError naming
// FILE:LINE and what is wrong.
//
// Version 2 adds the "holder" call (who held a foot switch that could not be opened) and
// the "end" line (the program stopped here, having closed what it had open: a watch
// ended by Ctrl+C, a window closed). Version 1 recordings are read as they were written.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/hid_platform.h"

namespace tredbox {

inline constexpr const char* kRecordingFormat = "tredbox-recording";
// The version the recorder writes, and the oldest one the replay still plays.
inline constexpr int kRecordingVersion = 2;
inline constexpr int kOldestRecordingVersion = 1;

enum class CallKind {
  BeginEnumeration,
  Enumerate,
  HardwareIds,
  DevicePath,
  EndEnumeration,
  Open,
  Holder,
  Close,
  Discard,
  Write,
  Read,
  Wait,
  Cancel,
  End,
};

// The name a recording gives the call.
const char* CallName(CallKind kind);

// One call and what it gave; only the members of its kind are used (see the .cpp's
// table of keys).
struct RecordedCall {
  CallKind kind = CallKind::End;
  int index = 0;                                // enumerate, hardware_ids, device_path
  bool found = false;                           // enumerate, device_path
  std::optional<std::uint32_t> code;            // enumerate, open, write, read; wait: completed-with-error
  std::optional<std::vector<std::string>> ids;  // hardware_ids (nullopt: none could be had)
  bool footSwitch = false;                      // hardware_ids
  std::optional<std::string> path;              // device_path: a foot switch's path
  int interfaceIndex = -1;                      // open, holder: the interface's place in the enumeration
  Access access = Access::Write;                // open
  Handle handle = kInvalidHandle;               // open, close, discard, write, read, cancel
  int device = 0;                               // open: the foot switch's number (0: another interface)
  std::optional<Report> request;                // write to a foot switch
  std::optional<Report> reply;                  // read, wait: what a foot switch answered
  long long limitMs = 0;                        // wait
  WaitOutcome outcome = WaitOutcome::Done;      // wait
  std::optional<std::uint32_t> transferred;     // wait: short-transfer
  bool givenUp = false;                         // cancel
  DeviceHolder holder;                          // holder
  std::optional<long long> micros;              // how long the call took ("us")

  friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

struct RecordingHeader {
  std::string program;
  std::string programVersion;
  std::string devices;  // "usb", "virtual" or "replay": where the program's calls went
};

struct Recording {
  RecordingHeader header;
  int version = kRecordingVersion;
  std::string platform;  // "linux", "windows"
  std::vector<RecordedCall> calls;
  std::vector<int> lineOf;  // each call's line in the text
};

// Names of the platform's answers as a recording writes them.
const char* AccessName(Access access);
const char* WaitOutcomeName(WaitOutcome outcome);

// The header's line (of this system's platform unless one is given) and a call's line,
// without the newline. `withDuration` false leaves out "us" (as the replay's messages
// show a call).
std::string HeaderLine(const RecordingHeader& header, int version = kRecordingVersion, const std::string& platform = "");
std::string CallLine(const RecordedCall& call, bool withDuration = true);

// True when the text's first line is a recording's header (a scenario's is not).
bool IsRecordingText(const std::string& text);

// Reads and checks the whole recording; `source` names it in the messages.
Recording ParseRecording(const std::string& text, const std::string& source);

}  // namespace tredbox
