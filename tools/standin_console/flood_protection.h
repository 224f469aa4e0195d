#pragma once
// The server's flood protection: a client command that arrives within a second of the client's previous one is
// ignored, and every command it receives, ignored ones too, starts that second afresh.

#include <optional>

namespace orvanta::standin {

class FloodProtection {
 public:
  static constexpr unsigned long long kQuietMs = 1000;

  // Off, every command is accepted (the stand-in's default).
  explicit FloodProtection(bool on) : on_(on) {}

  // Counts a command arriving at arrivedMs; true when the server acts on it.
  bool accepts(unsigned long long arrivedMs) {
    const bool accepted = !on_ || !previousMs_ || arrivedMs >= *previousMs_ + kQuietMs;
    previousMs_ = arrivedMs;
    return accepted;
  }

 private:
  bool on_;
  std::optional<unsigned long long> previousMs_;
};

}  // namespace orvanta::standin
