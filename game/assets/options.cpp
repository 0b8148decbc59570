/*
 * Lets the player choose the music and the interface sounds, and keeps the choice in the controls
 * themselves: the tops of the markers Yeach and Yeach2 are the chosen rows, which MusicRow and
 * EffectsRow read back. Clicks on the labels move the markers and set Changed, while Timer1Timer
 * polls the buttons and runs accept, cancel or stepTrack. Accepting writes the settings file and
 * passes a changed choice to the media; cancelling goes back to what TakeCancelSnapshot stored, so
 * the snapshot has to be taken before the player changes anything. ShowSettings fills the same
 * controls from the settings file.
 */
#include "game/assets/options.h"

#include "game/assets/music.h"
#include "game/toolkit/arrow_face.h"
#include "game/toolkit/controls.h"
#include "game/toolkit/frames.h"
#include "game/toolkit/resources.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace assets {
namespace {

namespace anchors = toolkit::anchors;
using toolkit::makeFont;
using toolkit::skinPicture;

constexpr gfx::Color kSilver{192, 192, 192};

// The row (from 1) whose marker top is `top`; none for a top between the rows.
std::optional<int> rowOf(int top, std::span<const int> rowTops) {
  for (std::size_t row = 0; row < rowTops.size(); ++row)
    if (rowTops[row] == top) return static_cast<int>(row) + 1;
  return std::nullopt;
}

// Captions are white bold Arial unless a label says otherwise.
const gfx::Font kCaption = makeFont("Arial", 19, true, gfx::colors::white);
const gfx::Font kHeading = makeFont("Arial", 27, true, kSilver);
const gfx::Font kTrack = makeFont("Courier New", 27, true, gfx::colors::white);

ui::Label& label(ui::Control& parent, const char* name, ui::Point at, std::string caption,
                 const gfx::Font& f = kCaption, ui::Anchors a = anchors::TopLeft, bool visible = true) {
  return toolkit::captionLabel(parent, name, at, std::move(caption), f, a, visible);
}

}  // namespace

// Sizes are those of the pictures; the music controls start as "Brak Muzyki"
// shows them, the effects on.
TfOptions::TfOptions(ui::Control* parent, toolkit::ScreenHost& host, std::string name)
    : SkinnedScreen(host, {}, parent, std::move(name)) {
  // The positions below are measured in this size. UseMainWindowLayout later shrinks the screen
  // and moves the controls again.
  setBounds(0, 0, 477, 376);
  addBackground();
  // The gilt border round the picture keeps its thickness in a filled window;
  // only what lies within it stretches.
  tlo->setFrameEdges(toolkit::keptFrame(skin::frames::kOptions));
  // Within the frame the picture covers, so the stave and the horn keep their shape.
  tlo->setCover(toolkit::kNormalScreenArea, 0.5);
  // Both frames get their real place and visibility from placeGroupFrames at the end of the
  // constructor, once the controls they enclose exist.
  RamkaMuzyki = &addUnderlay("RamkaMuzyki", "RamkaGrupy", {12, 12, 12, 12});
  RamkaEfektow = &addUnderlay("RamkaEfektow", "RamkaGrupy", {12, 12, 12, 12});
  Label5 = &label(*this, "Label5", {56, 8}, "Muzyka", kHeading);
  Label6 = &label(*this, "Label6", {368, 8}, "Efekty", kHeading, anchors::TopRight);
  Label1 = &label(*this, "Label1", {48, 56}, "Brak Muzyki");
  Label2 = &label(*this, "Label2", {48, 112}, "Losowo");
  Label3 = &label(*this, "Label3", {48, 170}, "Odtwarzane osobno");
  // The marker's top has to be an entry of kMusicRowTops exactly, since rowOf compares for
  // equality; one pixel off and MusicRow returns none.
  Yeach = &skinPicture(*this, "Yeach", {16, kMusicRowTops[0], 24, 24}, anchors::TopLeft);
  Label8 = &label(*this, "Label8", {360, 56}, "Włączone"_cp, kCaption, anchors::TopRight);
  Label7 = &label(*this, "Label7", {360, 112}, "Wyłączone"_cp, kCaption, anchors::TopRight);
  Yeach2 = &skinPicture(*this, "Yeach2", {328, kEffectsRowTops[0], 24, 24}, anchors::TopRight);
  using Sounds = toolkit::ButtonGroup::Sounds;
  // The arrows make no sound.
  Left = &addButton(toolkit::ButtonNames::suffixed("Left"),
                    toolkit::ButtonPlace::of({48, 208, 21, 31}, {48, 208, 21, 31}, anchors::TopLeft), Sounds::None);
  Left->idle().hide();
  Label4 = &label(*this, "Label4", {80, 208}, "Utwór"_cp, kTrack, anchors::TopLeft, false);
  Label9 = &label(*this, "Label9", {176, 208}, "1", kTrack, anchors::TopLeft, false);
  Right = &addButton(toolkit::ButtonNames::suffixed("Right"),
                     toolkit::ButtonPlace::of({208, 208, 21, 31}, {208, 208, 21, 31}, anchors::TopLeft), Sounds::None);
  Right->idle().hide();
  Label10 = &label(*this, "Label10", {80, 248}, "Odtwórz"_cp, kCaption, anchors::TopLeft, false);
  ok = &addButton(toolkit::ButtonNames::suffixed("ok"),
                  toolkit::ButtonPlace::of({48, 346, 53, 24}, {48, 346, 55, 24}, anchors::BottomLeft));
  // Made last on purpose of the guard in placeGroupFrames, which takes a set anuluj to mean that
  // every control it measures exists. A control added to a group belongs before this line.
  anuluj = &addButton(toolkit::ButtonNames::suffixed("anuluj"),
                      toolkit::ButtonPlace::of({334, 330, 80, 28}, {334, 330, 86, 28}, anchors::BottomRight));

  Label1->onClick = [this] { Label1Click(); };
  Label2->onClick = [this] { Label2Click(); };
  Label3->onClick = [this] { Label3Click(); };
  Label8->onClick = [this] { Label8Click(); };
  Label7->onClick = [this] { Label7Click(); };
  Label10->onClick = [this] { Label10Click(); };
  // The handler copies the pointer l; a reference to the loop variable would be dead by the time
  // the mouse moves.
  for (ui::Label* l : hoverLabels()) l->onMouseMove = [this, l](int, int) { LabelMouseMove(*l); };
  placeGroupFrames();
}

void TfOptions::resized(ui::Size oldSize) {
  // The base class handles the new size first, because the frames are measured from the controls'
  // bounds after it.
  SkinnedScreen::resized(oldSize);
  placeGroupFrames();
}

void TfOptions::placeGroupFrames() {
  if (!anuluj) return;  // still being built
  // Each frame takes in its group's rows and marker, under the group's
  // heading; the music's also the track row, shown or not, so it need not
  // move when that appears.
  auto around = [](std::initializer_list<const ui::Control*> controls) {
    // Unites the bounds of all given controls, then widens the result: a union at 48, 56 of 200 by
    // 100 becomes a frame at 32, 46 of 232 by 122.
    ui::Rect r;
    for (const ui::Control* c : controls) r = r.unite(c->bounds());
    constexpr int kSide = 16, kTop = 10, kBottom = 12;
    return ui::Rect{r.left - kSide, r.top - kTop, r.width + 2 * kSide, r.height + kTop + kBottom};
  };
  const ui::Rect music =
      around({Label1, Label2, Label3, Yeach, &Left->idle(), &Right->idle(), Label4, Label9, Label10});
  const ui::Rect effects = around({Label8, Label7, Yeach2});
  RamkaMuzyki->setBounds(music);
  RamkaEfektow->setBounds(effects);
  // Where the groups interleave (the normal size: the track arrows lie under
  // the effects), the screen's own picture frames them both.
  const bool apart = music.intersect(effects).empty();
  RamkaMuzyki->setVisible(apart);
  RamkaEfektow->setVisible(apart);
}

// A visible pressed picture is the signal that a button was clicked, and the called method takes
// that look away again, so one click is handled at one tick.
void TfOptions::Timer1Timer() {
  if (anuluj->pressed().visible()) cancel();
  if (ok->pressed().visible()) accept();
  if (Left->pressed().visible()) stepTrack(*Left, -1);
  if (Right->pressed().visible()) stepTrack(*Right, +1);
}

void TfOptions::cancel() {
  anuluj->showIdle();
  // Hidden whichever row is restored; tloMouseMove shows the arrows again while the marker stands
  // on the single-track row.
  Left->idle().hide();
  Right->idle().hide();
  if (Changed) {
    switch (SavedMode) {
      case kNoMusicRow:
      case kRandomRow:
        Yeach->setTop(kMusicRowTops[static_cast<std::size_t>(SavedMode - 1)]);
        // For the random row this goes on to the next drawn track; the one that played before the
        // change is not remembered.
        playMusicOf(SavedMode);
        showTrackControls(false);
        Label9->setCaption("1");
        break;
      case kSingleTrackRow:
        Yeach->setTop(kMusicRowTops[2]);
        // The caption has to be set before playMusicOf, because the media service's
        // PlaySelectedTrack reads the track from Label9.
        Label9->setCaption(std::to_string(SavedTrack));  // the track that plays
        playMusicOf(SavedMode);
        break;
      default:  // no snapshot yet: nothing to restore
        break;
    }
    // A SavedEffects that is neither row leaves both the marker and the sounds as they are.
    if (SavedEffects == kEffectsOnRow) {
      Yeach2->setTop(kEffectsRowTops[0]);
      host_.media().SwitchEffects(true);
    } else if (SavedEffects == kEffectsOffRow) {
      Yeach2->setTop(kEffectsRowTops[1]);
      host_.media().SwitchEffects(false);
    }
  }
  Changed = false;
  host_.hideScreen(toolkit::ScreenHost::Screen::Options);
}

void TfOptions::accept() {
  ok->showIdle();
  const auto musicRow = MusicRow();
  const auto effectsRow = EffectsRow();
  // Both rows must be known, as FormatConfig throws for a row that does not exist. The file is
  // written even when nothing changed.
  if (musicRow && effectsRow) WriteConfig(kConfigPath, *musicRow, Track, *effectsRow == kEffectsOnRow);
  // Without a change the media are left alone, so OK on untouched options does not restart the
  // music or skip to another random track.
  if (Changed) {
    if (musicRow) playMusicOf(*musicRow);
    if (effectsRow) host_.media().SwitchEffects(*effectsRow == kEffectsOnRow);
  }
  host_.hideScreen(toolkit::ScreenHost::Screen::Options);
  Changed = false;
}

// Sets the mode and starts or stops the music for a row from 1 to 3; any other row does nothing.
// The music timer reads MusicMode at its ticks, so mode and player have to change together.
void TfOptions::playMusicOf(int row) {
  switch (row) {
    case kNoMusicRow:
      // With this mode set, the tick that StopMusic asks for closes the track and lets the music
      // timer sleep.
      MusicMode = kModeNoMusic;
      host_.media().StopMusic();
      break;
    case kRandomRow:
      host_.media().NextRandomTrack();  // sets the random mode itself
      break;
    case kSingleTrackRow:
      MusicMode = kModeSingleTrack;
      host_.media().PlaySelectedTrack();
      // Asks the opened track to play once more, which a playing one ignores; when opening failed
      // the player is closed and this does nothing.
      host_.media().PlayMusicAgain();
      break;
  }
}

void TfOptions::stepTrack(toolkit::SkinnedButton& arrow, int step) {
  arrow.pressed().hide();
  arrow.hovered().show();
  // The numbers run in a ring: left from 1 gives 130, right from 130 gives 1. The music itself
  // does not change until "Odtwórz" or OK.
  Track = step < 0 ? (Track == 1 ? kTrackCount : Track - 1) : (Track == kTrackCount ? 1 : Track + 1);
  Label9->setCaption(std::to_string(Track));
  Changed = true;
}

// Switches just the idle looks of the arrows; their hovered and pressed looks are hidden by
// stepTrack and tloMouseMove.
void TfOptions::showTrackControls(bool visible) {
  Left->idle().setVisible(visible);
  Right->idle().setVisible(visible);
  Label4->setVisible(visible);
  Label9->setVisible(visible);
  Label10->setVisible(visible);
}

// Takes a row from 1 to 3, since row - 1 is the index. Changed is set when the marker really
// moves, so clicking the row already chosen does not count as a change.
void TfOptions::chooseMusicRow(int row) {
  const int top = kMusicRowTops[static_cast<std::size_t>(row - 1)];
  if (Yeach->top() != top) Changed = true;
  Yeach->setTop(top);
}

// Works as chooseMusicRow does, for rows 1 and 2. The sounds are switched later, by accept or
// cancel.
void TfOptions::chooseEffectsRow(int row) {
  const int top = kEffectsRowTops[static_cast<std::size_t>(row - 1)];
  if (Yeach2->top() != top) Changed = true;
  Yeach2->setTop(top);
}

void TfOptions::Label1Click() {
  chooseMusicRow(kNoMusicRow);
  showTrackControls(false);
}

void TfOptions::Label2Click() {
  chooseMusicRow(kRandomRow);
  showTrackControls(false);
}

// Unlike the other rows, this counts as a change even when already chosen, because it goes back to
// track 1: a shown 57 becomes 1. Caption and Track are set together, as the music plays the
// caption while accept saves Track.
void TfOptions::Label3Click() {
  Label9->setCaption("1");
  Changed = true;
  Yeach->setTop(kMusicRowTops[2]);
  showTrackControls(true);
  Track = 1;
}

void TfOptions::Label8Click() { chooseEffectsRow(kEffectsOnRow); }
void TfOptions::Label7Click() { chooseEffectsRow(kEffectsOffRow); }

// Plays the shown track at once, before OK, and writes nothing to the file.
void TfOptions::Label10Click() { playMusicOf(kSingleTrackRow); }

// Only turns the label yellow; the way back to white is tloMouseMove, when the pointer reaches the
// background.
void TfOptions::LabelMouseMove(ui::Label& label) {
  gfx::Font f = label.font();
  f.color = gfx::colors::yellow;
  label.setFont(f);
}

void TfOptions::tloMouseMove() {
  buttons_.backgroundMove();
  // The marker decides whether the arrows show, not their present state, so an idle look hidden
  // during hovering comes back here.
  const bool singleTrack = Yeach->top() == kMusicRowTops[kSingleTrackRow - 1];
  Left->idle().setVisible(singleTrack);
  Right->idle().setVisible(singleTrack);
  for (toolkit::SkinnedButton* arrow : {Left, Right}) {
    arrow->hovered().hide();
    // A pressed look hidden before the next Timer1Timer tick makes no step.
    arrow->pressed().hide();
  }
  for (ui::Label* label : hoverLabels()) {
    gfx::Font f = label->font();
    f.color = gfx::colors::white;
    label->setFont(f);
  }
}

void TfOptions::LoadPictures(toolkit::PictureLoader& loader) {
  loader.load(*tlo, "Opcje.jpg");
  loader.loadLooks(*ok, "ok", toolkit::kCapitalLooks);
  loader.loadLooks(*anuluj, "anuluj", {" deactiv.bmp", " activ.bmp", " click.bmp"});
  loader.loadLooks(*Right, "Right", toolkit::kSmallLooks);
  loader.loadLooks(*Left, "Left", toolkit::kSmallLooks);
  // Without its picture an arrow would be an invisible spot: the loading window
  // reports the file, and the arrow gets a plain face and stays in use.
  for (auto [arrow, points] : {std::pair{Left, toolkit::ArrowPoints::Left}, {Right, toolkit::ArrowPoints::Right}}) {
    // Each look is checked by itself, so one missing file replaces one look, drawn at that look's
    // own size.
    const std::pair<ui::Image*, gfx::Color> looks[] = {
        {&arrow->idle(), gfx::colors::white}, {&arrow->hovered(), gfx::colors::yellow}, {&arrow->pressed(), kSilver}};
    for (auto [look, color] : looks)
      if (!look->hasPicture()) look->setPicture(toolkit::arrowFace(look->bounds().size(), points, color));
  }
  // Both markers use the same picture file.
  loader.load(*Yeach, "Yeach.bmp");
  loader.load(*Yeach2, "Yeach.bmp");
}

void TfOptions::UseMainWindowLayout() {
  // The smaller size comes first: the right- and bottom-anchored controls follow it,
  // then each moved control takes its own place there.
  setBounds(0, 27, 417, 297);
  // Marks a coordinate that stays as the resize left it, so -1 cannot be used as a real position
  // in the table.
  constexpr int kKeep = -1;
  struct Move {
    ui::Control& control;
    int left, top;
  };
  // For example, the idle look of ok keeps its left and goes to top 259, while its hovered and
  // pressed looks go to 47, 259.
  const Move moves[] = {
      {ok->idle(), kKeep, 259},      {ok->hovered(), 47, 259},      {ok->pressed(), 47, 259},
      {anuluj->idle(), 274, 251},    {anuluj->hovered(), 271, 251}, {anuluj->pressed(), 271, 251},
      {Left->idle(), 148, kKeep},    {Left->hovered(), 148, kKeep}, {Left->pressed(), 148, kKeep},
      {Right->idle(), 320, kKeep},   {Right->hovered(), 320, kKeep}, {Right->pressed(), 320, kKeep},
      {*Yeach, 92, kKeep},           {*Yeach2, 181, kKeep},         {*Label1, 127, kKeep},
      {*Label2, 127, kKeep},         {*Label3, 127, 160},           {*Label4, 177, kKeep},
      {*Label5, 134, kKeep},         {*Label6, 219, kKeep},         {*Label7, 216, kKeep},
      {*Label8, 216, kKeep},         {*Label9, 264, kKeep},         {*Label10, 128, kKeep},
  };
  for (const Move& m : moves)
    m.control.setBounds(m.left == kKeep ? m.control.left() : m.left, m.top == kKeep ? m.control.top() : m.top,
                        m.control.width(), m.control.height());
  Label1->setAlignment(ui::TextAlign::Center);
  Label5->setAlignment(ui::TextAlign::Center);
  // Measured again because the controls have moved since setBounds resized the screen.
  placeGroupFrames();
}

std::optional<int> TfOptions::MusicRow() const { return rowOf(Yeach->top(), kMusicRowTops); }
std::optional<int> TfOptions::EffectsRow() const { return rowOf(Yeach2->top(), kEffectsRowTops); }

// Left speaks for both arrows and Label9 for both track labels, as ShowSettings sets each pair
// alike. A marker between the rows gives the struct's default row.
OptionsFromConfig TfOptions::ShownSettings() const {
  OptionsFromConfig s;
  s.musicRow = MusicRow().value_or(s.musicRow);
  s.effectsRow = EffectsRow().value_or(s.effectsRow);
  s.arrowsVisible = Left->idle().visible();
  s.trackLabelsVisible = Label9->visible();
  s.playVisible = Label10->visible();
  s.trackCaption = Label9->caption();
  s.track = Track;
  return s;
}

// The rows are used as indexes unchecked, so musicRow must be 1 to 3 and effectsRow 1 or 2. Moves
// controls only: no sound is switched, and Changed stays as it was.
void TfOptions::ShowSettings(const OptionsFromConfig& s) {
  Yeach->setTop(kMusicRowTops[s.musicRow - 1]);
  Yeach2->setTop(kEffectsRowTops[s.effectsRow - 1]);
  Left->idle().setVisible(s.arrowsVisible);
  Right->idle().setVisible(s.arrowsVisible);
  Label4->setVisible(s.trackLabelsVisible);
  Label9->setVisible(s.trackLabelsVisible);
  Label10->setVisible(s.playVisible);
  Label9->setCaption(s.trackCaption);
  Track = s.track;
}

OptionsFromConfig TfOptions::ShownInForce() const {
  OptionsFromConfig shown = ShownSettings();
  // A line 5 that is neither "1" nor "0" leaves the sounds as they are, so the
  // marker shows them as they are: off at a start without a clear "1".
  shown.effectsRow = host_.media().effectsOn() ? kEffectsOnRow : kEffectsOffRow;
  return shown;
}

// The file's items are laid over the state in force, so with a missing file, which reads as five
// empty items, that state is what shows.
void TfOptions::ShowConfigFile() { ShowSettings(applyConfigItems(ReadConfigItems(kConfigPath), ShownInForce())); }

// Takes just the two rows from the lines: "0", "0", "1" moves the music marker to row 3, while the
// caption, Track and the visibility of the track controls stay as they were.
void TfOptions::ShowStartupConfig(const std::array<std::string, 7>& lines) {
  OptionsFromConfig shown = ShownInForce();
  if (const auto row = musicRowOf(lines[0], lines[1], lines[2])) shown.musicRow = *row;
  if (const auto row = effectsRowOf(lines[4])) shown.effectsRow = *row;
  ShowSettings(shown);
}

void TfOptions::TakeCancelSnapshot() {
  if (const auto row = MusicRow()) SavedMode = *row;
  if (SavedMode == kSingleTrackRow) {
    // Read from the caption and not from Track, because the caption is what the music plays and
    // what cancel puts back.
    const auto track = wholeNumber(Label9->caption());
    if (!track) return;
    SavedTrack = *track;
  }
  if (const auto row = EffectsRow()) SavedEffects = *row;
}

}  // namespace assets
