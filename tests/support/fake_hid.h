#pragma once
// A stand-in for hidapi's blocking calls (the HidBackend of the hidapi platform): a device
// behind them that answers, blocks or goes away as hidraw does. Shared by the platform's
// tests and the window's tests on that platform.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "device/hidapi_platform.h"

namespace tredbox::testing {

// A device behind the blocking calls: answers each write with a 16-byte input report,
// and can hold a write in the "kernel", hold back replies, or go away as hidraw does when
// the device is unplugged (calls on its open handles fail, opens fail, a blocked write
// lets go). Shared with the test, so that it can be watched after the platform is gone.
class FakeHid {
 public:
  void* Open(std::uint32_t& error) {
    std::lock_guard lock(mutex);
    if (openError != 0 || removed) {
      error = removed ? status::FileNotFound : openError;
      return nullptr;
    }
    error = 0;
    ++opened;
    handles.push_back(std::make_unique<int>(generation));
    return handles.back().get();
  }
  void Close(void*) {
    std::lock_guard lock(mutex);
    ++closed;
  }

  int Write(void* device, const std::uint8_t* data, std::size_t length) {
    std::unique_lock lock(mutex);
    if (Gone(device)) return -1;
    writes.emplace_back(data, data + length);
    ++blockedWrites;
    changed.notify_all();
    changed.wait(lock, [&] { return !holdWrites || Gone(device); });
    --blockedWrites;
    if (Gone(device)) return -1;
    if (answer) {
      std::array<std::uint8_t, 16> reply{};
      if (responder) {
        reply = responder(writes.back());
      } else {
        reply[0] = data[1];  // echo the command
        reply[1] = 1;
        reply[2] = static_cast<std::uint8_t>(writes.size());
      }
      (holdReplies ? heldReplies : input).push_back(reply);
    }
    ++completedWrites;
    changed.notify_all();
    return static_cast<int>(length);
  }

  int Read(void* device, std::uint8_t* data, std::size_t length, int timeoutMs) {
    std::unique_lock lock(mutex);
    if (deliverAtNextRead) {
      // The held replies arrive just as this read begins.
      deliverAtNextRead = false;
      for (const auto& reply : heldReplies) input.push_back(reply);
      heldReplies.clear();
      holdReplies = false;
    }
    changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return !input.empty() || Gone(device); });
    if (Gone(device)) return -1;
    if (input.empty()) return 0;
    const auto reply = input.front();
    input.pop_front();
    std::copy(reply.begin(), reply.begin() + static_cast<long>(std::min(length, reply.size())), data);
    return 16;
  }

  void Release() {
    std::lock_guard lock(mutex);
    holdWrites = false;
    changed.notify_all();
  }
  void DeliverHeldRepliesAtNextRead() {
    std::lock_guard lock(mutex);
    deliverAtNextRead = true;
  }
  // Unplugged: the node disappears from the list and every open handle is dead.
  void Remove() {
    std::lock_guard lock(mutex);
    removed = true;
    interfaces.clear();
    input.clear();
    heldReplies.clear();
    changed.notify_all();
  }
  // Plugged in again, as a new node; the handles of before stay dead.
  void Replug(const std::string& path) {
    std::lock_guard lock(mutex);
    removed = false;
    holdWrites = false;
    holdReplies = false;
    answer = true;
    ++generation;
    interfaces = {{path, 0x1F2C, 0x0D3E, 2}};
  }
  bool WaitForBlockedWrite() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(5), [this] { return blockedWrites > 0; });
  }
  std::size_t WriteCount() {
    std::lock_guard lock(mutex);
    return writes.size();
  }
  int Closed() {
    std::lock_guard lock(mutex);
    return closed;
  }
  int CompletedWrites() {
    std::lock_guard lock(mutex);
    return completedWrites;
  }
  int Opened() {
    std::lock_guard lock(mutex);
    return opened;
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<HidBackend::InterfaceInfo> interfaces;
  std::uint32_t openError = 0;
  std::vector<std::vector<std::uint8_t>> writes;
  std::deque<std::array<std::uint8_t, 16>> input, heldReplies;
  bool holdWrites = false;
  bool holdReplies = false;
  bool deliverAtNextRead = false;
  bool answer = true;
  bool removed = false;
  int blockedWrites = 0;
  int completedWrites = 0;
  int opened = 0, closed = 0;
  std::atomic<bool> backendAlive{false};
  // The file that stands in for the device node the backend locks to hold the device, as
  // the real one locks /dev/hidrawN (empty: no hold is taken), and the holder the
  // process table names.
  std::string nodeFile;
  DeviceHolder holder;
  // The report descriptor a path gives; a path not named here gives none (not asked).
  std::map<std::string, std::vector<std::uint8_t>> descriptors;
  // The input report that answers a written report (report-ID byte first); unset: the
  // command echoed, 1, and the number of writes so far. Runs under the mutex.
  std::function<std::array<std::uint8_t, 16>(const std::vector<std::uint8_t>&)> responder;

 private:
  bool Gone(void* device) const { return removed || *static_cast<int*>(device) != generation; }

  int generation = 0;
  std::vector<std::unique_ptr<int>> handles;
};

class FakeBackend : public HidBackend {
 public:
  explicit FakeBackend(std::shared_ptr<FakeHid> hid) : hid_(std::move(hid)) { hid_->backendAlive = true; }
  ~FakeBackend() override { hid_->backendAlive = false; }
  std::vector<InterfaceInfo> Enumerate() override {
    std::lock_guard lock(hid_->mutex);
    return hid_->interfaces;
  }
  void* Open(const std::string&, std::uint32_t& error) override { return hid_->Open(error); }
  void Close(void* device) override { hid_->Close(device); }
  int Write(void* device, const std::uint8_t* data, std::size_t length) override {
    return hid_->Write(device, data, length);
  }
  int Read(void* device, std::uint8_t* data, std::size_t length, int timeoutMs) override {
    return hid_->Read(device, data, length, timeoutMs);
  }
  std::unique_ptr<HeldDevice> Hold(const std::string&, bool& inUse) override {
    inUse = false;
    return hid_->nodeFile.empty() ? nullptr : LockDeviceNode(hid_->nodeFile, inUse);
  }
  DeviceHolder HolderOf(const std::string&) override { return hid_->holder; }
  std::optional<std::vector<std::uint8_t>> ReportDescriptor(const std::string& path, int& error) override {
    error = 0;
    const auto found = hid_->descriptors.find(path);
    if (found == hid_->descriptors.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::shared_ptr<FakeHid> hid_;
};

}  // namespace tredbox::testing
