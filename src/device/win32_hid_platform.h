#pragma once
// The HID platform on the Windows API. The list of interfaces comes from SetupAPI; the
// exchange uses overlapped CreateFileW handles, WriteFile and ReadFile with one OVERLAPPED
// record and one auto-reset event, WaitForSingleObject with the caller's limit, then
// GetOverlappedResult for how the operation really ended, and CancelIoEx with a bounded
// wait, so the codes the link logs are the system's own GetLastError values.
// The list and the file I/O are apart, so that a test can pair the real file I/O with a
// stand-in list (and open a named pipe in place of a device); every Win32 call goes
// through a table (device/win32_calls.h) that a test can replace.

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "device/device_holds.h"
#include "device/hid_platform.h"

namespace tredbox {

struct Win32Calls;  // device/win32_calls.h
const Win32Calls& SystemWin32Calls();

// The present HID interfaces, addressed by index; the calls mirror HidPlatform's.
class HidInterfaceList {
 public:
  virtual ~HidInterfaceList() = default;
  virtual void Begin() = 0;
  virtual bool Enumerate(int index, std::uint32_t& lastError) = 0;
  virtual std::optional<std::vector<std::string>> HardwareIds(int index) = 0;
  virtual std::optional<std::string> DevicePath(int index) = 0;
  virtual void End() = 0;
};

// Where the hardware-ID and interface-detail buffers come from (the C heap); a test
// hands in one that fails.
using BufferAllocator = void* (*)(std::size_t);

// The HID interface class's present interfaces from SetupAPI: SetupDiGetClassDevsW,
// SetupDiEnumDeviceInterfaces (last error cleared first; 259 after the last one),
// SetupDiGetDeviceInterfaceDetailW (the path, and the interface's own device element),
// SetupDiGetDeviceRegistryPropertyW on that element (SPDRP_HARDWAREID, size first) and
// SetupDiDestroyDeviceInfoList.
std::unique_ptr<HidInterfaceList> MakeSetupApiInterfaceList(BufferAllocator allocate = nullptr,
                                                            const Win32Calls& calls = SystemWin32Calls());

// Drops the input reports queued on a read handle before a request is written. Empty:
// HidD_FlushQueue, the HID class driver empties the handle's input report queue.
using InputFlush = std::function<void(Handle readHandle)>;

// How long a cancelled operation may take to end before its handle is given up.
inline constexpr std::chrono::milliseconds kCancelWaitLimit{1000};

// The name of the mutex by which programs hold the device at `path`, in the global
// namespace so that programs of every session see it: the path in lower case with its
// backslashes (which a kernel object's name may not have) made slashes.
std::wstring DeviceMutexName(const std::string& path);

// UTF-8 and the system's UTF-16, both ways.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

class Win32HidPlatform : public HidPlatform {
 public:
  explicit Win32HidPlatform(std::unique_ptr<HidInterfaceList> interfaces = MakeSetupApiInterfaceList(),
                            InputFlush flush = nullptr, const Win32Calls& calls = SystemWin32Calls(),
                            std::chrono::milliseconds cancelLimit = kCancelWaitLimit);
  ~Win32HidPlatform() override;
  Win32HidPlatform(const Win32HidPlatform&) = delete;
  Win32HidPlatform& operator=(const Win32HidPlatform&) = delete;

  // Takes the list's snapshot and, as every search does, a new event for the exchanges.
  void BeginEnumeration() override;
  bool EnumerateInterface(int index, std::uint32_t& lastError) override;
  std::optional<std::vector<std::string>> HardwareIds(int index) override;
  std::optional<std::string> DevicePath(int index) override;
  void EndEnumeration() override;
  // CreateFileW without access rights, HidD_GetPreparsedData and HidP_GetCaps: the
  // driver's input and output report lengths and the top-level usage page. The handles
  // opened on `path` afterwards read and write with these lengths.
  ReportFormat QueryReportFormat(const std::string& path) override;
  // CreateFileW: GENERIC_WRITE or GENERIC_READ, shared read and write, OPEN_EXISTING,
  // FILE_FLAG_OVERLAPPED; `lastError` is GetLastError after the call. The first handle
  // on a path first takes the device's named mutex (DeviceMutexName) without waiting:
  // WAIT_OBJECT_0 or WAIT_ABANDONED make it ours until the path's last handle is closed;
  // WAIT_TIMEOUT, or a mutex this user may not open, mean another program holds the
  // device, and the open fails with ERROR_SHARING_VIOLATION (status::InUse) without
  // touching it. Which program that is, Windows does not say.
  Handle Open(const std::string& path, Access access, std::uint32_t& lastError) override;
  void Close(Handle handle) override;
  void DiscardPendingInput(Handle readHandle) override;
  // Given-up handles fail at once with ERROR_BUSY: their last operation may still run.
  std::uint32_t StartWrite(Handle writeHandle, const Report& report) override;
  // Reads into the platform's own buffer, cleared first; `report` gets the whole report
  // when Wait says Done, and nothing otherwise.
  std::uint32_t StartRead(Handle readHandle, Report& report) override;
  // After the event: GetOverlappedResult without waiting gives the code the operation
  // ended with and the bytes it moved.
  WaitResult Wait(std::chrono::milliseconds limit) override;
  // CancelIoEx on the operation, then waits up to the cancel limit for it to end, so that
  // the shared OVERLAPPED record and the buffers are free before the next operation
  // starts. One that does not end keeps its record, buffers and event for good; the
  // next operations get fresh ones, and its handle is given up.
  CancelOutcome Cancel(Handle handle) override;

 private:
  struct Exchange;
  void NewExchange();
  std::size_t LengthFor(Handle handle, Access access) const;

  std::unique_ptr<HidInterfaceList> interfaces_;
  InputFlush flush_;
  const Win32Calls& calls_;
  std::chrono::milliseconds cancelLimit_;
  std::unique_ptr<Exchange> exchange_;
  // Operations that a cancel did not end: their memory stays theirs.
  std::vector<std::unique_ptr<Exchange>> abandoned_;
  std::set<Handle> givenUp_;
  // The driver's report lengths by path (from the last query) and by open handle.
  std::map<std::string, ReportFormat> formats_;
  std::map<Handle, ReportFormat> handleFormats_;
  DeviceHolds holds_;
};

}  // namespace tredbox
