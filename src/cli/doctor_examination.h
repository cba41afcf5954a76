#pragma once
// The doctor's whole examination, without the terminal: the system's facts (given), then
// every interface of the foot switch's device through the HID platform, leaving alone
// the ones another program has open, and the findings joined from both.

#include "cli/doctor_report.h"
#include "cli/doctor_system.h"
#include "device/device_operations.h"

namespace tredbox::cli {

DoctorReport ExamineFootSwitches(DeviceOperations& operations, const DoctorSystem& system, bool simulated,
                                 int waitMs);

}  // namespace tredbox::cli
