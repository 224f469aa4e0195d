#pragma once
// The game's server as the console's commands meet it: the network's delay there and back, the server's clock
// that moves in whole frames, its flood protection and the length of chat text it keeps.
//
// A command sent at some time reaches the server after a delay drawn from a seeded pseudo-random source, no
// earlier than the command sent before it, and the server reads it at its first frame at or after its arrival.
// With flood protection on, the server ignores a command read less than a second (of frame time) after the
// client's previous command, and every command it reads, ignored ones too, becomes the previous one. So two
// commands typed exactly a second apart may be ignored, as with the real server, while the draws from a given
// seed repeat, run after run. The server's answer reaches the console another drawn delay after its frame.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvanta::standin {

struct ServerTiming {
  unsigned frameMs = 50;     // the server's clock moves in these steps (20 frames a second); at least 1
  unsigned maxDelayMs = 60;  // each way, the network's delay is drawn from 0 to this, uniformly
  unsigned seed = 1;         // the same seed draws the same delays
};

// What became of one command at the server. All times count from the same start as the command's sending.
struct ServerVerdict {
  unsigned long long arrivedMs = 0;
  unsigned long long frameMs = 0;    // the frame that read it
  bool taken = true;                 // false: flood protection ignored it
  unsigned long long answerMs = 0;   // when the server's answer (a "say"'s chat line) reaches the console
};

class GameServer {
 public:
  static constexpr unsigned long long kQuietMs = 1000;
  static constexpr std::size_t kChatTextKept = 150;

  GameServer(bool floodProtect, ServerTiming timing)
      : floodProtect_(floodProtect), timing_(timing), random_(timing.seed) {}

  // Sends the client's next command, sentMs after the start; commands must come in the order they were sent.
  ServerVerdict send(unsigned long long sentMs) {
    ServerVerdict verdict;
    verdict.arrivedMs = std::max(sentMs + delay(), lastArrivedMs_);
    lastArrivedMs_ = verdict.arrivedMs;
    const unsigned long long frame = timing_.frameMs;
    verdict.frameMs = (verdict.arrivedMs + frame - 1) / frame * frame;
    verdict.taken = !floodProtect_ || !previousFrameMs_ || verdict.frameMs >= *previousFrameMs_ + kQuietMs;
    previousFrameMs_ = verdict.frameMs;
    verdict.answerMs = std::max(verdict.frameMs + delay(), lastAnswerMs_);
    lastAnswerMs_ = verdict.answerMs;
    return verdict;
  }

  // The part of a chat text that the server keeps and sends back.
  static std::string_view keptChatText(std::string_view text) { return text.substr(0, kChatTextKept); }

 private:
  // splitmix64: small, and the same on every compiler, unlike the standard library's distributions.
  class RandomSource {
   public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
      std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      return z ^ (z >> 31);
    }

   private:
    std::uint64_t state_;
  };

  unsigned long long delay() { return random_.next() % (static_cast<unsigned long long>(timing_.maxDelayMs) + 1); }

  bool floodProtect_;
  ServerTiming timing_;
  RandomSource random_;
  unsigned long long lastArrivedMs_ = 0;
  unsigned long long lastAnswerMs_ = 0;
  std::optional<unsigned long long> previousFrameMs_;
};

}  // namespace orvanta::standin
