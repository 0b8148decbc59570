// The embedded screens as built: the controls the loading screen and the
// screens' handlers reach by name, their first looks, and their layout when a
// screen is stretched over a larger window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/sys/cp1250.h"

namespace {

using ScreensTest = GameTest;

std::vector<std::string> places(const std::string& prefix) {
  std::vector<std::string> names;
  for (int k = 1; k <= scores::TfWyniki::kRows; ++k) names.push_back(prefix + std::to_string(k));
  return names;
}

std::vector<std::string> looks(const std::string& base, const std::string& idle = "_deactiv") {
  return {base + idle, base + "_activ", base + "_click"};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

template <class Kind>
void expectAllOfKind(ui::Control& screen, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    ui::Control* c = screen.find(name);
    ASSERT_NE(c, nullptr) << screen.name() << " has no " << name;
    EXPECT_NE(dynamic_cast<Kind*>(c), nullptr) << screen.name() << "." << name << " is of another kind";
  }
}

TEST_F(ScreensTest, EveryScreenHasItsNamedControlsOfTheRightKind) {
  struct Case {
    ui::Control* screen;
    std::vector<std::string> pictures, labels, edits;
  };
  const std::vector<std::string> scorePictures =
      std::vector<std::string>{"tlo", "pLatwy", "pSredni", "pTrudny", "Miejsce", "Ksywa", "Punkty"} +
      looks("sLeft", "") + looks("sRight", "") + looks("powrot", "");
  const std::vector<std::string> scoreLabels =
      places("Label") + places("lKsywa_") + places("lPunkt_") + std::vector<std::string>{"Del_Scr"};
  const std::vector<std::string> questionPictures =
      std::vector<std::string>{"tlo", "tytul"} + looks("tak") + looks("nie") + looks("anuluj");
  const std::vector<std::string> entryPictures = std::vector<std::string>{"tlo", "Biurko", "Gratulacje"} + looks("ok");
  const std::vector<std::string> entryLabels{"lPunkty", "lpunktos", "lImie"};
  std::vector<std::string> optionLabels;
  for (int k = 1; k <= 10; ++k) optionLabels.push_back("Label" + std::to_string(k));

  std::vector<Case> cases{
      {&menu,
       std::vector<std::string>{"tlo", "PasekTytulu", "max", "min"} + looks("nowa_gra") + looks("wyniki") +
           looks("opcje") + looks("autorzy") + looks("wyjscie"),
       {"LoadIMG", "NazwaProgramu"},
       {}},
      {menu.fPoziom1,
       std::vector<std::string>{"tlo", "tyt"} + looks("pLatwy", "") + looks("pSredni", "") + looks("pTrudny", "") +
           looks("powrot", ""),
       {"LoadIMG"},
       {}},
      {menu.fWyniki1, scorePictures, scoreLabels, {}},
      {menu.fOptions1,
       std::vector<std::string>{"tlo", "Yeach", "Yeach2"} + looks("Left") + looks("Right") + looks("ok") +
           looks("anuluj"),
       optionLabels,
       {}},
  };
  for (gameplay::TfLevel* level : {static_cast<gameplay::TfLevel*>(menu.fLatwy1),
                                   static_cast<gameplay::TfLevel*>(menu.fSredni1),
                                   static_cast<gameplay::TfLevel*>(menu.fTrudny1)}) {
    cases.push_back({level,
                     std::vector<std::string>{"tlo", "Tablica", "wisielec", "Klawiaturka", "LoadIMG", "opcje_d", "opcje_a",
                                              "opcje_c"} +
                         looks("Klawiatura", "") + looks("powrot", ""),
                     {"lPunkty", "lLPunkt", "lPoziom", "lLPoziom", "Lbonus"},
                     {}});
    cases.push_back({level->fWygrana1, entryPictures, entryLabels, {"eWpis"}});
    cases.push_back({level->fPpytanko, questionPictures, {}, {}});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen->name());
    expectAllOfKind<ui::Image>(*c.screen, c.pictures);
    expectAllOfKind<ui::Label>(*c.screen, c.labels);
    expectAllOfKind<ui::Edit>(*c.screen, c.edits);
    // The deferred action of the buttons waits for a release.
    ui::Timer* timer = c.screen->timer("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 50);
    EXPECT_FALSE(timer->enabled());
  }
  EXPECT_EQ(menu.fSredni1->fPpytanko->name(), "fPpytanko1");
  EXPECT_EQ(menu.fTrudny1->fPpytanko->name(), "fPpytanko2");
}

TEST_F(ScreensTest, OnlyTheIdleLooksAndTheStartingLevelShowAtFirst) {
  struct Case {
    ui::Control* screen;
    std::vector<std::string> shown, hidden;
  };
  const Case cases[] = {
      {menu.fWyniki1,
       {"pLatwy", "sLeft", "sRight", "powrot", "Del_Scr"},
       {"pSredni", "pTrudny", "sLeft_activ", "sLeft_click", "sRight_activ", "sRight_click", "powrot_activ",
        "powrot_click"}},
      // "Brak Muzyki" hides the track controls.
      {menu.fOptions1,
       {"Yeach", "Yeach2", "ok_deactiv", "anuluj_deactiv", "Label1", "Label2", "Label3", "Label7", "Label8"},
       looks("Left") + looks("Right") + std::vector<std::string>{"Label4", "Label9", "Label10", "ok_activ", "ok_click",
                                                                 "anuluj_activ", "anuluj_click"}},
      {menu.fLatwy1->fWygrana1, {"Gratulacje", "ok_deactiv", "eWpis"}, {"ok_activ", "ok_click"}},
      {menu.fTrudny1->fPpytanko,
       {"tytul", "tak_deactiv", "nie_deactiv", "anuluj_deactiv"},
       {"tak_activ", "tak_click", "nie_activ", "nie_click", "anuluj_activ", "anuluj_click"}},
  };
  for (const auto& c : cases) {
    for (const auto& name : c.shown) EXPECT_TRUE(c.screen->find(name)->visible()) << c.screen->name() << "." << name;
    for (const auto& name : c.hidden) EXPECT_FALSE(c.screen->find(name)->visible()) << c.screen->name() << "." << name;
  }
  // The arrows offered match the easy level shown.
  EXPECT_FALSE(menu.fWyniki1->LeftArrowOn);
  EXPECT_TRUE(menu.fWyniki1->RightArrowOn);
}

TEST_F(ScreensTest, ScoreRowsAreNumberedAndEachPlaceIsOneLine) {
  auto& scores = *menu.fWyniki1;
  for (int row = 0; row < scores::TfWyniki::kRows; ++row) {
    const std::string place = std::to_string(row + 1);
    SCOPED_TRACE("place " + place);
    // The table is filled through the arrays: index and name must agree.
    EXPECT_EQ(scores.lMiejsce[row]->name(), "Label" + place);
    EXPECT_EQ(scores.lKsywa[row]->name(), "lKsywa_" + place);
    EXPECT_EQ(scores.lPunkt[row]->name(), "lPunkt_" + place);
    EXPECT_EQ(scores.lMiejsce[row]->caption(), place + ".");
    EXPECT_EQ(scores.lKsywa[row]->top(), scores.lMiejsce[row]->top());
    EXPECT_EQ(scores.lPunkt[row]->top(), scores.lMiejsce[row]->top());
    if (row > 0) {
      EXPECT_GT(scores.lMiejsce[row]->top(), scores.lMiejsce[row - 1]->top());
    }
    // Empty until a table is read.
    EXPECT_EQ(scores.lKsywa[row]->caption(), "");
  }
  EXPECT_EQ(scores.Del_Scr->caption(), "Skasuj wyniki");
}

// Each marker row: the label the player clicks and the top the marker takes for it.
TEST_F(ScreensTest, OptionMarkersStandBesideTheRowTheyChoose) {
  auto& o = *menu.fOptions1;
  EXPECT_EQ(o.Yeach->top(), 58) << "Brak Muzyki";
  EXPECT_EQ(o.Yeach2->top(), 58) << "Włączone";
  EXPECT_EQ(o.Label9->caption(), "1");
  EXPECT_EQ(o.Track, 1);
  EXPECT_EQ(o.MusicMode, 0) << "not configured before the start-up reading";
  EXPECT_FALSE(o.Changed);

  struct Row {
    ui::Label* label;
    ui::Image* marker;
    int top;
  };
  const Row rows[] = {
      {o.Label1, o.Yeach, 58}, {o.Label2, o.Yeach, 114}, {o.Label3, o.Yeach, 160},
      {o.Label8, o.Yeach2, 58}, {o.Label7, o.Yeach2, 114},
  };
  auto expectBeside = [&](const char* layout) {
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(layout) + ": " + sys::cp1250::toUtf8(r.label->caption()));
      const ui::Rect label = r.label->bounds();
      const ui::Rect marker{r.marker->left(), r.top, r.marker->width(), r.marker->height()};
      EXPECT_LT(marker.top, label.bottom());
      EXPECT_GT(marker.bottom(), label.top);
      EXPECT_LE(marker.right(), label.left);
    }
  };
  expectBeside("own design");
  o.UseMainWindowLayout();
  expectBeside("main window");
  EXPECT_EQ(o.bounds(), (ui::Rect{0, 27, 417, 297}));
}

TEST_F(ScreensTest, NameEntryAsksForANicknameAboveTheEasyLevel) {
  struct Case {
    scores::TfWygrana* entry;
    std::string caption;
  };
  const Case cases[] = {
      {menu.fLatwy1->fWygrana1, "Imię"_cp},
      {menu.fSredni1->fWygrana1, "Imię, Ksywka"_cp},
      {menu.fTrudny1->fWygrana1, "Imię, Ksywka"_cp},
  };
  for (const auto& c : cases) EXPECT_EQ(c.entry->lImie->caption(), c.caption);

  auto& name = *menu.fLatwy1->fWygrana1->eWpis;
  menu.fLatwy1->show();
  menu.fLatwy1->fWygrana1->show();
  name.setFocus();
  h.type(menu, std::string(21, 'x'));
  h.settle();
  EXPECT_EQ(name.text(), std::string(20, 'x'));
}

// Each screen grown by 230 x 140 over its size in the main window: controls
// anchored to one side keep their distance to it, to both sides they stretch,
// to neither their centre keeps its fraction of the screen. A label sized to
// its text keeps the width the platform's font gives it (width 0 below).
TEST_F(ScreensTest, StretchedScreensKeepTheirControlsAnchored) {
  struct Case {
    ui::Control* screen;
    const char* control;
    ui::Rect grown;
  };
  const Case cases[] = {
      {menu.fWyniki1, "pLatwy", {248, 48, 82, 23}},      // top: centred across, same top
      {menu.fWyniki1, "lPunkt_4", {566, 232, 65, 16}},   // top and right
      {menu.fWyniki1, "powrot", {248, 402, 93, 25}},     // bottom: centred across, same bottom distance
      {menu.fWyniki1, "Label6", {40, 280, 13, 16}},      // top and left
      {menu.fWyniki1, "Del_Scr", {453, 402, 111, 24}},   // bottom, in the back button's row
      {menu.fLatwy1->fWygrana1, "Gratulacje", {162, 16, 420, 110}},
      {menu.fLatwy1->fWygrana1, "eWpis", {303, 394, 121, 24}},
      // On the card: its centre at the same fraction of the 562 x 418 the question has at normal size.
      {menu.fLatwy1->fPpytanko, "tak_deactiv", {102, 230, 49, 26}},
      {menu.fOptions1, "Label1", {127, 56, 0, 19}},
      {menu.fOptions1, "Yeach2", {411, 58, 24, 24}},
      {menu.fOptions1, "ok_deactiv", {48, 399, 53, 24}},      // bottom and left
      {menu.fOptions1, "anuluj_deactiv", {504, 391, 80, 28}},  // bottom and right
      {menu.fOptions1, "anuluj_click", {501, 391, 86, 28}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen->name() + "." + c.control);
    const ui::Rect home = c.screen->bounds();
    ui::Control& control = *c.screen->find(c.control);
    ui::Rect grown = c.grown;
    if (grown.width == 0) grown.width = control.width();
    c.screen->setBounds(home.left, home.top, home.width + 230, home.height + 140);
    EXPECT_EQ(control.bounds(), grown);
    // The background always fills the screen.
    EXPECT_EQ(c.screen->find("tlo")->bounds(), c.screen->clientRect());
    c.screen->setBounds(home);
  }
}

// The boards under controls are pictures of their own that go where the
// controls go: at the design size, at the normal one and in a filled window
// each lies under every control it frames.
TEST_F(ScreensTest, BoardsLieUnderTheControlsTheyFrameAtEverySize) {
  struct Case {
    ui::Control* screen;
    const char* board;
    std::vector<const char*> framed;
  };
  const Case cases[] = {
      {menu.fLatwy1, "Tablica", {"lPunkty", "lLPunkt", "lPoziom", "lLPoziom"}},
      {menu.fTrudny1, "Tablica", {"lPunkty", "lLPunkt", "lPoziom", "lLPoziom"}},
      {menu.fSredni1->fWygrana1, "Biurko", {"lImie", "eWpis", "lPunkty", "lpunktos", "ok_deactiv", "ok_activ"}},
      {menu.fWyniki1, "RamkaPoziomu", {"sLeft", "sLeft_activ", "pLatwy", "pSredni", "pTrudny", "sRight", "sRight_activ"}},
      {menu.fWyniki1, "Tabela", {"Label1", "lKsywa_1", "lPunkt_1", "Label6", "lKsywa_6", "lPunkt_6"}},
      {menu.fOptions1, "RamkaMuzyki", {"Label1", "Label2", "Label3", "Yeach", "Left_deactiv", "Label4", "Label9",
                                       "Right_deactiv", "Label10"}},
      {menu.fOptions1, "RamkaEfektow", {"Label8", "Label7", "Yeach2"}},
  };
  for (const auto& c : cases) {
    const ui::Rect home = c.screen->bounds();
    for (const ui::Size grown : {ui::Size{0, 0}, ui::Size{36, 2}, ui::Size{1392, 598}}) {
      SCOPED_TRACE(c.screen->name() + " grown by " + std::to_string(grown.width) + "x" +
                   std::to_string(grown.height));
      c.screen->setBounds(home.left, home.top, home.width + grown.width, home.height + grown.height);
      const ui::Rect board = c.screen->find(c.board)->bounds();
      for (const char* name : c.framed) {
        const ui::Rect r = c.screen->find(name)->bounds();
        EXPECT_TRUE(r.left >= board.left && r.top >= board.top && r.right() <= board.right() &&
                    r.bottom() <= board.bottom())
            << name;
      }
    }
    c.screen->setBounds(home);
  }
}

TEST_F(ScreensTest, TheOptionsGroupsAreFramedOnlyWhereTheyLieApart) {
  assets::TfOptions& options = *menu.fOptions1;
  const ui::Rect home = options.bounds();
  struct Case {
    ui::Size grown;
    bool framed;
  };
  // At the normal size the track arrows lie under the effects column.
  for (const Case c : {Case{{0, 0}, false}, Case{{36, 2}, false}, Case{{718, 262}, true}, Case{{1392, 598}, true}}) {
    SCOPED_TRACE("grown by " + std::to_string(c.grown.width) + "x" + std::to_string(c.grown.height));
    options.setBounds(home.left, home.top, home.width + c.grown.width, home.height + c.grown.height);
    EXPECT_EQ(options.RamkaMuzyki->visible(), c.framed);
    EXPECT_EQ(options.RamkaEfektow->visible(), c.framed);
    if (c.framed) {
      EXPECT_TRUE(options.RamkaMuzyki->bounds().intersect(options.RamkaEfektow->bounds()).empty());
    }
  }
  options.setBounds(home);
}

// A label that keeps its size holds its caption: text beyond its edge is cut
// off on Windows ("Skasuj wyniki" lost its last letter there).
TEST_F(ScreensTest, EveryCaptionFitsTheLabelThatKeepsItsSize) {
  std::vector<const ui::Label*> labels;
  auto collect = [&labels](auto& self, const ui::Control& c) -> void {
    if (const auto* l = dynamic_cast<const ui::Label*>(&c); l && !l->autoSize() && !l->caption().empty())
      labels.push_back(l);
    for (const auto& child : c.children()) self(self, *child);
  };
  collect(collect, menu);
  ASSERT_FALSE(labels.empty());
  for (const ui::Label* l : labels)
    EXPECT_LE(h.app.fonts().measure(l->caption(), l->font()).width, l->width())
        << l->name() << " \"" << sys::cp1250::toUtf8(l->caption()) << "\"";
}

}  // namespace
