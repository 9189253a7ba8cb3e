#pragma once

// The terminal of the web page, as the page's script hands it to the
// program (web/page_library.js).
extern "C" {
// Waits until typed bytes have come and copies at most the capacity of
// them, giving how many; 0 once the milliseconds are over (a negative time
// waits as long as it takes); -1 when the terminal was resized during a
// wait without a limit. The page goes on running while the program waits.
int quorvane_page_read(unsigned char* buffer, int capacity, int milliseconds);
int quorvane_page_columns();
int quorvane_page_rows();
// True once after each resize of the terminal.
int quorvane_page_take_resize();
}
