/*
 * Imitates an asynchronous HID layer on top of in-memory interfaces. Enumeration finds an
 * interface by index, Open turns its path into a handle, and StartWrite and StartRead leave their
 * outcome in a single pending slot that Wait or Cancel settles. The foot switch fixes the fate of
 * an exchange during the write, and the following read acts on it, so a write must come before its
 * read. When a lock folder is set, Open also takes a file lock per device path, shared by the
 * handles open on that path.
 */
#include "simulation/virtual_hid_platform.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "formats/file_name.h"

namespace tredbox {

// Builds a readable name and adds a hash of the unchanged path. "virtual:/foot-switch/0" becomes
// "virtual__foot-switch_0-", eight hex digits and ".lock". The hash is needed because replacement
// loses detail: "a/b" and "a:b" both turn into "a_b".
std::string VirtualLockFileName(const std::string& path) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  std::string name;
  for (const char c : path) {
    // The cast keeps bytes above 127 from being sign-extended, so the hash does not depend on
    // whether char is signed. The multiplication is meant to wrap at 32 bits. Programs that share
    // a lock folder must compute the same name, so changing this breaks the hold between them.
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    name += plain ? c : '_';
  }
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", hash);
  return name + "-" + hex + ".lock";
}

std::optional<std::filesystem::path> ChosenVirtualLockFolder() {
  // A variable that is set but empty counts as not set.
  if (const char* chosen = std::getenv("TREDBOX_VIRTUAL_LOCKS"); chosen != nullptr && *chosen != '\0')
    return std::filesystem::path(chosen);
  return std::nullopt;
}

namespace {

std::string SystemMessage(int error) { return std::system_category().message(error); }

std::string FolderReason(const LockFolderFault& fault) {
  using Kind = LockFolderFault::Kind;
  using Found = LockFolderFault::Found;
  switch (fault.kind) {
    case Kind::CannotCreate:
      return "it could not be made (" + SystemMessage(fault.error) + ")";
    case Kind::NotAFolder:
      switch (fault.found) {
        case Found::File:
          return "it is a file, not a folder";
        case Found::Link:
          return "it is a link, which is never followed";
        case Found::Device:
          return "it is a device, not a folder";
        default:
          return "it is not a folder";
      }
    case Kind::OtherOwner:
      return "it belongs to another user (uid " + std::to_string(fault.owner) + ")";
    case Kind::OthersMayWrite: {
      char mode[8];
      std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(fault.mode));
      return std::string("others may write in it (mode ") + mode + ")";
    }
    case Kind::NotWritable:
      return "you may not make files in it (" + SystemMessage(fault.error) + ")";
    case Kind::None:
      break;
  }
  return "it is not usable";
}

}  // namespace

std::string LockFolderFaultText(const std::filesystem::path& folder, const LockFolderFault& fault) {
  return "the lock folder " + Utf8FromPath(folder) + " cannot be used: " + FolderReason(fault);
}

// The named codes are the lock code's own verdicts; any other value is taken as a system error
// number and put into words by the system.
std::string LockFileFaultText(const std::filesystem::path& file, int error) {
  std::string reason;
  switch (error) {
    case lock_file_error::Link:
      reason = "it is a link, which is never followed";
      break;
    case lock_file_error::NotAPlainFile:
      reason = "it is not a plain file";
      break;
    case lock_file_error::OtherOwner:
      reason = "it belongs to another user";
      break;
    default:
      reason = "it could not be made or opened (" + SystemMessage(error) + ")";
  }
  return "the lock file " + Utf8FromPath(file) + " cannot be used: " + reason;
}

// Opens and checks everything through a local folder object first. If anything throws, lockFolder_
// and self_ keep their former values and the platform goes on as before.
void VirtualHidPlatform::HoldAcrossProcesses(const std::filesystem::path& folder, DeviceHolder self) {
  LockFolderFault fault;
  std::unique_ptr<LockFolder> opened = LockFolder::Open(folder, fault);
  if (!opened) throw LockFolderError(LockFolderFaultText(folder, fault));
  // Every foot switch's lock file is usable before anything is sent to any of them.
  for (const auto& entry : interfaces_) {
    const std::string name = VirtualLockFileName(entry->path);
    if (const int error = opened->Check(name); error != 0)
      throw LockFolderError(LockFileFaultText(folder / name, error));
  }
  // Hands over a process table chosen before the hold was turned on; LookUpHoldersIn covers a
  // later choice.
  opened->UseProcessTable(procRoot_);
  lockFolder_ = std::move(opened);
  self_ = std::move(self);
}

void VirtualHidPlatform::LookUpHoldersIn(std::filesystem::path procRoot) {
  procRoot_ = std::move(procRoot);
  if (lockFolder_) lockFolder_->UseProcessTable(procRoot_);
}

bool VirtualHidPlatform::TakeHold(const std::string& path, std::uint32_t& lastError) {
  // A path already held needs no second lock. The read handle and the write handle of one device
  // therefore share the first one, where a second attempt could collide with it.
  if (!lockFolder_ || holds_.Holds(path)) return true;
  FileLockOutcome outcome = FileLockOutcome::Failed;
  int code = 0;
  std::unique_ptr<ExclusiveFileLock> lock = lockFolder_->Take(VirtualLockFileName(path), outcome, code);
  if (outcome == FileLockOutcome::HeldElsewhere) {
    lastError = status::InUse;
    return false;
  }
  // Not opened without the hold: the lock file was usable when the hold was turned on.
  if (!lock) {
    lastError = status::GenFailure;
    return false;
  }
  // The holder is announced while the lock is still owned here, since Keep takes it over on the
  // next line.
  lockFolder_->Announce(*lock, self_);
  holds_.Keep(path, std::move(lock));
  return true;
}

DeviceHolder VirtualHidPlatform::HolderOf(const std::string& path) {
  if (!lockFolder_) return {};
  return lockFolder_->HolderOf(VirtualLockFileName(path));
}

// An unnamed foot switch is numbered by the interfaces present, so the first one added becomes
// "virtual:/foot-switch/0". The returned reference survives later additions, because each
// interface is allocated on its own, but ends with RemoveInterface or Clear.
VirtualFootSwitch& VirtualHidPlatform::AddFootSwitch(VirtualFootSwitchConfig config) {
  auto entry = std::make_unique<Interface>();
  if (config.path.empty()) config.path = "virtual:/foot-switch/" + std::to_string(interfaces_.size());
  // The ids and the path are copied before the configuration is moved into the foot switch.
  entry->hardwareIds = config.hardwareIds;
  entry->path = config.path;
  entry->footSwitch = std::make_unique<VirtualFootSwitch>(std::move(config));
  interfaces_.push_back(std::move(entry));
  return *interfaces_.back()->footSwitch;
}

void VirtualHidPlatform::AddOtherInterface(std::vector<std::string> hardwareIds, std::string path) {
  auto entry = std::make_unique<Interface>();
  entry->hardwareIds = std::move(hardwareIds);
  entry->path = path.empty() ? "virtual:/other/" + std::to_string(interfaces_.size()) : std::move(path);
  interfaces_.push_back(std::move(entry));
}

// Handles point at interfaces without owning them, so they go first, and their holds are given up
// while the handles are still listed. The handle counter is not reset, so an old handle cannot
// come to mean a new device.
void VirtualHidPlatform::Clear() {
  pending_.reset();
  for (const auto& entry : handles_) holds_.Remove(entry.first);
  handles_.clear();
  interfaces_.clear();
}

void VirtualHidPlatform::RemoveInterface(std::string path) {
  for (auto it = interfaces_.begin(); it != interfaces_.end(); ++it) {
    if ((*it)->path != path) continue;
    // Drops every handle on this interface before the interface itself is destroyed, as OpenFile
    // would otherwise keep a dangling pointer. A pending operation on such a handle goes too.
    for (auto handle = handles_.begin(); handle != handles_.end();) {
      if (handle->second.target == it->get()) {
        if (pending_ && pending_->handle == handle->first) pending_.reset();
        holds_.Remove(handle->first);
        handle = handles_.erase(handle);
      } else {
        ++handle;
      }
    }
    interfaces_.erase(it);
    return;
  }
}

std::vector<VirtualFootSwitch*> VirtualHidPlatform::FootSwitches() {
  std::vector<VirtualFootSwitch*> all;
  for (auto& entry : interfaces_)
    if (entry->footSwitch) all.push_back(entry->footSwitch.get());
  return all;
}

// Null means either that the path is unknown or that the interface there is no foot switch.
VirtualFootSwitch* VirtualHidPlatform::FootSwitchAt(const std::string& path) {
  for (auto& entry : interfaces_)
    if (entry->path == path) return entry->footSwitch.get();
  return nullptr;
}

// Nothing to prepare or release: the index calls read the interface list directly.
void VirtualHidPlatform::BeginEnumeration() {}
void VirtualHidPlatform::EndEnumeration() {}

bool VirtualHidPlatform::EnumerateInterface(int index, std::uint32_t& lastError) {
  // Injected failures come before the range check, so one can also be placed past the last
  // interface, where the search would otherwise see the normal end.
  if (auto failure = enumerationFailures_.find(index); failure != enumerationFailures_.end()) {
    lastError = failure->second;
    return false;
  }
  if (index < 0 || index >= static_cast<int>(interfaces_.size())) {
    lastError = status::NoMoreItems;
    return false;
  }
  lastError = status::Success;
  return true;
}

std::optional<std::vector<std::string>> VirtualHidPlatform::HardwareIds(int index) {
  if (hardwareIdBufferFailures_.count(index) || index < 0 || index >= static_cast<int>(interfaces_.size()))
    return std::nullopt;
  return interfaces_[static_cast<std::size_t>(index)]->hardwareIds;
}

std::optional<std::string> VirtualHidPlatform::DevicePath(int index) {
  if (devicePathBufferFailures_.count(index) || index < 0 || index >= static_cast<int>(interfaces_.size()))
    return std::nullopt;
  return interfaces_[static_cast<std::size_t>(index)]->path;
}

// An injected failure wins over everything else, and an unplugged foot switch is reported as not
// found. The hold is taken before a handle is issued, so a refused hold leaves nothing to undo.
Handle VirtualHidPlatform::Open(const std::string& path, Access access, std::uint32_t& lastError) {
  if (auto failure = openFailures_.find({path, access}); failure != openFailures_.end()) {
    lastError = failure->second;
    return kInvalidHandle;
  }
  for (auto& entry : interfaces_) {
    if (entry->path != path) continue;
    if (entry->footSwitch && entry->footSwitch->Unplugged()) break;
    if (!TakeHold(path, lastError)) return kInvalidHandle;
    const Handle handle = nextHandle_++;
    handles_[handle] = OpenFile{entry.get(), access};
    holds_.Add(handle, path);
    lastError = status::Success;
    return handle;
  }
  lastError = status::FileNotFound;
  return kInvalidHandle;
}

void VirtualHidPlatform::Close(Handle handle) {
  if (pending_ && pending_->handle == handle) pending_.reset();
  handles_.erase(handle);
  holds_.Remove(handle);
}

VirtualHidPlatform::OpenFile* VirtualHidPlatform::Find(Handle handle) {
  auto found = handles_.find(handle);
  return found == handles_.end() ? nullptr : &found->second;
}

// Clears only replies already queued. A reply held back as late stays with the foot switch and can
// still arrive afterwards.
void VirtualHidPlatform::DiscardPendingInput(Handle readHandle) {
  if (OpenFile* file = Find(readHandle); file && file->target->footSwitch) file->target->footSwitch->DiscardReplies();
}

std::uint32_t VirtualHidPlatform::StartWrite(Handle writeHandle, const Report& report) {
  OpenFile* file = Find(writeHandle);
  if (file == nullptr || file->access != Access::Write) return status::InvalidHandle;
  // There is one slot for the whole platform, so starting an operation replaces whatever was
  // pending, on any handle. The outcome starts as Done and the fates below change it.
  pending_ = Pending{writeHandle, WaitOutcome::Done, nullptr, std::nullopt};
  VirtualFootSwitch* device = file->target->footSwitch.get();
  if (device == nullptr) return completeAtOnce_ ? status::Success : status::IoPending;
  switch (device->TakeRequest(report)) {
    case ExchangeFate::Unplugged:
      pending_.reset();
      return status::DeviceNotConnected;
    case ExchangeFate::WriteError:
      pending_.reset();
      return device->Config().fault.code;
    case ExchangeFate::WriteTimeout:
      pending_->outcome = WaitOutcome::TimedOut;
      return status::IoPending;
    case ExchangeFate::WriteWaitFailure:
      pending_->outcome = WaitOutcome::Failed;
      return status::IoPending;
    default:
      // Fates that concern the reply also end here: the write itself succeeds, and the trouble
      // shows in StartRead.
      return completeAtOnce_ ? status::Success : status::IoPending;
  }
}

std::uint32_t VirtualHidPlatform::StartRead(Handle readHandle, Report& report) {
  OpenFile* file = Find(readHandle);
  if (file == nullptr || file->access != Access::Read) return status::InvalidHandle;
  VirtualFootSwitch* device = file->target->footSwitch.get();
  // Starts as timed out, so a read that finds no reply needs no further step. The slot keeps the
  // address of the caller's report, which must stay valid until Wait or Cancel.
  pending_ = Pending{readHandle, WaitOutcome::TimedOut, &report, std::nullopt};
  if (device == nullptr) return status::IoPending;
  if (device->Unplugged()) {
    pending_.reset();
    return status::DeviceNotConnected;
  }
  // The fate of this exchange was decided when its request was written.
  const ExchangeFate fate = device->CurrentFate();
  // Taken off the queue before the fate is looked at. Otherwise the reply to a failed read would
  // stay queued and answer the next request's read.
  auto reply = device->NextReply();
  if (fate == ExchangeFate::ReadError) {
    pending_.reset();
    return device->Config().fault.code;
  }
  if (fate == ExchangeFate::ReadWaitFailure) {
    pending_->outcome = WaitOutcome::Failed;
    return status::IoPending;
  }
  if (!reply) return status::IoPending;  // nothing will come: the wait times out
  if (completeAtOnce_) {
    report = *reply;
    pending_->outcome = WaitOutcome::Done;
    return status::Success;
  }
  pending_->outcome = WaitOutcome::Done;
  // The reply is parked here and reaches the caller's report only in Wait, as with a real
  // overlapped read.
  pending_->data = reply;
  return status::IoPending;
}

// The limit is ignored, because the outcome is already known. A timeout or failure leaves the slot
// filled, so repeated calls give the same answer until the operation is cancelled, replaced or its
// handle closed.
WaitResult VirtualHidPlatform::Wait(std::chrono::milliseconds) {
  if (!pending_) return WaitOutcome::Done;  // completed at once: the event is already set
  const Pending done = *pending_;
  if (done.outcome != WaitOutcome::Done) return done.outcome;  // stays pending until cancelled
  if (done.readInto && done.data) *done.readInto = *done.data;
  pending_.reset();
  return WaitOutcome::Done;
}

// The read is dropped first and a late reply is queued after it. Unless the input is discarded,
// the next read then gets this old reply ahead of its own.
CancelOutcome VirtualHidPlatform::Cancel(Handle handle) {
  if (pending_ && pending_->handle == handle) pending_.reset();
  if (OpenFile* file = Find(handle); file && file->target->footSwitch) file->target->footSwitch->DeliverLateReply();
  return CancelOutcome::Ended;
}

}  // namespace tredbox
