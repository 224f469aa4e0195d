#include "vocabulary/numbers.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace orvanta {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a decimal number as found in a text, digits only, ready to be put
// together in the one spelling that std::from_chars reads.
struct NumberParts {
  bool negative = false;
  std::string wholeDigits;
  std::string fractionDigits;
  std::string exponent;  // sign and digits, empty when there is none
};

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Reads an optional exponent at pos: e/E, an optional sign and at least one
// digit. Without digits there is no exponent and pos stays where it was.
void readExponent(std::string_view text, std::size_t& pos, NumberParts& parts) {
  if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) return;
  std::size_t p = pos + 1;
  std::string exponent;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) exponent += text[p++];
  if (p >= text.size() || !isDigit(text[p])) return;
  while (p < text.size() && isDigit(text[p])) exponent += text[p++];
  parts.exponent = exponent;
  pos = p;
}

// The decimal exponent of the number's leading digit, enough to tell an overflow
// from an underflow when from_chars gives up. Saturates instead of overflowing.
long long magnitude(const NumberParts& parts) {
  long long result = 0;
  std::size_t firstNonZero = parts.wholeDigits.find_first_not_of('0');
  if (firstNonZero != std::string::npos) {
    result = static_cast<long long>(parts.wholeDigits.size() - firstNonZero);
  } else {
    std::size_t inFraction = parts.fractionDigits.find_first_not_of('0');
    if (inFraction == std::string::npos) return 0;
    result = -static_cast<long long>(inFraction);
  }
  if (!parts.exponent.empty()) {
    constexpr long long cap = 1'000'000'000LL;
    long long exponent = 0;
    bool negative = parts.exponent.front() == '-';
    for (char c : parts.exponent) {
      if (!isDigit(c)) continue;
      exponent = exponent * 10 + (c - '0');
      if (exponent > cap) exponent = cap;
    }
    result += negative ? -exponent : exponent;
  }
  return result;
}

enum class Range { Fits, Overflow, Underflow };

double toDouble(const NumberParts& parts, Range& range) {
  std::string spelled = parts.wholeDigits.empty() ? std::string("0") : parts.wholeDigits;
  if (!parts.fractionDigits.empty()) spelled += "." + parts.fractionDigits;
  if (!parts.exponent.empty()) spelled += "e" + parts.exponent;

  double value = 0.0;
  auto [end, error] = std::from_chars(spelled.data(), spelled.data() + spelled.size(), value);
  (void)end;
  range = Range::Fits;
  if (error == std::errc::result_out_of_range) {
    if (magnitude(parts) > 0) {
      range = Range::Overflow;
      value = std::numeric_limits<double>::infinity();
    } else {
      range = Range::Underflow;
      value = 0.0;
    }
  } else if (error != std::errc()) {
    value = 0.0;
  }
  return parts.negative ? -value : value;
}

// Reads sign, digits, "." with digits and exponent from pos on. False (pos
// unchanged) when no digit is there, so the text does not begin with a number.
bool readNumber(std::string_view text, std::size_t& pos, NumberParts& parts) {
  std::size_t p = pos;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) parts.negative = text[p++] == '-';
  while (p < text.size() && isDigit(text[p])) parts.wholeDigits += text[p++];
  if (p < text.size() && text[p] == '.') {
    std::size_t afterPoint = p + 1;
    while (afterPoint < text.size() && isDigit(text[afterPoint])) parts.fractionDigits += text[afterPoint++];
    if (!parts.wholeDigits.empty() || !parts.fractionDigits.empty()) p = afterPoint;
  }
  if (parts.wholeDigits.empty() && parts.fractionDigits.empty()) return false;
  readExponent(text, p, parts);
  pos = p;
  return true;
}

bool startsWith(std::string_view text, std::size_t pos, std::string_view what) {
  return !what.empty() && text.substr(pos, what.size()) == what;
}

}  // namespace

double leadingNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  NumberParts parts;
  if (!readNumber(text, pos, parts)) return 0.0;
  Range range;
  return toDouble(parts, range);
}

std::optional<double> wholeNumber(std::string_view text) {
  std::string_view trimmed = trimBlanks(text);
  std::size_t pos = 0;
  NumberParts parts;
  if (!readNumber(trimmed, pos, parts) || pos != trimmed.size()) return std::nullopt;
  Range range;
  return toDouble(parts, range);
}

double roundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  double below = std::floor(value);
  double rest = value - below;
  if (rest > 0.5) return below + 1.0;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::string shortestDecimal(double value, std::size_t longestPlain, std::string_view decimalSeparator) {
  if (value == 0.0) return "0";  // no "-0"
  char buffer[512];
  if (std::isfinite(value) && value == std::trunc(value)) {
    const auto plain = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (plain.ptr - buffer <= static_cast<std::ptrdiff_t>(longestPlain)) return std::string(buffer, plain.ptr);
  }
  if (decimalSeparator.empty()) {
    // Nothing may stand between whole and fraction, or they would read back as
    // one number: all digits, then the exponent that puts the point back.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(0, e));
    long long exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.data() + scientific.size(),
                    exponent);
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
      exponent -= static_cast<long long>(digits.size() - point - 1);
      digits.erase(point, 1);
    }
    return exponent == 0 ? digits : digits + "e" + std::to_string(exponent);
  }
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
  return text;
}

std::optional<double> parseRegionalNumber(std::string_view text, const NumberFormat& format) {
  std::string_view trimmed = trimBlanks(text);
  const std::string_view decimal = format.decimalSeparator;
  const std::string_view group = format.groupSeparator;
  NumberParts parts;
  std::size_t p = 0;
  if (p < trimmed.size() && (trimmed[p] == '+' || trimmed[p] == '-')) parts.negative = trimmed[p++] == '-';

  while (p < trimmed.size()) {
    if (isDigit(trimmed[p])) {
      parts.wholeDigits += trimmed[p++];
    } else if (startsWith(trimmed, p, group) && !startsWith(trimmed, p, decimal) && !parts.wholeDigits.empty() &&
               p + group.size() < trimmed.size() && isDigit(trimmed[p + group.size()])) {
      p += group.size();  // a group separator only ever stands between two digits
    } else {
      break;
    }
  }
  if (startsWith(trimmed, p, decimal)) {
    p += decimal.size();
    while (p < trimmed.size() && isDigit(trimmed[p])) parts.fractionDigits += trimmed[p++];
  }
  if (parts.wholeDigits.empty() && parts.fractionDigits.empty()) return std::nullopt;
  if (p < trimmed.size() && (trimmed[p] == 'e' || trimmed[p] == 'E')) {
    std::size_t before = p;
    readExponent(trimmed, p, parts);
    if (p == before) return std::nullopt;  // an "e" without digits is junk
  }
  if (p != trimmed.size()) return std::nullopt;

  Range range;
  double value = toDouble(parts, range);
  if (range == Range::Overflow) return std::nullopt;
  return value;
}

}  // namespace orvanta
