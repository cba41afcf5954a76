#pragma once
// The device layer of one program, made in one place for both front ends: the link over
// the program's device tables, HID platform, log and reporter of failed exchanges; the
// operations on it; the search; and the foot switch session, which keeps the pedals'
// records in the program's store. The parts live as long as the stack and are not moved.

#include <chrono>

#include "device/device_link.h"
#include "device/device_log.h"
#include "device/device_operations.h"
#include "device/device_search.h"
#include "device/device_tables.h"
#include "device/exchange_failure.h"
#include "device/foot_switch_session.h"
#include "device/hid_platform.h"
#include "device/pedal_record_store.h"

namespace tredbox {

// What a program brings to its device stack; each outlives the stack.
struct DeviceStackInputs {
  DeviceTables& tables;
  HidPlatform& platform;
  const DeviceLog& log;
  ExchangeObserver& observer;  // the front end's one reporter of a failed exchange
  PedalRecordStore& records;
  std::chrono::milliseconds waitLimit = kExchangeWaitLimit;
};

class DeviceStack {
 public:
  explicit DeviceStack(const DeviceStackInputs& inputs);
  DeviceStack(const DeviceStack&) = delete;
  DeviceStack& operator=(const DeviceStack&) = delete;

  DeviceLink& Link() { return link_; }
  DeviceOperations& Operations() { return operations_; }
  DeviceSearch& Search() { return search_; }
  FootSwitchSession& Session() { return session_; }

 private:
  DeviceLink link_;
  DeviceOperations operations_;
  DeviceSearch search_;
  FootSwitchSession session_;
};

}  // namespace tredbox
