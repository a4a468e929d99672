#include "platform/gl/quick_zlib.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace sf {

namespace {
constexpr size_t Window = 32768;
constexpr size_t MinMatch = 4;
constexpr size_t MaxMatch = 258;
constexpr int HashBits = 15;

// Bits go out from the least significant end, as deflate packs them.
class BitWriter {
public:
  explicit BitWriter(std::vector<uint8_t> &out) : out(out) {}
  void Put(const uint32_t value, const int bits) {
    pending |= static_cast<uint64_t>(value) << count;
    count += bits;
    while (count >= 8) {
      out.push_back(static_cast<uint8_t>(pending));
      pending >>= 8;
      count -= 8;
    }
  }
  void PadToByte() {
    if (count > 0) {
      Put(0, 8 - count);
    }
  }

private:
  std::vector<uint8_t> &out;
  uint64_t pending = 0;
  int count = 0;
};

// Huffman codes are read from their most significant bit, so they are stored reversed.
uint32_t Reversed(uint32_t code, const int bits) {
  uint32_t reversed = 0;
  for (int i = 0; i < bits; ++i) {
    reversed = (reversed << 1) | (code & 1u);
    code >>= 1;
  }
  return reversed;
}

struct Code {
  uint16_t bits = 0;
  uint8_t length = 0;
};

struct LengthCode {
  uint16_t symbol = 0;
  uint8_t extraBits = 0;
  uint16_t base = 0;
};

// The fixed literal/length codes and, for every match length, its symbol and extra bits.
struct FixedCodes {
  std::array<Code, 288> literal{};
  std::array<LengthCode, MaxMatch + 1> length{};

  FixedCodes() {
    for (uint32_t v = 0; v < literal.size(); ++v) {
      const auto [code, bits] = v < 144   ? std::pair{0x30u + v, 8}
                                : v < 256 ? std::pair{0x190u + v - 144, 9}
                                : v < 280 ? std::pair{v - 256, 7}
                                          : std::pair{0xc0u + v - 280, 8};
      literal[v] = {static_cast<uint16_t>(Reversed(code, bits)), static_cast<uint8_t>(bits)};
    }
    constexpr std::array<uint16_t, 29> bases = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr std::array<uint8_t, 29> extras = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    for (size_t s = 0; s < bases.size(); ++s) {
      // 258 has a code of its own although 284's extra bits reach it too.
      const size_t end = s + 1 < bases.size() ? std::min<size_t>(bases[s + 1], MaxMatch) : MaxMatch + 1;
      for (size_t l = bases[s]; l < end; ++l) {
        length[l] = {static_cast<uint16_t>(257 + s), extras[s], bases[s]};
      }
    }
  }
};

// Distance codes 0-29: two codes for each power of two above 4, told apart by the next bit.
uint32_t DistanceSymbol(const uint32_t distance) {
  if (distance <= 4) {
    return distance - 1;
  }
  const uint32_t high = 31u - static_cast<uint32_t>(__builtin_clz(distance - 1));
  return 2 * high + (((distance - 1) >> (high - 1)) & 1u);
}

uint32_t Adler32(const uint8_t *data, const size_t length) {
  // The largest run of bytes whose sums cannot overflow 32 bits before the modulo.
  constexpr size_t Run = 5552;
  uint32_t a = 1;
  uint32_t b = 0;
  for (size_t start = 0; start < length; start += Run) {
    const size_t end = std::min(length, start + Run);
    for (size_t i = start; i < end; ++i) {
      a += data[i];
      b += a;
    }
    a %= 65521u;
    b %= 65521u;
  }
  return (b << 16) | a;
}

uint32_t HashOf(const uint8_t *at) {
  uint32_t word = 0;
  std::memcpy(&word, at, sizeof(word));
  return (word * 2654435761u) >> (32 - HashBits);
}
} // namespace

std::vector<uint8_t> QuickZlib(const uint8_t *data, const size_t length) {
  static const FixedCodes codes;
  std::vector<uint8_t> out;
  out.reserve(length / 2 + 64);
  // Deflate with a 32 KiB window, no dictionary, the check bits making the header a multiple of 31.
  out.push_back(0x78);
  out.push_back(0x01);
  BitWriter bits(out);
  // The final block, with the fixed codes.
  bits.Put(1, 1);
  bits.Put(1, 2);
  const auto put = [&](const uint32_t symbol) { bits.Put(codes.literal[symbol].bits, codes.literal[symbol].length); };
  std::vector<int64_t> lastSeen(size_t{1} << HashBits, -1);
  size_t i = 0;
  while (i + MinMatch <= length) {
    const uint32_t hash = HashOf(data + i);
    const int64_t seen = lastSeen[hash];
    lastSeen[hash] = static_cast<int64_t>(i);
    const size_t candidate = static_cast<size_t>(seen);
    if (seen < 0 || i - candidate > Window || std::memcmp(data + candidate, data + i, MinMatch) != 0) {
      put(data[i]);
      ++i;
      continue;
    }
    const size_t most = std::min(MaxMatch, length - i);
    size_t matched = MinMatch;
    while (matched < most && data[candidate + matched] == data[i + matched]) {
      ++matched;
    }
    const LengthCode &lengthCode = codes.length[matched];
    put(lengthCode.symbol);
    bits.Put(static_cast<uint32_t>(matched - lengthCode.base), lengthCode.extraBits);
    const auto distance = static_cast<uint32_t>(i - candidate);
    const uint32_t symbol = DistanceSymbol(distance);
    bits.Put(Reversed(symbol, 5), 5);
    if (symbol >= 4) {
      const uint32_t extraBits = symbol / 2 - 1;
      const uint32_t base = (1u << (extraBits + 1)) + 1 + ((symbol & 1u) << extraBits);
      bits.Put(distance - base, static_cast<int>(extraBits));
    }
    i += matched;
  }
  for (; i < length; ++i) {
    put(data[i]);
  }
  put(256);
  bits.PadToByte();
  const uint32_t adler = Adler32(data, length);
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<uint8_t>(adler >> shift));
  }
  return out;
}

} // namespace sf
