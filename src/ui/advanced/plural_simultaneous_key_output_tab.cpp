#include "ui/advanced/plural_simultaneous_key_output_tab.h"

PluralSimultaneousKeyOutputTab::PluralSimultaneousKeyOutputTab(tredbox::UserMessages& messages, QWidget* parent)
    : AdvancedTab(parent), messages_(messages) {
  setObjectName("TabPagePluralSimultaneousKeyOutput");
}

void PluralSimultaneousKeyOutputTab::SetJapaneseTexts() {}
bool PluralSimultaneousKeyOutputTab::ClaimsMode(std::uint8_t mode) const { return mode == 9; }
void PluralSimultaneousKeyOutputTab::FillLists() {}
void PluralSimultaneousKeyOutputTab::Decode(tredbox::PedalRecord&) {}
void PluralSimultaneousKeyOutputTab::SetDefaults() {}
void PluralSimultaneousKeyOutputTab::Encode(tredbox::PedalRecord& record) const { record.OutputMode = 9; }
bool PluralSimultaneousKeyOutputTab::ProgramEnabled() const { return true; }
void PluralSimultaneousKeyOutputTab::CreateTables() {}
void PluralSimultaneousKeyOutputTab::SelectFirstOutputAndRefresh() {}
