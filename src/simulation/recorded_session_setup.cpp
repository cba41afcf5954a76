/*
 * Prepares a run that plays a recording, optionally tracing its requests, and fills in the header
 * for a recording being made.
 */
#include "simulation/recorded_session_setup.h"

#include "formats/file_name.h"

#ifndef TREDBOX_VERSION
#error "TREDBOX_VERSION must give the program's version"
#endif

namespace tredbox {

std::unique_ptr<HidPlatform> StartReplay(const DemoOptions& options, const std::string& recording,
                                         SessionReplay*& replay, std::unique_ptr<RequestTrace>& trace) {
  auto played = std::make_unique<SessionReplay>(recording, PathFromUtf8(options.scenarioFile).string());
  // Borrowed: the returned pointer owns the replay, so this one is valid only as long as that
  // lives.
  replay = played.get();
  if (!options.traceFile.empty()) {
    trace = std::make_unique<RequestTrace>(PathFromUtf8(options.traceFile));
    // Holds a plain pointer to the trace, which must outlive the replay's last request.
    played->onRequest = [sink = trace.get()](int device, const Report& request) { sink->WriteRequest(device, request); };
  }
  return played;
}

RecordingHeader HeaderFor(const DemoOptions& options, bool replaying) {
  RecordingHeader header;
  header.program = options.program;
  header.programVersion = TREDBOX_VERSION;
  header.devices = !options.simulate ? "usb" : replaying ? "replay" : "virtual";
  return header;
}

}  // namespace tredbox
