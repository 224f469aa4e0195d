#pragma once
// The five settings that survive a restart: where they are stored and what a
// missing one starts as.

namespace orvanta {

inline constexpr const char* kProgramSection = "program";
inline constexpr const char* kMessagesSection = "messages";

inline constexpr const char* kKillsKey = "kills";
inline constexpr const char* kNameKey = "name";
inline constexpr const char* kRefreshKey = "refresh";
inline constexpr const char* kSaberMessageKey = "sabermsg";
inline constexpr const char* kKickMessageKey = "kickmsg";

inline constexpr const char* kDefaultKills = "0";
inline constexpr const char* kDefaultName = "Exact Name";
inline constexpr const char* kDefaultRefresh = "10";
inline constexpr const char* kDefaultSaberMessage = "^3%n^1,You are the ^5%s^1 person i have killed.";
inline constexpr const char* kDefaultKickMessage = "^1Haha, %n, you shit head, i kicked you.";

// The polling interval in whole milliseconds that the timer and the store accept.
inline constexpr unsigned kMinRefresh = 1;
inline constexpr unsigned kMaxRefresh = 9999;

}  // namespace orvanta
