#include "console/vt/line_entry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_terminal.hpp"

namespace quorvane::console::terminal {
namespace {

using testing_support::RecordingSink;
using testing_support::ScriptedBytes;

constexpr const char* left = "\x1b[D";
constexpr const char* right = "\x1b[C";
constexpr const char* home = "\x1b[H";
constexpr const char* end = "\x1bOF";
constexpr const char* up = "\x1b[A";

// Line entry on a terminal of 20 columns and 5 rows, the cursor in the
// 11th column (right after a ten-column question) of the top row.
class LineEntry : public ::testing::Test {
protected:
    static constexpr Window window{1, 1, 20, 5};

    // Keys in bursts; a burst ending in ESC is Esc alone.
    void type(std::vector<std::string> bursts) {
        source_ = std::make_unique<ScriptedBytes>(std::move(bursts));
        io_ = std::make_unique<TerminalIo>(TerminalIo{*source_, sink, screen, output_, true, watch});
        enter_line(stream, *io_);
    }

    // Takes the next line from the same keys.
    void next_line() { enter_line(stream, *io_); }


    std::string line() const { return std::string(reinterpret_cast<const char*>(stream.buffer), stream.end); }

    streams::TextStream stream;
    TerminalScreen screen{window, {11, 1}, true};
    RecordingSink sink;
    TerminalWatch* watch = nullptr;

private:
    std::unique_ptr<ScriptedBytes> source_;
    std::unique_ptr<TerminalIo> io_;
    ScreenOutput output_;
};

TEST_F(LineEntry, EnterEchoesALineEndAndDeliversTheLineWithCrLf) {
    type({"ab\r"});
    EXPECT_EQ(line(), "ab\r\n");
    EXPECT_EQ(stream.position, 0);
    EXPECT_EQ(sink.writes, (std::vector<std::string>{"a", "b", "\r\n"}));
    EXPECT_EQ(screen.cursor(), (Cursor{1, 2}));
}

TEST_F(LineEntry, EnterAloneDeliversTwoBytes) {
    type({"\r"});
    EXPECT_EQ(line(), "\r\n");
    EXPECT_EQ(stream.end, 2);
}

TEST_F(LineEntry, LineFeedIsEnterToo) {
    type({"7\n"});
    EXPECT_EQ(line(), "7\r\n");
}

TEST_F(LineEntry, BackspaceInAllItsCodesErasesAtTheEnd) {
    type({"abcd\x7f\x08\x13x\r"});
    EXPECT_EQ(line(), "ax\r\n");
    EXPECT_EQ(sink.all(), "abcd\b \b\b \b\b \bx\r\n");
}

TEST_F(LineEntry, BackspaceOnAnEmptyLineDoesNothing) {
    type({"\x7f\r"});
    EXPECT_EQ(line(), "\r\n");
    EXPECT_EQ(sink.writes, (std::vector<std::string>{"\r\n"}));
}

TEST_F(LineEntry, ACharacterAfterLeftOverwritesInPlace) {
    type({std::string("abc") + left + left + "X\r"});
    EXPECT_EQ(line(), "aXc\r\n");
    EXPECT_EQ(sink.all(), "abc\b\bX\r\n");
}

TEST_F(LineEntry, BackspaceAfterLeftWaitsForTheEnd) {
    type({std::string("abc") + left + "\x7f\x7f" + end + "\x7f\r"});
    EXPECT_EQ(line(), "ab\r\n");
    EXPECT_EQ(sink.all(), "abc\bc\b \b\r\n");
}

TEST_F(LineEntry, RightArrowsBringThePositionBack) {
    type({std::string("abc") + home + right + "X" + right + "\x7f\r"});
    EXPECT_EQ(line(), "aX\r\n");
    EXPECT_EQ(sink.all(), "abc\b\b\baXc\b \b\r\n");
}

TEST_F(LineEntry, HomeThenTypingOverwritesFromTheStart) {
    type({std::string("abc") + home + "XY\r"});
    EXPECT_EQ(line(), "XYc\r\n");
}

TEST_F(LineEntry, RightAndEndStopAtTheEndOfTheLine) {
    type({std::string("ab") + right + end + "c\r"});
    EXPECT_EQ(line(), "abc\r\n");
    EXPECT_EQ(sink.all(), "abc\r\n");
}

TEST_F(LineEntry, EscAndCtrlYEraseTheWholeLineFromAnyPosition) {
    type({std::string("abc") + left + left + "\x1b", "d\x19" + std::string("ef\r")});
    EXPECT_EQ(line(), "ef\r\n");
    EXPECT_EQ(sink.all(), "abc\b\b" "bc" "\b \b\b \b\b \b" "d" "\b \b" "ef\r\n");
}

TEST_F(LineEntry, CtrlZAndKeysWithoutAMeaningAreIgnoredWithoutEcho) {
    type({std::string("a\x1a") + up + "\x1b[5~\x1bOP\x1b[1;5D" + "b\r"});
    EXPECT_EQ(line(), "ab\r\n");
    EXPECT_EQ(sink.writes, (std::vector<std::string>{"a", "b", "\r\n"}));
}

TEST_F(LineEntry, TheKeypadSlashTypesASlash) {
    type({"1\x1bOo" "2\r"});
    EXPECT_EQ(line(), "1/2\r\n");
}

TEST_F(LineEntry, ALineHoldsAtMost254Bytes) {
    type({std::string(300, '7') + "\r"});
    EXPECT_EQ(line(), std::string(254, '7') + "\r\n");
    EXPECT_EQ(stream.end, 256);
}

TEST_F(LineEntry, AFullLineStillTakesOverwritesAndErases) {
    type({std::string(254, '1') + left + "2" + "3" + "\x7f\r"});
    EXPECT_EQ(line(), std::string(253, '1') + "\r\n");
}

TEST_F(LineEntry, StoredControlBytesEchoByTheSingleCharacterWrite) {
    // A tab shows as one cell, a bell as nothing; both are stored.
    type({"\t\a.\r"});
    EXPECT_EQ(line(), "\t\a.\r\n");
    EXPECT_EQ(sink.all(), "○.\r\n");
}

TEST_F(LineEntry, Utf8CharactersAreStoredAsTheirByteAndEchoedAsTyped) {
    type({"\xc3\xa9\xe2\x82\xac\r"});
    EXPECT_EQ(line(), "\xe9\x80\r\n");
    EXPECT_EQ(sink.all(), "é€\r\n");
}

TEST_F(LineEntry, EchoWrapsAtTheRightEdgeAndErasingGoesBackARow) {
    // Ten characters fill the row from column 11; the cursor wraps at once.
    // A backspace in the first column of the next row goes up to the last
    // column, blanks the 9 there and stays on that cell.
    // A character typed there wraps again; erasing it and then the 8 to its
    // left ends with the cursor on the 8's cell.
    type({"0123456789\x7f" "8\x7f\x7f"});
    EXPECT_EQ(sink.all(), "0123456789\r\n" "\x1b[A\x1b[19C\x1b[K" "8\r\n" "\x1b[A\x1b[19C\x1b[K" "\b \b");
    EXPECT_EQ(screen.cursor(), (Cursor{19, 1}));
}

TEST_F(LineEntry, LeftAndHomeGoBackAcrossTheWrap) {
    type({std::string("0123456789ab") + left + left + left + home + "X" + end + "\r"});
    EXPECT_EQ(line(), "X123456789ab\r\n");
    EXPECT_EQ(sink.all(), "0123456789\r\nab" "\b\b" "\x1b[A\x1b[19C" + std::string(9, '\b') +
                              "X" "123456789\r\nab" "\r\n");
}

// A terminal that returns from a stop at the given call of catch_up (line
// entry makes one before each key's echo and one when woken), the shell
// having left the cursor at the start of row 4.
class ResumingTerminal final : public TerminalWatch {
public:
    explicit ResumingTerminal(int resuming_call) : calls_left_(resuming_call) {}
    TerminalChange catch_up(TerminalScreen& screen) override {
        if (--calls_left_ != 0) return TerminalChange::none;
        screen.follow(screen.window(), {1, 4});
        return TerminalChange::resumed;
    }

private:
    int calls_left_;
};

TEST_F(LineEntry, AfterAStopTheTypedPartIsWrittenAgainAtTheNewCursor) {
    ResumingTerminal terminal(6);
    watch = &terminal;
    type({std::string("abc") + left + left, ScriptedBytes::terminal_event, std::string("\x7f") + end + "\x7fX\r"});
    // Written again from column 1 of row 4, then back to the position after
    // the a; there Backspace does nothing, at the end it erases the c.
    EXPECT_EQ(sink.writes, (std::vector<std::string>{"a", "b", "c", "\b", "\b", "abc\b\b", "bc", "\b \b", "X", "\r\n"}));
    EXPECT_EQ(line(), "abX\r\n");
}

TEST_F(LineEntry, AWakeWithoutAChangeWritesNothing) {
    type({"ab", ScriptedBytes::terminal_event, "\r"});
    EXPECT_EQ(sink.writes, (std::vector<std::string>{"a", "b", "\r\n"}));
    EXPECT_EQ(line(), "ab\r\n");
}

TEST_F(LineEntry, LinesPastedTogetherComeOneAtATime) {
    type({"1 2\r3\n"});
    EXPECT_EQ(line(), "1 2\r\n");
    next_line();
    EXPECT_EQ(line(), "3\r\n");
}

TEST_F(LineEntry, AHangUpDeliversNoLine) {
    type({"12"});
    EXPECT_EQ(stream.position, 0);
    EXPECT_EQ(stream.end, 0);
}

}  // namespace
}  // namespace quorvane::console::terminal
