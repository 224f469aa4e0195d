#include "watcher/kill_stats.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/settings_bindings.h"
#include "support/fakes.h"

namespace orvanta {
namespace {

using testing::FakeWindow;
using testing::InMemoryProfile;
using testing::InMemoryStore;

TEST(VictimSection, BracketsAreReplacedSoTheyCannotEndTheSectionName) {
  EXPECT_EQ(victimSection("[AB]Cd"), "\xFB" "AB\xFE" "Cd");
  EXPECT_EQ(victimSection("[x]"), victimSection("\xFBx\xFE"));
  EXPECT_EQ(victimSection("Bob"), "Bob");
  // "[" goes first, so a "]" it brings in is replaced too.
  EXPECT_EQ(victimSection("[a]", BracketReplacements{"<]>", "#"}), "<#>a#");
}

// The file gives back 254 characters of a value: a whole count is written in
// plain digits up to that length, sign included, and with an exponent beyond.
TEST(CountText, PlainDigitsStopWhereTheFileWouldCutThem) {
  const std::string plain = countText(2e253);
  EXPECT_EQ(plain.size(), kLongestProfileValue);
  EXPECT_EQ(plain.find_first_not_of("0123456789"), std::string::npos) << plain;
  EXPECT_EQ(wholeNumber(plain), 2e253);
  EXPECT_EQ(countText(-2e253), "-2e+253");
  EXPECT_EQ(countText(2e254), "2e+254");
  EXPECT_EQ(countText(2.5, ","), "2,5");
}

class KillStatsTest : public ::testing::Test {
 protected:
  std::string value(const std::string& section) const {
    auto it = profile.values.find({section, "kills"});
    return it == profile.values.end() ? "<none>" : it->second;
  }

  FakeWindow window;
  InMemoryStore store;
  InMemoryProfile profile;
  Settings settings{store};
  BoxesShowSettings boxes{settings, window};
  KillStats stats{settings, profile, NumberFormat{}, BracketReplacements{}};
};

TEST_F(KillStatsTest, CountVictimStoresOneMoreThanTheKillsAndOffersTheValueBefore) {
  struct Kill {
    std::string victim;
    std::string offered;
    std::string stored;
  };
  profile.values[{"Letters", "kills"}] = "abc";
  profile.values[{"Part", "kills"}] = "4 kills";
  profile.values[{"Huge", "kills"}] = "1e400";
  profile.values[{"Big", "kills"}] = "1e299";
  const std::vector<Kill> kills{
      {"Bob", "1", "2"},  {"Bob", "2", "3"},        {"Ann", "1", "2"},     {"Bob", "3", "4"},
      {"Letters", "abc", "1"}, {"Letters", "1", "2"}, {"Part", "4 kills", "5"}, {"", "1", "2"},
      {"[x]", "1", "2"},  {"\xFBx\xFE", "2", "3"},
      // Beyond what a number holds: kept, never started again at 1.
      {"Huge", "1e400", "1e400"}, {"Huge", "1e400", "1e400"},
      // Too many digits to come back whole from the file: an exponent instead.
      {"Big", "1e299", "1e+299"}, {"Big", "1e+299", "1e+299"},
  };
  for (const Kill& k : kills) {
    EXPECT_EQ(stats.countVictim(k.victim), k.offered) << k.victim;
    stats.writeCounts();
    EXPECT_EQ(value(victimSection(k.victim)), k.stored) << k.victim;
  }
  EXPECT_FALSE(stats.countsWaiting());
}

// The value a reply needs is read at once; the file is written afterwards, all
// the kills since in one go.
TEST_F(KillStatsTest, KillsAreWrittenWhenAskedAndOfferTheValueTheyWillHave) {
  profile.values[{"Bob", "kills"}] = "5";
  EXPECT_EQ(stats.countVictim("Bob"), "5");
  EXPECT_EQ(stats.countVictim("Bob"), "6");
  EXPECT_EQ(stats.countVictim("Ann"), "1");
  EXPECT_EQ(value("Bob"), "5");
  EXPECT_EQ(value("Ann"), "<none>");
  EXPECT_TRUE(stats.countsWaiting());
  stats.writeCounts();
  EXPECT_EQ(value("Bob"), "7");
  EXPECT_EQ(value("Ann"), "2");
  EXPECT_FALSE(stats.countsWaiting());
}

// Another program (a virus scanner, a backup) holds the file for a while: the
// kills wait as kills to add, since the file can't even be read meanwhile.
TEST_F(KillStatsTest, KillsWaitWhileTheFileIsHeldAndAreAddedToWhatItHoldsAfterwards) {
  profile.values[{"Bob", "kills"}] = "5";
  profile.values[{"Cid", "kills"}] = "3";
  EXPECT_EQ(stats.countVictim("Bob"), "5");
  profile.held = true;
  stats.writeCounts();
  EXPECT_TRUE(stats.countsWaiting());
  EXPECT_EQ(stats.countVictim("Bob"), "6");  // the waiting kill counted
  EXPECT_EQ(stats.countVictim("Cid"), "");   // not seen since the start: not known meanwhile
  EXPECT_EQ(stats.countVictim("Ann"), "");
  stats.writeCounts();
  EXPECT_EQ(value("Bob"), "5");

  profile.held = false;
  stats.writeCounts();
  EXPECT_FALSE(stats.countsWaiting());
  EXPECT_EQ(value("Bob"), "7");
  EXPECT_EQ(value("Cid"), "4");  // not begun again at 1
  EXPECT_EQ(value("Ann"), "2");
}

// Another program takes the file between the read of a victim's value and its write: that victim's kills and
// every later victim's go on waiting, and reach the file once each when it is free again; the earlier ones are in.
TEST_F(KillStatsTest, TheFileTakenBetweenAReadAndItsWriteKeepsTheRestWaiting) {
  class TakenAtOneWrite : public InMemoryProfile {
   public:
    WriteOutcome writeIni(const std::string& section, const std::string& key, const std::string& value) override {
      if (section != takenAt) return InMemoryProfile::writeIni(section, key, value);
      takenAt.clear();
      return WriteOutcome::Held;
    }
    std::string takenAt;
  } file;
  KillStats counting(settings, file, NumberFormat{}, BracketReplacements{});
  file.values[{"Ann", "kills"}] = "5";
  for (const char* victim : {"Bob", "Ann", "Cid", "Ann"}) counting.countVictim(victim);
  file.takenAt = "Ann";

  counting.writeCounts();
  EXPECT_TRUE(counting.countsWaiting());
  EXPECT_EQ(file.values, (std::map<std::pair<std::string, std::string>, std::string>{{{"Bob", "kills"}, "2"},
                                                                                     {{"Ann", "kills"}, "5"}}));
  counting.writeCounts();
  EXPECT_FALSE(counting.countsWaiting());
  EXPECT_EQ(file.values, (std::map<std::pair<std::string, std::string>, std::string>{
                             {{"Bob", "kills"}, "2"}, {{"Ann", "kills"}, "7"}, {{"Cid", "kills"}, "2"}}));
}

TEST_F(KillStatsTest, AtMostSoManyVictimsWaitForTheFile) {
  profile.held = true;
  for (std::size_t i = 0; i <= KillStats::kMostVictimsWaiting; ++i) stats.countVictim("v" + std::to_string(i));
  stats.countVictim("v0");  // one already waiting still counts
  profile.held = false;
  stats.writeCounts();
  EXPECT_EQ(profile.values.size(), KillStats::kMostVictimsWaiting);
  EXPECT_EQ(value("v0"), "3");
  EXPECT_EQ(value("v" + std::to_string(KillStats::kMostVictimsWaiting)), "<none>");
}

// A file that can't be read or written for good: the kill is offered as a new
// victim's, and it is not kept, since no write will ever take it.
TEST_F(KillStatsTest, AFileThatRefusesWritesKeepsNothing) {
  profile.unavailable = true;
  EXPECT_EQ(stats.countVictim("Bob"), "1");
  stats.writeCounts();
  EXPECT_FALSE(stats.countsWaiting());
  EXPECT_TRUE(profile.values.empty());
}

TEST_F(KillStatsTest, RaiseTotalReadsTheCaptionInTheRegionalFormat) {
  const NumberFormat usual{".", ","};
  const NumberFormat commaDecimal{",", "."};
  const NumberFormat noDecimal{"", ","};
  struct Case {
    NumberFormat format;
    std::string caption;
    bool raised;
    std::string after;
  };
  const std::vector<Case> cases{
      {usual, "12", true, "13"},        {usual, "0", true, "1"},          {usual, "1,234", true, "1235"},
      {usual, "12.5", true, "13.5"},    {usual, "", false, ""},           {usual, "abc", false, "abc"},
      {usual, "12abc", false, "12abc"}, {commaDecimal, "12,5", true, "13,5"}, {commaDecimal, "1.234", true, "1235"},
      // Written so that the next raise reads the same number back.
      {noDecimal, "3E-04", true, "10003e-4"}, {noDecimal, "10003e-4", true, "20003e-4"},
  };
  for (const Case& c : cases) {
    KillStats regional(settings, profile, c.format, BracketReplacements{});
    settings.set(Setting::KillTotal, c.caption);
    EXPECT_EQ(regional.raiseTotal(), c.raised) << c.caption;
    EXPECT_EQ(window.text(Field::KillTotal), c.after) << c.caption;
  }
}

TEST_F(KillStatsTest, SaveTotalStoresTheCaptionAsItStands) {
  settings.set(Setting::KillTotal, "13");
  stats.saveTotal();
  settings.set(Setting::KillTotal, "abc");
  stats.saveTotal();
  EXPECT_EQ(store.writes,
            (std::vector<std::pair<std::string, std::string>>{{"program/kills", "13"}, {"program/kills", "abc"}}));
}

}  // namespace
}  // namespace orvanta
