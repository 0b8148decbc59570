#include "game/assets/options_config.h"

namespace assets {
namespace {

// The markers show a choice by their row.
constexpr int kRowTops[] = {58, 114, 160};

int rowOf(const ui::Control& marker, int current) {
  for (int row = 1; row <= 3; ++row)
    if (marker.top() == kRowTops[row - 1]) return row;
  return current;
}

}  // namespace

OptionsFromConfig shownOptions(TfOptions& o) {
  OptionsFromConfig s;
  s.musicRow = rowOf(o.Yeach, s.musicRow);
  s.effectsRow = rowOf(o.Yeach2, s.effectsRow);
  s.trackCaption = o.Label9.caption();
  s.trackLabelsVisible = o.Label9.visible();
  return s;
}

void applyToOptions(TfOptions& o, const OptionsFromConfig& s) {
  o.Yeach.setTop(kRowTops[s.musicRow - 1]);
  o.Yeach2.setTop(kRowTops[s.effectsRow - 1]);
  o.Label9.setCaption(s.trackCaption);
  o.Label9.setVisible(s.trackLabelsVisible);
}

}  // namespace assets
