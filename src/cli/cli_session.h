#pragma once
// Everything one run of tredbox-cli talks to a foot switch through: the HID platform
// (hidapi, or virtual foot switches with --simulate), the request trace, the diagnostic
// log (written only with --log), the link's device tables, the device link (which checks
// every reply it uses) and operations, and the search. Also the device selection every
// device command starts with.

#include <array>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/cli_arguments.h"
#include "cli/terminal_exchange_report.h"
#include "device/device_operations.h"
#include "device/device_search.h"
#include "services/diagnostic_log.h"
#include "simulation/program_platform.h"

namespace tredbox::cli {

class CliSession {
 public:
  // nullptr, with the reason printed to `err` and `exitCode` set, when the options
  // cannot be used (a bad scenario file, a trace file that cannot be written).
  // A recording played back that stops says why on `err` and sets `replayStopped`.
  static std::unique_ptr<CliSession> Open(const GlobalOptions& options, std::ostream& err, int& exitCode,
                                          bool* replayStopped = nullptr);
  ~CliSession();
  CliSession(const CliSession&) = delete;
  CliSession& operator=(const CliSession&) = delete;

  // Writes the trace's final device states (once; the destructor does it otherwise).
  void Finish();

  DeviceOperations& Operations() { return operations_; }
  DeviceSearch& Search() { return search_; }
  const DiagnosticLog& Log() const { return log_; }

 private:
  CliSession(const GlobalOptions& options, std::ostream& err, bool* replayStopped);

  ProgramPlatform platform_;
  DiagnosticLog log_;
  DeviceTables tables_;
  TerminalExchangeReport failures_;  // one line on standard error per failed exchange
  DeviceLink link_;
  DeviceOperations operations_;
  DeviceSearch search_;
  bool finished_ = false;
};

// A device chosen by number (or the only one), opened, identified and accepted by the
// version check, and now the selected device.
struct SelectedDevice {
  FoundDevice found;
  std::array<PedalRecord, kPedalSlots> records{};  // as ReadAllPedals read them
};

// Searches, picks foot switch `number` (optional when exactly one is found), checks that
// it opened and answered, and runs the version check. Returns kExitDone with `selected`
// filled, or the exit code after printing why: a number no foot switch has is a usage
// error, like a missing --device among several.
int SelectDevice(CliSession& session, std::optional<int> number, std::ostream& err, SelectedDevice& selected);

// Reads every pedal of the selected device into `selected.records`. kExitDone, or
// kExitDeviceFailed after saying so when an exchange failed (the records are then not
// to be trusted).
int ReadAllPedals(CliSession& session, std::ostream& err, SelectedDevice& selected);

}  // namespace tredbox::cli
