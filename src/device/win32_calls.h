#pragma once
// The Win32 calls the Windows HID platform makes, as one table of function pointers: the
// system's own by default. A test hands in a table of its own to script what no device
// under Wine gives on demand: an operation that completes with an error or moves fewer
// bytes, a cancel that never ends, a driver with other report lengths, a device with
// several HID interfaces.

// clang-format off
#include <windows.h>
#include <setupapi.h>
extern "C" {
#include <hidsdi.h>  // the toolchain's header declares the functions without C linkage
}
// clang-format on

namespace tredbox {

struct Win32Calls {
  // SetupAPI: the present HID interfaces, the hardware IDs of their devices, their paths.
  decltype(&::SetupDiGetClassDevsW) SetupDiGetClassDevsW = ::SetupDiGetClassDevsW;
  decltype(&::SetupDiEnumDeviceInterfaces) SetupDiEnumDeviceInterfaces = ::SetupDiEnumDeviceInterfaces;
  decltype(&::SetupDiGetDeviceInterfaceDetailW) SetupDiGetDeviceInterfaceDetailW = ::SetupDiGetDeviceInterfaceDetailW;
  decltype(&::SetupDiGetDeviceRegistryPropertyW) SetupDiGetDeviceRegistryPropertyW =
      ::SetupDiGetDeviceRegistryPropertyW;
  decltype(&::SetupDiDestroyDeviceInfoList) SetupDiDestroyDeviceInfoList = ::SetupDiDestroyDeviceInfoList;

  // Handles and the overlapped exchange.
  decltype(&::CreateFileW) CreateFileW = ::CreateFileW;
  decltype(&::CloseHandle) CloseHandle = ::CloseHandle;
  decltype(&::WriteFile) WriteFile = ::WriteFile;
  decltype(&::ReadFile) ReadFile = ::ReadFile;
  decltype(&::WaitForSingleObject) WaitForSingleObject = ::WaitForSingleObject;
  decltype(&::GetOverlappedResult) GetOverlappedResult = ::GetOverlappedResult;
  decltype(&::CancelIoEx) CancelIoEx = ::CancelIoEx;

  // The named mutex by which a program holds a foot switch against the others.
  decltype(&::CreateMutexW) CreateMutexW = ::CreateMutexW;
  decltype(&::ReleaseMutex) ReleaseMutex = ::ReleaseMutex;

  // The HID class driver.
  decltype(&::HidD_FlushQueue) HidD_FlushQueue = ::HidD_FlushQueue;
  decltype(&::HidD_GetPreparsedData) HidD_GetPreparsedData = ::HidD_GetPreparsedData;
  decltype(&::HidD_FreePreparsedData) HidD_FreePreparsedData = ::HidD_FreePreparsedData;
  decltype(&::HidP_GetCaps) HidP_GetCaps = ::HidP_GetCaps;
};

// The system's own calls.
const Win32Calls& SystemWin32Calls();

}  // namespace tredbox
