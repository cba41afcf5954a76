#pragma once
// What the four rate tabs (continuous key output, pointer move, wheel rotation,
// continuous click) share: the repeat group, the speed and acceleration controls, and how
// a tab shows a setting of its mode, shows its defaults and collects its setting. A tab
// adds its own controls through ShowOwn and CollectOwn. `Mode` names the mode's setting
// type and its defaults: Setting, Defaults.

#include <cstdint>
#include <variant>

#include "model/pedal_setting.h"
#include "model/rate_setting.h"
#include "ui/advanced/advanced_tab.h"
#include "ui/advanced/index_control_group.h"
#include "ui/advanced/repeat_group.h"

template <class Mode>
class RateTab : public AdvancedTab {
 public:
  using ModeSetting = typename Mode::Setting;
  using AdvancedTab::AdvancedTab;

  bool ClaimsMode(std::uint8_t mode) const override { return mode == ModeSetting::kMode; }

  void Show(const tredbox::PedalSetting& setting) override {
    rate_->Prepare();
    if (const auto* own = std::get_if<ModeSetting>(&setting)) ShowSetting(*own);
  }

  void SetDefaults() override {
    rate_->Prepare();
    ShowSetting(Mode::Defaults());
  }

  tredbox::PedalSetting Setting() const override { return Values(); }

  // What the controls show, as a setting of the tab's mode.
  ModeSetting Values() const {
    ModeSetting setting;
    CollectOwn(setting);
    rate_->Collect(setting.Rate);
    setting.Rate.NumberOfRepeats = repeat_->UntilRelease() ? 0 : repeat_->Count();
    return setting;
  }

 protected:
  // The tab's own controls.
  virtual void ShowOwn(const ModeSetting& setting) = 0;
  virtual void CollectOwn(ModeSetting& setting) const = 0;

  // Created by the tab, which places them.
  RepeatGroup* repeat_ = nullptr;
  RateControls* rate_ = nullptr;

 private:
  void ShowSetting(const ModeSetting& setting) {
    ShowOwn(setting);
    // Until release shows the count a set number would start from.
    const std::uint16_t repeats = setting.Rate.NumberOfRepeats;
    repeat_->Show(repeats == 0, repeats == 0 ? tredbox::kDefaultRepeatCount : repeats);
    rate_->Show(setting.Rate.SpeedIndex, setting.Rate.AccelerationIndex, setting.Rate.Accelerated);
  }
};
