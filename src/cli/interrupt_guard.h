#pragma once
// Catches Ctrl+C and termination while it lives, so a long-running command ends normally
// (and a trace gets its final state). One at a time.

namespace tredbox::cli {

class InterruptGuard {
 public:
  InterruptGuard();
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

  // True once the user asked the command to stop.
  bool Interrupted() const;
};

}  // namespace tredbox::cli
