/*
 * Runs the whole program on piped input and compares its full output and exit code with
 * transcripts built from the dialogue texts. The first test walks each answer path through the
 * form, slope and try-again questions. The second checks that a malformed number or the end of
 * input stops the run with a runtime error report right after the output so far, and with the exit
 * code the table pairs with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/dialogue_texts.hpp"
#include "support/program_run.hpp"

namespace quorvane::testing_support {
namespace {

// Through pipes nothing is echoed, so each answer leaves no trace and the
// next text follows the question directly.
const std::string banner = dialogue_texts::piped_banner;
const std::string form_question(dialogue_texts::form_question);
const std::string slope_question = std::string(dialogue_texts::slope_question) + "\r\n";
const std::string prompts = dialogue_texts::piped_prompts + "\r\n";
const std::string try_again = "\r\n" + std::string(dialogue_texts::try_again_question);
const std::string credits = dialogue_texts::piped_credits_line;

// The answers 1 5 3 9 give the points (1, 5) and (3, 9), so the slope is (9 - 5) / (3 - 1) = 2 and
// the intercept is 5 - 2 * 1 = 3.
const std::string slope_intercept_cycle = banner + form_question + prompts + "y = 2.00x  + 3.000\r\n\r\n" + try_again;
const std::string point_slope_cycle = banner + form_question + slope_question + "Not showing slope.\r\n\r\n" + prompts +
                                      "The Equation:\r\n y - 5.00 = 2.0000 ( x - 1.00 )\r\n\r\n" + try_again;
// The walkthrough shows the rise 9 - 5 = 4.00 over the run 3 - 1 = 2.00, then the point-slope
// equation through the first point.
const std::string walkthrough_cycle = banner + form_question + slope_question + "Showing slope.\r\n\r\n" + prompts +
                                      "(1.00, 5.00) and (3.00, 9.00) are the points the computer will be using.\r\n\r\n"
                                      "4.00\r\n-----\r\n2.00\r\n\r\n"
                                      "This is the slope above.\r\nPart 2: Equation\r\n\r\n"
                                      " y -5.00 = 2.0000 ( x - 1.00 )\r\n\r\n" +
                                      try_again;
// An answer that matches no form goes straight to the try-again question.
const std::string unmatched_cycle = banner + form_question + try_again;
const std::string unmatched_slope_cycle = banner + form_question + slope_question + try_again;

struct Transcript {
    const char* what;
    std::string input;
    std::string output;
    int exit_code;
};

TEST(DialogueTranscript, EveryPathAndAnswerThroughPipes) {
    // Only y, Y and yes select slope-intercept, and only P, p and point select point-slope. A
    // leading blank, an empty line, and Y or N to the slope question match nothing. At try again,
    // N, an empty line and other text start a new cycle, while n and no thanks end the run. The
    // lines left after the final n are optional and change nothing.
    const Transcript transcripts[] = {
        {"form y", "y\n1\n5\n3\n9\nn\n\n", slope_intercept_cycle + credits, 0},
        {"form Y", "Y\n1\n5\n3\n9\nn\n\n", slope_intercept_cycle + credits, 0},
        {"form yes", "yes\n1\n5\n3\n9\nn\n\n", slope_intercept_cycle + credits, 0},
        {"form P, slope n", "P\nn\n1\n5\n3\n9\nn\n\n", point_slope_cycle + credits, 0},
        {"form point, slope n", "point\nn\n1\n5\n3\n9\nn\n\n", point_slope_cycle + credits, 0},
        {"form p, slope y", "p\ny\n1\n5\n3\n9\nn\n\n", walkthrough_cycle + credits, 0},
        {"form with a leading blank", " y\nn\n\n", unmatched_cycle + credits, 0},
        {"form empty line", "\nn\n\n", unmatched_cycle + credits, 0},
        {"slope Y", "p\nY\nn\n\n", unmatched_slope_cycle + credits, 0},
        {"slope N", "p\nN\nn\n\n", unmatched_slope_cycle + credits, 0},
        {"try again N, empty, text, then n", "x\nN\nx\n\nx\nanother\nx\nn\n\n",
         unmatched_cycle + unmatched_cycle + unmatched_cycle + unmatched_cycle + credits, 0},
        {"try again no", "x\nno thanks\n", unmatched_cycle + credits, 0},
        {"empty lines at a number prompt", "y\n\n \t\n1\n5\n3\n9\nn\n\n", slope_intercept_cycle + credits, 0},
        {"two numbers on one line", "y\n1 99\n5\n3\n9 1\nn\n\n", slope_intercept_cycle + credits, 0},
        {"CR LF line ends", "y\r\n1\r\n5\r\n3\r\n9\r\nn\r\n\r\n", slope_intercept_cycle + credits, 0},
        {"closing without a final line", "y\n1\n5\n3\n9\nn\n", slope_intercept_cycle + credits, 0},
        {"last line without a line feed", "y\n1\n5\n3\n9\nn", slope_intercept_cycle + credits, 0},
        // A line keeps its first 254 bytes: the 7 after 254 blanks is cut, so
        // the prompt waits on for the 1; after 253 blanks the 1 is kept.
        {"a line longer than 254 bytes", "y\n" + std::string(254, ' ') + "7\n1\n5\n3\n9\nn\n\n",
         slope_intercept_cycle + credits, 0},
        {"a line of 254 bytes", "y\n" + std::string(253, ' ') + "1\n5\n3\n9\nn\n\n", slope_intercept_cycle + credits,
         0},
        {"closing with a typed line", "y\n1\n5\n3\n9\nn\nbye\nmore\n", slope_intercept_cycle + credits, 0},
        {"two cycles", "y\n1\n5\n3\n9\ny\np\nn\n1\n5\n3\n9\nn\n\n", slope_intercept_cycle + point_slope_cycle + credits,
         0},
    };
    for (const Transcript& t : transcripts) {
        // The input goes through a pipe, and the captured output and exit code come back.
        const ProgramRun run = run_program(t.input);
        EXPECT_EQ(run.output, t.output) << t.what;
        EXPECT_EQ(run.exit_code, t.exit_code) << t.what;
    }
}

// A stop leaves everything written before it on the output and its report
// right after it; no later prompt is ever shown.
TEST(DialogueTranscript, StopsOnMalformedNumbersAndOnTheEndOfInput) {
    // The number prompts carry no line end, so with nothing echoed they run together on one line
    // up to the stop.
    const Transcript transcripts[] = {
        {"malformed second number", "y\n1\nabc\n3\n9\nn\n\n",
         banner + form_question + "Enter first 'x' Enter first 'y' ", 106},
        {"malformed number on the walkthrough", "p\ny\n12abc\n",
         banner + form_question + slope_question + "Showing slope.\r\n\r\nEnter first 'x' ", 106},
        {"input ends at a number", "y\n1\n5\n",
         banner + form_question + "Enter first 'x' Enter first 'y' Enter second 'x' ", 100},
        {"input ends at the form question", "", banner + form_question, 100},
        {"input ends at the try-again question", "x\n", unmatched_cycle, 100},
    };
    for (const Transcript& t : transcripts) {
        const ProgramRun run = run_program(t.input);
        EXPECT_EQ(run.exit_code, t.exit_code) << t.what;
        // ASSERT returns from the test on a mismatch, so the substrings below are taken only when
        // the output starts with the expected text.
        ASSERT_EQ(run.output.substr(0, t.output.size()), t.output) << t.what;
        const std::string after_stop = run.output.substr(t.output.size());
        // Every number prompt contains Enter, so its absence shows that no prompt followed the
        // stop.
        EXPECT_EQ(after_stop.find("Enter"), std::string::npos) << t.what;
        const std::string report_start = "Runtime error " + std::to_string(t.exit_code) + " at $";
        // rfind from position 0 matches only at the start, so the report must come directly after
        // the expected output.
        EXPECT_EQ(after_stop.rfind(report_start, 0), 0u) << t.what << ": " << after_stop;
    }
}

}  // namespace
}  // namespace quorvane::testing_support
