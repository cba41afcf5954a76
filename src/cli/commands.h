#pragma once
// The commands of tredbox-cli. Each reads its own arguments first (bad usage ends the
// run before any device is touched), then works through a CliSession, and returns the
// exit code.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "cli/cli_session.h"
#include "cli/pedals_document.h"

namespace tredbox::cli {

struct CommandContext {
  const GlobalOptions& global;
  const std::vector<std::string>& arguments;
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

int RunList(const CommandContext& context);
int RunShow(const CommandContext& context);
int RunDescribe(const CommandContext& context);
int RunSet(const CommandContext& context);
int RunPedals(const CommandContext& context);
int RunReset(const CommandContext& context);
int RunBackup(const CommandContext& context);
int RunRestore(const CommandContext& context);
int RunWatch(const CommandContext& context);

// Shared by the commands: a usage error (printed with the hint to the command's help)
// gives kExitBadInput.
int UsageError(const CommandContext& context, const std::string& command, const std::string& problem);
// Opens the session; nullptr after printing why (`exitCode` says how to end).
std::unique_ptr<CliSession> OpenSession(const CommandContext& context, int& exitCode);
// The selected device's pedals, as read into the state: the pedals document's content.
DeviceSnapshot SnapshotOf(CliSession& session, const SelectedDevice& device);
// "pedal 0  中央ペダル" followed by the record's description, one indented line each.
void PrintPedal(std::ostream& out, std::uint8_t pedalCount, int pedal, const PedalRecord& record);

}  // namespace tredbox::cli
