// The soak's driver: the steps a user takes in the main window, and the checks of the
// devices' records, the messages and the memory after each of them.
#include "soak_run.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "device/command_set.h"
#include "ui/advanced/form_advanced_setting.h"
#include "ui/standard/form_standard_setting.h"

namespace tredbox::soak {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Compares only the bytes of chunk k, at the same offset in both blocks, so that a partly
// delivered additional block can be judged chunk by chunk.
bool SameChunk(const AdditionalBlock& a, const AdditionalBlock& b, int k) {
  const auto from = a.begin() + ChunkOffset(k);
  return std::equal(from, from + ChunkLength(k), b.begin() + ChunkOffset(k));
}

}  // namespace

// Sets up the virtual foot switches and, for each, a Shadow holding the same firmware, pedal count
// and records. The shadows are what later checks compare the devices with, so both must start out
// equal. With --devices given, no number is drawn for the count, so the draws after it shift:
// repeating a run takes the same --devices as well as the same seed.
void Soak::AddDevices() {
  const int count = options_.devices > 0 ? options_.devices : static_cast<int>(1 + Below(3));
  virtual_.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"});
  for (int i = 0; i < count; ++i) {
    VirtualFootSwitchConfig config;
    config.firmware = {1, static_cast<std::uint8_t>(Below(10)), static_cast<std::uint8_t>(Below(10))};
    config.pedals = static_cast<std::uint8_t>(1 + Below(3));
    config.path = "virtual:/foot-switch/" + std::to_string(i);
    // Factory-like settings, one pedal in the mode with the additional block.
    for (int p = 0; p < 3; ++p) PutFactorySetting(config.records[static_cast<std::size_t>(p)], p);
    // About half of the devices get one pedal with a key series, so that additional data is there
    // from the start and a wrong change to it can be noticed.
    if (Chance(0.5)) {
      PedalRecord& series = config.records[Below(3)];
      series.OutputMode = PluralSimultaneousKeyOutput;
      series.CommonData = {};
      series.CommonData[0] = 1;
      for (auto& byte : series.AdditionalData) byte = static_cast<std::uint8_t>(Below(4));
    }
    VirtualFootSwitch& device = virtual_.AddFootSwitch(config);
    devices_.push_back(Shadow{device.Path(), config.firmware, config.pedals, config.records});
  }
}

// The device SelectedTredbox names, as of the last search.
Shadow* Soak::Addressed() {
  const int n = state_.Tables.SelectedTredbox;
  // The selection counts from 1, while numbered_ counts from 0: selection 2 is numbered_[1]. A 0
  // or a number past the last search's list addresses no device.
  if (n < 1 || n > static_cast<int>(numbered_.size())) return nullptr;
  // Matched by path, not by position. A device plugged in again has a new path that numbered_
  // lacks until the next search, so until then the old number finds no shadow and the result is
  // null.
  for (Shadow& shadow : devices_)
    if (shadow.path == numbered_[static_cast<std::size_t>(n - 1)]) return &shadow;
  return nullptr;
}

// Judges a command by the last exchange of the current step that carried it, so for a request sent
// several times, such as the chunks, the final one decides. A negative pedal matches any pedal. A
// command that was not sent counts as not ok.
bool Soak::LastExchangeOk(int command, int pedal) const {
  std::optional<bool> ok;
  for (const ExchangeSeen& seen : platform_.seenThisStep)
    if (seen.request[1] == command && (pedal < 0 || seen.request[2] == pedal)) ok = seen.ok;
  return ok.value_or(false);
}

void Soak::Poll() {
  stepName_ = "poll";
  // Asks for 1 to 60 further exchanges: from 500 the target lies between 501 and 560. The loop
  // also ends when the poll timer stops, as no more exchanges would come then, and after two
  // seconds at the latest.
  const std::uint64_t target = figures_.exchanges + 1 + Below(60);
  const auto deadline = SteadyClock::now() + std::chrono::seconds(2);
  while (figures_.exchanges < target && window_->timerCheckPedal->isActive() && SteadyClock::now() < deadline)
    QApplication::processEvents();
}

// Notes the paths right after the search, as Addressed needs them to turn the window's number into
// a device. It relies on the window numbering the foot switches in the order of FootSwitches(); if
// that order changed, operations would be charged to the wrong shadow.
void Soak::Search() {
  stepName_ = "search";
  window_->buttonSearch->click();
  numbered_.clear();
  for (VirtualFootSwitch* device : virtual_.FootSwitches()) numbered_.push_back(device->Path());
}

void Soak::Select() {
  stepName_ = "select";
  QListWidget* list = window_->listboxTredboxes;
  // With nothing to select the step ends without an action, but it is still counted as a select.
  if (!list->isEnabled() || list->count() == 0) return;
  list->setCurrentRow(static_cast<int>(Below(static_cast<std::uint64_t>(list->count()))));
}

// Changes a few of the controls on the page, as a user would before pressing Program.
void Soak::FiddleWith(QWidget* page, std::uint64_t mostChanges) {
  // Collects the candidates once, before any change. Disabled controls and those hidden on the
  // page are left out, as a user could not reach them.
  std::vector<QWidget*> controls;
  for (QWidget* child : page->findChildren<QWidget*>()) {
    if (!child->isEnabled() || !child->isVisibleTo(page)) continue;
    if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
        qobject_cast<QListWidget*>(child) || qobject_cast<QScrollBar*>(child) || qobject_cast<QComboBox*>(child))
      controls.push_back(child);
  }
  if (controls.empty()) return;
  const auto changes = Below(mostChanges + 1);
  for (std::uint64_t i = 0; i < changes; ++i) {
    QWidget* control = controls[Below(controls.size())];
    // An earlier change in this loop may have disabled the control since it was collected.
    if (!control->isEnabled()) continue;
    if (auto* spin = qobject_cast<QSpinBox*>(control)) {
      // The 1 added to the span makes the maximum reachable: for a range of 0 to 9, Below(10)
      // gives 0 to 9. The scroll bar below is handled in the same way.
      spin->setValue(spin->minimum() +
                     static_cast<int>(Below(static_cast<std::uint64_t>(spin->maximum() - spin->minimum()) + 1)));
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(control)) {
      // Moves in thousandths of the range, with 1001 possible draws so that both ends can come up.
      // For 0 to 2, a draw of 250 gives 0.5.
      real->setValue(real->minimum() + (real->maximum() - real->minimum()) * static_cast<double>(Below(1001)) / 1000.0);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
      if (list->count() > 0) list->setCurrentRow(static_cast<int>(Below(static_cast<std::uint64_t>(list->count()))));
    } else if (auto* bar = qobject_cast<QScrollBar*>(control)) {
      bar->setValue(bar->minimum() +
                    static_cast<int>(Below(static_cast<std::uint64_t>(bar->maximum() - bar->minimum()) + 1)));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      if (combo->count() > 0) combo->setCurrentIndex(static_cast<int>(Below(static_cast<std::uint64_t>(combo->count()))));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      button->click();
    }
  }
}

// Plays the user in an open settings dialog: perhaps changes the tab, alters controls on the
// current page only, then presses Program or Cancel. The tab has to be chosen first, because the
// later steps look for their controls on the page that is current by then.
void Soak::AnswerDialog(QDialog* dialog) {
  auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabcontrolOutputMode"));
  if (tabs != nullptr && tabs->count() > 0 && Chance(0.6)) {
    const int tab = static_cast<int>(Below(static_cast<std::uint64_t>(tabs->count())));
    if (tabs->isTabEnabled(tab)) tabs->setCurrentIndex(tab);
  }
  // A long key series now and then, so that its later outputs (the last chunks) change too.
  if (tabs != nullptr && tabs->currentWidget() != nullptr) {
    if (auto* add = tabs->currentWidget()->findChild<QPushButton*>(QStringLiteral("PSKO_buttonAdd"))) {
      // Up to ten clicks, ending early when the button becomes disabled.
      for (auto outputs = Below(11); outputs > 0 && add->isEnabled(); --outputs) add->click();
    }
  }
  // The key series takes many changes before its later outputs differ.
  if (tabs != nullptr && tabs->currentWidget() != nullptr)
    FiddleWith(tabs->currentWidget(), qobject_cast<formAdvancedSettingC*>(dialog) != nullptr ? 24 : 3);
  auto* program = dialog->findChild<QPushButton*>(QStringLiteral("buttonProgramTredbox"));
  auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("buttonCancel"));
  // One time in ten the user cancels although Program could be pressed; a disabled Program button
  // leads to Cancel as well.
  if (program != nullptr && program->isEnabled() && !Chance(0.1)) {
    program->click();
  } else if (cancel != nullptr) {
    cancel->click();
  }
  // Whatever the controls did, the dialog must end, or the run would hang.
  if (dialog->isVisible()) dialog->reject();
}

// Opens a settings dialog for a random enabled pedal, has it answered from a timer, and returns
// what the device should now hold. An empty Intent means that no record may have changed, and
// CheckDevice then reports any change as a violation.
Intent Soak::ProgramPedal(bool advanced) {
  stepName_ = advanced ? "program (advanced dialog)" : "program (standard dialog)";
  // Pedals count from 0 in the button names, as in buttonSetPedal0Advanced. Only enabled buttons
  // are candidates.
  std::vector<int> pedals;
  for (int p = 0; p < 3; ++p) {
    QPushButton* button = window_->findChild<QPushButton*>(
        QStringLiteral("buttonSetPedal%1%2").arg(p).arg(advanced ? QStringLiteral("Advanced") : QStringLiteral("Standard")));
    if (button != nullptr && button->isEnabled()) pedals.push_back(p);
  }
  if (pedals.empty()) return {};
  const int p = pedals[Below(pedals.size())];
  QPushButton* button = window_->findChild<QPushButton*>(
      QStringLiteral("buttonSetPedal%1%2").arg(p).arg(advanced ? QStringLiteral("Advanced") : QStringLiteral("Standard")));

  // The user answers the dialog once it is up; the poll timer keeps running meanwhile.
  QTimer answer;
  answer.setInterval(0);
  // Runs while button->click() is still busy with the dialog, so it has to be connected and
  // started before the click. It fires again on each turn of the message loop until the dialog is
  // visible.
  QObject::connect(&answer, &QTimer::timeout, [this, &answer, advanced] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      QDialog* dialog = advanced ? static_cast<QDialog*>(qobject_cast<formAdvancedSettingC*>(widget))
                                 : static_cast<QDialog*>(qobject_cast<formStandardSettingC*>(widget));
      if (dialog != nullptr && dialog->isVisible()) {
        // Stopped before answering, so that events handled during the answer cannot start a second
        // one on the same dialog.
        answer.stop();
        AnswerDialog(dialog);
        return;
      }
    }
  });
  answer.start();
  // Taken before the click, so the operation is charged to the device that was selected when it
  // began.
  Shadow* addressed = Addressed();
  const int programmedBefore = messages_.programmedShown;
  // Cleared so that, if it is set after the click, this dialog must have set it; a value left from
  // an earlier step would make a cancelled dialog look like a Program.
  state_.SettingEnabled = false;
  button->click();
  answer.stop();
  if (!state_.SettingEnabled) return {};  // cancelled: nothing may change

  // SoakMessages raises the counter for each information message, so a higher count means the
  // window told the user that the pedal was programmed.
  const bool reported = messages_.programmedShown > programmedBefore;
  (reported ? figures_.programsSucceeded : figures_.programsFailed)++;
  // The window's report against the exchanges that went to the device.
  const bool sequenceOk = LastExchangeOk(WritePedalSetting, p) && LastExchangeOk(FinishPedalSetting, -1) &&
                          (!advanced || state_.OutputMode[static_cast<std::size_t>(p)] != PluralSimultaneousKeyOutput ||
                           LastExchangeOk(WriteAdditionalChunk, p));
  // The report must agree with the exchanges in both directions. Success needs the pedal's setting
  // and the finishing command to have gone through, and for a key series from the advanced dialog
  // the last chunk too. A failure shown although all of these went through is a violation as well.
  if (reported != sequenceOk)
    Violation(std::string("programming pedal ") + std::to_string(p) + (reported ? " reported success" : " reported failure") +
              " against the exchanges' outcome");
  if (addressed == nullptr) return {};
  Intent intent;
  intent.kind = Intent::Kind::Program;
  intent.path = addressed->path;
  intent.pedal = p;
  // Read after the dialog has ended, so it holds the values the user settled on.
  intent.record = state_.RecordOf(p);
  // Only the advanced dialog sends chunks, and only for a key series. In the other cases
  // CheckProgrammedPedal expects the additional data to be as before.
  intent.withChunks = advanced && intent.record.OutputMode == PluralSimultaneousKeyOutput;
  intent.reportedSuccess = reported;
  return intent;
}

Intent Soak::SetCount() {
  stepName_ = "set pedal count";
  const int n = static_cast<int>(1 + Below(3));
  Shadow* addressed = Addressed();
  QPushButton* set = n == 1 ? window_->buttonSet1 : n == 2 ? window_->buttonSet2 : window_->buttonSet3;
  set->click();
  if (addressed == nullptr) return {};
  bool sent = false;
  for (const ExchangeSeen& seen : platform_.seenThisStep) sent = sent || seen.request[1] == SetPedalCount;
  // Without a request on its way the count must stay as it was, which the empty Intent makes
  // CheckDevice verify.
  if (!sent) return {};
  Intent intent;
  intent.kind = Intent::Kind::Set;
  intent.path = addressed->path;
  intent.count = n;
  intent.reportedSuccess = LastExchangeOk(SetPedalCount, -1);
  return intent;
}

// Triggers the factory reset and notes the expected record for each pedal whose setting was sent.
// A reset that is cancelled at the question, or that breaks off early, leaves the remaining
// entries empty, and CheckDevice then demands that those pedals are unchanged.
Intent Soak::Reset() {
  stepName_ = "factory reset";
  if (!window_->InitialStateToolStripMenuItem->isEnabled()) return {};
  Shadow* addressed = Addressed();
  window_->InitialStateToolStripMenuItem->trigger();
  if (addressed == nullptr) return {};
  Intent intent;
  intent.kind = Intent::Kind::Reset;
  intent.path = addressed->path;
  const int n = state_.Tables.SelectedTredbox;
  for (int p = 0; p < PedalLoopCount(state_.NumberOfPedals[static_cast<std::size_t>(n)]); ++p) {
    bool sent = false;
    for (const ExchangeSeen& seen : platform_.seenThisStep)
      sent = sent || (seen.request[1] == WritePedalSetting && seen.request[2] == p);
    if (sent) intent.reset[static_cast<std::size_t>(p)] = state_.RecordOf(p);
  }
  return intent;
}

void Soak::PressPedals() {
  stepName_ = "press pedals";
  // Half of the time all pedals are released outright; otherwise the value is 0 to 7, so a release
  // can come from there too.
  for (VirtualFootSwitch* device : virtual_.FootSwitches())
    device->SetPressedPedals(Chance(0.5) ? 0 : static_cast<std::uint8_t>(Below(8)));
}

// A device that went away comes back sooner or later, as a new node holding what it held.
void Soak::ReplugRemovedDevices() {
  for (Shadow& shadow : devices_) {
    VirtualFootSwitch* device = virtual_.FootSwitchAt(shadow.path);
    // Each removed device has a 0.3 chance per step, so it stays away for a varying number of
    // steps and the window has to cope with its absence.
    if (device == nullptr || !device->Unplugged() || !Chance(0.3)) continue;
    VirtualFootSwitchConfig config;
    config.firmware = shadow.firmware;
    // Count, records and pressed pedals are copied from the old device before RemoveInterface
    // takes it away; device must not be used after that call.
    config.pedals = device->PedalCount();
    for (int p = 0; p < 3; ++p) config.records[static_cast<std::size_t>(p)] = device->Record(p);
    config.pressedPedals = device->PressedPedals();
    // The running number gives every return a path not used before, so an old path cannot lead to
    // the new node.
    config.path = "virtual:/foot-switch/replugged-" + std::to_string(++replugs_);
    virtual_.RemoveInterface(shadow.path);
    // The shadow follows to the new path, while numbered_ keeps the old one until the next search.
    shadow.path = virtual_.AddFootSwitch(config).Path();
    ++figures_.replugs;
  }
}

// Compares the programmed pedal with what was sent and what it held before. It needs the shadow
// still as it was before the step, so CheckDevice calls it before updating the shadow.
void Soak::CheckProgrammedPedal(const Shadow& shadow, const PedalRecord& actual, const Intent& intent) {
  const PedalRecord& old = shadow.records[static_cast<std::size_t>(intent.pedal)];
  PedalRecord sent = intent.record;
  if (!intent.withChunks) sent.AdditionalData = old.AdditionalData;  // no chunk is sent
  if (intent.reportedSuccess) {
    // After a reported success only the complete record as sent will do. Programming the same
    // values again is fine, but is not counted as a change.
    if (actual != sent)
      Violation("pedal " + std::to_string(intent.pedal) + " of " + shadow.path +
                " does not hold what a successful Program sent");
    else if (actual != old)
      ++figures_.changedBySuccess;
    return;
  }
  // A failed Program: the device holds what reached it before the failure (148 first,
  // then the chunks one by one), nothing else.
  const bool blockOld = actual.OutputMode == old.OutputMode && actual.CommonData == old.CommonData;
  // The mode and the common data travel together, so the pair must be wholly old or wholly new; a
  // mix of the two satisfies neither test.
  const bool blockNew = actual.OutputMode == sent.OutputMode && actual.CommonData == sent.CommonData;
  bool chunksFine = true;
  bool anyChunkChanged = false;
  // Each chunk must equal its old or its new content. With chunks 0 and 1 new and 2 to 4 old, the
  // record passes as a Program cut short. A chunk whose old and new contents are equal does not
  // count as changed.
  for (int k = 0; k < 5; ++k) {
    const bool asOld = SameChunk(actual.AdditionalData, old.AdditionalData, k);
    const bool asNew = SameChunk(actual.AdditionalData, sent.AdditionalData, k);
    chunksFine = chunksFine && (asOld || asNew);
    anyChunkChanged = anyChunkChanged || !asOld;
  }
  // A changed chunk requires the new block, since the block goes out before the chunks; a new
  // chunk beside an old block cannot come from a Program that merely broke off.
  if (!(blockOld || blockNew) || !chunksFine || (anyChunkChanged && !blockNew))
    Violation("pedal " + std::to_string(intent.pedal) + " of " + shadow.path +
              " holds something a failed Program did not send");
  else if (actual != old)
    ++figures_.changedByFailedButDelivered;
}

// Checks all three records of one device, whatever its pedal count, and then the count itself.
// What the step's Intent covers is held against what was sent; everything else must equal the
// shadow.
void Soak::CheckDevice(Shadow& shadow, const VirtualFootSwitch& device, const Intent* intent) {
  const bool addressed = intent != nullptr && intent->path == shadow.path;
  for (int p = 0; p < 3; ++p) {
    ++figures_.recordsChecked;
    const auto i = static_cast<std::size_t>(p);
    const PedalRecord& actual = device.Record(p);
    if (addressed && intent->kind == Intent::Kind::Program && intent->pedal == p) {
      CheckProgrammedPedal(shadow, actual, *intent);
    } else if (addressed && intent->kind == Intent::Kind::Reset && intent->reset[i]) {
      const bool ok = LastExchangeOk(WritePedalSetting, p);
      PedalRecord sent = *intent->reset[i];
      sent.AdditionalData = shadow.records[i].AdditionalData;  // a reset sends no chunk
      // A successful write must have stored what was sent. After a failed one the old record is
      // accepted too, as the request may or may not have reached the device.
      if (actual != sent && (ok || actual != shadow.records[i]))
        Violation("pedal " + std::to_string(p) + " of " + shadow.path + " does not hold what the reset sent");
      else if (actual != shadow.records[i])
        ++(ok ? figures_.changedBySuccess : figures_.changedByFailedButDelivered);
    } else if (actual != shadow.records[i]) {
      Violation("pedal " + std::to_string(p) + " of " + shadow.path + " changed during \"" + stepName_ +
                "\", which sent it nothing");
    }
    // Taken over even after a violation, so that one deviation is reported once and not again
    // after every later step.
    shadow.records[i] = actual;
  }
  const std::uint8_t pedals = device.PedalCount();
  if (addressed && intent->kind == Intent::Kind::Set) {
    // With a count of 2 before and 3 sent, success demands 3, while a failure allows 2 or 3.
    if (intent->reportedSuccess ? pedals != intent->count : (pedals != intent->count && pedals != shadow.pedals))
      Violation("the pedal count of " + shadow.path + " is not what Set sent");
  } else if (pedals != shadow.pedals) {
    Violation("the pedal count of " + shadow.path + " changed during \"" + stepName_ + "\", which did not set it");
  }
  shadow.pedals = pedals;
}

void Soak::CheckAfterStep(const Intent& intent) {
  for (Shadow& shadow : devices_) {
    const VirtualFootSwitch* device = virtual_.FootSwitchAt(shadow.path);
    if (device == nullptr) {
      Violation("lost track of " + shadow.path);
      continue;
    }
    // A step that sent nothing to be judged passes null, so no device counts as addressed and each
    // must be unchanged.
    CheckDevice(shadow, *device, intent.kind == Intent::Kind::None ? nullptr : &intent);
  }
}

void Soak::Step() {
  // LastExchangeOk and the searches for sent requests look through this list, so it may hold only
  // the current step's exchanges.
  platform_.seenThisStep.clear();
  const bool polling = window_->timerCheckPedal->isActive();
  const bool listWaiting = window_->listboxTredboxes->isEnabled() && window_->listboxTredboxes->count() > 0 &&
                           window_->listboxTredboxes->selectedItems().isEmpty();
  Intent intent;
  // While the window polls and no list waits for a choice, the 100 values split into 40 for
  // polling, 12 for each dialog, 6 each for count and reset, and 8 each for search, select and
  // pressing pedals. The first two branches override this: a waiting list is mostly answered by a
  // selection, and a window that does not poll mostly searches, so the run soon gets back to a
  // connected device.
  const auto roll = Below(100);
  if (listWaiting && roll < 70) {
    Select();
  } else if (!polling && roll < 50) {
    Search();
  } else if (roll < 40) {
    Poll();
  } else if (roll < 52) {
    intent = ProgramPedal(false);
  } else if (roll < 64) {
    intent = ProgramPedal(true);
  } else if (roll < 70) {
    intent = SetCount();
  } else if (roll < 76) {
    intent = Reset();
  } else if (roll < 84) {
    Search();
  } else if (roll < 92) {
    Select();
  } else {
    PressPedals();
  }
  ++figures_.steps[stepName_];
  CheckAfterStep(intent);
  if (platform_.unshownFailures != 0) {
    Violation(std::to_string(platform_.unshownFailures) + " failed exchange(s) during \"" + stepName_ +
              "\" showed no message");
    // Cleared after the report, so the next step is not blamed for the same failures.
    platform_.unshownFailures = 0;
  }
  for (VirtualFootSwitch* device : virtual_.FootSwitches()) device->ForgetRequests();
  // Comes last, because CheckAfterStep must still find the removed device under its old path and
  // bring the shadow up to date.
  ReplugRemovedDevices();
}

// Sets up the devices and the window, repeats Step until enough exchanges were made, then judges
// the memory and prints the figures. The result, 0 without violations and 1 otherwise, becomes the
// exit code of the program.
int Soak::Run() {
  AddDevices();
  window_ = std::make_unique<formMain>(state_, log_, messages_, platform_, std::chrono::milliseconds(0));
  // Polls as fast as the message loop turns, instead of every 10 ms.
  window_->timerCheckPedal->setInterval(0);
  window_->show();
  QApplication::processEvents();

  const auto started = SteadyClock::now();
  const Memory start = ReadMemory();
  // A tenth of the run, but at least 2000 exchanges, or the whole run if it is shorter: 100000
  // gives 10000, 5000 gives 2000 and 1000 gives 1000.
  const std::uint64_t warmUp = std::max<std::uint64_t>(options_.exchanges / 10, std::min<std::uint64_t>(options_.exchanges, 2000));
  std::optional<Memory> warm;
  long peakAfterWarmUp = 0;
  // Ten progress lines are aimed at. With fewer than 10 exchanges the division gives 0, which
  // turns the reports off.
  std::uint64_t nextReport = options_.exchanges / 10;
  std::size_t violationsSeen = 0;
  // Tested only between steps, and a step can make many exchanges, so the run usually ends
  // somewhat above the number asked for.
  while (figures_.exchanges < options_.exchanges) {
    Step();
    if (figures_.violations.size() > violationsSeen) {
      for (std::size_t i = violationsSeen; i < figures_.violations.size(); ++i)
        std::printf("violation at exchange %llu (step \"%s\"): %s\n",
                    static_cast<unsigned long long>(figures_.exchanges), stepName_.c_str(),
                    figures_.violations[i].c_str());
      violationsSeen = figures_.violations.size();
      // Past 50 violations the run is given up, but the closing measurements and the printout
      // still follow.
      if (violationsSeen > 50) break;
    }
    if (!warm && figures_.exchanges >= warmUp) warm = ReadMemory();
    // Sampled after every step, because memory may grow and be given back before the end.
    if (warm) peakAfterWarmUp = std::max(peakAfterWarmUp, ReadMemory().rssKiB);
    if (nextReport > 0 && figures_.exchanges >= nextReport) {
      const Memory now = ReadMemory();
      std::printf("  %llu exchanges, %llu failed, VmRSS %s MiB, VmHWM %s MiB, %.1f s\n",
                  static_cast<unsigned long long>(figures_.exchanges),
                  static_cast<unsigned long long>(figures_.failedExchanges), MiB(now.rssKiB).c_str(),
                  MiB(now.hwmKiB).c_str(),
                  std::chrono::duration<double>(SteadyClock::now() - started).count());
      std::fflush(stdout);
      nextReport += options_.exchanges / 10;
    }
  }
  window_->close();
  QApplication::processEvents();
  const Memory end = ReadMemory();
  // If the run stopped before the warm-up was over, the peak is still 0 and the growth comes out
  // negative, so it does not exceed the bound.
  if (!warm) warm = end;
  // A peak of 56320 KiB over 51200 KiB after the warm-up is a growth of 5.0 MiB, more than the
  // bound of 4 used without AddressSanitizer.
  const double growthMiB = static_cast<double>(peakAfterWarmUp - warm->rssKiB) / 1024.0;
  if (growthMiB > options_.memoryBoundMiB) {
    char text[160];
    std::snprintf(text, sizeof text, "resident memory grew by %.1f MiB after the warm-up (bound %.1f MiB)", growthMiB,
                  options_.memoryBoundMiB);
    Violation(text);
  }
  PrintFigures(figures_, options_, devices_.size(), start, *warm, end,
               std::chrono::duration<double>(SteadyClock::now() - started).count());
  return figures_.violations.empty() ? 0 : 1;
}

}  // namespace tredbox::soak
