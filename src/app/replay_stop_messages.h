#pragma once
// The window's word for a recording that stopped playing back: the failed exchange that
// the stop causes takes the window's usual failure path (the message box, polling
// stopped), and the first message box after the stop says why the replay stopped, with
// the recorded and the actual calls and their bytes, instead of the general exchange
// error. What the window would say after it (exchange errors, "no foot switch found")
// is about foot switches that are not there and is not shown; a question still is. A
// user's next action on the foot switch (Retell) hears the stop again.

#include <string>

#include "services/main_window_texts.h"
#include "services/user_messages.h"
#include "simulation/session_replay.h"

class ReplayStopMessages : public tredbox::UserMessages {
 public:
  explicit ReplayStopMessages(tredbox::UserMessages& inner) : inner_(inner) {}

  // The replay to watch, once the platform is set up (none: every message passes through).
  void Watch(const tredbox::SessionReplay* replay) { replay_ = replay; }
  // The next message after the stop says why the replay stopped again.
  void Retell() { told_ = false; }

  tredbox::MessageResult Show(const tredbox::UserMessage& message) override {
    if (replay_ == nullptr || !replay_->Stopped()) return inner_.Show(message);
    if (message.buttons != tredbox::MessageButtons::Ok) return inner_.Show(message);
    if (told_) return tredbox::MessageResult::Ok;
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
