#pragma once
// The classes of the bytes of a text file. A blank is any byte from 00h to
// 20h except 1Ah; 1Ah marks the end of input for good; every byte from 21h
// to FFh is a token byte. CR and LF are the bytes of a line's end (which of
// them end a line is the line-end rule's matter).

#include <cstdint>

namespace kit {
namespace text {

constexpr std::uint8_t CarriageReturnByte = 0x0D;
constexpr std::uint8_t LineFeedByte = 0x0A;
constexpr std::uint8_t EndOfFileMark = 0x1A;

// Every byte from here up is a token byte; every byte below is a blank or
// the end-of-file mark, so this one comparison also tells where a token
// ends.
constexpr std::uint8_t FirstTokenByte = 0x21;

constexpr bool IsTokenByte(int byte) { return byte >= FirstTokenByte; }
constexpr bool IsTokenByteOrMark(std::uint8_t byte) { return IsTokenByte(byte) || byte == EndOfFileMark; }

}  // namespace text
}  // namespace kit
