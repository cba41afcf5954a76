#include "device/win32_hid_platform.h"

// clang-format off
#include <windows.h>
#include <setupapi.h>
extern "C" {
#include <hidsdi.h>  // the toolchain's header declares the functions without C linkage
}
// clang-format on

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tredbox {

namespace {

// The HID device interface class.
constexpr GUID kHidInterfaceClass = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

HANDLE ToNative(Handle handle) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle)); }
Handle FromNative(HANDLE handle) { return static_cast<Handle>(reinterpret_cast<std::intptr_t>(handle)); }

// Completed at once or pending: an operation is under way on the shared record. Any
// other code: nothing was started.
bool Started(std::uint32_t code) { return code == ERROR_SUCCESS || code == ERROR_IO_PENDING; }

void* HeapAllocate(std::size_t size) { return std::malloc(size); }

class SetupApiInterfaceList final : public HidInterfaceList {
 public:
  explicit SetupApiInterfaceList(BufferAllocator allocate) : allocate_(allocate ? allocate : HeapAllocate) {}
  ~SetupApiInterfaceList() override { End(); }
  SetupApiInterfaceList(const SetupApiInterfaceList&) = delete;
  SetupApiInterfaceList& operator=(const SetupApiInterfaceList&) = delete;

  void Begin() override {
    End();
    set_ = SetupDiGetClassDevsW(&kHidInterfaceClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  }

  bool Enumerate(int index, std::uint32_t& lastError) override {
    interface_ = {};
    interface_.cbSize = sizeof interface_;
    interfaceIndex_ = -1;
    SetLastError(0);
    if (!SetupDiEnumDeviceInterfaces(set_, nullptr, &kHidInterfaceClass, static_cast<DWORD>(index), &interface_)) {
      lastError = GetLastError();
      return false;
    }
    interfaceIndex_ = index;
    lastError = 0;
    return true;
  }

  std::optional<std::vector<std::string>> HardwareIds(int index) override {
    SP_DEVINFO_DATA element{};
    element.cbSize = sizeof element;
    SetupDiEnumDeviceInfo(set_, static_cast<DWORD>(index), &element);  // as the search has it: not examined
    DWORD size = 0;
    SetupDiGetDeviceRegistryPropertyW(set_, &element, SPDRP_HARDWAREID, nullptr, nullptr, 0, &size);
    // Room for the list's final terminator even when the property is missing or empty.
    const std::size_t bytes = static_cast<std::size_t>(size) + 2 * sizeof(wchar_t);
    auto* buffer = static_cast<wchar_t*>(allocate_(bytes));
    if (buffer == nullptr) return std::nullopt;
    std::memset(buffer, 0, bytes);
    SetupDiGetDeviceRegistryPropertyW(set_, &element, SPDRP_HARDWAREID, nullptr, reinterpret_cast<BYTE*>(buffer),
                                      size, nullptr);
    // A list of zero-terminated strings, ended by an empty one.
    std::vector<std::string> ids;
    const wchar_t* end = buffer + bytes / sizeof(wchar_t);
    for (const wchar_t* at = buffer; at < end && *at != L'\0';) {
      const std::wstring id(at);
      ids.push_back(Utf8FromWide(id));
      at += id.size() + 1;
    }
    std::free(buffer);
    return ids;
  }

  std::optional<std::string> DevicePath(int index) override {
    if (interfaceIndex_ != index) {
      std::uint32_t ignored = 0;
      if (!Enumerate(index, ignored)) return std::string();
    }
    DWORD size = 0;
    SetupDiGetDeviceInterfaceDetailW(set_, &interface_, nullptr, 0, &size, nullptr);
    const std::size_t bytes = std::max<std::size_t>(size, sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W));
    auto* detail = static_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(allocate_(bytes));
    if (detail == nullptr) return std::nullopt;
    std::memset(detail, 0, bytes);
    // The size of the record's fixed part, as the platform defines it for this process.
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    std::string path;
    if (SetupDiGetDeviceInterfaceDetailW(set_, &interface_, detail, static_cast<DWORD>(bytes), nullptr, nullptr))
      path = Utf8FromWide(detail->DevicePath);
    std::free(detail);
    return path;
  }

  void End() override {
    if (set_ != INVALID_HANDLE_VALUE) SetupDiDestroyDeviceInfoList(set_);
    set_ = INVALID_HANDLE_VALUE;
    interfaceIndex_ = -1;
  }

 private:
  BufferAllocator allocate_;
  HDEVINFO set_ = INVALID_HANDLE_VALUE;
  SP_DEVICE_INTERFACE_DATA interface_{};
  int interfaceIndex_ = -1;
};

}  // namespace

std::unique_ptr<HidInterfaceList> MakeSetupApiInterfaceList(BufferAllocator allocate) {
  return std::make_unique<SetupApiInterfaceList>(allocate);
}

void FlushHidInputQueue(Handle readHandle) { HidD_FlushQueue(ToNative(readHandle)); }

std::wstring WideFromUtf8(const std::string& text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string Utf8FromWide(const std::wstring& text) {
  if (text.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                      nullptr);
  return narrow;
}

// The one overlapped record and event that every write and read shares, and what the
// operation started last works on.
struct Win32HidPlatform::Exchange {
  HANDLE event = nullptr;
  OVERLAPPED overlapped{};
  Report writeBuffer{};  // the request stays here until its write has ended
  HANDLE pendingHandle = INVALID_HANDLE_VALUE;
};

Win32HidPlatform::Win32HidPlatform(std::unique_ptr<HidInterfaceList> interfaces, InputFlush flush)
    : interfaces_(std::move(interfaces)), flush_(std::move(flush)), exchange_(std::make_unique<Exchange>()) {}

Win32HidPlatform::~Win32HidPlatform() {
  if (exchange_->pendingHandle != INVALID_HANDLE_VALUE) Cancel(FromNative(exchange_->pendingHandle));
  if (exchange_->event != nullptr) CloseHandle(exchange_->event);
}

void Win32HidPlatform::NewEvent() {
  // An earlier search's event has no operation left on it: each ends before the exchange
  // that started it returns.
  if (exchange_->event != nullptr) CloseHandle(exchange_->event);
  // Auto-reset, initially signalled, unnamed.
  exchange_->event = CreateEventW(nullptr, FALSE, TRUE, nullptr);
  exchange_->overlapped = {};
  exchange_->overlapped.hEvent = exchange_->event;
  exchange_->overlapped.Offset = 0;
  exchange_->overlapped.OffsetHigh = 0;
}

void Win32HidPlatform::BeginEnumeration() {
  interfaces_->Begin();
  NewEvent();
}

bool Win32HidPlatform::EnumerateInterface(int index, std::uint32_t& lastError) {
  return interfaces_->Enumerate(index, lastError);
}

std::optional<std::vector<std::string>> Win32HidPlatform::HardwareIds(int index) {
  return interfaces_->HardwareIds(index);
}

std::optional<std::string> Win32HidPlatform::DevicePath(int index) { return interfaces_->DevicePath(index); }

void Win32HidPlatform::EndEnumeration() { interfaces_->End(); }

Handle Win32HidPlatform::Open(const std::string& path, Access access, std::uint32_t& lastError) {
  SetLastError(0);
  const HANDLE handle = CreateFileW(WideFromUtf8(path).c_str(), access == Access::Write ? GENERIC_WRITE : GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OVERLAPPED, nullptr);
  lastError = GetLastError();
  return FromNative(handle);
}

void Win32HidPlatform::Close(Handle handle) {
  if (handle == kInvalidHandle) return;
  if (ToNative(handle) == exchange_->pendingHandle) Cancel(handle);
  CloseHandle(ToNative(handle));
}

void Win32HidPlatform::DiscardPendingInput(Handle readHandle) {
  if (flush_) flush_(readHandle);
}

std::uint32_t Win32HidPlatform::StartWrite(Handle writeHandle, const Report& report) {
  if (exchange_->event == nullptr) NewEvent();
  exchange_->writeBuffer = report;
  DWORD transferred = 0;
  SetLastError(0);
  WriteFile(ToNative(writeHandle), exchange_->writeBuffer.data(), static_cast<DWORD>(kReportSize), &transferred,
            &exchange_->overlapped);
  const std::uint32_t code = GetLastError();
  exchange_->pendingHandle = Started(code) ? ToNative(writeHandle) : INVALID_HANDLE_VALUE;
  return code;
}

std::uint32_t Win32HidPlatform::StartRead(Handle readHandle, Report& report) {
  if (exchange_->event == nullptr) NewEvent();
  DWORD transferred = 0;
  SetLastError(0);
  ReadFile(ToNative(readHandle), report.data(), static_cast<DWORD>(kReportSize), &transferred,
           &exchange_->overlapped);
  const std::uint32_t code = GetLastError();
  exchange_->pendingHandle = Started(code) ? ToNative(readHandle) : INVALID_HANDLE_VALUE;
  return code;
}

WaitOutcome Win32HidPlatform::Wait(std::chrono::milliseconds limit) {
  if (exchange_->event == nullptr) return WaitOutcome::Failed;
  const DWORD result = WaitForSingleObject(exchange_->event, static_cast<DWORD>(limit.count()));
  if (result == WAIT_OBJECT_0) {
    exchange_->pendingHandle = INVALID_HANDLE_VALUE;
    return WaitOutcome::Done;
  }
  return result == WAIT_TIMEOUT ? WaitOutcome::TimedOut : WaitOutcome::Failed;
}

void Win32HidPlatform::Cancel(Handle handle) {
  const HANDLE native = ToNative(handle);
  CancelIo(native);
  if (native != exchange_->pendingHandle) return;
  if (exchange_->overlapped.Internal == static_cast<ULONG_PTR>(STATUS_PENDING)) {
    DWORD transferred = 0;
    GetOverlappedResult(native, &exchange_->overlapped, &transferred, TRUE);
  }
  exchange_->pendingHandle = INVALID_HANDLE_VALUE;
}

}  // namespace tredbox
