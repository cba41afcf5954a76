#pragma once
// Setting up --record and a recording given to --simulate=FILE for a program's platform.

#include <memory>

#include "simulation/demo_options.h"
#include "simulation/request_trace.h"
#include "simulation/session_recording.h"
#include "simulation/session_replay.h"

namespace tredbox {

// The replay of the recording options.scenarioFile, whose text is `recording`, with the
// trace (--trace) of the requests it receives. Throws ScenarioError when the text is no
// usable recording.
std::unique_ptr<HidPlatform> StartReplay(const DemoOptions& options, const std::string& recording,
                                         SessionReplay*& replay, std::unique_ptr<RequestTrace>& trace);
// The first line of a recording this program makes: which program, which version, and
// whether it talks to real, virtual or replayed foot switches.
RecordingHeader HeaderFor(const DemoOptions& options, bool replaying);

}  // namespace tredbox
