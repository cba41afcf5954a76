#pragma once
// The window's word for a recording that stopped playing back: the failed exchange that
// the stop causes takes the window's usual failure path (the message box, polling
// stopped), and the first message box after the stop says why the replay stopped, with
// the recorded and the actual bytes, instead of the general exchange error. Every later
// exchange fails too; their general exchange errors would add nothing and are not shown.

#include <string>

#include "services/main_window_texts.h"
#include "services/user_messages.h"
#include "simulation/session_replay.h"

class ReplayStopMessages : public tredbox::UserMessages {
 public:
  explicit ReplayStopMessages(tredbox::UserMessages& inner) : inner_(inner) {}

  // The replay to watch, once the platform is set up (none: every message passes through).
  void Watch(const tredbox::SessionReplay* replay) { replay_ = replay; }

  tredbox::MessageResult Show(const tredbox::UserMessage& message) override {
    if (replay_ == nullptr || !replay_->Stopped()) return inner_.Show(message);
    if (told_) return message == tredbox::ExchangeErrorMessage() ? tredbox::MessageResult::Ok : inner_.Show(message);
    told_ = true;
    tredbox::UserMessage stop;
    stop.text = "The replay stopped: " + replay_->StopMessage();
    return inner_.Show(stop);
  }

 private:
  tredbox::UserMessages& inner_;
  const tredbox::SessionReplay* replay_ = nullptr;
  bool told_ = false;
};
