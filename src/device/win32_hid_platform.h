#pragma once
// The HID platform on the Windows API. The list of interfaces comes from SetupAPI; the
// exchange uses overlapped CreateFileW handles, WriteFile and ReadFile with one OVERLAPPED
// record and one auto-reset event, WaitForSingleObject with the caller's limit and
// CancelIo, so the codes the link logs are the system's own GetLastError values.
// The list and the file I/O are apart, so that a test can pair the real file I/O with a
// stand-in list (and open a named pipe in place of a device).

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/hid_platform.h"

namespace tredbox {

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
// SetupDiEnumDeviceInfo, SetupDiGetDeviceRegistryPropertyW (SPDRP_HARDWAREID, size
// first), SetupDiGetDeviceInterfaceDetailW and SetupDiDestroyDeviceInfoList.
std::unique_ptr<HidInterfaceList> MakeSetupApiInterfaceList(BufferAllocator allocate = nullptr);

// Drops the input reports queued on a read handle before a request is written.
using InputFlush = std::function<void(Handle readHandle)>;
// HidD_FlushQueue: the HID class driver empties the handle's input report queue.
void FlushHidInputQueue(Handle readHandle);

// UTF-8 and the system's UTF-16, both ways.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

class Win32HidPlatform : public HidPlatform {
 public:
  explicit Win32HidPlatform(std::unique_ptr<HidInterfaceList> interfaces = MakeSetupApiInterfaceList(),
                            InputFlush flush = FlushHidInputQueue);
  ~Win32HidPlatform() override;
  Win32HidPlatform(const Win32HidPlatform&) = delete;
  Win32HidPlatform& operator=(const Win32HidPlatform&) = delete;

  // Takes the list's snapshot and, as every search does, a new event for the exchanges.
  void BeginEnumeration() override;
  bool EnumerateInterface(int index, std::uint32_t& lastError) override;
  std::optional<std::vector<std::string>> HardwareIds(int index) override;
  std::optional<std::string> DevicePath(int index) override;
  void EndEnumeration() override;
  // CreateFileW: GENERIC_WRITE or GENERIC_READ, shared read and write, OPEN_EXISTING,
  // FILE_FLAG_OVERLAPPED; `lastError` is GetLastError after the call.
  Handle Open(const std::string& path, Access access, std::uint32_t& lastError) override;
  void Close(Handle handle) override;
  void DiscardPendingInput(Handle readHandle) override;
  std::uint32_t StartWrite(Handle writeHandle, const Report& report) override;
  std::uint32_t StartRead(Handle readHandle, Report& report) override;
  WaitOutcome Wait(std::chrono::milliseconds limit) override;
  // CancelIo, then waits until the cancelled operation has ended, so that the shared
  // OVERLAPPED record and the buffer are free before the next operation starts.
  void Cancel(Handle handle) override;

 private:
  struct Exchange;
  void NewEvent();

  std::unique_ptr<HidInterfaceList> interfaces_;
  InputFlush flush_;
  std::unique_ptr<Exchange> exchange_;
};

}  // namespace tredbox
