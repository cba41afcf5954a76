#include "cli/cli_session.h"

#include "cli/device_list.h"
#include "cli/exit_codes.h"
#include "cli/system_texts.h"
#include "simulation/scenario.h"
#include "device/hidapi_platform.h"

namespace tredbox::cli {

std::unique_ptr<CliSession> CliSession::Open(const GlobalOptions& options, std::ostream& err, int& exitCode) {
  std::unique_ptr<HidPlatform> platform;
  VirtualHidPlatform* virtualPlatform = nullptr;
  std::unique_ptr<RequestTrace> trace;
  try {
    if (options.simulate) {
      const Scenario scenario =
          options.scenarioFile.empty() ? BuiltInDemoScenario() : LoadScenarioFile(options.scenarioFile);
      auto simulated = std::make_unique<VirtualHidPlatform>();
      PopulatePlatform(*simulated, scenario);
      virtualPlatform = simulated.get();
      platform = std::move(simulated);
      if (!options.traceFile.empty()) {
        trace = std::make_unique<RequestTrace>(options.traceFile);
        trace->Attach(*virtualPlatform);
      }
    } else {
      platform = std::make_unique<HidapiPlatform>();
    }
  } catch (const std::exception& error) {
    err << "tredbox-cli: " << error.what() << '\n';
    exitCode = kExitBadInput;
    return nullptr;
  }
  exitCode = kExitDone;
  return std::unique_ptr<CliSession>(
      new CliSession(std::move(platform), virtualPlatform, std::move(trace), options, err));
}

CliSession::CliSession(std::unique_ptr<HidPlatform> platform, VirtualHidPlatform* virtualPlatform,
                       std::unique_ptr<RequestTrace> trace, const GlobalOptions& options, std::ostream& err)
    : platform_(std::move(platform)),
      virtualPlatform_(virtualPlatform),
      trace_(std::move(trace)),
      messages_(err),
      failures_(messages_),
      link_(tables_, *platform_, log_, failures_, std::chrono::milliseconds(options.waitMs)),
      operations_(link_),
      search_(operations_) {
  log_.DebugLogNeeded = options.log;
  if (options.log) log_.StartLog();
}

CliSession::~CliSession() { Finish(); }

void CliSession::Finish() {
  if (finished_) return;
  finished_ = true;
  search_.CloseHandles();
  if (trace_ && virtualPlatform_) trace_->WriteFinalState(*virtualPlatform_);
}

int SelectDevice(CliSession& session, std::optional<int> number, std::ostream& err, SelectedDevice& selected) {
  const SearchResult result = session.Search().Search();
  if (result.outcome != SearchOutcome::Completed) {
    err << "tredbox-cli: the device search failed part-way (run with --log and see Tredbox.log)\n";
    return kExitDeviceFailed;
  }
  if (result.devices.empty()) {
    session.Messages().Show(UserMessage{NoFootSwitchText()});
    return kExitNoDevice;
  }
  const FoundDevice* chosen = nullptr;
  if (number) {
    for (const FoundDevice& device : result.devices)
      if (device.number == *number) chosen = &device;
    if (!chosen) {
      err << "tredbox-cli: there is no foot switch No." << *number << "; " << result.devices.size()
          << (result.devices.size() == 1 ? " was" : " were") << " found (see tredbox-cli list)\n";
      return kExitNoDevice;
    }
  } else if (result.devices.size() > 1) {
    err << "tredbox-cli: " << result.devices.size() << " foot switches were found; choose one with --device N:\n";
    for (const FoundDevice& device : result.devices)
      err << "  " << DeviceListLine({device, !device.identificationFailure}) << '\n';
    return kExitBadInput;
  } else {
    chosen = &result.devices.front();
  }

  if (!Opened(*chosen)) {
    err << "tredbox-cli: foot switch No." << chosen->number << ": " << OpenProblem(*chosen) << '\n';
    return kExitDeviceFailed;
  }
  if (chosen->identificationFailure) {
    err << "tredbox-cli: foot switch No." << chosen->number << " did not answer its identification\n";
    return kExitDeviceFailed;
  }

  const VersionCheck version = session.Operations().CheckVersion(chosen->number);
  if (version.failure) {
    err << "tredbox-cli: foot switch No." << chosen->number << " did not answer the version check\n";
    return kExitDeviceFailed;
  }
  if (!version.accepted) {
    session.Messages().Show(UserMessage{UnsupportedVersionText()});
    const FirmwareVersion& firmware = version.firmware;
    err << "tredbox-cli: foot switch No." << chosen->number << " reports firmware " << int{firmware.major} << "."
        << int{firmware.minor} << "." << int{firmware.revision} << "; this tool supports major version 1\n";
    return kExitDeviceFailed;
  }
  selected.found = *chosen;
  return kExitDone;
}

int ReadAllPedals(CliSession& session, std::ostream& err, SelectedDevice& selected) {
  const PedalsReading reading =
      session.Operations().ReadPedalSettings(selected.found.number, selected.found.pedals);
  bool failed = reading.stopped.has_value();
  for (const PedalReading& pedal : reading.pedals) {
    ApplyReading(selected.records[static_cast<std::size_t>(pedal.pedal)], pedal);
    if (pedal.failure) failed = true;
  }
  if (!failed) return kExitDone;
  err << "tredbox-cli: the pedals of foot switch No." << selected.found.number
      << " could not be read; nothing was changed\n";
  return kExitDeviceFailed;
}

}  // namespace tredbox::cli
