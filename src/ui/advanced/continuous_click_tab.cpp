#include "ui/advanced/continuous_click_tab.h"

ContinuousClickTab::ContinuousClickTab(tredbox::UserMessages& /*messages*/, QWidget* parent) : AdvancedTab(parent) {}

void ContinuousClickTab::SetJapaneseTexts() {}
bool ContinuousClickTab::ClaimsMode(std::uint8_t mode) const { return mode == tredbox::ContinuousClick; }
void ContinuousClickTab::Decode(tredbox::PedalRecord& /*record*/) {}
void ContinuousClickTab::SetDefaults() {}
void ContinuousClickTab::Encode(tredbox::PedalRecord& /*record*/) const {}
bool ContinuousClickTab::ProgramEnabled() const { return true; }
