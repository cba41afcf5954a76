#pragma once
// The main window on a replayed recording: once the replay stops, the window forgets its
// foot switch (no pedal controls, no firmware version, no polling), and a press on Search
// or a Set button tells the stop again instead of doing nothing; once the replay reaches
// the point where the recorded window was closed, the window closes too.

#include <QPushButton>
#include <QTimer>
#include <ostream>

#include "app/replay_stop_messages.h"
#include "simulation/session_replay.h"
#include "ui/main/form_main.h"

inline void FollowReplay(formMain& window, tredbox::SessionReplay& replay, ReplayStopMessages& messages,
                         std::ostream& err) {
  messages.Watch(&replay);
  replay.onStop = [&window](const std::string&) {
    QTimer::singleShot(0, &window, [&window] { window.ForgetDevice(); });
  };
  replay.onEnd = [&window, &err] {
    err << "tredbox: the replay reached the point where the recorded window was closed\n";
    QTimer::singleShot(0, &window, [&window] { window.close(); });
  };
  for (QPushButton* button : {window.buttonSearch, window.buttonSet1, window.buttonSet2, window.buttonSet3})
    QObject::connect(button, &QPushButton::pressed, &window, [&messages] { messages.Retell(); });
}
