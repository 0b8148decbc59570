// The background music's rules over a player that only records what it is
// asked: random tracks, one track repeated, no music, and files that fail.
#include "game/assets/music.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using assets::MusicSequencer;

// A player whose track "plays" until the test says it has ended.
struct FakePlayer : assets::MusicPlayer {
  std::string fileName;
  bool open_ = false;
  bool ended = false;
  std::int64_t at = 1234;  // where a track that has not ended stands
  bool playing = false;
  std::set<std::string> broken;  // files whose open fails
  std::vector<std::string> log;  // "open <file>", "play", "stop", "close"

  void setFileName(std::string name) override { fileName = std::move(name); }
  void open() override {
    close();
    log.push_back("open " + fileName);
    if (broken.count(fileName)) throw std::runtime_error("cannot open " + fileName);
    open_ = true;
    ended = false;
  }
  void close() override {
    if (open_) log.push_back("close");
    open_ = false;
    playing = false;
  }
  void play() override {
    if (!open_) throw std::runtime_error("not open");
    log.push_back("play");
    // As media::Player: a track at its end starts over.
    if (ended) at = 0;
    ended = false;
    playing = true;
  }
  void stop() override {
    log.push_back("stop");
    playing = false;
  }
  bool isOpen() const override { return open_; }
  // A closed player reports 0 for both, as media::Player does.
  std::int64_t length() const override { return open_ ? 60000 : 0; }
  std::int64_t position() const override { return open_ ? (ended ? 60000 : at) : 0; }
};

struct MusicTest : testing::Test {
  FakePlayer player;
  int mode = assets::kModeUnset;
  std::vector<std::string> reports;
  MusicSequencer music{player, mode, [this](const std::string& t) { reports.push_back(t); }};

  std::vector<std::string> opened() const {
    std::vector<std::string> out;
    for (const auto& l : player.log)
      if (l.rfind("open ", 0) == 0) out.push_back(l.substr(5));
    return out;
  }
};

TEST(TrackNames, OnlyTheExactDecimalTextsNameATrack) {
  struct Case {
    const char* text;
    std::optional<int> track;
  };
  for (const Case& c : {Case{"1", 1}, Case{"130", 130}, Case{"77", 77}, Case{"0", std::nullopt},
                        Case{"131", std::nullopt}, Case{"01", std::nullopt}, Case{"1 ", std::nullopt},
                        Case{"", std::nullopt}, Case{"abc", std::nullopt}})
    EXPECT_EQ(assets::trackOfText(c.text), c.track) << '"' << c.text << '"';
  EXPECT_EQ(assets::trackFile(12), "DATA\\Music\\12.mid");
}

TEST_F(MusicTest, RandomTracksAreDrawnFromZeroTo130AndRepeatForTheSameSeed) {
  music.DrawRandomTracks(1234);
  const auto first = music.RandomTracks;
  std::set<int> values(first.begin(), first.end());
  EXPECT_GE(*values.begin(), 0);
  EXPECT_LE(*values.rbegin(), 130);
  EXPECT_GT(values.size(), 60u) << "spread over the tracks";
  music.DrawRandomTracks(1234);
  EXPECT_EQ(music.RandomTracks, first);
  music.DrawRandomTracks(1235);
  EXPECT_NE(music.RandomTracks, first);
}

TEST_F(MusicTest, AfterEntry143TheNextEntryIs1) {
  music.RandomIndex = 142;
  music.AdvanceRandomIndex();
  EXPECT_EQ(music.RandomIndex, 143);
  music.AdvanceRandomIndex();
  EXPECT_EQ(music.RandomIndex, 1);
}

TEST_F(MusicTest, AnEntryOfZeroPlaysTrackOneAndOthersTheirOwnTrack) {
  music.RandomTracks[5] = 0;
  music.RandomTracks[6] = 130;
  music.RandomIndex = 5;
  music.PlayRandomTrack();
  music.RandomIndex = 6;
  music.PlayRandomTrack();
  EXPECT_EQ(opened(), (std::vector<std::string>{"DATA\\Music\\1.mid", "DATA\\Music\\130.mid"}));
  EXPECT_EQ(player.log.back(), "play");
}

TEST_F(MusicTest, InRandomModeEveryTrackEndDrawsTheNextEntry) {
  mode = assets::kModeRandom;
  for (int i = 0; i < assets::kRandomEntries; ++i) music.RandomTracks[static_cast<std::size_t>(i)] = i % 131;
  music.RandomIndex = 142;
  music.PlayRandomTrack();
  music.MusicTimer();  // still playing: nothing changes
  EXPECT_EQ(music.RandomIndex, 142);
  player.ended = true;
  music.MusicTimer();
  EXPECT_EQ(music.RandomIndex, 143);
  player.ended = true;
  music.MusicTimer();
  EXPECT_EQ(music.RandomIndex, 1);
  EXPECT_EQ(opened(), (std::vector<std::string>{"DATA\\Music\\11.mid", "DATA\\Music\\12.mid", "DATA\\Music\\1.mid"}));
}

TEST_F(MusicTest, InSingleTrackModeTheTrackRestartsEachTimeItEnds) {
  mode = assets::kModeSingleTrack;
  music.PlaySelectedTrack("7");
  player.log.clear();
  music.MusicTimer();
  EXPECT_TRUE(player.log.empty()) << "a playing track is left alone";
  player.ended = true;
  music.MusicTimer();
  EXPECT_TRUE(player.playing) << "the track plays again";
  EXPECT_EQ(player.position(), 0) << "from its start";
  EXPECT_EQ(player.fileName, "DATA\\Music\\7.mid");
}

TEST_F(MusicTest, NoMusicStopsOnEveryTickAndUnsetModeDoesNothing) {
  music.PlaySelectedTrack("3");
  player.log.clear();
  music.MusicTimer();
  EXPECT_TRUE(player.log.empty());
  mode = assets::kModeNoMusic;
  music.MusicTimer();
  music.MusicTimer();
  EXPECT_EQ(player.log, (std::vector<std::string>{"stop", "stop"}));
}

TEST_F(MusicTest, ASelectedTrackTextThatNamesNoTrackKeepsTheFile) {
  player.fileName = "DATA\\Music\\1.mid";
  music.PlaySelectedTrack("12a");
  EXPECT_EQ(player.fileName, "DATA\\Music\\1.mid");
  EXPECT_EQ(player.log.back(), "play");
}

// A track that cannot be opened is shown once; random mode goes on with the
// next track at the next tick and later failures are not shown again.
TEST_F(MusicTest, AFailingTrackIsReportedOnceAndRandomModeGoesOn) {
  mode = assets::kModeRandom;
  music.RandomTracks[1] = 5, music.RandomTracks[2] = 6, music.RandomTracks[3] = 7;
  player.broken = {"DATA\\Music\\5.mid", "DATA\\Music\\6.mid"};
  music.RandomIndex = 1;
  music.PlayRandomTrack();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("5.mid"), std::string::npos);
  music.MusicTimer();
  music.MusicTimer();
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(player.isOpen());
  EXPECT_EQ(player.fileName, "DATA\\Music\\7.mid");
  EXPECT_EQ(player.log.back(), "play");
}

// With every track broken, random mode tries each entry once, says so once,
// then rests instead of opening a file on every tick; a track that plays
// again (the player chose random music anew) ends the rest.
TEST_F(MusicTest, WithEveryTrackBrokenRandomModeTriesEachEntryOnceThenRests) {
  mode = assets::kModeRandom;
  for (int track = 1; track <= assets::kTrackCount; ++track) player.broken.insert(assets::trackFile(track));
  music.DrawRandomTracks(7);
  music.RandomIndex = 1;
  music.PlayRandomTrack();
  for (int i = 0; i < 1000; ++i) music.MusicTimer();
  EXPECT_EQ(opened().size(), static_cast<std::size_t>(assets::kRandomEntries - 1));
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(player.isOpen());
  EXPECT_EQ(music.QuietFor(), assets::kFailedMusicRest);

  player.broken.clear();
  music.AdvanceRandomIndex();
  music.PlayRandomTrack();
  EXPECT_TRUE(player.isOpen());
  player.at = 1000;
  music.MusicTimer();
  EXPECT_EQ(music.QuietFor(), 60000 - 1000) << "a track that plays is followed again, to its end";
  player.ended = true;
  music.MusicTimer();
  EXPECT_EQ(opened().size(), static_cast<std::size_t>(assets::kRandomEntries + 1)) << "and the next one follows it";
}

TEST_F(MusicTest, SingleTrackModeWithAFailedTrackWaitsQuietly) {
  mode = assets::kModeSingleTrack;
  player.broken = {"DATA\\Music\\9.mid"};
  music.PlaySelectedTrack("9");
  for (int i = 0; i < 5; ++i) music.MusicTimer();
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(player.isOpen());
}

// The Music timer sleeps while a track runs: until its end, and only once a
// tick has seen it move; a track that stands still is looked at on every tick.
TEST_F(MusicTest, ATrackSeenRunningNeedsNoLookBeforeItsEnd) {
  struct Case {
    int mode;
    bool moves;
    std::optional<std::int64_t> quiet;
  };
  for (const Case& c : {Case{assets::kModeRandom, true, 60000 - 2000}, Case{assets::kModeSingleTrack, true, 60000 - 2000},
                        Case{assets::kModeRandom, false, std::nullopt}, Case{assets::kModeNoMusic, true, std::nullopt},
                        Case{assets::kModeUnset, true, std::nullopt}}) {
    mode = assets::kModeRandom;
    music.PlaySelectedTrack("4");
    player.at = 1000;
    music.MusicTimer();
    EXPECT_EQ(music.QuietFor(), std::nullopt) << "one reading cannot tell a running track";
    mode = c.mode;
    if (c.moves) player.at = 2000;
    music.MusicTimer();
    EXPECT_EQ(music.QuietFor(), c.quiet) << "mode " << c.mode << (c.moves ? ", moving" : ", standing");
  }
  // At its end the next track starts: it is looked at again until it runs.
  mode = assets::kModeRandom;
  player.ended = true;
  music.MusicTimer();
  EXPECT_EQ(music.QuietFor(), std::nullopt);
}

}  // namespace
