// The guard's rule, the same on every platform: two or more copies of this user count,
// this one included. The process list comes from the platform's own file.
#include "app/single_instance.h"

namespace tredbox {

bool AnotherCopyIsRunning(const std::filesystem::path& procRoot) {
  const std::string own = OwnExecutable(procRoot);
  if (own.empty()) return false;
  const long ownUser = ProcessUser(procRoot / "self");
  std::size_t sameUser = 0;
  for (const RunningProcess& process : ProcessesNamed(ListRunningProcesses(procRoot), ProcessNameOf(own)))
    if (ownUser == kUnknownUser || process.user == ownUser) ++sameUser;
  return sameUser >= 2;
}

UserMessage AlreadyRunningMessage() {
  UserMessage message;
  message.text = "既に起動しています．";
  message.icon = MessageIcon::Warning;
  message.buttons = MessageButtons::Ok;
  return message;
}

}  // namespace tredbox
