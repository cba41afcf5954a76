/*
 * Hands each call to the wrapped platform with its arguments, results and error codes unchanged.
 * An override in a derived class sees only calls made through this object, not those the inner
 * platform makes on itself.
 */
#pragma once
// A platform that passes every call on to another one; a class that watches or steers
// some calls overrides only those (a test's spy, the soak's fault injector).

#include "device/hid_platform.h"

namespace tredbox {

class ForwardingHidPlatform : public HidPlatform {
 public:
  explicit ForwardingHidPlatform(HidPlatform& inner) : inner_(inner) {}

  void BeginEnumeration() override { inner_.BeginEnumeration(); }
  bool EnumerateInterface(int index, std::uint32_t& lastError) override {
    return inner_.EnumerateInterface(index, lastError);
  }
  std::optional<std::vector<std::string>> HardwareIds(int index) override { return inner_.HardwareIds(index); }
  std::optional<std::string> DevicePath(int index) override { return inner_.DevicePath(index); }
  void EndEnumeration() override { inner_.EndEnumeration(); }
  // HidPlatform has a default body for this one and for HolderOf; without forwarding, that default
  // would silently replace the inner platform's answer.
  ReportFormat QueryReportFormat(const std::string& path) override { return inner_.QueryReportFormat(path); }
  Handle Open(const std::string& path, Access access, std::uint32_t& lastError) override {
    return inner_.Open(path, access, lastError);
  }
  DeviceHolder HolderOf(const std::string& path) override { return inner_.HolderOf(path); }
  void Close(Handle handle) override { inner_.Close(handle); }
  void DiscardPendingInput(Handle readHandle) override { inner_.DiscardPendingInput(readHandle); }
  std::uint32_t StartWrite(Handle writeHandle, const Report& report) override {
    return inner_.StartWrite(writeHandle, report);
  }
  // The caller's buffer itself goes through, and the inner platform may fill it as late as Wait,
  // so it must live until then.
  std::uint32_t StartRead(Handle readHandle, Report& report) override { return inner_.StartRead(readHandle, report); }
  WaitResult Wait(std::chrono::milliseconds limit) override { return inner_.Wait(limit); }
  CancelOutcome Cancel(Handle handle) override { return inner_.Cancel(handle); }

 private:
  // Not owned: the inner platform must outlive this object.
  HidPlatform& inner_;
};

}  // namespace tredbox
