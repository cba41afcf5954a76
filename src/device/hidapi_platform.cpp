#include "device/hidapi_platform.h"

#include <fcntl.h>
#include <hidapi.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "device/exclusive_file_lock.h"
#include "device/hardware_id.h"
#include "device/lock_table.h"
#include "device/report_descriptor.h"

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
    hid_device* device = hid_open_path(path.c_str());
    if (device != nullptr) {
      error = status::Success;
      return device;
    }
    // errno after hid_open_path is what hidapi's own calls after the failed open (free,
    // its message's formatting) left: the node's own open says why.
    error = OpenStatusOfNode(path);
    if (error == status::Success) error = status::GenFailure;
    return nullptr;
  }

  void Close(void* device) override { hid_close(static_cast<hid_device*>(device)); }

  int Write(void* device, const std::uint8_t* data, std::size_t length) override {
    return hid_write(static_cast<hid_device*>(device), data, length);
  }

  int Read(void* device, std::uint8_t* data, std::size_t length, int timeoutMs) override {
    return hid_read_timeout(static_cast<hid_device*>(device), data, length, timeoutMs);
  }

  std::unique_ptr<HeldDevice> Hold(const std::string& path, bool& inUse) override {
    return LockDeviceNode(path, inUse);
  }

  std::optional<std::vector<std::uint8_t>> ReportDescriptor(const std::string& path, int& error) override {
    return ReadHidrawReportDescriptor("/", path, error);
  }

  DeviceHolder HolderOf(const std::string& path) override { return NodeLockHolder(path); }
};

}  // namespace

std::unique_ptr<HidBackend> MakeHidapiBackend() { return std::make_unique<HidapiBackend>(); }

std::unique_ptr<HeldDevice> LockDeviceNode(const std::string& node, bool& inUse) {
  FileLockOutcome outcome = FileLockOutcome::Failed;
  int error = 0;
  std::unique_ptr<ExclusiveFileLock> lock = ExclusiveFileLock::TakeOnNode(node, outcome, error);
  inUse = outcome == FileLockOutcome::HeldElsewhere;
  return lock;
}

std::uint32_t OpenStatusOfNode(const std::string& path) {
  // As hidapi opens it.
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return OpenStatusOfErrno(errno);
  ::close(descriptor);
  return status::Success;
}

DeviceHolder NodeLockHolder(const std::string& node, const std::filesystem::path& procRoot) {
  const std::optional<LockedFileId> file = LockedFileIdOf(node);
  return file ? LockHolder(procRoot, *file, OwnUser()) : DeviceHolder{};
}

std::uint32_t OpenStatusOfErrno(int errorNumber) {
  switch (errorNumber) {
    case EACCES:
    case EPERM:
      return status::AccessDenied;
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return status::FileNotFound;
    default:
      return status::GenFailure;
  }
}

std::string HardwareIdOf(const HidBackend::InterfaceInfo& info) {
  return HardwareIdText(info.vendorId, info.productId, info.interfaceNumber);
}

enum class JobKind { Write, Read, Discard, Close };

struct HidapiPlatform::Job {
  JobKind kind = JobKind::Write;
  void* device = nullptr;
  Report data{};
  int result = -1;
  bool cancelled = false;
  bool finished = false;
};

// The worker thread of one device (one path): runs the operations of every handle open on
// it, one at a time, in the order they were started. An operation the caller gave up on
// may still be running (a write blocked in the kernel); what was started after it waits
// behind it, so the caller's time limit still holds, two operations never run at once,
// and an input discard always comes after the given-up operation has ended.
class HidapiPlatform::DeviceWorker {
 public:
  explicit DeviceWorker(std::shared_ptr<HidBackend> backend) : backend_(std::move(backend)) {}

  // The thread keeps the worker alive until it ends.
  static std::shared_ptr<DeviceWorker> Start(std::shared_ptr<HidBackend> backend) {
    auto worker = std::make_shared<DeviceWorker>(std::move(backend));
    worker->thread_ = std::thread([self = worker] { self->Run(); });
    return worker;
  }

  ~DeviceWorker() {
    // The last reference may be the thread's own, dropped as it ends.
    if (thread_.joinable()) {
      if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
      } else {
        thread_.join();
      }
    }
  }

  // Drops what has not started, and waits until `deadline` for the rest (the devices'
  // closing among it) to end. A worker that ends in time is joined; one still blocked in
  // the kernel is left to end by itself.
  void Stop(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
    const bool ended = changed_.wait_until(lock, deadline, [this] { return ended_; });
    lock.unlock();
    if (!thread_.joinable()) return;
    if (ended) {
      thread_.join();
    } else {
      thread_.detach();
    }
  }

  // Adds a handle; false when the worker has already ended (a new one is needed).
  bool Attach() {
    std::lock_guard lock(mutex_);
    if (ended_) return false;
    ++handles_;
    return true;
  }

  // The handle's device is closed once what runs or waits before it has ended.
  void Detach(void* device) {
    auto job = std::make_shared<Job>();
    job->kind = JobKind::Close;
    job->device = device;
    {
      std::lock_guard lock(mutex_);
      --handles_;
      queue_.push_back(std::move(job));
    }
    changed_.notify_all();
  }

  std::shared_ptr<Job> Submit(JobKind kind, void* device, const Report& data) {
    auto job = std::make_shared<Job>();
    job->kind = kind;
    job->device = device;
    job->data = data;
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(job);
    }
    changed_.notify_all();
    return job;
  }

  // Done, TimedOut, or Failed when the operation ended with an error.
  WaitOutcome WaitFor(const std::shared_ptr<Job>& job, std::chrono::milliseconds limit, Report* readInto) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, limit, [&job] { return job->finished; })) return WaitOutcome::TimedOut;
    if (job->result < 0) return WaitOutcome::Failed;
    if (job->kind == JobKind::Read && readInto != nullptr) *readInto = job->data;
    return WaitOutcome::Done;
  }

  // A cancelled operation that has not started is dropped; a running read ends within one
  // read slice; a running write ends when the kernel lets go of it.
  void Cancel(const std::shared_ptr<Job>& job) {
    std::lock_guard lock(mutex_);
    job->cancelled = true;
  }

  // True once the thread has ended (it is then joined at once).
  bool Ended() {
    {
      std::lock_guard lock(mutex_);
      if (!ended_) return false;
    }
    if (thread_.joinable()) thread_.join();
    return true;
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return !queue_.empty() || handles_ == 0 || stopping_; });
      if (queue_.empty()) {
        if (handles_ == 0 || stopping_) break;
        continue;
      }
      const std::shared_ptr<Job> job = std::move(queue_.front());
      queue_.pop_front();
      // Closing always happens, so that no device is left open.
      if (job->kind == JobKind::Close || !(job->cancelled || stopping_)) {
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
    ended_ = true;
    changed_.notify_all();
  }

  bool Cancelled(const Job& job) {
    std::lock_guard lock(mutex_);
    return job.cancelled || stopping_;
  }

  int Execute(const Job& job, Report& data) {
    switch (job.kind) {
      case JobKind::Write:
        return backend_->Write(job.device, data.data(), data.size());
      case JobKind::Discard: {
        std::uint8_t scratch[kReportSize];
        // Bounded, in case a device keeps sending.
        for (int n = 0; n < kMaxDiscarded && !Cancelled(job); ++n) {
          if (backend_->Read(job.device, scratch, kReportSize - 1, 0) <= 0) break;
        }
        return 0;
      }
      case JobKind::Read:
        while (!Cancelled(job)) {
          // Unnumbered input reports come without the report-ID byte.
          data.fill(0);
          const int n = backend_->Read(job.device, data.data() + 1, kReportSize - 1, kReadSliceMs);
          if (n != 0) return n;
        }
        return -1;
      case JobKind::Close:
        backend_->Close(job.device);
        return 0;
    }
    return -1;
  }

  static constexpr int kMaxDiscarded = 64;

  std::shared_ptr<HidBackend> backend_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Job>> queue_;
  int handles_ = 1;  // the handle it is made for
  bool stopping_ = false;
  bool ended_ = false;
  std::thread thread_;
};

HidapiPlatform::HidapiPlatform(std::unique_ptr<HidBackend> backend, std::chrono::milliseconds closeWaitLimit)
    : backend_(std::move(backend)), closeWaitLimit_(closeWaitLimit) {}

HidapiPlatform::~HidapiPlatform() {
  while (!connections_.empty()) Close(connections_.begin()->first);
  pending_.reset();
  pendingWorker_.reset();
  // One limit for all: each worker closes its devices and ends, unless the kernel holds it.
  const auto deadline = std::chrono::steady_clock::now() + closeWaitLimit_;
  for (auto& [path, worker] : workers_) worker->Stop(deadline);
}

void HidapiPlatform::BeginEnumeration() { snapshot_ = backend_->Enumerate(); }
void HidapiPlatform::EndEnumeration() { snapshot_.clear(); }

ReportFormat HidapiPlatform::QueryReportFormat(const std::string& path) {
  int error = 0;
  const auto descriptor = backend_->ReportDescriptor(path, error);
  ReportFormat format;
  if (!descriptor) {
    if (error != 0) {
      format.failedCall = "reading the report descriptor of " + path;
      format.errorCode = static_cast<std::uint32_t>(error);
    }
    return format;
  }
  if (const auto given = ReportFormatOfDescriptor(*descriptor)) return *given;
  format.failedCall = "parsing the report descriptor of " + path;
  format.errorCode = status::GenFailure;
  return format;
}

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
  if (!holds_.Holds(path)) {
    bool inUse = false;
    std::unique_ptr<HeldDevice> hold = backend_->Hold(path, inUse);
    if (inUse) {
      lastError = status::InUse;
      return kInvalidHandle;
    }
    holds_.Keep(path, std::move(hold));
  }
  void* device = backend_->Open(path, lastError);
  if (device == nullptr) {
    if (lastError == status::Success) lastError = status::GenFailure;
    holds_.DropIfUnused(path);
    return kInvalidHandle;
  }
  ReapEndedWorkers();
  std::shared_ptr<DeviceWorker>& worker = workers_[path];
  // A worker whose handles were all closed may still be running a given-up operation:
  // the new handle's operations queue behind it.
  if (!worker || !worker->Attach()) {
    worker = DeviceWorker::Start(backend_);
  }
  const Handle handle = nextHandle_++;
  connections_[handle] = Connection{worker, device, access, nullptr};
  holds_.Add(handle, path);
  lastError = status::Success;
  return handle;
}

void HidapiPlatform::Close(Handle handle) {
  auto found = connections_.find(handle);
  if (found == connections_.end()) return;
  Connection& connection = found->second;
  if (connection.current) {
    connection.worker->Cancel(connection.current);
    if (pending_ == connection.current) {
      pending_.reset();
      pendingWorker_.reset();
      readInto_ = nullptr;
    }
  }
  connection.worker->Detach(connection.device);
  connections_.erase(found);
  holds_.Remove(handle);
  ReapEndedWorkers();
}

void HidapiPlatform::ReapEndedWorkers() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->second->Ended()) {
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

HidapiPlatform::Connection* HidapiPlatform::Find(Handle handle) {
  auto found = connections_.find(handle);
  return found == connections_.end() ? nullptr : &found->second;
}

int HidapiPlatform::OpenHandleCount() const { return static_cast<int>(connections_.size()); }

int HidapiPlatform::WorkerCount() {
  ReapEndedWorkers();
  return static_cast<int>(workers_.size());
}

void HidapiPlatform::DiscardPendingInput(Handle readHandle) {
  Connection* connection = Find(readHandle);
  if (connection == nullptr || connection->access != Access::Read) return;
  connection->current = connection->worker->Submit(JobKind::Discard, connection->device, Report{});
}

std::uint32_t HidapiPlatform::StartWrite(Handle writeHandle, const Report& report) {
  Connection* connection = Find(writeHandle);
  if (connection == nullptr || connection->access != Access::Write) return status::InvalidHandle;
  connection->current = connection->worker->Submit(JobKind::Write, connection->device, report);
  pending_ = connection->current;
  pendingWorker_ = connection->worker;
  readInto_ = nullptr;
  return status::IoPending;
}

std::uint32_t HidapiPlatform::StartRead(Handle readHandle, Report& report) {
  Connection* connection = Find(readHandle);
  if (connection == nullptr || connection->access != Access::Read) return status::InvalidHandle;
  connection->current = connection->worker->Submit(JobKind::Read, connection->device, Report{});
  pending_ = connection->current;
  pendingWorker_ = connection->worker;
  readInto_ = &report;
  return status::IoPending;
}

WaitResult HidapiPlatform::Wait(std::chrono::milliseconds limit) {
  if (!pending_) return WaitOutcome::Done;
  const WaitOutcome outcome = pendingWorker_->WaitFor(pending_, limit, readInto_);
  if (outcome != WaitOutcome::TimedOut) {
    pending_.reset();
    pendingWorker_.reset();
    readInto_ = nullptr;
  }
  return outcome;
}

CancelOutcome HidapiPlatform::Cancel(Handle handle) {
  Connection* connection = Find(handle);
  if (connection == nullptr || !connection->current) return CancelOutcome::Ended;
  connection->worker->Cancel(connection->current);
  if (pending_ == connection->current) {
    pending_.reset();
    pendingWorker_.reset();
    readInto_ = nullptr;
  }
  return CancelOutcome::Ended;
}

}  // namespace tredbox
