#pragma once
// The standard settings dialog's flows, over its view (standard_setting_view.h): the
// simple editor for one pedal (a standard key with left-hand modifiers, or a single click
// / left double click). Created for one use: it loads the pedal's record when first
// shown, and on Program stores the record, sets SettingEnabled and closes.

#include <array>
#include <cstdint>
#include <string>

#include "model/key_catalogue.h"
#include "ui/common/edited_pedal.h"
#include "ui/standard/standard_setting_view.h"

namespace tredbox {
class DiagnosticLog;
class UserMessages;
}  // namespace tredbox

class formStandardSettingC : public StandardSettingView {
  Q_OBJECT

 public:
  formStandardSettingC(tredbox::EditedPedal pedal, const tredbox::DiagnosticLog& log,
                       tredbox::UserMessages& messages, QWidget* parent = nullptr);

  // What the load found and decided, for the caller's and the tests' inspection.
  const std::array<std::int32_t, tredbox::kUsageIdCount>& IndexToUsageIDTable() const { return IndexToUsageID; }
  bool IsWithinStandard() const { return WithinStandard; }
  bool KeyboardProgramAllowed() const { return K_buttonProgramTredbox_Enabled; }
  bool MouseProgramAllowed() const { return M_buttonProgramTredbox_Enabled; }

  // Runs the load on the first showing, before the window appears.
  void setVisible(bool visible) override;

 private:
  void ConnectHandlers();

  // Event handlers.
  void formStandardSettingC_Load();
  void tabcontrolOutputMode_SelectedIndexChanged();
  void listboxKeys_SelectedIndexChanged();
  void radiobuttonNoWithOnly_CheckedChanged();
  void checkboxModifiers_CheckedChanged();
  void radiobuttonMouse_CheckedChanged();
  void buttonProgramTredbox_Click();
  void buttonCancel_Click();

  // Enable rules.
  void Change_K_Controls_Enabled();
  void Change_K_buttonProgramTredbox_Enabled();
  void Change_buttonProgramTredbox_Enabled();

  // Position of the selected key in listboxKeys, or -1 when none is selected.
  int SelectedKeyIndex() const;
  std::string Title() const;

  tredbox::EditedPedal pedal_;
  const tredbox::DiagnosticLog& log_;
  tredbox::UserMessages& messages_;
  bool loaded_ = false;
  // The user cancelled at the load's question: the dialog is never shown.
  bool cancelledAtLoad_ = false;

  std::array<std::int32_t, tredbox::kUsageIdCount> IndexToUsageID{};
  int filledPositions_ = 0;
  bool WithinStandard = false;
  bool K_buttonProgramTredbox_Enabled = false;
  bool M_buttonProgramTredbox_Enabled = false;
};
