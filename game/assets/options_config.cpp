/*
 * Copies the options screen's state into a plain OptionsFromConfig and back, reading one control
 * of each pair that applyToOptions sets together.
 */
#include "game/assets/options_config.h"

namespace assets {
OptionsFromConfig shownOptions(TfOptions& o) {
  OptionsFromConfig s;
  // A top that matches no row leaves the struct's default row in place.
  s.musicRow = rowOf(o.Yeach->top(), kMusicRowTops).value_or(s.musicRow);
  s.effectsRow = rowOf(o.Yeach2->top(), kEffectsRowTops).value_or(s.effectsRow);
  s.arrowsVisible = o.Left->idle().visible();
  s.trackLabelsVisible = o.Label9->visible();
  s.playVisible = o.Label10->visible();
  s.trackCaption = o.Label9->caption();
  s.track = o.Track;
  return s;
}

void applyToOptions(TfOptions& o, const OptionsFromConfig& s) {
  // Rows count from 1, so row 1 takes kMusicRowTops[0] and a row of 0 would index before the
  // table.
  o.Yeach->setTop(kMusicRowTops[s.musicRow - 1]);
  o.Yeach2->setTop(kEffectsRowTops[s.effectsRow - 1]);
  o.Left->idle().setVisible(s.arrowsVisible);
  o.Right->idle().setVisible(s.arrowsVisible);
  o.Label4->setVisible(s.trackLabelsVisible);
  o.Label9->setVisible(s.trackLabelsVisible);
  o.Label10->setVisible(s.playVisible);
  o.Label9->setCaption(s.trackCaption);
  o.Track = s.track;
}

}  // namespace assets
