#include "ui/advanced/continuous_key_output_tab.h"

ContinuousKeyOutputTab::ContinuousKeyOutputTab(tredbox::UserMessages& /*messages*/, QWidget* parent) : AdvancedTab(parent) {}

void ContinuousKeyOutputTab::SetJapaneseTexts() {}
bool ContinuousKeyOutputTab::ClaimsMode(std::uint8_t mode) const { return mode == tredbox::ContinuousKeyOutput; }
void ContinuousKeyOutputTab::Decode(tredbox::PedalRecord& /*record*/) {}
void ContinuousKeyOutputTab::SetDefaults() {}
void ContinuousKeyOutputTab::Encode(tredbox::PedalRecord& /*record*/) const {}
bool ContinuousKeyOutputTab::ProgramEnabled() const { return true; }
