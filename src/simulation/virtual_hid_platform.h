#pragma once
// A HID platform made of virtual foot switches and other interfaces, for tests and the
// demo. Operations never wait in real time: a reply that will not come times out at once.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/device_holds.h"
#include "device/exclusive_file_lock.h"
#include "device/hid_platform.h"
#include "simulation/virtual_foot_switch.h"

namespace tredbox {

class VirtualHidPlatform : public HidPlatform {
 public:
  // Adds a foot switch as the next interface; the platform keeps it.
  VirtualFootSwitch& AddFootSwitch(VirtualFootSwitchConfig config = {});
  // Adds an interface that is no foot switch (opens, never answers).
  void AddOtherInterface(std::vector<std::string> hardwareIds, std::string path = {});
  // Removes every interface (as if all were unplugged and forgotten).
  void Clear();
  // Removes one interface, as when its device is unplugged; its open handles stop working.
  void RemoveInterface(std::string path);

  // Failure injection for the search.
  void FailEnumerationAt(int index, std::uint32_t code) { enumerationFailures_[index] = code; }
  void FailHardwareIdBufferAt(int index) { hardwareIdBufferFailures_.insert(index); }
  void FailDevicePathBufferAt(int index) { devicePathBufferFailures_.insert(index); }
  void FailOpen(const std::string& path, Access access, std::uint32_t code) { openFailures_[{path, access}] = code; }
  // Writes and reads complete at once (Success) instead of pending (IoPending).
  void SetCompleteAtOnce(bool atOnce) { completeAtOnce_ = atOnce; }
  // Holds each device it opens against other processes, as the real platforms do: an
  // exclusive lock on a file per device path in the lock folder `folder` (see
  // exclusive_file_lock.h). Off unless asked: each demo has foot switches of its own, and
  // the platforms of one test process share nothing. `self` is who the lock files name
  // where the system cannot tell who holds them (Windows). Throws LockFolderError when
  // the folder, or the lock file of a foot switch added so far, cannot be used: a hold
  // is never dropped without a word.
  void HoldAcrossProcesses(const std::filesystem::path& folder, DeviceHolder self);
  // The process table the holders are looked up in (Linux; tests lay out their own).
  void LookUpHoldersIn(std::filesystem::path procRoot);
  int HeldDeviceCount() const { return holds_.HeldCount(); }

  std::vector<VirtualFootSwitch*> FootSwitches();
  VirtualFootSwitch* FootSwitchAt(const std::string& path);
  int OpenHandleCount() const { return static_cast<int>(handles_.size()); }

  void BeginEnumeration() override;
  bool EnumerateInterface(int index, std::uint32_t& lastError) override;
  std::optional<std::vector<std::string>> HardwareIds(int index) override;
  std::optional<std::string> DevicePath(int index) override;
  void EndEnumeration() override;
  Handle Open(const std::string& path, Access access, std::uint32_t& lastError) override;
  // The process that holds the device's lock file (LockFolder::HolderOf).
  DeviceHolder HolderOf(const std::string& path) override;
  void Close(Handle handle) override;
  void DiscardPendingInput(Handle readHandle) override;
  std::uint32_t StartWrite(Handle writeHandle, const Report& report) override;
  std::uint32_t StartRead(Handle readHandle, Report& report) override;
  WaitResult Wait(std::chrono::milliseconds limit) override;
  CancelOutcome Cancel(Handle handle) override;

 private:
  struct Interface {
    std::vector<std::string> hardwareIds;
    std::string path;
    std::unique_ptr<VirtualFootSwitch> footSwitch;  // null: not a foot switch
  };
  struct OpenFile {
    Interface* target;
    Access access;
  };
  struct Pending {
    Handle handle = kInvalidHandle;
    WaitOutcome outcome = WaitOutcome::Done;
    Report* readInto = nullptr;
    std::optional<Report> data;
  };

  OpenFile* Find(Handle handle);
  // False with `lastError` when the device cannot be held: InUse when another process
  // holds it, GenFailure when its lock file has become unusable since the hold was turned on.
  bool TakeHold(const std::string& path, std::uint32_t& lastError);

  std::vector<std::unique_ptr<Interface>> interfaces_;
  std::map<Handle, OpenFile> handles_;
  Handle nextHandle_ = 100;
  std::optional<Pending> pending_;
  std::map<int, std::uint32_t> enumerationFailures_;
  std::set<int> hardwareIdBufferFailures_;
  std::set<int> devicePathBufferFailures_;
  std::map<std::pair<std::string, Access>, std::uint32_t> openFailures_;
  bool completeAtOnce_ = false;
  std::unique_ptr<LockFolder> lockFolder_;
  std::filesystem::path procRoot_ = "/proc";
  DeviceHolder self_;
  DeviceHolds holds_;
};

// The lock file of a virtual device path: its characters that no file name may have
// replaced, and a hash of the whole path so that two paths never share one.
std::string VirtualLockFileName(const std::string& path);
// The lock folder the programs hold their virtual foot switches in: the folder in
// TREDBOX_VIRTUAL_LOCKS; nullopt when it is not set (each demo run then has foot switches
// of its own, which no other program sees).
std::optional<std::filesystem::path> ChosenVirtualLockFolder();

// A lock folder, or a lock file in it, that cannot be used; what() names it and says why.
class LockFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// What is wrong with the lock folder `folder`, as LockFolderError says it.
std::string LockFolderFaultText(const std::filesystem::path& folder, const LockFolderFault& fault);
// What is wrong with the lock file `file` (an error of LockFolder::Take).
std::string LockFileFaultText(const std::filesystem::path& file, int error);

}  // namespace tredbox
