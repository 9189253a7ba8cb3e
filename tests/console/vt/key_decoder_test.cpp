/*
 * Drives decode_key over scripted bursts of input and compares the keys it yields, for escape
 * sequences as well as plain and UTF-8 bytes. Each string in the bursts is a separate read, so the
 * gap between two of them is a pause the decoder sees, which the Breaks and Enter cases rely on.
 * One parameterized body, SequenceDecoding, is instantiated for several groups of cases, each
 * named in listings through PrintTo. The utf8_terminal flag decides whether bytes above 127 are
 * decoded as UTF-8 and mapped onto code page 1252 or taken as they come.
 */
#include "console/vt/key_decoder.hpp"

#include <gtest/gtest.h>

#include "console/vt/code_page_1252.hpp"
#include "support/scripted_terminal.hpp"

namespace quorvane::console::terminal {
namespace {

using namespace line_editing;
using testing_support::ScriptedBytes;

// Collects keys until decode_key returns an empty optional, which ends the loop; a skipped
// sequence must not return empty, or the x after it would be lost.
std::vector<KeyCode> decode_all(std::vector<std::string> bursts, bool utf8_terminal) {
    ScriptedBytes source(std::move(bursts));
    std::vector<KeyCode> keys;
    while (const std::optional<KeyCode> key = decode_key(source, utf8_terminal)) keys.push_back(*key);
    return keys;
}

// Expected keys: the four movements as special_key of their scan code, and x as a typed character.
constexpr KeyCode left = special_key(scan_left);
constexpr KeyCode right = special_key(scan_right);
constexpr KeyCode home = special_key(scan_home);
constexpr KeyCode end = special_key(scan_end);
constexpr KeyCode x = typed('x');

// One parameter: a name for listings and messages, the bursts fed in order, and the exact keys
// expected.
struct DecoderCase {
    const char* name;
    std::vector<std::string> bursts;
    std::vector<KeyCode> keys;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DecoderCase& decoder_case, std::ostream* out) { *out << decoder_case.name; }

// Every sequence is followed by an x in the same burst: the x coming out
// alone shows the sequence was consumed to its last byte and no further.
class SequenceDecoding : public ::testing::TestWithParam<DecoderCase> {};

// Every case runs as a UTF-8 terminal; the name is streamed so a failing case is identified.
TEST_P(SequenceDecoding, GivesTheKeysOfTheBytes) {
    EXPECT_EQ(decode_all(GetParam().bursts, true), GetParam().keys) << GetParam().name;
}

// The shift modifier 2, in the 1;2 form or the bare 2 form, leaves the key as it is, while ctrl
// (5) and alt (3) make the whole sequence yield nothing, so that case expects only its x.
INSTANTIATE_TEST_SUITE_P(
    CursorKeys, SequenceDecoding,
    ::testing::Values(DecoderCase{"CSI left", {"\x1b[Dx"}, {left, x}}, DecoderCase{"SS3 left", {"\x1bODx"}, {left, x}},
                      DecoderCase{"CSI right, SS3 right", {"\x1b[C\x1bOCx"}, {right, right, x}},
                      DecoderCase{"home in four forms", {"\x1b[H\x1bOH\x1b[1~\x1b[7~x"}, {home, home, home, home, x}},
                      DecoderCase{"end in four forms", {"\x1b[F\x1bOF\x1b[4~\x1b[8~x"}, {end, end, end, end, x}},
                      DecoderCase{"shift acts as alone", {"\x1b[1;2D\x1b[1;2H\x1b[4;2~x"}, {left, home, end, x}},
                      DecoderCase{"ctrl and alt do nothing", {"\x1b[1;5D\x1b[1;3C\x1b[1;5H\x1b[4;3~x"}, {x}},
                      DecoderCase{"keypad slash", {"\x1bOox"}, {special_key(scan_keypad_slash), x}},
                      DecoderCase{"shift in the form without ';'", {"\x1b[2D\x1bO2Cx"}, {left, right, x}}));

// In application mode the keypad sends SS3 and a letter: M gives Enter, j through n the operators
// and point, p through y the digits 0 to 9.
INSTANTIATE_TEST_SUITE_P(ApplicationKeypad, SequenceDecoding,
                         ::testing::Values(DecoderCase{"enter", {"\x1bOMx"}, {typed(key_enter), x}},
                                           DecoderCase{"operators and point",
                                                       {"\x1bOj\x1bOk\x1bOl\x1bOm\x1bOnx"},
                                                       {typed('*'), typed('+'), typed(','), typed('-'), typed('.'), x}},
                                           DecoderCase{
                                               "digits",
                                               {"\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOyx"},
                                               {typed('0'), typed('1'), typed('2'), typed('3'), typed('4'), typed('5'),
                                                typed('6'), typed('7'), typed('8'), typed('9'), x}}));

// Each of these sequences is consumed whole and yields no key, so only the trailing x comes out;
// this covers keys with no editing meaning, reports the terminal sends on its own, and Alt
// combinations, which are ESC before an ordinary byte or before another sequence.
INSTANTIATE_TEST_SUITE_P(
    SkippedWhole, SequenceDecoding,
    ::testing::Values(DecoderCase{"up and down", {"\x1b[A\x1bOB\x1b[1;2Ax"}, {x}},
                      DecoderCase{"page keys, insert, delete", {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~x"}, {x}},
                      DecoderCase{"function keys", {"\x1bOP\x1b[15~\x1b[24~\x1b[1;2P\x1b[[Ax"}, {x}},
                      DecoderCase{"shift tab", {"\x1b[Zx"}, {x}},
                      DecoderCase{"cursor-position report", {"\x1b[24;80Rx"}, {x}},
                      DecoderCase{"mouse report", {"\x1b[<0;12;5Mx"}, {x}},
                      DecoderCase{"unknown final byte", {"\x1b[99;99;99qx"}, {x}},
                      DecoderCase{"intermediate byte", {"\x1b[ Dx"}, {x}},
                      DecoderCase{"alt with a letter", {"\x1bqx"}, {x}},
                      DecoderCase{"alt with an arrow, ESC ESC form", {"\x1b\x1b[Dx"}, {x}},
                      DecoderCase{"alt with Enter and Backspace", {"\x1b\r\x1b\x7fx"}, {x}},
                      DecoderCase{"alt with a character of two bytes", {"\x1b\xc3\xa9x"}, {x}},
                      DecoderCase{"ctrl arrows without ';'", {"\x1b[5D\x1b[5C\x1bO5D\x1bO3C\x1bOd\x1bOcx"}, {x}}));

// CR and LF count as one Enter only when both arrive in the same burst; across a pause, in CR CR
// LF, or as LF LF, each line-end byte beyond a pair is its own Enter.
INSTANTIATE_TEST_SUITE_P(
    EnterAsTerminalsSendIt, SequenceDecoding,
    ::testing::Values(
        DecoderCase{"CR LF in one read is one Enter", {"1\r\n2"}, {typed('1'), typed(key_enter), typed('2')}},
        DecoderCase{"CR then LF after a pause are two",
                    {"1\r", "\n2"},
                    {typed('1'), typed(key_enter), typed(key_enter), typed('2')}},
        DecoderCase{"CR CR LF is two", {"\r\r\nx"}, {typed(key_enter), typed(key_enter), x}},
        DecoderCase{"LF LF is two", {"\n\nx"}, {typed(key_enter), typed(key_enter), x}},
        DecoderCase{"CR at the end of the input", {"\r"}, {typed(key_enter)}}));

// A lone ESC becomes Esc only when a pause or the end of input follows it; inside a sequence, a
// control byte ends the sequence and is still delivered, an ESC ends it and starts the next, and
// ESC ESC before a pause yields nothing.
INSTANTIATE_TEST_SUITE_P(
    Breaks, SequenceDecoding,
    ::testing::Values(DecoderCase{"ESC before a pause is Esc", {"\x1b", "x"}, {typed(key_escape), x}},
                      DecoderCase{"ESC at the end of the input is Esc", {"\x1b"}, {typed(key_escape)}},
                      DecoderCase{"a pause ends an unfinished sequence", {"\x1b[1;", "x"}, {x}},
                      DecoderCase{"a control byte ends a sequence and is a key", {"\x1b[1\x01x"}, {typed(1), x}},
                      DecoderCase{"an ESC ends a sequence and begins the next", {"\x1b[1\x1b[Dx"}, {left, x}},
                      DecoderCase{"ESC ESC before a pause is skipped", {"\x1b\x1b", "x"}, {x}}));

// LF and CR both give Enter, DEL and 0x08 both give Backspace, and the other control bytes keep
// their value as typed keys.
TEST(SingleBytes, EnterBackspaceAndTheRestAsTyped) {
    EXPECT_EQ(decode_all({"\n\r\x7f\x08\x13\x19\x1a\x09\x03 ~"}, true),
              (std::vector<KeyCode>{typed(key_enter), typed(key_enter), typed(key_backspace), typed(key_backspace),
                                    typed(19), typed(25), typed(26), typed(9), typed(3), typed(' '), typed('~')}));
    // A NUL byte yields no key; the explicit length keeps the string from stopping at it.
    EXPECT_EQ(decode_all({std::string("a\0b", 3)}, true), (std::vector<KeyCode>{typed('a'), typed('b')}));
}

// Multi-byte UTF-8 input becomes one key per character, its code page 1252 byte, whether the
// character took two bytes, as e acute does, or three, as the euro sign does.
TEST(Utf8Input, CharactersOfCodePage1252GiveTheirByte) {
    // e acute, euro sign, pound sign, a left double quotation mark
    EXPECT_EQ(decode_all({"\xc3\xa9\xe2\x82\xac\xc2\xa3\xe2\x80\x9c"}, true),
              (std::vector<KeyCode>{typed(0xE9), typed(0x80), typed(0xA3), typed(0x93)}));
}

// Characters outside the page fall back to a close match inside it rather than to a question mark.
TEST(Utf8Input, OtherCharactersGiveTheWindowsConsolesNearestByte) {
    // the minus sign U+2212, a hyphen U+2010, a fullwidth 3, A with macron
    EXPECT_EQ(decode_all({"\xe2\x88\x92"
                          "\xe2\x80\x90"
                          "\xef\xbc\x93"
                          "\xc4\x80"},
                         true),
              (std::vector<KeyCode>{typed('-'), typed('-'), typed('3'), typed('A')}));
}

// A phone or a tablet set for Chinese or Japanese types fullwidth digits;
// each is its digit, so that a fullwidth 10 is the number 10.
TEST(Utf8Input, FullwidthDigitsAreTheirDigits) {
    // Builds the ten three-byte forms, which differ only in the last byte, 0x90 plus the digit,
    // along with the ASCII digit each must give.
    std::string fullwidth_digits;
    std::vector<KeyCode> digits;
    for (unsigned digit = 0; digit < 10; ++digit) {
        fullwidth_digits += "\xef\xbc";
        fullwidth_digits += static_cast<char>(0x90 + digit);
        digits.push_back(typed('0' + digit));
    }
    EXPECT_EQ(decode_all({fullwidth_digits}, true), digits);
}

// The 3 between the characters shows that a replaced character takes only its own bytes, four of
// them for the emoji.
TEST(Utf8Input, CharactersWithoutAByteAreAQuestionMark) {
    // a CJK character, an emoji, the C1 control U+0080, the last of the plane
    EXPECT_EQ(decode_all({"\xe6\x97\xa5"
                          "3\xf0\x9f\x98\x80"
                          "\xc2\x80"
                          "\xef\xbf\xbf"},
                         true),
              (std::vector<KeyCode>{typed('?'), typed('3'), typed('?'), typed('?'), typed('?')}));
}

// Each byte that character_of_byte maps to a character must map back to that byte through
// byte_of_character; bytes with no character are skipped.
TEST(Utf8Input, EveryCharacterOfThePageGivesItsOwnByte) {
    for (unsigned byte = 0; byte < 256; ++byte) {
        const std::optional<char32_t> character = character_of_byte(static_cast<unsigned char>(byte));
        if (!character) continue;
        EXPECT_EQ(byte_of_character(*character), std::optional<unsigned char>(byte)) << byte;
    }
}

// Only the x and the y come out, so none of the bad forms becomes a key, and the letter that cuts
// a lead byte short is not swallowed with it.
TEST(Utf8Input, MalformedCharactersAreSkipped) {
    // an overlong slash, an overlong three-byte form, a stray continuation
    // byte, a lead byte cut short by a letter, one cut short by a pause
    EXPECT_EQ(decode_all({"\xc0\xaf\xe0\x80\xaf\xa9\xc3x\xe2\x82", "y"}, true), (std::vector<KeyCode>{x, typed('y')}));
}

// With utf8_terminal false, the two bytes that form e acute in UTF-8 give two keys with their raw
// values.
TEST(EightBitInput, BytesAbove127AreTakenAsTheyAre) {
    EXPECT_EQ(decode_all({"\xc3\xa9"}, false), (std::vector<KeyCode>{typed(0xC3), typed(0xA9)}));
}

}  // namespace
}  // namespace quorvane::console::terminal
