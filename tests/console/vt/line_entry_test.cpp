#include "console/vt/line_entry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_terminal.hpp"
#include "support/terminal_keys.hpp"

namespace quorvane::console::terminal {
namespace {

using testing_support::RecordingSink;
using testing_support::ScriptedBytes;

using namespace testing_support::terminal_keys;
// End as a keypad in application mode sends it; the key decoder's own tests
// cover both forms.
constexpr const char* end = end_in_application_mode;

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

// Each case: the keys in bursts, the line delivered and every byte echoed
// (nullptr where the echo is not the point).
TEST_F(LineEntry, EachKeyEditsTheLineAndEchoes) {
    struct Case {
        const char* what;
        std::vector<std::string> bursts;
        std::string line;
        const char* echo;
    };
    const Case cases[] = {
        {"Enter alone delivers two bytes", {"\r"}, "\r\n", "\r\n"},
        {"a line feed is Enter too", {"7\n"}, "7\r\n", "7\r\n"},
        {"DEL, Backspace and Ctrl+S erase at the end", {"abcd\x7f\x08\x13x\r"}, "ax\r\n", "abcd\b \b\b \b\b \bx\r\n"},
        {"a character after Left overwrites in place",
         {std::string("abc") + left + left + "X\r"},
         "aXc\r\n",
         "abc\b\bX\r\n"},
        {"Backspace after Left waits for the end",
         {std::string("abc") + left + "\x7f\x7f" + end + "\x7f\r"},
         "ab\r\n",
         "abc\bc\b \b\r\n"},
        {"Right brings the position back",
         {std::string("abc") + home + right + "X" + right + "\x7f\r"},
         "aX\r\n",
         "abc\b\b\baXc\b \b\r\n"},
        {"Home, then typing overwrites from the start", {std::string("abc") + home + "XY\r"}, "XYc\r\n", nullptr},
        {"Right and End stop at the end of the line", {std::string("ab") + right + end + "c\r"}, "abc\r\n", "abc\r\n"},
        {"Esc and Ctrl+Y erase the whole line from any position",
         {std::string("abc") + left + left + "\x1b", "d\x19" + std::string("ef\r")},
         "ef\r\n",
         "abc\b\b"
         "bc"
         "\b \b\b \b\b \b"
         "d"
         "\b \b"
         "ef\r\n"},
        {"the keypad's slash types a slash",
         {"1\x1bOo"
          "2\r"},
         "1/2\r\n",
         nullptr},
        {"a line holds at most 254 bytes", {std::string(300, '7') + "\r"}, std::string(254, '7') + "\r\n", nullptr},
        {"a full line still takes overwrites and erases",
         {std::string(254, '1') + left + "2" + "3" + "\x7f\r"},
         std::string(253, '1') + "\r\n",
         nullptr},
        // A tab shows as one cell, a bell as nothing; both are stored.
        {"stored control bytes echo by the single-character write", {"\t\a.\r"}, "\t\a.\r\n", "○.\r\n"},
        {"UTF-8 characters are stored as their byte and echoed as typed",
         {"\xc3\xa9\xe2\x82\xac\r"},
         "\xe9\x80\r\n",
         "é€\r\n"},
    };
    for (const Case& c : cases) {
        // Each case on a terminal of its own, as the fixture starts it.
        stream = streams::TextStream{};
        screen = TerminalScreen{window, {11, 1}, true};
        sink.writes.clear();
        type(c.bursts);
        EXPECT_EQ(line(), c.line) << c.what;
        if (c.echo != nullptr) {
            EXPECT_EQ(sink.all(), c.echo) << c.what;
        }
    }
}

TEST_F(LineEntry, BackspaceOnAnEmptyLineDoesNothing) {
    type({"\x7f\r"});
    EXPECT_EQ(line(), "\r\n");
    EXPECT_EQ(sink.writes, (std::vector<std::string>{"\r\n"}));
}

TEST_F(LineEntry, CtrlZAndKeysWithoutAMeaningAreIgnoredWithoutEcho) {
    type({std::string("a\x1a") + up + "\x1b[5~\x1bOP\x1b[1;5D" + "b\r"});
    EXPECT_EQ(line(), "ab\r\n");
    EXPECT_EQ(sink.writes, (std::vector<std::string>{"a", "b", "\r\n"}));
}

TEST_F(LineEntry, EchoWrapsAtTheRightEdgeAndErasingGoesBackARow) {
    // Ten characters fill the row from column 11; the cursor wraps at once.
    // A backspace in the first column of the next row goes up to the last
    // column, blanks the 9 there and stays on that cell.
    // A character typed there wraps again; erasing it and then the 8 to its
    // left ends with the cursor on the 8's cell.
    type(
        {"0123456789\x7f"
         "8\x7f\x7f"});
    EXPECT_EQ(sink.all(),
              "0123456789\r\n"
              "\x1b[A\x1b[19C\x1b[K"
              "8\r\n"
              "\x1b[A\x1b[19C\x1b[K"
              "\b \b");
    EXPECT_EQ(screen.cursor(), (Cursor{19, 1}));
}

TEST_F(LineEntry, LeftAndHomeGoBackAcrossTheWrap) {
    type({std::string("0123456789ab") + left + left + left + home + "X" + end + "\r"});
    EXPECT_EQ(line(), "X123456789ab\r\n");
    EXPECT_EQ(sink.all(),
              "0123456789\r\nab"
              "\b\b"
              "\x1b[A\x1b[19C" +
                  std::string(9, '\b') +
                  "X"
                  "123456789\r\nab"
                  "\r\n");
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
    EXPECT_EQ(sink.writes,
              (std::vector<std::string>{"a", "b", "c", "\b", "\b", "abc\b\b", "bc", "\b \b", "X", "\r\n"}));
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
