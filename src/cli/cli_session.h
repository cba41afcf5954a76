#pragma once
// Everything one run of tredbox-cli talks to a foot switch through: the HID platform
// (hidapi, or virtual foot switches with --simulate), the request trace, the diagnostic
// log (written only with --log), the link's device tables, the device link (which checks
// every reply it uses) and operations, the search, and the foot switch session of the
// device the command works on. Also the device selection every device command starts
// with.

#include <array>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/cli_arguments.h"
#include "cli/terminal_exchange_report.h"
#include "device/device_operations.h"
#include "device/device_search.h"
#include "device/device_stack.h"
#include "device/foot_switch_session.h"
#include "device/pedal_record_store.h"
#include "services/diagnostic_log.h"
#include "simulation/hid_platform_setup.h"

namespace tredbox::cli {

class CliSession {
 public:
  // nullptr, with the reason printed to `err`, when the options cannot be used (a bad
  // scenario file, a trace file that cannot be written): bad input.
  // A recording played back that stops says why on `replayErr` (`err` when none) and
  // sets `replayStopped`. A recording or trace that could not be written whole is said on
  // `err` when the session finishes, after the command's own words, and sets `writeFailed`.
  static std::unique_ptr<CliSession> Open(const GlobalOptions& options, std::ostream& err,
                                          bool* replayStopped = nullptr, std::ostream* replayErr = nullptr,
                                          bool* writeFailed = nullptr);
  ~CliSession();
  CliSession(const CliSession&) = delete;
  CliSession& operator=(const CliSession&) = delete;

  // Writes the trace's final device states and says which file could not be written
  // (once; the destructor does it otherwise).
  void Finish();

  DeviceSearch& Search() { return devices_.Search(); }
  // The foot switch SelectDevice chose, and what was read of it.
  FootSwitchSession& FootSwitch() { return devices_.Session(); }
  // The operations themselves, for the doctor, which surveys every interface rather than
  // one selected foot switch.
  DeviceOperations& Operations() { return devices_.Operations(); }
  const DiagnosticLog& Log() const { return log_; }
  // True when a recording played back has reached the point where its program stopped
  // (a watch ended by Ctrl+C): a command that runs until stopped ends there.
  bool RecordingEnded() { return platform_.Replay() != nullptr && platform_.Replay()->AtRecordedEnd(); }
  // The recording played back with --simulate=FILE; nullptr when none is.
  const SessionReplay* Replay() { return platform_.Replay(); }

 private:
  CliSession(const GlobalOptions& options, std::ostream& err, bool* replayStopped, std::ostream& replayErr,
             bool* writeFailed);

  HidPlatformSetup platform_;
  DiagnosticLog log_;
  DeviceTables tables_;
  TerminalExchangeReport failures_;  // one line on standard error per failed exchange
  PedalRecordArray records_;         // the pedals of the foot switch the command works on
  DeviceStack devices_;
  bool finished_ = false;
  std::ostream& err_;
  bool* writeFailed_;
};

// Searches, picks foot switch `number` (optional when exactly one is found), checks that
// it opened and answered, and selects it in the session's FootSwitch(), which runs the
// version check. Returns kExitDone once the foot switch is selected and accepted, or the
// exit code after printing why: a number no foot switch has is a usage error, like a
// missing --device among several.
[[nodiscard]] int SelectDevice(CliSession& session, std::optional<int> number, std::ostream& err);

// Reads every pedal of the selected foot switch into the session's records, stopping at
// the first failed exchange: its line is the one the observer printed. kExitDone, or
// kExitDeviceFailed after one line saying that nothing was changed.
[[nodiscard]] int ReadAllPedals(CliSession& session, std::ostream& err);

}  // namespace tredbox::cli
