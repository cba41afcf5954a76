#pragma once
// A scripted foot switch: the test lists the requests it expects, in order, each with the
// reply the device gives (or none, and the read times out). Any request that is missing,
// extra or different from the script fails the test, naming the exchange and both byte
// strings. The platform offers one foot switch interface; its handles are 1 (write) and
// 2 (read).

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <optional>
#include <string>

#include "device/hid_platform.h"

namespace tredbox::testing {

// Hex digits (spaces allowed) as a report, the missing tail filled with zeros.
inline Report ReportOf(const std::string& hex) {
  Report report{};
  std::size_t byte = 0;
  int nibbles = 0;
  for (char c : hex) {
    if (c == ' ') continue;
    const int value = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
    if (byte >= report.size() || value < 0 || value > 15) {
      ADD_FAILURE() << "bad report text \"" << hex << "\"";
      return report;
    }
    report[byte] = static_cast<std::uint8_t>(report[byte] << 4 | value);
    if (++nibbles % 2 == 0) ++byte;
  }
  return report;
}

inline std::string HexOf(const Report& report) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (std::uint8_t b : report) {
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

class Conversation : public HidPlatform {
 public:
  static constexpr Handle kWrite = 1;
  static constexpr Handle kRead = 2;

  ~Conversation() override { ExpectFinished(); }

  // The next request and its reply.
  Conversation& Then(const std::string& request, const std::string& reply) {
    script_.push_back({ReportOf(request), ReportOf(reply)});
    return *this;
  }
  // The next request, which gets no reply: the read times out.
  Conversation& ThenNoReply(const std::string& request) {
    script_.push_back({ReportOf(request), std::nullopt});
    return *this;
  }
  // Fails for every scripted request that was not made; then the script is empty.
  void ExpectFinished() {
    for (const Step& step : script_)
      ADD_FAILURE() << "missing exchange " << ++made_ << ": request " << HexOf(step.request) << " was not sent";
    script_.clear();
  }
  int Made() const { return made_; }

  void BeginEnumeration() override {}
  bool EnumerateInterface(int index, std::uint32_t& lastError) override {
    if (index == 0) return true;
    lastError = status::NoMoreItems;
    return false;
  }
  std::optional<std::vector<std::string>> HardwareIds(int) override {
    return std::vector<std::string>{"HID\\VID_1F2C&PID_0D3E&MI_02"};
  }
  std::optional<std::string> DevicePath(int) override { return "scripted"; }
  void EndEnumeration() override {}
  Handle Open(const std::string&, Access access, std::uint32_t&) override {
    return access == Access::Write ? kWrite : kRead;
  }
  void Close(Handle) override {}
  void DiscardPendingInput(Handle) override {}

  std::uint32_t StartWrite(Handle handle, const Report& report) override {
    ++made_;
    EXPECT_EQ(handle, kWrite) << "exchange " << made_;
    reply_.reset();
    if (script_.empty()) {
      ADD_FAILURE() << "extra exchange " << made_ << ": request " << HexOf(report);
      return status::Success;
    }
    const Step step = script_.front();
    script_.pop_front();
    EXPECT_EQ(HexOf(report), HexOf(step.request)) << "exchange " << made_ << " sent a different request";
    reply_ = step.reply;
    return status::IoPending;
  }
  std::uint32_t StartRead(Handle handle, Report& report) override {
    EXPECT_EQ(handle, kRead) << "exchange " << made_;
    if (reply_) report = *reply_;
    reading_ = true;
    return status::IoPending;
  }
  WaitResult Wait(std::chrono::milliseconds) override {
    const bool read = reading_;
    reading_ = false;
    return read && !reply_ ? WaitOutcome::TimedOut : WaitOutcome::Done;
  }
  CancelOutcome Cancel(Handle) override { return CancelOutcome::Ended; }

 private:
  struct Step {
    Report request;
    std::optional<Report> reply;
  };
  std::deque<Step> script_;
  std::optional<Report> reply_;
  bool reading_ = false;
  int made_ = 0;
};

}  // namespace tredbox::testing
