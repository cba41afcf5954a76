/*
 * Opens a HID interface just long enough to copy three report lengths out of its capabilities. The
 * preparsed data is obtained through the open handle and freed before that handle is closed. The
 * result stays empty unless both HID calls succeed.
 */
#include "device/win32_report_lengths.h"

// clang-format off
#include <windows.h>
extern "C" {
#include <hidsdi.h>  // the toolchain's header declares the functions without C linkage
#include <hidpi.h>
}
// clang-format on

#include "device/win32_hid_platform.h"

namespace tredbox {

std::optional<ReportLengths> ReadReportLengths(const std::string& path, std::uint32_t& error) {
  // Drops a code left by earlier calls, which GetLastError could otherwise return if a failing
  // call below set none.
  SetLastError(0);
  const HANDLE handle = CreateFileW(WideFromUtf8(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = GetLastError();
    return std::nullopt;
  }
  std::optional<ReportLengths> lengths;
  PHIDP_PREPARSED_DATA preparsed = nullptr;
  if (!HidD_GetPreparsedData(handle, &preparsed)) {
    error = GetLastError();
  } else {
    HIDP_CAPS caps{};
    const NTSTATUS result = HidP_GetCaps(preparsed, &caps);
    if (result == HIDP_STATUS_SUCCESS) {
      lengths = ReportLengths{caps.InputReportByteLength, caps.OutputReportByteLength, caps.FeatureReportByteLength};
      error = 0;
    } else {
      // HidP_GetCaps returns its status instead of setting the last error, so that value itself is
      // passed on.
      error = static_cast<std::uint32_t>(result);
    }
    HidD_FreePreparsedData(preparsed);
  }
  CloseHandle(handle);
  return lengths;
}

}  // namespace tredbox
