/*
 * Builds and ends one run's connection to a foot switch and brings it to the point where a command
 * can work. Open constructs the session, SelectDevice searches and accepts one device, and
 * ReadAllPedals then reads that device's pedals, in that order. The last two print their own
 * reason on failure and return an exit code, so a caller need not explain a code other than
 * kExitDone. Finish closes the handles and reports files that could not be written.
 */
#include "cli/cli_session.h"

#include "cli/device_list.h"
#include "cli/exit_codes.h"
#include "cli/cli_texts.h"

namespace tredbox::cli {

std::unique_ptr<CliSession> CliSession::Open(const GlobalOptions& options, std::ostream& err,
                                             bool* replayStopped, std::ostream* replayErr, bool* writeFailed) {
  try {
    // The constructor is private, so std::make_unique could not reach it; a std::exception thrown
    // while the members are built ends in the catch below.
    std::unique_ptr<CliSession> session(
        new CliSession(options, err, replayStopped, replayErr ? *replayErr : err, writeFailed));
    return session;
  } catch (const std::exception& error) {
    err << "tredbox-cli: " << error.what() << '\n';
    return nullptr;
  }
}

// devices_ is built from the members listed before it, so it has to stay declared after them in
// the class.
CliSession::CliSession(const GlobalOptions& options, std::ostream& err, bool* replayStopped, std::ostream& replayErr,
                       bool* writeFailed)
    : platform_(options),
      failures_(err, options.waitMs),
      devices_({tables_, platform_.Platform(), log_, failures_, records_, std::chrono::milliseconds(options.waitMs)}),
      err_(err),
      writeFailed_(writeFailed) {
  // A reply that does not answer its request is a failed exchange here: it is never
  // shown, saved or sent back as if it were the foot switch's data.
  devices_.Link().CheckReplies(true);
  log_.DebugLogNeeded = options.log;
  if (options.log) log_.StartLog();
  if (SessionReplay* replay = platform_.Replay()) {
    // The callback keeps a reference to the stream and the bare pointer, so both must stay valid
    // as long as it can be called.
    replay->onStop = [&replayErr, replayStopped](const std::string& message) {
      replayErr << "tredbox-cli: " << message << '\n';
      if (replayStopped) *replayStopped = true;
    };
  }
}

CliSession::~CliSession() { Finish(); }

void CliSession::Finish() {
  if (finished_) return;
  finished_ = true;
  devices_.Search().CloseHandles();
  platform_.Finish();
  // Asked for only after the platform has finished, so that problems met while finishing are among
  // them.
  for (const std::string& problem : platform_.WriteProblems()) {
    err_ << "tredbox-cli: " << problem << '\n';
    if (writeFailed_) *writeFailed_ = true;
  }
}

int SelectDevice(CliSession& session, std::optional<int> number, std::ostream& err) {
  const SearchResult result = session.Search().Search();
  PrintRefusedInterfaces(err, result);
  if (result.outcome != SearchOutcome::Completed) {
    PrintSearchFailed(err);
    return kExitDeviceFailed;
  }
  if (result.devices.empty()) {
    PrintNoFootSwitch(err);
    return kExitNoDevice;
  }
  const FoundDevice* chosen = nullptr;
  if (number) {
    for (const FoundDevice& device : result.devices)
      if (device.number == *number) chosen = &device;
    // With two foot switches found and none numbered 3, --device 3 ends here, as bad input and not
    // as a missing device.
    if (!chosen) {
      err << "tredbox-cli: there is no foot switch No." << *number << "; " << result.devices.size()
          << (result.devices.size() == 1 ? " was" : " were") << " found (see tredbox-cli list)\n";
      return kExitBadInput;
    }
  } else if (result.devices.size() > 1) {
    err << "tredbox-cli: " << result.devices.size() << " foot switches were found; choose one with --device N:\n";
    for (const FoundDevice& device : result.devices)
      err << "tredbox-cli:   " << DeviceListLine({device, device.identificationFailure.Succeeded()}) << '\n';
    return kExitBadInput;
  } else {
    chosen = &result.devices.front();
  }

  // Tested ahead of Opened because a device in use has an exit code of its own.
  if (chosen->InUse()) {
    err << "tredbox-cli: foot switch No." << chosen->number << " is " << OpenProblem(*chosen) << '\n';
    return kExitInUse;
  }
  if (!Opened(*chosen)) {
    err << "tredbox-cli: foot switch No." << chosen->number << ": " << OpenProblem(*chosen) << '\n';
    return kExitDeviceFailed;
  }
  if (chosen->identificationFailure.Failed()) {
    err << "tredbox-cli: foot switch No." << chosen->number
        << " did not answer its identification; check the cable, then run tredbox-cli list\n";
    return kExitDeviceFailed;
  }

  // Checked before Select, so a device with such a pedal count is refused without a version check.
  if (!PedalCountHandled(chosen->pedals)) {
    PrintUnhandledPedalCount(err, chosen->number, chosen->pedals);
    return kExitDeviceFailed;
  }

  const VersionCheck version = session.FootSwitch().Select(*chosen);
  if (version.failure.Failed()) {
    err << "tredbox-cli: foot switch No." << chosen->number
        << " did not answer the version check; check the cable, then run tredbox-cli list\n";
    return kExitDeviceFailed;
  }
  if (!version.accepted) {
    PrintUnsupportedFirmware(err, chosen->number, version.firmware);
    return kExitDeviceFailed;
  }
  return kExitDone;
}

int ReadAllPedals(CliSession& session, std::ostream& err) {
  FootSwitchSession& footSwitch = session.FootSwitch();
  if (footSwitch.ReadPedals(ReadFailurePolicy::StopAtFirstFailure).stopped.Succeeded()) return kExitDone;
  // The words "nothing was changed" hold only while commands call this before they send anything.
  err << "tredbox-cli: the pedals of foot switch No." << footSwitch.Number()
      << " could not be read; nothing was changed (check the cable and try again)\n";
  return kExitDeviceFailed;
}

}  // namespace tredbox::cli
