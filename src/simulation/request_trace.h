#pragma once
// The request trace of the demo mode: one JSON object a line for every request a virtual
// foot switch receives, {"device": n, "request": "<34 hex digits>"}, and at the end one
// line per device with the state it was left in.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "simulation/virtual_hid_platform.h"

namespace tredbox {

class LineFile;

class RequestTrace {
 public:
  // Throws std::runtime_error naming the file when it cannot be created. A trace replaces
  // the file of the run before, as a check's output does; a link is refused.
  explicit RequestTrace(const std::filesystem::path& file);
  ~RequestTrace();
  RequestTrace(const RequestTrace&) = delete;
  RequestTrace& operator=(const RequestTrace&) = delete;

  // Empty while every line has been written; otherwise the first failure, naming the file
  // and the reason. No line is written after it.
  const std::string& WriteProblem() const;
  // Called once, with WriteProblem(), when the first line cannot be written.
  std::function<void(const std::string&)> onWriteFailure;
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
  std::unique_ptr<LineFile> out_;
};

}  // namespace tredbox
