/*
 * Leaves the user and the node facts unset and supplies only the function that reads report
 * lengths.
 */
#include "cli/doctor_system.h"
#include "device/win32_report_lengths.h"

namespace tredbox::cli {

DoctorSystem LookAtSystem(const std::filesystem::path&) {
  DoctorSystem system;
  system.reportLengths = ReadReportLengths;
  return system;
}

}  // namespace tredbox::cli
