/*
 * Decodes input bytes into ids, keys, counts and texts. Each numeric decoder lets one byte choose
 * the case and often the value too, reading further bytes only in its last, wide case, so how much
 * input a call uses depends on what it reads. Texts are written into reused pool slots.
 */
#include "fuzz/driver/input.h"

namespace dcfuzz {

uint32_t Input::Id() {
  const uint8_t b = U8();
  if (b < 224) return b % 8;
  if (b < 240) return 0;
  if (b < 248) return 0xFFFFFFFFu;
  return U32();
}

uint64_t Input::Id64() {
  const uint8_t b = U8();
  if (b < 240) return b % 8;
  if (b < 248) return ~0ull;
  return U64();
}

uint64_t Input::Key() {
  const uint8_t b = U8();
  // Byte 77 gives a high half of 5 (77 % 8) and a low half of 1 (77 >> 3 is 9, 9 % 4).
  if (b < 200) return (static_cast<uint64_t>(b % 8) << 32) | ((b >> 3) % 4);
  if (b < 220) return 0;
  if (b < 236) return ~0ull;
  return U64();
}

uint32_t Input::Seq() {
  const uint8_t b = U8();
  if (b < 224) return b % 10;
  if (b < 240) return 0xFFFFFFFFu;
  return U32();
}

uint32_t Input::Count() {
  const uint8_t b = U8();
  if (b < 224) return b % 13;
  if (b < 248) return 0xFFFFFFFFu;
  return U16() % 1100;
}

const char* Input::Text() {
  static const char* const kShapes[] = {
      "*", "?", "%s%n%x%p", "{0}", "${name}", "name", "a*b?c", "http://host/%s?x=%u", "\\", "**",
  };
  const uint8_t mode = U8() % 9;
  if (mode == 0) return nullptr;
  std::string& text = NextSlot();
  text.clear();
  switch (mode) {
    case 1:
      break;
    case 2:
    case 3: {
      // Embedded zero bytes simply end the text early.
      const std::size_t length = U8() % 16;
      for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>(U8()));
      break;
    }
    case 4:
      text.assign(256 + static_cast<std::size_t>(U8()) * 32, static_cast<char>('A' + U8() % 26));
      break;
    case 5: {
      const std::size_t length = 1 + U8() % 32;
      for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>(0x80 | U8()));
      break;
    }
    case 6:
      text = kShapes[U8() % (sizeof kShapes / sizeof kShapes[0])];
      break;
    case 7:
      // NextSlot has already moved next_ on, so an offset of 7 modulo 8 names the slot just
      // cleared and gives an empty text.
      text = pool_[(next_ + U8()) % kPool];
      break;
    default:
      text.push_back(static_cast<char>('a' + U8() % 4));
      break;
  }
  return text.c_str();
}

}  // namespace dcfuzz
