#pragma once
// The HID platform on hidapi (hidraw). hidapi's calls block, and a write may block in the
// kernel for seconds, so the operations on each device run on a worker thread of that
// device, one after the other in the order they were started; the caller's wait gives up
// after its limit and a given-up operation never writes into the caller's buffer.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/device_holds.h"
#include "device/hid_platform.h"

namespace tredbox {

// The blocking HID calls, so that tests can stand in for a device.
class HidBackend {
 public:
  struct InterfaceInfo {
    std::string path;
    unsigned short vendorId = 0;
    unsigned short productId = 0;
    int interfaceNumber = -1;  // -1: not known
  };
  virtual ~HidBackend() = default;
  virtual std::vector<InterfaceInfo> Enumerate() = 0;
  // nullptr and a status code (AccessDenied, FileNotFound, ...) on failure.
  virtual void* Open(const std::string& path, std::uint32_t& error) = 0;
  virtual void Close(void* device) = 0;
  // hidapi conventions: bytes transferred, 0 for nothing within the time-out, -1 on error.
  virtual int Write(void* device, const std::uint8_t* data, std::size_t length) = 0;
  virtual int Read(void* device, std::uint8_t* data, std::size_t length, int timeoutMs) = 0;
  // Takes the hold that tells other programs the device is in use, before it is opened.
  // hidapi does not give its descriptor, so the real one opens the node once more, for
  // reading only, just to hold an exclusive lock (flock) on it. nullptr with `inUse` set
  // when another program holds it; nullptr alone when no hold can be had (the device is
  // then opened without one, and the open says what is wrong).
  virtual std::unique_ptr<HeldDevice> Hold(const std::string& path, bool& inUse) {
    static_cast<void>(path);
    inUse = false;
    return nullptr;
  }
  // The interface's report descriptor as the kernel gives it. nullopt with `error` 0 when
  // the backend cannot tell (the search then takes the foot switch's own report lengths);
  // nullopt with `error` set (errno) when it could not be read.
  virtual std::optional<std::vector<std::uint8_t>> ReportDescriptor(const std::string& path, int& error) {
    static_cast<void>(path);
    error = 0;
    return std::nullopt;
  }
  // Who holds the device at `path`: the running process that holds the lock on its node.
  virtual DeviceHolder HolderOf(const std::string& path) {
    static_cast<void>(path);
    return {};
  }
};

std::unique_ptr<HidBackend> MakeHidapiBackend();

// The real backend's hold: an exclusive, non-blocking flock on a descriptor of its own,
// opened on the node for reading only. nullptr with `inUse` set when another open of the
// node holds the lock; nullptr alone when the node cannot be opened or locked.
std::unique_ptr<HeldDevice> LockDeviceNode(const std::string& node, bool& inUse);
// Who holds that lock on `node`: the running process the lock table below `procRoot`
// names for the node (lock_table.h); empty when none does.
DeviceHolder NodeLockHolder(const std::string& node, const std::filesystem::path& procRoot = "/proc");

// The status of opening the node at `path` for reading and writing, as hidapi opens it:
// Success, or the status of the open's errno. Asked after hid_open_path failed, whose
// errno the library's own calls after the open may have changed.
std::uint32_t OpenStatusOfNode(const std::string& path);
// The status an open that failed with the C library's `errorNumber` reports.
std::uint32_t OpenStatusOfErrno(int errorNumber);

// "HID\VID_1F2C&PID_0D3E&MI_02" as the Windows device manager writes it; MI only when the
// interface number is known.
std::string HardwareIdOf(const HidBackend::InterfaceInfo& info);

// How long closing the platform waits for operations still running in the kernel.
inline constexpr std::chrono::milliseconds kHidapiCloseWaitLimit{3000};

class HidapiPlatform : public HidPlatform {
 public:
  // Closing waits at most `closeWaitLimit` for operations still running; a worker still
  // blocked in the kernel after that is left to end by itself (it keeps what it uses
  // alive, closes its device and ends as soon as the kernel lets go).
  explicit HidapiPlatform(std::unique_ptr<HidBackend> backend = MakeHidapiBackend(),
                          std::chrono::milliseconds closeWaitLimit = kHidapiCloseWaitLimit);
  ~HidapiPlatform() override;
  HidapiPlatform(const HidapiPlatform&) = delete;
  HidapiPlatform& operator=(const HidapiPlatform&) = delete;

  void BeginEnumeration() override;
  bool EnumerateInterface(int index, std::uint32_t& lastError) override;
  std::optional<std::vector<std::string>> HardwareIds(int index) override;
  std::optional<std::string> DevicePath(int index) override;
  void EndEnumeration() override;
  // The report lengths the interface's report descriptor gives (HidBackend::ReportDescriptor).
  ReportFormat QueryReportFormat(const std::string& path) override;
  // Holds the device (HidBackend::Hold) with its first handle, until its last is closed.
  Handle Open(const std::string& path, Access access, std::uint32_t& lastError) override;
  DeviceHolder HolderOf(const std::string& path) override { return backend_->HolderOf(path); }
  void Close(Handle handle) override;
  // Queued behind whatever still runs on the device (a given-up write whose reply may yet
  // come), so it drops that reply too; the next write is queued behind it.
  void DiscardPendingInput(Handle readHandle) override;
  std::uint32_t StartWrite(Handle writeHandle, const Report& report) override;
  std::uint32_t StartRead(Handle readHandle, Report& report) override;
  WaitResult Wait(std::chrono::milliseconds limit) override;
  // The job keeps its own buffer, so the caller's is free at once, whenever the worker lets go.
  CancelOutcome Cancel(Handle handle) override;

  int OpenHandleCount() const;
  // Devices this platform holds against other programs.
  int HeldDeviceCount() const { return holds_.HeldCount(); }
  // Device worker threads still running. A worker ends once its device's last handle is
  // closed and the operation it was running has ended.
  int WorkerCount();

  class DeviceWorker;
  struct Job;

 private:
  struct Connection {
    std::shared_ptr<DeviceWorker> worker;
    void* device = nullptr;
    Access access = Access::Write;
    std::shared_ptr<Job> current;  // the operation started last on this handle
  };

  Connection* Find(Handle handle);
  void ReapEndedWorkers();

  std::shared_ptr<HidBackend> backend_;  // shared with the workers, which may outlive the platform
  std::chrono::milliseconds closeWaitLimit_;
  std::vector<HidBackend::InterfaceInfo> snapshot_;
  std::map<Handle, Connection> connections_;
  std::map<std::string, std::shared_ptr<DeviceWorker>> workers_;  // by device path
  Handle nextHandle_ = 1;
  DeviceHolds holds_;
  std::shared_ptr<DeviceWorker> pendingWorker_;  // where the operation started last runs
  std::shared_ptr<Job> pending_;
  Report* readInto_ = nullptr;
};

}  // namespace tredbox
