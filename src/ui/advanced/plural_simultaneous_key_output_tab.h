#pragma once
// The advanced dialog's tab for mode 9: a list of outputs, each pressing up to
// six keys at once with a modifier byte, plus on/off times and a repeat count.
//
// Frame hooks (call in this order during the dialog's one-time initialisation):
//   CreateTables()                 - step "create the model's tables"
//   ... FillLists / Decode or SetDefaults ...
//   SelectFirstOutputAndRefresh()  - step "select the first output, refresh"

#include <QWidget>

#include "shell/user_messages.h"
#include "ui/advanced/advanced_tab.h"

class PluralSimultaneousKeyOutputTab : public AdvancedTab {
  Q_OBJECT

 public:
  explicit PluralSimultaneousKeyOutputTab(tredbox::UserMessages& messages, QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  bool ClaimsMode(std::uint8_t mode) const override;
  void FillLists() override;
  void Decode(tredbox::PedalRecord& record) override;
  void SetDefaults() override;
  void Encode(tredbox::PedalRecord& record) const override;
  bool ProgramEnabled() const override;

  // Initialisation hook: creates the outputs table (one output, all keys zero).
  void CreateTables();
  // Initialisation hook: selects output 1 and shows it.
  void SelectFirstOutputAndRefresh();

 private:
  tredbox::UserMessages& messages_;
};
