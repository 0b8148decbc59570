#include "game/assets/options_config.h"

namespace assets {
namespace {

template <std::size_t N>
int rowOf(const ui::Control& marker, const std::array<int, N>& tops, int current) {
  for (std::size_t row = 0; row < N; ++row)
    if (marker.top() == tops[row]) return static_cast<int>(row) + 1;
  return current;
}

}  // namespace

OptionsFromConfig shownOptions(TfOptions& o) {
  OptionsFromConfig s;
  s.musicRow = rowOf(o.Yeach, TfOptions::kMusicRowTops, s.musicRow);
  s.effectsRow = rowOf(o.Yeach2, TfOptions::kEffectsRowTops, s.effectsRow);
  s.arrowsVisible = o.Left_deactiv.visible();
  s.trackLabelsVisible = o.Label9.visible();
  s.playVisible = o.Label10.visible();
  s.trackCaption = o.Label9.caption();
  s.track = o.Track;
  return s;
}

void applyToOptions(TfOptions& o, const OptionsFromConfig& s) {
  o.Yeach.setTop(TfOptions::kMusicRowTops[s.musicRow - 1]);
  o.Yeach2.setTop(TfOptions::kEffectsRowTops[s.effectsRow - 1]);
  o.Left_deactiv.setVisible(s.arrowsVisible);
  o.Right_deactiv.setVisible(s.arrowsVisible);
  o.Label4.setVisible(s.trackLabelsVisible);
  o.Label9.setVisible(s.trackLabelsVisible);
  o.Label10.setVisible(s.playVisible);
  o.Label9.setCaption(s.trackCaption);
  o.Track = s.track;
}

}  // namespace assets
