#pragma once
// What `tredbox-cli doctor` asks the operating system beyond the HID platform: on Linux
// the facts about the foot switch's hidraw nodes (read below a root folder, "/" on a
// running system), on Windows the report lengths of each interface.

#include <filesystem>
#include <optional>

#include "device/hidraw_access.h"
#include "device/interface_survey.h"

namespace tredbox::cli {

struct DoctorSystem {
  std::optional<HidrawAccessFacts> facts;  // Linux
  std::optional<UserIdentity> user;        // whom `facts` were checked for
  ReportLengthReader reportLengths;        // Windows
};

// The system's answers for this process's user.
DoctorSystem LookAtSystem(const std::filesystem::path& root);

}  // namespace tredbox::cli
