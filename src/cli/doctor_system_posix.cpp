#include <systemd/sd-login.h>

#include <cstdlib>

#include "cli/doctor_system.h"

namespace tredbox::cli {

namespace {

// logind's answers through libsystemd, its own interface to the seats.
class LogindSeatRecords : public SeatRecords {
 public:
  // logind makes seat0 as it starts: no seat at all means it does not run.
  bool LogindRunning() const override { return sd_get_seats(nullptr) > 0; }

  std::optional<std::uint32_t> ActiveUser(const std::string& seat) const override {
    char* session = nullptr;
    uid_t uid = 0;
    if (sd_seat_get_active(seat.c_str(), &session, &uid) < 0) return std::nullopt;
    std::free(session);
    return static_cast<std::uint32_t>(uid);
  }
};

}  // namespace

DoctorSystem LookAtSystem(const std::filesystem::path& root) {
  DoctorSystem system;
  system.user = CurrentUser();
  const LogindSeatRecords seats;
  system.facts = InspectHidrawAccess(root, *system.user, seats, 0x1F2C, 0x0D3E);
  return system;
}

}  // namespace tredbox::cli
