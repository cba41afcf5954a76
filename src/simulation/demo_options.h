#pragma once
// The demo options that the program and the command-line tool share:
//   --simulate          the built-in demo foot switch
//   --simulate=FILE     the foot switches of a scenario file
//   --simulate=FILE     a recorded session (see session_recording.h), played back
//   --trace=FILE        every request the virtual foot switches receive, one JSON line each
//   --record=FILE       every call at the HID seam, real or virtual, one JSON line each
//   --force             --record may replace a file that exists (run_files.h)

#include <optional>
#include <string>

namespace tredbox {

struct DemoOptions {
  bool simulate = false;
  std::string scenarioFile;  // empty: the built-in demo foot switch
  std::string traceFile;     // empty: no trace
  std::string recordFile;    // empty: no recording
  bool force = false;        // --force: the recording may replace an existing file
  std::string program = "tredbox";  // the program a recording names
};

// The value of "--name=VALUE", or nullopt when `argument` is not that option.
std::optional<std::string> OptionValue(const std::string& argument, const std::string& name);
// True when `argument` is a demo option; a malformed one sets `error`. `next` is the word
// after it, if any, that may have been meant as its file ("--trace t.jsonl").
bool TakeDemoOption(const std::string& argument, const std::string* next, DemoOptions& options, std::string& error);
// The error for a file given as a word of its own after --simulate, --trace or --record, which take
// their file with '=': "a file is given with '=': --simulate=demo.json".
std::string FileGivenWithoutEquals(const std::string& option, const std::string& file);

}  // namespace tredbox
