#pragma once
// The command-line tool's exit codes, the same for every command.

namespace tredbox::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitDeviceFailed = 1;  // an exchange failed or the device was rejected
inline constexpr int kExitBadInput = 2;      // bad usage or bad input; nothing was sent
inline constexpr int kExitNoDevice = 3;      // no foot switch found
inline constexpr int kExitInUse = 4;         // another program holds the foot switch; nothing was sent

}  // namespace tredbox::cli
