#pragma once

#include <optional>

#include "console/vt/byte_source.hpp"
#include "console/line_editing/key_code.hpp"

namespace quorvane::console::terminal {

using line_editing::KeyCode;

// Turns the terminal's input bytes into the keys of the line editor. Each
// key is decoded whole, to its last byte, by this grammar:
//
//   key      = ESC escaped | enter | utf8-char | byte
//   escaped  = (pause)                  Esc
//            | "[" csi                  a cursor or editing key
//            | "O" ss3                  the same keys in their other form
//            | key                      Alt with that key: skipped
//   csi      = "[" final                function keys of the Linux console
//            | param* intermediate* final
//   ss3      = param* final             also the keypad in application mode
//   enter    = CR [LF already there] | LF
//   param    = 0x30..0x3F   intermediate = 0x20..0x2F   final = 0x40..0x7E
//
// A byte that breaks a sequence ends it unread: it is put back and begins
// the next key. A pause inside a sequence ends it too. Of the sequences,
// Home, Left, Right and End (with no modifier or with Shift) and the keypad
// in application mode (SS3 M Enter, SS3 j to o  * + , - . /, SS3 p to y the
// digits) give keys; every other one (Up, Down, Page Up and Down, Insert,
// Delete, function keys, Shift+Tab, cursor-position reports, mouse reports,
// anything unknown) is consumed and skipped, as are Ctrl and Alt
// combinations with the cursor keys, in the older forms without a ';' too
// (CSI 5 D, SS3 5 D, SS3 d).
//
// Single bytes: CR and LF are both Enter, and a LF that came in the same
// read as the CR before it belongs to that Enter; DEL is Backspace, NUL is
// skipped, any other byte is itself. On a UTF-8 terminal a character of two or more
// bytes gives the code page 1252 byte the Windows console gives for it (its
// nearest character included), or '?' when it has none; a malformed one is
// skipped. Elsewhere bytes 128 to 255 are themselves.
//
// Gives nothing once the input has ended.
std::optional<KeyCode> decode_key(ByteSource& source, bool utf8_terminal);

}  // namespace quorvane::console::terminal
