#include "device/win32_hid_platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "device/win32_calls.h"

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

// The device's mutex while it is ours; given back and closed with the last handle.
class DeviceMutex final : public HeldDevice {
 public:
  DeviceMutex(HANDLE mutex, const Win32Calls& calls) : mutex_(mutex), calls_(calls) {}
  ~DeviceMutex() override {
    calls_.ReleaseMutex(mutex_);
    calls_.CloseHandle(mutex_);
  }
  DeviceMutex(const DeviceMutex&) = delete;
  DeviceMutex& operator=(const DeviceMutex&) = delete;

 private:
  HANDLE mutex_;
  const Win32Calls& calls_;
};

// nullptr with `inUse` set when another program holds the device; nullptr alone when no
// mutex can be had (the device is then opened without one).
std::unique_ptr<HeldDevice> TakeDeviceMutex(const std::string& path, const Win32Calls& calls, bool& inUse) {
  inUse = false;
  const HANDLE mutex = calls.CreateMutexW(nullptr, FALSE, DeviceMutexName(path).c_str());
  if (mutex == nullptr) {
    // Made by a program of another user, who holds the device now.
    inUse = GetLastError() == ERROR_ACCESS_DENIED;
    return nullptr;
  }
  const DWORD waited = calls.WaitForSingleObject(mutex, 0);
  if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) return std::make_unique<DeviceMutex>(mutex, calls);
  calls.CloseHandle(mutex);
  inUse = waited == WAIT_TIMEOUT;
  return nullptr;
}

class SetupApiInterfaceList final : public HidInterfaceList {
 public:
  SetupApiInterfaceList(BufferAllocator allocate, const Win32Calls& calls)
      : allocate_(allocate ? allocate : HeapAllocate), calls_(calls) {}
  ~SetupApiInterfaceList() override { End(); }
  SetupApiInterfaceList(const SetupApiInterfaceList&) = delete;
  SetupApiInterfaceList& operator=(const SetupApiInterfaceList&) = delete;

  void Begin() override {
    End();
    set_ = calls_.SetupDiGetClassDevsW(&kHidInterfaceClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  }

  bool Enumerate(int index, std::uint32_t& lastError) override {
    interface_ = {};
    interface_.cbSize = sizeof interface_;
    interfaceIndex_ = -1;
    detail_.reset();
    SetLastError(0);
    if (!calls_.SetupDiEnumDeviceInterfaces(set_, nullptr, &kHidInterfaceClass, static_cast<DWORD>(index),
                                            &interface_)) {
      lastError = GetLastError();
      return false;
    }
    interfaceIndex_ = index;
    lastError = 0;
    return true;
  }

  std::optional<std::vector<std::string>> HardwareIds(int index) override {
    // The device the interface belongs to, as the interface's own detail names it: the
    // set's device elements are not in the order of its interfaces (one device can have
    // several HID interfaces).
    const std::optional<Detail> detail = DetailOf(index);
    if (!detail) return std::nullopt;
    SP_DEVINFO_DATA element = detail->element;
    DWORD size = 0;
    calls_.SetupDiGetDeviceRegistryPropertyW(set_, &element, SPDRP_HARDWAREID, nullptr, nullptr, 0, &size);
    // Room for the list's final terminator even when the property is missing or empty.
    const std::size_t bytes = static_cast<std::size_t>(size) + 2 * sizeof(wchar_t);
    auto* buffer = static_cast<wchar_t*>(allocate_(bytes));
    if (buffer == nullptr) return std::nullopt;
    std::memset(buffer, 0, bytes);
    calls_.SetupDiGetDeviceRegistryPropertyW(set_, &element, SPDRP_HARDWAREID, nullptr,
                                             reinterpret_cast<BYTE*>(buffer), size, nullptr);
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
    const std::optional<Detail> detail = DetailOf(index);
    if (!detail) return std::nullopt;
    return detail->path;
  }

  void End() override {
    if (set_ != INVALID_HANDLE_VALUE) calls_.SetupDiDestroyDeviceInfoList(set_);
    set_ = INVALID_HANDLE_VALUE;
    interfaceIndex_ = -1;
    detail_.reset();
  }

 private:
  struct Detail {
    std::string path;  // empty when the detail could not be had
    SP_DEVINFO_DATA element{};
  };

  // The interface's path and its device element from SetupDiGetDeviceInterfaceDetailW,
  // fetched once per interface. nullopt: no buffer could be had for it.
  std::optional<Detail> DetailOf(int index) {
    if (interfaceIndex_ != index) {
      std::uint32_t ignored = 0;
      if (!Enumerate(index, ignored)) return Detail{};
    }
    if (detail_) return detail_;
    DWORD size = 0;
    calls_.SetupDiGetDeviceInterfaceDetailW(set_, &interface_, nullptr, 0, &size, nullptr);
    const std::size_t bytes = std::max<std::size_t>(size, sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W));
    auto* data = static_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(allocate_(bytes));
    if (data == nullptr) return std::nullopt;
    std::memset(data, 0, bytes);
    // The size of the record's fixed part, as the platform defines it for this process.
    data->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    Detail detail;
    detail.element.cbSize = sizeof detail.element;
    if (calls_.SetupDiGetDeviceInterfaceDetailW(set_, &interface_, data, static_cast<DWORD>(bytes), nullptr,
                                                &detail.element)) {
      detail.path = Utf8FromWide(data->DevicePath);
    } else {
      detail.element = {};
    }
    std::free(data);
    detail_ = detail;
    return detail_;
  }

  BufferAllocator allocate_;
  const Win32Calls& calls_;
  HDEVINFO set_ = INVALID_HANDLE_VALUE;
  SP_DEVICE_INTERFACE_DATA interface_{};
  int interfaceIndex_ = -1;
  std::optional<Detail> detail_;
};

}  // namespace

std::unique_ptr<HidInterfaceList> MakeSetupApiInterfaceList(BufferAllocator allocate, const Win32Calls& calls) {
  return std::make_unique<SetupApiInterfaceList>(allocate, calls);
}

const Win32Calls& SystemWin32Calls() {
  static const Win32Calls calls;
  return calls;
}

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

// The one overlapped record and event that every write and read shares, the buffers the
// system moves the reports through, and what the operation started last works on.
struct Win32HidPlatform::Exchange {
  HANDLE event = nullptr;
  OVERLAPPED overlapped{};
  Report writeBuffer{};  // the request stays here until its write has ended
  Report readBuffer{};   // the reply lands here; the caller's report gets it only whole
  HANDLE pendingHandle = INVALID_HANDLE_VALUE;
  DWORD length = 0;              // the bytes the pending operation is to move
  Report* readInto = nullptr;    // the caller's report, for a read
};

Win32HidPlatform::Win32HidPlatform(std::unique_ptr<HidInterfaceList> interfaces, InputFlush flush,
                                   const Win32Calls& calls, std::chrono::milliseconds cancelLimit)
    : interfaces_(std::move(interfaces)), flush_(std::move(flush)), calls_(calls), cancelLimit_(cancelLimit) {
  NewExchange();
}

Win32HidPlatform::~Win32HidPlatform() {
  if (exchange_->pendingHandle != INVALID_HANDLE_VALUE) Cancel(FromNative(exchange_->pendingHandle));
  if (exchange_->event != nullptr) CloseHandle(exchange_->event);
  // A given-up operation that has still not ended may yet write into its record: that
  // memory and its event are left to the end of the process.
  for (std::unique_ptr<Exchange>& abandoned : abandoned_) {
    if (!HasOverlappedIoCompleted(&abandoned->overlapped)) {
      static_cast<void>(abandoned.release());
      continue;
    }
    CloseHandle(abandoned->event);
  }
}

void Win32HidPlatform::NewExchange() {
  exchange_ = std::make_unique<Exchange>();
  // Auto-reset, initially signalled, unnamed.
  exchange_->event = CreateEventW(nullptr, FALSE, TRUE, nullptr);
  exchange_->overlapped.hEvent = exchange_->event;
}

void Win32HidPlatform::BeginEnumeration() {
  interfaces_->Begin();
  // As every search does, a new event for the exchanges. An earlier search's event has no
  // operation left on it: each ends before the exchange that started it returns.
  if (exchange_->pendingHandle == INVALID_HANDLE_VALUE) {
    CloseHandle(exchange_->event);
    NewExchange();
  }
  formats_.clear();
}

bool Win32HidPlatform::EnumerateInterface(int index, std::uint32_t& lastError) {
  return interfaces_->Enumerate(index, lastError);
}

std::optional<std::vector<std::string>> Win32HidPlatform::HardwareIds(int index) {
  return interfaces_->HardwareIds(index);
}

std::optional<std::string> Win32HidPlatform::DevicePath(int index) { return interfaces_->DevicePath(index); }

void Win32HidPlatform::EndEnumeration() { interfaces_->End(); }

ReportFormat Win32HidPlatform::QueryReportFormat(const std::string& path) {
  ReportFormat format;
  // No access rights: the driver answers its queries even when another program (the
  // system, for a keyboard) holds the device for reading.
  SetLastError(0);
  const HANDLE handle = calls_.CreateFileW(WideFromUtf8(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    format.failedCall = "CreateFile(...) for HidD_GetPreparsedData(...)";
    format.errorCode = GetLastError();
    return format;
  }
  PHIDP_PREPARSED_DATA preparsed = nullptr;
  SetLastError(0);
  if (!calls_.HidD_GetPreparsedData(handle, &preparsed)) {
    format.failedCall = "HidD_GetPreparsedData(...)";
    format.errorCode = GetLastError();
    calls_.CloseHandle(handle);
    return format;
  }
  HIDP_CAPS caps{};
  const NTSTATUS status = calls_.HidP_GetCaps(preparsed, &caps);
  calls_.HidD_FreePreparsedData(preparsed);
  calls_.CloseHandle(handle);
  if (status != HIDP_STATUS_SUCCESS) {
    format.failedCall = "HidP_GetCaps(...)";
    format.errorCode = static_cast<std::uint32_t>(status);
    return format;
  }
  format.inputLength = caps.InputReportByteLength;
  format.outputLength = caps.OutputReportByteLength;
  format.usagePage = caps.UsagePage;
  formats_[path] = format;
  return format;
}

std::wstring DeviceMutexName(const std::string& path) {
  std::wstring name = L"Global\\Tredbox.FootSwitch.";
  for (wchar_t c : WideFromUtf8(path)) {
    if (c == L'\\') c = L'/';
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    name += c;
  }
  return name;
}

Handle Win32HidPlatform::Open(const std::string& path, Access access, std::uint32_t& lastError) {
  if (!holds_.Holds(path)) {
    bool inUse = false;
    std::unique_ptr<HeldDevice> hold = TakeDeviceMutex(path, calls_, inUse);
    if (inUse) {
      lastError = ERROR_SHARING_VIOLATION;
      return kInvalidHandle;
    }
    holds_.Keep(path, std::move(hold));
  }
  SetLastError(0);
  const HANDLE native = calls_.CreateFileW(WideFromUtf8(path).c_str(),
                                           access == Access::Write ? GENERIC_WRITE : GENERIC_READ,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                           FILE_FLAG_OVERLAPPED, nullptr);
  lastError = GetLastError();
  const Handle handle = FromNative(native);
  const auto known = formats_.find(path);
  if (native != INVALID_HANDLE_VALUE && known != formats_.end()) handleFormats_[handle] = known->second;
  if (native == INVALID_HANDLE_VALUE) {
    holds_.DropIfUnused(path);
  } else {
    holds_.Add(handle, path);
  }
  return handle;
}

void Win32HidPlatform::Close(Handle handle) {
  if (handle == kInvalidHandle) return;
  if (ToNative(handle) == exchange_->pendingHandle) Cancel(handle);
  handleFormats_.erase(handle);
  givenUp_.erase(handle);
  calls_.CloseHandle(ToNative(handle));
  holds_.Remove(handle);
}

void Win32HidPlatform::DiscardPendingInput(Handle readHandle) {
  if (flush_) {
    flush_(readHandle);
  } else if (givenUp_.count(readHandle) == 0) {
    calls_.HidD_FlushQueue(ToNative(readHandle));
  }
}

std::size_t Win32HidPlatform::LengthFor(Handle handle, Access access) const {
  const auto known = handleFormats_.find(handle);
  if (known == handleFormats_.end()) return kReportSize;
  // The search uses only interfaces whose lengths are the report's; never more than the buffer.
  const std::size_t length = access == Access::Write ? known->second.outputLength : known->second.inputLength;
  return std::min(length, kReportSize);
}

std::uint32_t Win32HidPlatform::StartWrite(Handle writeHandle, const Report& report) {
  if (givenUp_.count(writeHandle) != 0) return ERROR_BUSY;
  Exchange& exchange = *exchange_;
  exchange.writeBuffer = report;
  exchange.length = static_cast<DWORD>(LengthFor(writeHandle, Access::Write));
  exchange.readInto = nullptr;
  SetLastError(0);
  calls_.WriteFile(ToNative(writeHandle), exchange.writeBuffer.data(), exchange.length, nullptr,
                   &exchange.overlapped);
  const std::uint32_t code = GetLastError();
  exchange.pendingHandle = Started(code) ? ToNative(writeHandle) : INVALID_HANDLE_VALUE;
  return code;
}

std::uint32_t Win32HidPlatform::StartRead(Handle readHandle, Report& report) {
  if (givenUp_.count(readHandle) != 0) return ERROR_BUSY;
  Exchange& exchange = *exchange_;
  // No byte of an earlier reply can be taken for this one.
  exchange.readBuffer.fill(0);
  exchange.length = static_cast<DWORD>(LengthFor(readHandle, Access::Read));
  exchange.readInto = &report;
  SetLastError(0);
  calls_.ReadFile(ToNative(readHandle), exchange.readBuffer.data(), exchange.length, nullptr, &exchange.overlapped);
  const std::uint32_t code = GetLastError();
  exchange.pendingHandle = Started(code) ? ToNative(readHandle) : INVALID_HANDLE_VALUE;
  return code;
}

WaitResult Win32HidPlatform::Wait(std::chrono::milliseconds limit) {
  Exchange& exchange = *exchange_;
  if (exchange.pendingHandle == INVALID_HANDLE_VALUE) return WaitOutcome::Failed;  // nothing was started
  const DWORD result = calls_.WaitForSingleObject(exchange.event, static_cast<DWORD>(limit.count()));
  if (result == WAIT_TIMEOUT) return WaitOutcome::TimedOut;
  if (result != WAIT_OBJECT_0) return WaitOutcome::Failed;
  // The event says the operation ended; how it ended is the operation's own result (a
  // read ends with 1167 or 995 when the foot switch is unplugged while it waits).
  DWORD transferred = 0;
  SetLastError(0);
  if (!calls_.GetOverlappedResult(exchange.pendingHandle, &exchange.overlapped, &transferred, FALSE)) {
    const std::uint32_t code = GetLastError();
    if (code == ERROR_IO_INCOMPLETE) return WaitOutcome::Failed;  // still pending: the link cancels it
    exchange.pendingHandle = INVALID_HANDLE_VALUE;
    WaitResult failed(WaitOutcome::CompletedWithError);
    failed.errorCode = code;
    return failed;
  }
  exchange.pendingHandle = INVALID_HANDLE_VALUE;
  if (transferred < exchange.length) {
    WaitResult shortened(WaitOutcome::ShortTransfer);
    shortened.transferred = transferred;
    return shortened;
  }
  if (exchange.readInto != nullptr) *exchange.readInto = exchange.readBuffer;
  return WaitOutcome::Done;
}

CancelOutcome Win32HidPlatform::Cancel(Handle handle) {
  const HANDLE native = ToNative(handle);
  Exchange& exchange = *exchange_;
  if (native != exchange.pendingHandle) return CancelOutcome::Ended;
  calls_.CancelIoEx(native, &exchange.overlapped);
  // The operation's own result says whether it has ended; the event alone cannot (an
  // earlier wait may have taken its signal). Asked between short waits, up to the limit.
  constexpr DWORD kSlice = 10;
  const auto slices = std::max<std::int64_t>(1, cancelLimit_.count() / kSlice);
  for (std::int64_t i = 0;; ++i) {
    DWORD transferred = 0;
    if (calls_.GetOverlappedResult(native, &exchange.overlapped, &transferred, FALSE) ||
        GetLastError() != ERROR_IO_INCOMPLETE) {
      exchange.pendingHandle = INVALID_HANDLE_VALUE;
      return CancelOutcome::Ended;
    }
    if (i >= slices) break;
    calls_.WaitForSingleObject(exchange.event, kSlice);
  }
  // It may still write into its record and buffers and signal its event: they stay its
  // own, and the handle takes no further operation.
  abandoned_.push_back(std::move(exchange_));
  NewExchange();
  givenUp_.insert(handle);
  return CancelOutcome::GivenUp;
}

}  // namespace tredbox
