#pragma once

#include <string>
#include <string_view>

// The texts of the conversation as the user sees them, written out here once
// for the tests, the fuzz targets and the benchmarks. Nothing of the
// program's own sources is included, so a text changed there by mistake
// fails the tests instead of changing them too.

namespace quorvane::testing_support::dialogue_texts {

inline constexpr std::string_view title = "Quorvane";
inline constexpr std::string_view signer = "Signed by Pellimar";
inline constexpr std::string_view version = "Version Alpha 1.0.1";
inline constexpr std::string_view form_question =
    "What form would you like to use Y-Intercept (Y) or Point Slope (P)? ";
inline constexpr std::string_view slope_question = "Do you want to see the slope (y or n)? ";
inline constexpr std::string_view showing_slope = "Showing slope.";
inline constexpr std::string_view not_showing_slope = "Not showing slope.";
inline constexpr std::string_view first_x_prompt = "Enter first 'x' ";
inline constexpr std::string_view first_y_prompt = "Enter first 'y' ";
inline constexpr std::string_view second_x_prompt = "Enter second 'x' ";
inline constexpr std::string_view second_y_prompt = "Enter second 'y' ";
inline constexpr std::string_view points_line_end = " are the points the computer will be using.";
inline constexpr std::string_view fraction_bar = "-----";
inline constexpr std::string_view slope_shown = "This is the slope above.";
inline constexpr std::string_view equation_part = "Part 2: Equation";
inline constexpr std::string_view equation_heading = "The Equation:";
inline constexpr std::string_view same_point = "The two points are the same, so there is no single line through them.";
inline constexpr std::string_view try_again_question = "Do you want to try again (y or n)? ";
inline constexpr std::string_view credits = " This was produced on Brisklet in 2013 alpha-1.0.1";

// As they arrive through a pipe: every line ends CR LF, and nothing typed is
// echoed, so each answer leaves no trace.
inline const std::string piped_banner =
    std::string(title) + "\r\n" + std::string(signer) + "\r\n" + std::string(version) + "\r\n\r\n";
inline const std::string piped_prompts = std::string(first_x_prompt) + std::string(first_y_prompt) +
                                         std::string(second_x_prompt) + std::string(second_y_prompt);
inline const std::string piped_credits_line = std::string(credits) + "\r\n";

}  // namespace quorvane::testing_support::dialogue_texts
