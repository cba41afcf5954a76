#pragma once
// What the four rate tabs (continuous key output, pointer move, wheel rotation,
// continuous click) share: the repeat group, the speed and acceleration controls, and how
// a tab decodes a record, shows its defaults, shows values and collects them. A tab adds
// its own controls through ShowOwn and CollectOwn. `Mode` names the output mode and the
// model's functions for it: Values, kMode, Decode, Defaults, Encode.

#include <cstdint>

#include "model/pedal_record.h"
#include "ui/advanced/advanced_tab.h"
#include "ui/advanced/index_control_group.h"
#include "ui/advanced/repeat_group.h"

template <class Mode>
class RateTab : public AdvancedTab {
 public:
  using AdvancedTab::AdvancedTab;

  bool ClaimsMode(std::uint8_t mode) const override { return mode == Mode::kMode; }

  void Decode(tredbox::PedalRecord& record) override {
    rate_->Prepare();
    Show(Mode::Decode(record));
  }

  void SetDefaults() override {
    rate_->Prepare();
    Show(Mode::Defaults());
  }

  void Encode(tredbox::PedalRecord& record) const override { Mode::Encode(record, Values()); }

  // What the controls show, as the model's values.
  typename Mode::Values Values() const {
    typename Mode::Values values;
    CollectOwn(values);
    rate_->Collect(values.Rate);
    values.Rate.UntilRelease = repeat_->UntilRelease();
    values.Rate.RepeatCount = repeat_->Count();
    return values;
  }

 protected:
  // The tab's own controls.
  virtual void ShowOwn(const typename Mode::Values& values) = 0;
  virtual void CollectOwn(typename Mode::Values& values) const = 0;

  // Created by the tab, which places them.
  RepeatGroup* repeat_ = nullptr;
  RateControls* rate_ = nullptr;

 private:
  void Show(const typename Mode::Values& values) {
    ShowOwn(values);
    repeat_->Show(values.Rate.UntilRelease, values.Rate.RepeatCount);
    rate_->Show(values.Rate.SpeedIndex, values.Rate.AccelerationIndex, values.Rate.Accelerated);
  }
};
