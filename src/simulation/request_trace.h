#pragma once
// The request trace of the demo mode: one JSON object a line for every request a virtual
// foot switch receives, {"device": n, "request": "<34 hex digits>"}, and at the end one
// line per device with the state it was left in.

#include <filesystem>
#include <fstream>
#include <string>

#include "simulation/virtual_hid_platform.h"

namespace tredbox {

class RequestTrace {
 public:
  // Throws std::runtime_error naming the file when it cannot be written.
  explicit RequestTrace(const std::filesystem::path& file);
  // Traces every foot switch of the platform, numbered 1.. in the platform's order.
  void Attach(VirtualHidPlatform& platform);
  // The line of one request foot switch `device` received.
  void WriteRequest(int device, const Report& request) { WriteLine(RequestLine(device, request)); }
  // {"device": n, "final": {"firmware": [...], "pedals": n, "records": [...]}} per device.
  void WriteFinalState(VirtualHidPlatform& platform);

  static std::string RequestLine(int device, const Report& request);
  static std::string FinalStateLine(int device, const VirtualFootSwitch& footSwitch);

 private:
  void WriteLine(const std::string& line);
  std::ofstream out_;
};

}  // namespace tredbox
