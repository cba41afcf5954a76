#include "cli/doctor_system.h"

namespace tredbox::cli {

DoctorSystem LookAtSystem(const std::filesystem::path& root) {
  DoctorSystem system;
  system.user = CurrentUser();
  system.facts = InspectHidrawAccess(root, *system.user, 0x1F2C, 0x0D3E);
  return system;
}

}  // namespace tredbox::cli
