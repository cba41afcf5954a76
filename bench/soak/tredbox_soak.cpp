// A long run of the main window against virtual foot switches that misbehave at random
// (not a test; bench/README.md says how to run it). It searches, selects, programs pedals
// through both settings dialogs, sets the pedal count, resets and polls, while every kind
// of fault the virtual foot switch knows comes at random exchanges. After every step it
// checks that
//   - a device's records changed only through a Program, Set or reset, and to what the
//     operation sent (a successful one must have stored it; a failed one may have stored
//     what reached the device before the failure, nothing else);
//   - every failed exchange showed exactly one message, and no message came without one;
//   - a reply was never taken for the answer to another request;
// and it watches the resident memory. Seeded: the seed is printed, --seed=N repeats a run.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "device/command_set.h"
#include "device/device_operations.h"
#include "services/diagnostic_log.h"
#include "services/main_window_texts.h"
#include "services/user_messages.h"
#include "simulation/scenario.h"
#include "simulation/virtual_hid_platform.h"
#include "ui/advanced/form_advanced_setting.h"
#include "ui/common/tredbox_state.h"
#include "ui/main/form_main.h"
#include "ui/standard/form_standard_setting.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ itself, while Clang answers through __has_feature. The two
// tests stay in nested conditions because a compiler without __has_feature could not parse its
// call in the same expression.
#define TREDBOX_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TREDBOX_SOAK_ASAN 1
#endif
#endif

#ifdef TREDBOX_SOAK_ASAN
// A small quarantine: the default one (256 MiB) fills up over the whole run and would pass
// for a leak. ASAN_OPTIONS still overrides it.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=8"; }
#endif

namespace {

using namespace tredbox;
using SteadyClock = std::chrono::steady_clock;

#ifdef TREDBOX_SOAK_ASAN
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// What the command line sets. Each default here is what a run without that option uses, so the
// numbers in kUsage have to follow them.
struct Options {
  std::uint64_t exchanges = 100000;
  std::uint64_t seed = 0;
  // A flag of its own, because 0 is a valid seed: --seed=0 must repeat the run with seed 0 and not
  // draw a new one.
  bool seedGiven = false;
  double faultRate = 0.02;  // chance that an exchange gets a fault
  int devices = 0;          // 0: 1 to 3, chosen by the seed
  // Growth of the resident memory allowed from the end of the warm-up to the end. The
  // address sanitizer's allocator keeps freed memory in its own caches and grows its
  // shadow with them, hence its larger bound; its leak check runs at exit.
  double memoryBoundMiB = kAddressSanitizer ? 64 : 4;
  bool keepLog = false;
};

const char* kUsage =
    "Usage: tredbox_soak [--exchanges=N] [--seed=N] [--fault-rate=P] [--devices=1..3]\n"
    "                    [--memory-bound-mib=M] [--keep-log]\n"
    "Drives the main window against virtual foot switches with random faults for at least N\n"
    "exchanges (default 100000) and checks records, messages and memory after every step.\n"
    "Ends with 0 when nothing was violated, 1 on a violation, 2 on a usage error.\n";

// Fills options from the arguments and returns false at the first one that is unknown, out of
// range or not a number; main then prints the usage and ends with 2. Options handled before the
// bad one have already been written to the structure, so a caller must not use it after false.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Gives the text after "name=" when the argument starts that way: for "--devices=2" and the
    // name "--devices" it returns "2". A bare "--devices" lacks the equals sign, matches nothing
    // and ends as an unknown argument.
    const auto value = [&arg](const char* name) -> std::optional<std::string> {
      const std::string prefix = std::string(name) + "=";
      if (arg.rfind(prefix, 0) != 0) return std::nullopt;
      return arg.substr(prefix.size());
    };
    try {
      if (auto v = value("--exchanges")) {
        options.exchanges = std::stoull(*v);
      } else if (auto s = value("--seed")) {
        options.seed = std::stoull(*s);
        options.seedGiven = true;
      } else if (auto r = value("--fault-rate")) {
        options.faultRate = std::stod(*r);
        if (options.faultRate < 0 || options.faultRate > 1) return false;
      } else if (auto d = value("--devices")) {
        options.devices = std::stoi(*d);
        // The 0 that means "let the seed choose" is just the default; asking for it explicitly is
        // an error.
        if (options.devices < 1 || options.devices > 3) return false;
      } else if (auto m = value("--memory-bound-mib")) {
        options.memoryBoundMiB = std::stod(*m);
      } else if (arg == "--keep-log") {
        options.keepLog = true;
      } else {
        return false;
      }
    } catch (const std::exception&) {
      // std::stoull, std::stoi and std::stod throw on text that does not start with a number and
      // on values out of range. Both become a usage error here.
      return false;
    }
  }
  return true;
}

// Resident memory now and at its peak, from /proc/self/status, in KiB.
struct Memory {
  long rssKiB = 0;
  long hwmKiB = 0;
};
// Reads the kernel's text line by line and leaves a figure at 0 if its line is absent. Run calls
// this after each step once the warm-up is over, so it must not keep anything allocated between
// calls.
Memory ReadMemory() {
  Memory memory;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // "VmRSS:" and "VmHWM:" are both six characters long, hence the 6. std::atol skips the blanks
    // that follow and stops at the unit behind the number.
    if (line.rfind("VmRSS:", 0) == 0) memory.rssKiB = std::atol(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) memory.hwmKiB = std::atol(line.c_str() + 6);
  }
  return memory;
}
std::string MiB(long kib) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(kib) / 1024.0);
  return text;
}

// The kinds InjectFault draws from, with equal chances, and also the list PrintFigures walks. A
// kind missing here is neither injected nor reported.
constexpr std::array kFaultKinds{
    VirtualFault::Kind::NoReply,          VirtualFault::Kind::WriteError,   VirtualFault::Kind::ReadError,
    VirtualFault::Kind::Unplug,           VirtualFault::Kind::Garbage,      VirtualFault::Kind::LateReply,
    VirtualFault::Kind::WriteTimeout,     VirtualFault::Kind::WriteWaitFailure,
    VirtualFault::Kind::ReadWaitFailure,
};

// The counts of the whole run, filled by the platform, the message boxes and the Soak itself,
// which all hold the same object. The violations decide the exit code; the other figures are for
// the report.
struct Figures {
  std::uint64_t exchanges = 0;
  std::uint64_t failedExchanges = 0;
  std::uint64_t cancels = 0;
  // A kind that was never drawn has no entry; PrintFigures prints it as 0.
  std::map<std::string, std::uint64_t> faults;  // by kind name
  std::uint64_t failureMessages = 0;
  std::map<std::string, std::uint64_t> otherMessages;
  std::map<std::string, std::uint64_t> steps;
  std::uint64_t programsSucceeded = 0, programsFailed = 0;
  std::uint64_t recordsChecked = 0;
  std::uint64_t changedBySuccess = 0;
  // A failed operation may still have changed a record, for example when the request arrived and
  // its reply was lost. That is legitimate, so it is counted here instead of being a violation.
  std::uint64_t changedByFailedButDelivered = 0;
  std::uint64_t replugs = 0;
  std::vector<std::string> violations;
};

// One exchange as the platform saw it.
struct ExchangeSeen {
  std::string path;
  Report request{};
  bool ok = false;
};

// The platform seam between the window's link and the virtual foot switches. It decides
// the faults, and tells from the platform's own results which exchanges failed, so the
// messages can be counted against them.
class SoakPlatform : public HidPlatform {
 public:
  SoakPlatform(VirtualHidPlatform& inner, std::mt19937_64& random, double faultRate, Figures& figures)
      : inner_(inner), random_(random), faultRate_(faultRate), figures_(figures) {}

  // Failed exchanges that have not shown their message yet.
  int unshownFailures = 0;
  // The finished exchanges of the current step in the order they ended, failed ones included. Step
  // empties it first; LastExchangeOk, SetCount and Reset read it to learn what was really sent.
  std::vector<ExchangeSeen> seenThisStep;
  bool faultsOn = true;

  void BeginEnumeration() override { inner_.BeginEnumeration(); }
  bool EnumerateInterface(int index, std::uint32_t& lastError) override {
    return inner_.EnumerateInterface(index, lastError);
  }
  std::optional<std::vector<std::string>> HardwareIds(int index) override { return inner_.HardwareIds(index); }
  std::optional<std::string> DevicePath(int index) override { return inner_.DevicePath(index); }
  void EndEnumeration() override { inner_.EndEnumeration(); }
  Handle Open(const std::string& path, Access access, std::uint32_t& lastError) override {
    const Handle handle = inner_.Open(path, access, lastError);
    // StartWrite gets a handle and no path, so the path is remembered here for as long as the
    // handle is open.
    if (handle != kInvalidHandle) paths_[handle] = path;
    return handle;
  }
  void Close(Handle handle) override {
    // Forgotten before the handle is closed, so that a handle value used again later cannot lead
    // to the path of the earlier device.
    paths_.erase(handle);
    inner_.Close(handle);
  }
  void DiscardPendingInput(Handle readHandle) override { inner_.DiscardPendingInput(readHandle); }

  // An exchange starts here with its write and ends in Failed or in Succeeded. A write that
  // succeeds leaves it open, because the reply is still to come; the exchange counts as successful
  // only when a Wait after StartRead is Done.
  std::uint32_t StartWrite(Handle writeHandle, const Report& report) override {
    if (open_) Violation("an exchange began before the one before it had ended");
    open_ = true;
    reading_ = false;
    ++figures_.exchanges;
    current_ = ExchangeSeen{PathOf(writeHandle), report, false};
    // Looked up anew for each exchange, since ReplugRemovedDevices replaces devices between steps
    // and a pointer kept longer could refer to one that has been removed.
    device_ = current_.path.empty() ? nullptr : inner_.FootSwitchAt(current_.path);
    // The fault has to be set before the inner StartWrite, so that it strikes this exchange and
    // not the next. An unplugged device fails anyway and gets none, which keeps the count of
    // injected faults to those that could matter.
    if (faultsOn && device_ != nullptr && !device_->Unplugged() && Chance(faultRate_)) InjectFault(*device_);
    const std::uint32_t code = inner_.StartWrite(writeHandle, report);
    // IoPending is no failure: the operation goes on and the following Wait decides about it. Any
    // other code but Success ends the exchange at once.
    if (code != status::Success && code != status::IoPending) Failed();
    return code;
  }
  std::uint32_t StartRead(Handle readHandle, Report& report) override {
    reading_ = true;
    readInto_ = &report;
    const std::uint32_t code = inner_.StartRead(readHandle, report);
    if (code != status::Success && code != status::IoPending) Failed();
    return code;
  }
  WaitOutcome Wait(std::chrono::milliseconds limit) override {
    const WaitOutcome outcome = inner_.Wait(limit);
    if (outcome != WaitOutcome::Done) {
      // A time-out or a failed wait ends the exchange in either phase, the write as well as the
      // read.
      Failed();
    } else if (reading_) {
      // Reached for the read alone. A Done for the write falls through both branches and leaves
      // the exchange open for its reply.
      Succeeded();
    }
    return outcome;
  }
  void Cancel(Handle handle) override {
    ++figures_.cancels;
    inner_.Cancel(handle);
  }

  void Violation(const std::string& what) { figures_.violations.push_back(what); }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

  std::string PathOf(Handle handle) const {
    const auto found = paths_.find(handle);
    return found == paths_.end() ? std::string() : found->second;
  }

  // Arms the device with one random fault. The code and the bytes are drawn for every kind, even
  // for one that may not use them, so each injection takes its numbers from the generator in the
  // same pattern.
  void InjectFault(VirtualFootSwitch& device) {
    VirtualFault fault;
    fault.kind = kFaultKinds[std::uniform_int_distribution<std::size_t>(0, kFaultKinds.size() - 1)(random_)];
    // The exchanges counted so far are let pass and a count of 1 limits the fault to a single one.
    // With 12 exchanges behind the device, the fault is set for the one that StartWrite is about
    // to begin.
    fault.after = device.ExchangeCount();
    fault.count = 1;
    static constexpr std::array<std::uint32_t, 3> kCodes{status::GenFailure, status::DeviceNotConnected,
                                                         status::AccessDenied};
    fault.code = kCodes[std::uniform_int_distribution<std::size_t>(0, kCodes.size() - 1)(random_)];
    for (auto& byte : fault.bytes) byte = static_cast<std::uint8_t>(random_());
    device.SetFault(fault);
    ++figures_.faults[FaultKindName(fault.kind)];
  }

  void Failed() {
    // One exchange can report trouble more than once, for instance when a further Wait follows a
    // failed one. Just the first report counts, or unshownFailures would demand two messages for
    // one failure.
    if (!open_) return;
    open_ = false;
    ++figures_.failedExchanges;
    ++unshownFailures;
    current_.ok = false;
    seenThisStep.push_back(current_);
  }
  // Ends the exchange while the caller's read buffer still holds the reply, which is why the reply
  // is compared here and not after the step. Byte 1 of both reports carries the command. A late
  // reply picked up by the next request shows as a mismatch, unless both requests had the same
  // command.
  void Succeeded() {
    open_ = false;
    current_.ok = true;
    seenThisStep.push_back(current_);
    // Only a garbage reply may answer another command than the one asked.
    if (device_ != nullptr && device_->CurrentFate() != ExchangeFate::Garbage && readInto_ != nullptr &&
        (*readInto_)[1] != current_.request[1]) {
      Violation("command " + std::to_string(current_.request[1]) + " was answered by the reply to command " +
                std::to_string((*readInto_)[1]));
    }
  }

  VirtualHidPlatform& inner_;
  std::mt19937_64& random_;
  double faultRate_;
  Figures& figures_;
  std::map<Handle, std::string> paths_;
  ExchangeSeen current_;
  // The device of the current exchange, or null when the handle has no known path or no foot
  // switch is there. Not owned.
  VirtualFootSwitch* device_ = nullptr;
  // The caller's buffer, not a copy. It is valid while the read is under way, so nothing may look
  // at it after the exchange has ended.
  Report* readInto_ = nullptr;
  // True from StartWrite until the exchange fails or its reply is in. If it is still set at the
  // next StartWrite, two exchanges overlap, which is a violation.
  bool open_ = false;
  bool reading_ = false;
};

// The message boxes: answered at once, counted by kind, and each failure message matched
// against a failed exchange that has not shown one yet.
class SoakMessages : public UserMessages {
 public:
  SoakMessages(SoakPlatform& platform, std::mt19937_64& random, Figures& figures)
      : platform_(platform), random_(random), figures_(figures) {}

  // Only ever goes up. ProgramPedal compares it before and after its click to learn whether the
  // window reported success.
  int programmedShown = 0;

  // The order of the tests matters: the exchange failure and the reset question are recognised by
  // their full content before the icon is looked at. Returning at once, without a box, keeps the
  // run from waiting for a user.
  MessageResult Show(const UserMessage& message) override {
    if (message == ExchangeErrorMessage()) {
      ++figures_.failureMessages;
      if (platform_.unshownFailures <= 0) {
        platform_.Violation("the exchange failure message came without a failed exchange");
      } else {
        // Each message uses up one failed exchange. Two failures and one message leave 1 over,
        // which Step reports; one failure and two messages make the second one a violation above.
        --platform_.unshownFailures;
      }
      return MessageResult::Ok;
    }
    if (message == FactoryResetConfirmation()) {
      ++figures_.otherMessages["factory reset question"];
      // Now and then the user thinks better of it.
      return std::uniform_int_distribution<int>(0, 9)(random_) == 0 ? MessageResult::Cancel : MessageResult::Ok;
    }
    // Any other message with the information icon is taken as the report of a programmed pedal. A
    // new informational message in the window would therefore need its own test before this one,
    // or ProgramPedal would read it as a success.
    if (message.icon == MessageIcon::Information) {
      ++figures_.otherMessages["pedal programmed"];
      ++programmedShown;
      return MessageResult::Ok;
    }
    if (message == NoDeviceFoundMessage()) {
      ++figures_.otherMessages["no foot switch found"];
    } else if (message == UnsupportedDeviceMessage()) {
      ++figures_.otherMessages["unsupported foot switch"];
    } else {
      // What is left is counted together and judged by no check.
      ++figures_.otherMessages["settings dialog"];
    }
    return MessageResult::Ok;
  }

 private:
  SoakPlatform& platform_;
  std::mt19937_64& random_;
  Figures& figures_;
};

// What one physical foot switch holds, as far as the window's operations allow.
struct Shadow {
  std::string path;  // changes when the device is plugged in again
  FirmwareVersion firmware;
  // Taken from the configuration when the device is added, then from the device after each step.
  std::uint8_t pedals = 3;
  // All three records are kept and compared even when the device has fewer pedals, so a write to a
  // pedal that is not there is noticed too.
  std::array<PedalRecord, 3> records{};
};

// What a step asked a device to store.
struct Intent {
  // None means that the step was not entitled to change anything: CheckAfterStep then holds every
  // device to its shadow.
  enum class Kind { None, Program, Set, Reset } kind = Kind::None;
  // The device as it was addressed when the step began. Paths are unique, so the other devices are
  // recognised as not meant.
  std::string path;
  // Program
  int pedal = 0;
  // The complete record as the window's state holds it after the dialog. Its additional block
  // counts only if withChunks is set.
  PedalRecord record;
  bool withChunks = false;
  // Used by Set as well. For a Program it is what the window told the user; for a Set it is the
  // outcome of the exchange.
  bool reportedSuccess = false;
  // Reset
  std::array<std::optional<PedalRecord>, 3> reset;
  // Set
  int count = 0;
};

// Compares one chunk of the additional block, the unit in which the block travels. A Program that
// fails half way can leave a mix of old and new chunks, so comparing whole blocks would be too
// strict.
bool SameChunk(const AdditionalBlock& a, const AdditionalBlock& b, int k) {
  const auto from = a.begin() + ChunkOffset(k);
  return std::equal(from, from + ChunkLength(k), b.begin() + ChunkOffset(k));
}

class Soak {
 public:
  Soak(const Options& options, const std::filesystem::path& folder)
      : options_(options),
        random_(options.seed),
        platform_(virtual_, random_, options.faultRate, figures_),
        messages_(platform_, random_, figures_),
        log_(folder / DiagnosticLog::kFileName) {}

  int Run();

 private:
  // Gives 0 to n - 1 and needs n to be at least 1: with 0 the upper bound would wrap round to the
  // largest 64-bit number. Callers that draw from a list check first that it is not empty.
  std::uint64_t Below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

  void AddDevices();
  void Step();
  void Poll();
  void Search();
  void Select();
  Intent ProgramPedal(bool advanced);
  Intent SetCount();
  Intent Reset();
  void PressPedals();
  void ReplugRemovedDevices();
  void AnswerDialog(QDialog* dialog);
  void FiddleWith(QWidget* page, std::uint64_t mostChanges);

  Shadow* Addressed();
  void CheckAfterStep(const Intent& intent);
  void CheckDevice(Shadow& shadow, const VirtualFootSwitch& device, const Intent* intent);
  void CheckProgrammedPedal(const Shadow& shadow, const PedalRecord& actual, const Intent& intent);
  void Violation(const std::string& what) { figures_.violations.push_back(what); }
  bool LastExchangeOk(int command, int pedal) const;

  void PrintFigures(const Memory& start, const Memory& warm, const Memory& end, double seconds);

  // The order of these members matters. The platform and the message boxes keep references to the
  // generator, the figures and the virtual devices, so those come first. The window is given the
  // state, the log, the messages and the platform and stands after them, so it is destroyed before
  // they are.
  Options options_;
  // One generator for the steps, the faults and the message answers. An additional draw anywhere
  // shifts all that follow, so a seed repeats a run only with the same options and the same code.
  std::mt19937_64 random_;
  Figures figures_;
  VirtualHidPlatform virtual_;
  SoakPlatform platform_;
  SoakMessages messages_;
  DiagnosticLog log_;
  TredboxState state_;
  std::unique_ptr<formMain> window_;
  std::vector<Shadow> devices_;
  std::vector<std::string> numbered_;  // path of device number n - 1, as of the last search
  int replugs_ = 0;
  std::string stepName_;
};

void Soak::AddDevices() {
  // No number is drawn when the count is given. Seed 7 with --devices=2 is therefore another run
  // than seed 7 alone, even if that one also picks two devices.
  const int count = options_.devices > 0 ? options_.devices : static_cast<int>(1 + Below(3));
  // An interface that is no foot switch, so that the search has something to pass over.
  virtual_.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"});
  for (int i = 0; i < count; ++i) {
    VirtualFootSwitchConfig config;
    config.firmware = {1, static_cast<std::uint8_t>(Below(10)), static_cast<std::uint8_t>(Below(10))};
    config.pedals = static_cast<std::uint8_t>(1 + Below(3));
    config.path = "virtual:/foot-switch/" + std::to_string(i);
    // Factory-like settings, one pedal in the mode with the additional block.
    for (int p = 0; p < 3; ++p) PutFactorySetting(config.records[static_cast<std::size_t>(p)], p);
    // About half of the devices start with such a pedal. Without it, the additional block would
    // hold nothing distinctive until a Program had sent one, and an unwanted change to it would be
    // harder to notice.
    if (Chance(0.5)) {
      PedalRecord& series = config.records[Below(3)];
      series.OutputMode = PluralSimultaneousKeyOutput;
      series.CommonData = {};
      series.CommonData[0] = 1;
      for (auto& byte : series.AdditionalData) byte = static_cast<std::uint8_t>(Below(4));
    }
    VirtualFootSwitch& device = virtual_.AddFootSwitch(config);
    // The shadow starts from the same configuration as the device, so the first step already has
    // something to be compared with.
    devices_.push_back(Shadow{device.Path(), config.firmware, config.pedals, config.records});
  }
}

// The device SelectedTredbox names, as of the last search.
Shadow* Soak::Addressed() {
  const int n = state_.SelectedTredbox;
  if (n < 1 || n > static_cast<int>(numbered_.size())) return nullptr;
  for (Shadow& shadow : devices_)
    if (shadow.path == numbered_[static_cast<std::size_t>(n - 1)]) return &shadow;
  return nullptr;
}

// The outcome of the last exchange of this step with that command; a negative pedal matches any.
// Later matches overwrite earlier ones: chunks that went ok, ok, failed give false. If there was
// none the answer is false too, so an operation that never sent its request cannot pass as
// successful.
bool Soak::LastExchangeOk(int command, int pedal) const {
  std::optional<bool> ok;
  for (const ExchangeSeen& seen : platform_.seenThisStep)
    if (seen.request[1] == command && (pedal < 0 || seen.request[2] == pedal)) ok = seen.ok;
  return ok.value_or(false);
}

void Soak::Poll() {
  stepName_ = "poll";
  // Between 1 and 60 further exchanges: with 500 done and a draw of 20 the goal is 521.
  const std::uint64_t target = figures_.exchanges + 1 + Below(60);
  // The two seconds are a way out for a timer that is active while no exchange gets through.
  // Without them the loop could spin for ever.
  const auto deadline = SteadyClock::now() + std::chrono::seconds(2);
  while (figures_.exchanges < target && window_->timerCheckPedal->isActive() && SteadyClock::now() < deadline)
    QApplication::processEvents();
}

void Soak::Search() {
  stepName_ = "search";
  window_->buttonSearch->click();
  // Rebuilt after the click, because the window's device numbers now refer to this search.
  // Addressed depends on the window numbering the devices in the order FootSwitches lists them.
  numbered_.clear();
  for (VirtualFootSwitch* device : virtual_.FootSwitches()) numbered_.push_back(device->Path());
}

void Soak::Select() {
  stepName_ = "select";
  QListWidget* list = window_->listboxTredboxes;
  // Leaves the step without effect when there is nothing to choose. It also keeps Below from being
  // called with 0.
  if (!list->isEnabled() || list->count() == 0) return;
  list->setCurrentRow(static_cast<int>(Below(static_cast<std::uint64_t>(list->count()))));
}

// Changes a few of the controls on the page, as a user would before pressing Program.
void Soak::FiddleWith(QWidget* page, std::uint64_t mostChanges) {
  std::vector<QWidget*> controls;
  for (QWidget* child : page->findChildren<QWidget*>()) {
    // Controls on a hidden page or switched off are out, since a user could not reach them either.
    if (!child->isEnabled() || !child->isVisibleTo(page)) continue;
    if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
        qobject_cast<QListWidget*>(child) || qobject_cast<QScrollBar*>(child) || qobject_cast<QComboBox*>(child))
      controls.push_back(child);
  }
  if (controls.empty()) return;
  // From 0 to mostChanges inclusive, so a dialog is sometimes confirmed just as it opened.
  const auto changes = Below(mostChanges + 1);
  for (std::uint64_t i = 0; i < changes; ++i) {
    QWidget* control = controls[Below(controls.size())];
    // The list was gathered once, and an earlier change in this loop may have switched this
    // control off.
    if (!control->isEnabled()) continue;
    if (auto* spin = qobject_cast<QSpinBox*>(control)) {
      // The + 1 makes the maximum reachable: for a range of 1 to 10 the draw is 0 to 9, which
      // gives 1 to 10. The scroll bar below works the same way.
      spin->setValue(spin->minimum() +
                     static_cast<int>(Below(static_cast<std::uint64_t>(spin->maximum() - spin->minimum()) + 1)));
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(control)) {
      // Picks one of 1001 evenly spaced points, both ends included. A range of 0 to 5 and a draw
      // of 250 give 1.25, which the control then rounds to its own decimals.
      real->setValue(real->minimum() + (real->maximum() - real->minimum()) * static_cast<double>(Below(1001)) / 1000.0);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
      if (list->count() > 0) list->setCurrentRow(static_cast<int>(Below(static_cast<std::uint64_t>(list->count()))));
    } else if (auto* bar = qobject_cast<QScrollBar*>(control)) {
      bar->setValue(bar->minimum() +
                    static_cast<int>(Below(static_cast<std::uint64_t>(bar->maximum() - bar->minimum()) + 1)));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      if (combo->count() > 0) combo->setCurrentIndex(static_cast<int>(Below(static_cast<std::uint64_t>(combo->count()))));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      button->click();
    }
  }
}

// Plays the user in an open settings dialog: perhaps another tab, a few changes, then Program or
// Cancel. It runs from ProgramPedal's timer while the click that opened the dialog has not yet
// returned, so the dialog has to be closed by the time this ends.
void Soak::AnswerDialog(QDialog* dialog) {
  auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabcontrolOutputMode"));
  if (tabs != nullptr && tabs->count() > 0 && Chance(0.6)) {
    const int tab = static_cast<int>(Below(static_cast<std::uint64_t>(tabs->count())));
    if (tabs->isTabEnabled(tab)) tabs->setCurrentIndex(tab);
  }
  // A long key series now and then, so that its later outputs (the last chunks) change too.
  if (tabs != nullptr && tabs->currentWidget() != nullptr) {
    if (auto* add = tabs->currentWidget()->findChild<QPushButton*>(QStringLiteral("PSKO_buttonAdd"))) {
      // Up to 10 clicks. The button is asked again before each one, since the page may switch it
      // off on the way.
      for (auto outputs = Below(11); outputs > 0 && add->isEnabled(); --outputs) add->click();
    }
  }
  // The key series takes many changes before its later outputs differ.
  if (tabs != nullptr && tabs->currentWidget() != nullptr)
    FiddleWith(tabs->currentWidget(), qobject_cast<formAdvancedSettingC*>(dialog) != nullptr ? 24 : 3);
  auto* program = dialog->findChild<QPushButton*>(QStringLiteral("buttonProgramTredbox"));
  auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("buttonCancel"));
  // One time in ten the dialog is cancelled although Program was available, which tests that a
  // cancelled dialog changes nothing.
  if (program != nullptr && program->isEnabled() && !Chance(0.1)) {
    program->click();
  } else if (cancel != nullptr) {
    cancel->click();
  }
  // Whatever the controls did, the dialog must end, or the run would hang.
  if (dialog->isVisible()) dialog->reject();
}

// Opens a settings dialog for one of the available pedals, lets AnswerDialog fill it in, and
// compares the window's report with the exchanges seen. The returned Intent tells
// CheckProgrammedPedal what the device may now hold; it is empty if the dialog was cancelled or no
// device was addressed.
Intent Soak::ProgramPedal(bool advanced) {
  stepName_ = advanced ? "program (advanced dialog)" : "program (standard dialog)";
  std::vector<int> pedals;
  for (int p = 0; p < 3; ++p) {
    QPushButton* button = window_->findChild<QPushButton*>(
        QStringLiteral("buttonSetPedal%1%2").arg(p).arg(advanced ? QStringLiteral("Advanced") : QStringLiteral("Standard")));
    if (button != nullptr && button->isEnabled()) pedals.push_back(p);
  }
  if (pedals.empty()) return {};
  const int p = pedals[Below(pedals.size())];
  QPushButton* button = window_->findChild<QPushButton*>(
      QStringLiteral("buttonSetPedal%1%2").arg(p).arg(advanced ? QStringLiteral("Advanced") : QStringLiteral("Standard")));

  // The user answers the dialog once it is up; the poll timer keeps running meanwhile.
  QTimer answer;
  // With an interval of 0 it fires whenever the event loop has nothing else to do, so it finds the
  // dialog soon after it appears. It ticks inside the dialog's own loop, as button->click() below
  // does not return until the dialog is done.
  answer.setInterval(0);
  QObject::connect(&answer, &QTimer::timeout, [this, &answer, advanced] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      QDialog* dialog = advanced ? static_cast<QDialog*>(qobject_cast<formAdvancedSettingC*>(widget))
                                 : static_cast<QDialog*>(qobject_cast<formStandardSettingC*>(widget));
      if (dialog != nullptr && dialog->isVisible()) {
        // Stopped before answering, so that events handled while the dialog is being filled in
        // cannot start a second answer.
        answer.stop();
        AnswerDialog(dialog);
        return;
      }
    }
  });
  answer.start();
  // Taken before the click, so the Intent names the device selected at the start, whatever the
  // operation does to the selection.
  Shadow* addressed = Addressed();
  const int programmedBefore = messages_.programmedShown;
  // Cleared first, so that finding it set afterwards proves that this dialog was confirmed and not
  // an earlier one.
  state_.SettingEnabled = false;
  button->click();
  answer.stop();
  if (!state_.SettingEnabled) return {};  // cancelled: nothing may change

  const bool reported = messages_.programmedShown > programmedBefore;
  (reported ? figures_.programsSucceeded : figures_.programsFailed)++;
  // The window's report against the exchanges that went to the device.
  const bool sequenceOk = LastExchangeOk(WritePedalSetting, p) && LastExchangeOk(FinishPedalSetting, -1) &&
                          (!advanced || state_.OutputMode[static_cast<std::size_t>(p)] != PluralSimultaneousKeyOutput ||
                           LastExchangeOk(WriteAdditionalChunk, p));
  if (reported != sequenceOk)
    Violation(std::string("programming pedal ") + std::to_string(p) + (reported ? " reported success" : " reported failure") +
              " against the exchanges' outcome");
  if (addressed == nullptr) return {};
  Intent intent;
  intent.kind = Intent::Kind::Program;
  intent.path = addressed->path;
  intent.pedal = p;
  intent.record = state_.RecordOf(p);
  // The standard dialog sends no chunks, even if the pedal's mode would have an additional block.
  intent.withChunks = advanced && intent.record.OutputMode == PluralSimultaneousKeyOutput;
  intent.reportedSuccess = reported;
  return intent;
}

Intent Soak::SetCount() {
  stepName_ = "set pedal count";
  const int n = static_cast<int>(1 + Below(3));
  // Taken before the click for the same reason as in ProgramPedal.
  Shadow* addressed = Addressed();
  QPushButton* set = n == 1 ? window_->buttonSet1 : n == 2 ? window_->buttonSet2 : window_->buttonSet3;
  set->click();
  if (addressed == nullptr) return {};
  bool sent = false;
  // Clicking a disabled button does nothing, so the exchanges, and not the click, tell whether the
  // count was sent. Without a request the Intent stays empty and the pedal count must not change.
  for (const ExchangeSeen& seen : platform_.seenThisStep) sent = sent || seen.request[1] == SetPedalCount;
  if (!sent) return {};
  Intent intent;
  intent.kind = Intent::Kind::Set;
  intent.path = addressed->path;
  intent.count = n;
  intent.reportedSuccess = LastExchangeOk(SetPedalCount, -1);
  return intent;
}

Intent Soak::Reset() {
  stepName_ = "factory reset";
  if (!window_->InitialStateToolStripMenuItem->isEnabled()) return {};
  Shadow* addressed = Addressed();
  window_->InitialStateToolStripMenuItem->trigger();
  if (addressed == nullptr) return {};
  Intent intent;
  intent.kind = Intent::Kind::Reset;
  intent.path = addressed->path;
  const int n = state_.SelectedTredbox;
  for (int p = 0; p < PedalLoopCount(state_.NumberOfPedals[static_cast<std::size_t>(n)]); ++p) {
    bool sent = false;
    for (const ExchangeSeen& seen : platform_.seenThisStep)
      sent = sent || (seen.request[1] == WritePedalSetting && seen.request[2] == p);
    // Only pedals whose setting was sent get an expected record. If a reset of three pedals stops
    // at pedal 1, entries 0 and 1 are filled and pedal 2 must be unchanged. If the question was
    // answered with Cancel, nothing was sent and all entries stay empty.
    if (sent) intent.reset[static_cast<std::size_t>(p)] = state_.RecordOf(p);
  }
  return intent;
}

void Soak::PressPedals() {
  stepName_ = "press pedals";
  for (VirtualFootSwitch* device : virtual_.FootSwitches())
    device->SetPressedPedals(Chance(0.5) ? 0 : static_cast<std::uint8_t>(Below(8)));
}

// A device that went away comes back sooner or later, as a new node holding what it held.
void Soak::ReplugRemovedDevices() {
  // Runs at the very end of a step, after the check, so a new path cannot confuse the comparison.
  // The window still has the old path until the next search, as it would with a real device
  // plugged in again.
  for (Shadow& shadow : devices_) {
    VirtualFootSwitch* device = virtual_.FootSwitchAt(shadow.path);
    // A chance of 0.3 for each step leaves a device away for about three steps on average, long
    // enough for operations to meet it missing.
    if (device == nullptr || !device->Unplugged() || !Chance(0.3)) continue;
    VirtualFootSwitchConfig config;
    config.firmware = shadow.firmware;
    config.pedals = device->PedalCount();
    // Copied from the device, before the old interface is removed; nothing uses the device pointer
    // after that.
    for (int p = 0; p < 3; ++p) config.records[static_cast<std::size_t>(p)] = device->Record(p);
    config.pressedPedals = device->PressedPedals();
    // The counter makes each path unique, so a handle or a number that still refers to an old node
    // can never mean the new one.
    config.path = "virtual:/foot-switch/replugged-" + std::to_string(++replugs_);
    virtual_.RemoveInterface(shadow.path);
    // The same shadow follows the device to its new path, so its history goes on without a gap.
    shadow.path = virtual_.AddFootSwitch(config).Path();
    ++figures_.replugs;
  }
}

void Soak::CheckProgrammedPedal(const Shadow& shadow, const PedalRecord& actual, const Intent& intent) {
  const PedalRecord& old = shadow.records[static_cast<std::size_t>(intent.pedal)];
  PedalRecord sent = intent.record;
  // With the old block put in, a change to any chunk makes the record differ from both the old and
  // the sent one, and both branches below report it.
  if (!intent.withChunks) sent.AdditionalData = old.AdditionalData;  // no chunk is sent
  if (intent.reportedSuccess) {
    if (actual != sent)
      Violation("pedal " + std::to_string(intent.pedal) + " of " + shadow.path +
                " does not hold what a successful Program sent");
    else if (actual != old)
      ++figures_.changedBySuccess;
    return;
  }
  // A failed Program: the device holds what reached it before the failure (148 first,
  // then the chunks one by one), nothing else.
  const bool blockOld = actual.OutputMode == old.OutputMode && actual.CommonData == old.CommonData;
  const bool blockNew = actual.OutputMode == sent.OutputMode && actual.CommonData == sent.CommonData;
  // Each chunk must be wholly old or wholly new. If the setting and chunks 0 and 1 arrived and
  // chunk 2 failed, chunks 0 and 1 are new, 2 to 4 are old, and this is accepted. A chunk that is
  // half of each is not.
  bool chunksFine = true;
  bool anyChunkChanged = false;
  for (int k = 0; k < 5; ++k) {
    const bool asOld = SameChunk(actual.AdditionalData, old.AdditionalData, k);
    const bool asNew = SameChunk(actual.AdditionalData, sent.AdditionalData, k);
    chunksFine = chunksFine && (asOld || asNew);
    anyChunkChanged = anyChunkChanged || !asOld;
  }
  // The last condition guards the order: a changed chunk while the mode and common data are still
  // the old ones means that chunks arrived without the setting that goes before them.
  if (!(blockOld || blockNew) || !chunksFine || (anyChunkChanged && !blockNew))
    Violation("pedal " + std::to_string(intent.pedal) + " of " + shadow.path +
              " holds something a failed Program did not send");
  else if (actual != old)
    ++figures_.changedByFailedButDelivered;
}

// Compares one device with its shadow and then makes what it holds the new shadow. intent is null
// if the step asked nothing of any device. A device that the intent does not name must be
// unchanged, so a request that went to the wrong one is found here.
void Soak::CheckDevice(Shadow& shadow, const VirtualFootSwitch& device, const Intent* intent) {
  const bool addressed = intent != nullptr && intent->path == shadow.path;
  for (int p = 0; p < 3; ++p) {
    ++figures_.recordsChecked;
    const auto i = static_cast<std::size_t>(p);
    const PedalRecord& actual = device.Record(p);
    if (addressed && intent->kind == Intent::Kind::Program && intent->pedal == p) {
      CheckProgrammedPedal(shadow, actual, *intent);
    } else if (addressed && intent->kind == Intent::Kind::Reset && intent->reset[i]) {
      const bool ok = LastExchangeOk(WritePedalSetting, p);
      PedalRecord sent = *intent->reset[i];
      sent.AdditionalData = shadow.records[i].AdditionalData;  // a reset sends no chunk
      // After a successful write the record must be the one sent. After a failed one it may be
      // either that or the old one, depending on whether the request arrived before the failure.
      if (actual != sent && (ok || actual != shadow.records[i]))
        Violation("pedal " + std::to_string(p) + " of " + shadow.path + " does not hold what the reset sent");
      else if (actual != shadow.records[i])
        ++(ok ? figures_.changedBySuccess : figures_.changedByFailedButDelivered);
    } else if (actual != shadow.records[i]) {
      Violation("pedal " + std::to_string(p) + " of " + shadow.path + " changed during \"" + stepName_ +
                "\", which sent it nothing");
    }
    // Taken over even after a violation, so that one wrong record is reported once and not again
    // after each later step.
    shadow.records[i] = actual;
  }
  const std::uint8_t pedals = device.PedalCount();
  if (addressed && intent->kind == Intent::Kind::Set) {
    // A successful Set must have stored its number. After a failed Set from 3 to 1, both 3 and 1
    // are accepted, and 2 is a violation.
    if (intent->reportedSuccess ? pedals != intent->count : (pedals != intent->count && pedals != shadow.pedals))
      Violation("the pedal count of " + shadow.path + " is not what Set sent");
  } else if (pedals != shadow.pedals) {
    Violation("the pedal count of " + shadow.path + " changed during \"" + stepName_ + "\", which did not set it");
  }
  shadow.pedals = pedals;
}

void Soak::CheckAfterStep(const Intent& intent) {
  for (Shadow& shadow : devices_) {
    const VirtualFootSwitch* device = virtual_.FootSwitchAt(shadow.path);
    // An unplugged device is still found under its path until ReplugRemovedDevices exchanges it
    // and updates the shadow, so a missing one means that the bookkeeping here is broken.
    if (device == nullptr) {
      Violation("lost track of " + shadow.path);
      continue;
    }
    CheckDevice(shadow, *device, intent.kind == Intent::Kind::None ? nullptr : &intent);
  }
}

// Takes one random action and checks it. The order is fixed: clear the list of exchanges, act,
// compare the devices, settle the messages, and only then plug devices in again.
void Soak::Step() {
  platform_.seenThisStep.clear();
  const bool polling = window_->timerCheckPedal->isActive();
  const bool listWaiting = window_->listboxTredboxes->isEnabled() && window_->listboxTredboxes->count() > 0 &&
                           window_->listboxTredboxes->selectedItems().isEmpty();
  Intent intent;
  // One draw serves all the branches. While polling with a device selected, the shares are 40 %
  // poll, 12 % for each dialog, 6 % each for set and reset, and 8 % each for search, select and
  // pressing pedals. With devices listed and none selected, a selection comes in 78 % of the
  // steps. When not polling otherwise, half of the steps search.
  const auto roll = Below(100);
  if (listWaiting && roll < 70) {
    Select();
  } else if (!polling && roll < 50) {
    Search();
  } else if (roll < 40) {
    Poll();
  } else if (roll < 52) {
    intent = ProgramPedal(false);
  } else if (roll < 64) {
    intent = ProgramPedal(true);
  } else if (roll < 70) {
    intent = SetCount();
  } else if (roll < 76) {
    intent = Reset();
  } else if (roll < 84) {
    Search();
  } else if (roll < 92) {
    Select();
  } else {
    PressPedals();
  }
  ++figures_.steps[stepName_];
  CheckAfterStep(intent);
  if (platform_.unshownFailures != 0) {
    Violation(std::to_string(platform_.unshownFailures) + " failed exchange(s) during \"" + stepName_ +
              "\" showed no message");
    // Set back so that a missing message is charged to this step alone and cannot excuse a surplus
    // message in a later one.
    platform_.unshownFailures = 0;
  }
  for (VirtualFootSwitch* device : virtual_.FootSwitches()) device->ForgetRequests();
  ReplugRemovedDevices();
}

int Soak::Run() {
  AddDevices();
  // The last argument replaces a waiting time with zero. The window works on the references given
  // here, which the members of this class outlive.
  window_ = std::make_unique<formMain>(state_, log_, messages_, platform_, std::chrono::milliseconds(0));
  // Polls as fast as the message loop turns, instead of every 10 ms.
  window_->timerCheckPedal->setInterval(0);
  window_->show();
  QApplication::processEvents();

  const auto started = SteadyClock::now();
  const Memory start = ReadMemory();
  // A tenth of the run, but at least 2000 exchanges, or the whole run if it is shorter: 100000
  // give 10000, 5000 give 2000, 1000 give 1000. Caches that fill up once in this time are then not
  // counted as growth.
  const std::uint64_t warmUp = std::max<std::uint64_t>(options_.exchanges / 10, std::min<std::uint64_t>(options_.exchanges, 2000));
  std::optional<Memory> warm;
  long peakAfterWarmUp = 0;
  // Ten progress lines over the run. With fewer than 10 exchanges this is 0, which switches them
  // off.
  std::uint64_t nextReport = options_.exchanges / 10;
  std::size_t violationsSeen = 0;
  // Tested between steps, so the run ends a little above the number asked for; a step is never cut
  // short.
  while (figures_.exchanges < options_.exchanges) {
    Step();
    if (figures_.violations.size() > violationsSeen) {
      for (std::size_t i = violationsSeen; i < figures_.violations.size(); ++i)
        std::printf("violation at exchange %llu (step \"%s\"): %s\n",
                    static_cast<unsigned long long>(figures_.exchanges), stepName_.c_str(),
                    figures_.violations[i].c_str());
      violationsSeen = figures_.violations.size();
      // After so many violations more of them would add little. The final report and the exit code
      // still follow.
      if (violationsSeen > 50) break;
    }
    if (!warm && figures_.exchanges >= warmUp) warm = ReadMemory();
    // The highest value seen after a step, not VmHWM, because that one also contains peaks from
    // before the warm-up.
    if (warm) peakAfterWarmUp = std::max(peakAfterWarmUp, ReadMemory().rssKiB);
    if (nextReport > 0 && figures_.exchanges >= nextReport) {
      const Memory now = ReadMemory();
      std::printf("  %llu exchanges, %llu failed, VmRSS %s MiB, VmHWM %s MiB, %.1f s\n",
                  static_cast<unsigned long long>(figures_.exchanges),
                  static_cast<unsigned long long>(figures_.failedExchanges), MiB(now.rssKiB).c_str(),
                  MiB(now.hwmKiB).c_str(),
                  std::chrono::duration<double>(SteadyClock::now() - started).count());
      std::fflush(stdout);
      nextReport += options_.exchanges / 10;
    }
  }
  window_->close();
  QApplication::processEvents();
  const Memory end = ReadMemory();
  // Needed if the run broke off before the warm-up ended. The peak is then still 0, the growth
  // comes out negative and the memory check reports nothing.
  if (!warm) warm = end;
  const double growthMiB = static_cast<double>(peakAfterWarmUp - warm->rssKiB) / 1024.0;
  if (growthMiB > options_.memoryBoundMiB) {
    char text[160];
    std::snprintf(text, sizeof text, "resident memory grew by %.1f MiB after the warm-up (bound %.1f MiB)", growthMiB,
                  options_.memoryBoundMiB);
    Violation(text);
  }
  PrintFigures(start, *warm, end, std::chrono::duration<double>(SteadyClock::now() - started).count());
  return figures_.violations.empty() ? 0 : 1;
}

// Prints the closing report. Run calls it after the memory check, so that a violation found there
// is in the count as well.
void Soak::PrintFigures(const Memory& start, const Memory& warm, const Memory& end, double seconds) {
  std::uint64_t faults = 0;
  std::ostringstream kinds;
  for (const auto kind : kFaultKinds) {
    const auto found = figures_.faults.find(FaultKindName(kind));
    const std::uint64_t count = found == figures_.faults.end() ? 0 : found->second;
    faults += count;
    // tellp is 0 while the stream is empty, which leaves out the comma before the first entry; the
    // two lists below use the same test.
    kinds << (kinds.tellp() > 0 ? ", " : "") << FaultKindName(kind) << " " << count;
  }
  std::ostringstream steps;
  for (const auto& [name, count] : figures_.steps) steps << (steps.tellp() > 0 ? ", " : "") << name << " " << count;
  std::ostringstream others;
  for (const auto& [name, count] : figures_.otherMessages)
    others << (others.tellp() > 0 ? ", " : "") << name << " " << count;

  std::printf("Tredbox soak: seed %llu, %zu foot switch(es), fault rate %.3f%s\n",
              static_cast<unsigned long long>(options_.seed), devices_.size(), options_.faultRate,
              kAddressSanitizer ? ", AddressSanitizer" : "");
  std::printf("  exchanges                 %llu\n", static_cast<unsigned long long>(figures_.exchanges));
  std::printf("  faults injected           %llu (%s)\n", static_cast<unsigned long long>(faults), kinds.str().c_str());
  std::printf("  failed exchanges          %llu (cancels %llu)\n",
              static_cast<unsigned long long>(figures_.failedExchanges),
              static_cast<unsigned long long>(figures_.cancels));
  std::printf("  failure messages shown    %llu\n", static_cast<unsigned long long>(figures_.failureMessages));
  std::printf("  other messages            %s\n", others.str().c_str());
  std::printf("  steps                     %s\n", steps.str().c_str());
  std::printf("  programs                  %llu reported success, %llu failed; devices plugged in again %llu\n",
              static_cast<unsigned long long>(figures_.programsSucceeded),
              static_cast<unsigned long long>(figures_.programsFailed),
              static_cast<unsigned long long>(figures_.replugs));
  std::printf("  records checked           %llu (changed by a successful operation %llu, by a failed one\n"
              "                            after its request had reached the device %llu)\n",
              static_cast<unsigned long long>(figures_.recordsChecked),
              static_cast<unsigned long long>(figures_.changedBySuccess),
              static_cast<unsigned long long>(figures_.changedByFailedButDelivered));
  std::printf("  memory, MiB               start VmRSS %s VmHWM %s; after warm-up VmRSS %s; end VmRSS %s VmHWM %s\n",
              MiB(start.rssKiB).c_str(), MiB(start.hwmKiB).c_str(), MiB(warm.rssKiB).c_str(),
              MiB(end.rssKiB).c_str(), MiB(end.hwmKiB).c_str());
  std::printf("  elapsed                   %.1f s\n", seconds);
  std::printf("  violations                %zu\n", figures_.violations.size());
  if (!figures_.violations.empty())
    std::printf("Repeat this run with --seed=%llu\n", static_cast<unsigned long long>(options_.seed));
}

// The offscreen platform says, for every dialog, that it cannot raise windows or pass on
// size hints; that is not news.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Drawn before anything else uses the seed, then printed below and flushed, so that a run that
  // crashes or hangs can still be repeated.
  if (!options.seedGiven) options.seed = std::random_device{}();
  std::printf("seed %llu (repeat with --seed=%llu)\n", static_cast<unsigned long long>(options.seed),
              static_cast<unsigned long long>(options.seed));
  std::fflush(stdout);

  // Headless unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Installed before the QApplication exists, so that notes from its start are filtered too.
  qInstallMessageHandler(QuietOffscreenNotes);
  // Qt is shown just the program name, so it does not try to interpret the options of the soak.
  // QApplication keeps a reference to this count, which therefore has to live as long as the
  // application.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  // Qt's style keeps painted pieces in its pixmap cache (up to 10 MiB), and the run paints
  // the windows in ever new states; with a smaller limit the cache's keys still add up. Off,
  // so that what grows is the program's own.
  QPixmapCache::setCacheLimit(0);

  // A writable array, since mkdtemp replaces the X characters in place with the name it has
  // created. Each run gets a folder of its own, so parallel runs do not share a log.
  char folderTemplate[] = "/tmp/tredbox-soak-XXXXXX";
  if (mkdtemp(folderTemplate) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  const std::filesystem::path folder = folderTemplate;
  int result = 0;
  {
    // The inner block destroys the window and the log before the folder is deleted below, and
    // while the QApplication, which widgets need, still exists.
    Soak soak(options, folder);
    result = soak.Run();
  }
  // A failed run keeps its log even without --keep-log, because it may be needed to explain the
  // violation.
  if (options.keepLog || result != 0) {
    std::printf("log kept in %s\n", (folder / DiagnosticLog::kFileName).c_str());
  } else {
    std::error_code ignored;
    // Given an error code so that it does not throw: a folder that cannot be removed must not turn
    // a good run into a failed one.
    std::filesystem::remove_all(folder, ignored);
  }
  return result;
}
