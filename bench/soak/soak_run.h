// The soak's driver: the steps a user takes in the main window, and the checks of the
// devices' records, the messages and the memory after each of them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "device/device_operations.h"
#include "process_memory.h"
#include "recording_messages.h"
#include "recording_platform.h"
#include "services/diagnostic_log.h"
#include "simulation/virtual_hid_platform.h"
#include "soak_figures.h"
#include "soak_options.h"
#include "ui/common/tredbox_state.h"
#include "ui/main/form_main.h"

class QDialog;
class QWidget;

namespace tredbox::soak {

// What one physical foot switch holds, as far as the window's operations allow.
struct Shadow {
  std::string path;  // changes when the device is plugged in again
  FirmwareVersion firmware;
  std::uint8_t pedals = 3;
  std::array<PedalRecord, 3> records{};
};

// What a step asked a device to store.
struct Intent {
  enum class Kind { None, Program, Set, Reset } kind = Kind::None;
  std::string path;
  // Program
  int pedal = 0;
  PedalRecord record;
  bool withChunks = false;
  bool reportedSuccess = false;
  // Reset
  std::array<std::optional<PedalRecord>, 3> reset;
  // Set
  int count = 0;
};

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

  Options options_;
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

}  // namespace tredbox::soak
