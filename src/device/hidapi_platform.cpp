#include "device/hidapi_platform.h"

#include <hidapi.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <set>
#include <thread>

namespace tredbox {

namespace {

// How long one blocking read waits before it looks whether it was cancelled.
constexpr int kReadSliceMs = 20;

class HidapiBackend : public HidBackend {
 public:
  HidapiBackend() { hid_init(); }
  ~HidapiBackend() override { hid_exit(); }

  std::vector<InterfaceInfo> Enumerate() override {
    std::vector<InterfaceInfo> interfaces;
    std::set<std::string> seen;
    hid_device_info* list = hid_enumerate(0, 0);
    for (hid_device_info* info = list; info != nullptr; info = info->next) {
      // hidapi lists a node once per top-level usage; the node is one interface.
      if (info->path == nullptr || !seen.insert(info->path).second) continue;
      interfaces.push_back({info->path, info->vendor_id, info->product_id, info->interface_number});
    }
    hid_free_enumeration(list);
    return interfaces;
  }

  void* Open(const std::string& path, std::uint32_t& error) override {
    errno = 0;
    hid_device* device = hid_open_path(path.c_str());
    if (device != nullptr) {
      error = status::Success;
      return device;
    }
    const int cause = errno;
    error = (cause == EACCES || cause == EPERM) ? status::AccessDenied
            : (cause == ENOENT || cause == ENODEV || cause == ENXIO) ? status::FileNotFound
                                                                      : status::GenFailure;
    return nullptr;
  }

  void Close(void* device) override { hid_close(static_cast<hid_device*>(device)); }

  int Write(void* device, const std::uint8_t* data, std::size_t length) override {
    return hid_write(static_cast<hid_device*>(device), data, length);
  }

  int Read(void* device, std::uint8_t* data, std::size_t length, int timeoutMs) override {
    return hid_read_timeout(static_cast<hid_device*>(device), data, length, timeoutMs);
  }
};

}  // namespace

std::unique_ptr<HidBackend> MakeHidapiBackend() { return std::make_unique<HidapiBackend>(); }

std::string HardwareIdOf(const HidBackend::InterfaceInfo& info) {
  char text[64];
  if (info.interfaceNumber >= 0) {
    std::snprintf(text, sizeof text, "HID\\VID_%04X&PID_%04X&MI_%02X", info.vendorId, info.productId,
                  static_cast<unsigned>(info.interfaceNumber));
  } else {
    std::snprintf(text, sizeof text, "HID\\VID_%04X&PID_%04X", info.vendorId, info.productId);
  }
  return text;
}

// One open device handle and the worker thread that runs its operations, one at a time.
// An operation the caller gave up on may still be running (a write blocked in the kernel);
// the next one waits behind it inside the worker, so the caller's time limit still holds
// and two operations never run at once.
class HidapiPlatform::Connection {
 public:
  enum class Kind { Write, Read, Discard };

  Connection(HidBackend& backend, void* device, Access access)
      : backend_(backend), device_(device), access_(access), worker_([this] { Run(); }) {}

  ~Connection() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      if (current_) current_->cancelled = true;
    }
    changed_.notify_all();
    worker_.join();
    backend_.Close(device_);
  }

  Access GetAccess() const { return access_; }

  void Start(Kind kind, const Report& data) {
    auto job = std::make_shared<Job>();
    job->kind = kind;
    job->data = data;
    {
      std::lock_guard lock(mutex_);
      if (queued_) queued_->cancelled = true;  // given up before it ran: dropped
      queued_ = job;
      current_ = job;
    }
    changed_.notify_all();
  }

  // Done, TimedOut, or Failed when the operation ended with an error.
  WaitOutcome WaitFor(std::chrono::milliseconds limit, Report* readInto) {
    std::unique_lock lock(mutex_);
    const std::shared_ptr<Job> job = current_;
    if (!job) return WaitOutcome::Done;
    if (!changed_.wait_for(lock, limit, [&job] { return job->finished; })) return WaitOutcome::TimedOut;
    if (job->result < 0) return WaitOutcome::Failed;
    if (job->kind == Kind::Read && readInto != nullptr) *readInto = job->data;
    return WaitOutcome::Done;
  }

  void CancelOperation() {
    std::lock_guard lock(mutex_);
    if (current_) current_->cancelled = true;
    if (queued_ == current_) queued_.reset();
    current_.reset();
  }

 private:
  struct Job {
    Kind kind = Kind::Write;
    Report data{};
    int result = -1;
    bool cancelled = false;
    bool finished = false;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || queued_ != nullptr; });
      if (stopping_) return;
      const std::shared_ptr<Job> job = std::move(queued_);
      queued_.reset();
      if (!job->cancelled) {
        Report data = job->data;
        lock.unlock();
        const int result = Execute(*job, data);
        lock.lock();
        job->result = result;
        job->data = data;
      }
      job->finished = true;
      changed_.notify_all();
    }
  }

  bool Cancelled(const Job& job) {
    std::lock_guard lock(mutex_);
    return job.cancelled || stopping_;
  }

  int Execute(const Job& job, Report& data) {
    switch (job.kind) {
      case Kind::Write:
        return backend_.Write(device_, data.data(), data.size());
      case Kind::Discard: {
        std::uint8_t scratch[kReportSize];
        while (!Cancelled(job) && backend_.Read(device_, scratch, kReportSize - 1, 0) > 0) {
        }
        return 0;
      }
      case Kind::Read:
        while (!Cancelled(job)) {
          // Unnumbered input reports come without the report-ID byte.
          data.fill(0);
          const int n = backend_.Read(device_, data.data() + 1, kReportSize - 1, kReadSliceMs);
          if (n != 0) return n;
        }
        return -1;
    }
    return -1;
  }

  HidBackend& backend_;
  void* device_;
  Access access_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::shared_ptr<Job> queued_;
  std::shared_ptr<Job> current_;
  bool stopping_ = false;
  std::thread worker_;
};

HidapiPlatform::HidapiPlatform(std::unique_ptr<HidBackend> backend) : backend_(std::move(backend)) {}

HidapiPlatform::~HidapiPlatform() { connections_.clear(); }

void HidapiPlatform::BeginEnumeration() { snapshot_ = backend_->Enumerate(); }
void HidapiPlatform::EndEnumeration() { snapshot_.clear(); }

bool HidapiPlatform::EnumerateInterface(int index, std::uint32_t& lastError) {
  if (index < 0 || index >= static_cast<int>(snapshot_.size())) {
    lastError = status::NoMoreItems;
    return false;
  }
  lastError = status::Success;
  return true;
}

std::optional<std::vector<std::string>> HidapiPlatform::HardwareIds(int index) {
  if (index < 0 || index >= static_cast<int>(snapshot_.size())) return std::vector<std::string>{};
  return std::vector<std::string>{HardwareIdOf(snapshot_[static_cast<std::size_t>(index)])};
}

std::optional<std::string> HidapiPlatform::DevicePath(int index) {
  if (index < 0 || index >= static_cast<int>(snapshot_.size())) return std::string();
  return snapshot_[static_cast<std::size_t>(index)].path;
}

Handle HidapiPlatform::Open(const std::string& path, Access access, std::uint32_t& lastError) {
  void* device = backend_->Open(path, lastError);
  if (device == nullptr) {
    if (lastError == status::Success) lastError = status::GenFailure;
    return kInvalidHandle;
  }
  const Handle handle = nextHandle_++;
  connections_[handle] = std::make_unique<Connection>(*backend_, device, access);
  lastError = status::Success;
  return handle;
}

void HidapiPlatform::Close(Handle handle) {
  auto found = connections_.find(handle);
  if (found == connections_.end()) return;
  if (pending_ == found->second.get()) {
    pending_ = nullptr;
    readInto_ = nullptr;
  }
  found->second->CancelOperation();
  connections_.erase(found);
}

HidapiPlatform::Connection* HidapiPlatform::Find(Handle handle) {
  auto found = connections_.find(handle);
  return found == connections_.end() ? nullptr : found->second.get();
}

int HidapiPlatform::OpenHandleCount() const { return static_cast<int>(connections_.size()); }

void HidapiPlatform::DiscardPendingInput(Handle readHandle) {
  Connection* connection = Find(readHandle);
  if (connection == nullptr) return;
  // Bounded: behind a given-up read it waits one read slice at most.
  connection->Start(Connection::Kind::Discard, Report{});
  if (connection->WaitFor(std::chrono::milliseconds(200), nullptr) == WaitOutcome::TimedOut)
    connection->CancelOperation();
}

std::uint32_t HidapiPlatform::StartWrite(Handle writeHandle, const Report& report) {
  Connection* connection = Find(writeHandle);
  if (connection == nullptr || connection->GetAccess() != Access::Write) return status::InvalidHandle;
  connection->Start(Connection::Kind::Write, report);
  pending_ = connection;
  readInto_ = nullptr;
  return status::IoPending;
}

std::uint32_t HidapiPlatform::StartRead(Handle readHandle, Report& report) {
  Connection* connection = Find(readHandle);
  if (connection == nullptr || connection->GetAccess() != Access::Read) return status::InvalidHandle;
  connection->Start(Connection::Kind::Read, Report{});
  pending_ = connection;
  readInto_ = &report;
  return status::IoPending;
}

WaitOutcome HidapiPlatform::Wait(std::chrono::milliseconds limit) {
  if (pending_ == nullptr) return WaitOutcome::Done;
  const WaitOutcome outcome = pending_->WaitFor(limit, readInto_);
  if (outcome != WaitOutcome::TimedOut) {
    pending_ = nullptr;
    readInto_ = nullptr;
  }
  return outcome;
}

void HidapiPlatform::Cancel(Handle handle) {
  Connection* connection = Find(handle);
  if (connection == nullptr) return;
  connection->CancelOperation();
  if (pending_ == connection) {
    pending_ = nullptr;
    readInto_ = nullptr;
  }
}

}  // namespace tredbox
