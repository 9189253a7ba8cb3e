// What the program's WebAssembly takes from the page: the terminal's bytes,
// its size and its resizes, every write of the program handed to the
// terminal whole, and the picture of the line. The page (page.js) gives the
// running program an object `quorvanePage` with read, write, columns, rows
// and takeResize, and may give it `linePicture`, with draw(picture) and
// clear(); a page without one simply shows no picture.
mergeInto(LibraryManager.library, {
  // Waits, without holding up the page, until the terminal has typed bytes
  // (gives how many were copied), the time is up (0; a negative time waits
  // for as long as it takes) or, in a wait without a limit, the terminal
  // was resized (-1).
  quorvane_page_read__sig: 'iiii',
  quorvane_page_read: function (buffer, capacity, milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['quorvanePage'].read(capacity, milliseconds, function (bytes) {
        if (bytes === null) {
          wakeUp(-1);
          return;
        }
        HEAPU8.set(bytes, buffer);
        wakeUp(bytes.length);
      });
    });
  },

  quorvane_page_columns__sig: 'i',
  quorvane_page_columns: function () {
    return Module['quorvanePage'].columns();
  },

  quorvane_page_rows__sig: 'i',
  quorvane_page_rows: function () {
    return Module['quorvanePage'].rows();
  },

  // 1 once after every resize of the terminal, 0 otherwise.
  quorvane_page_take_resize__sig: 'i',
  quorvane_page_take_resize: function () {
    return Module['quorvanePage'].takeResize() ? 1 : 0;
  },

  // The two points, each coordinate with the text the program rendered for
  // it, and the equation's line as the caption. Texts cross as byte ranges
  // of the program's memory, one byte a character.
  quorvane_page_draw_picture__sig: 'vddddiiiiiiiiii',
  quorvane_page_draw_picture: function (
    first_x,
    first_y,
    second_x,
    second_y,
    first_x_label,
    first_x_length,
    first_y_label,
    first_y_length,
    second_x_label,
    second_x_length,
    second_y_label,
    second_y_length,
    caption,
    caption_length,
  ) {
    if (!Module.linePicture) return;
    const text = (address, length) => String.fromCharCode.apply(null, HEAPU8.subarray(address, address + length));
    Module.linePicture.draw({
      first: {
        x: first_x,
        y: first_y,
        xText: text(first_x_label, first_x_length),
        yText: text(first_y_label, first_y_length),
      },
      second: {
        x: second_x,
        y: second_y,
        xText: text(second_x_label, second_x_length),
        yText: text(second_y_label, second_y_length),
      },
      caption: text(caption, caption_length),
    });
  },

  // What a number read took from its line and the rest of that line, in the
  // program's 8-bit character set, which the page decodes as such.
  quorvane_page_number_taken__sig: 'viiiii',
  quorvane_page_number_taken: function (token, token_length, rest, rest_length, held_more) {
    const page = Module['quorvanePage'];
    if (!page || !page.numberTaken) return;
    const bytes = (address, length) => HEAPU8.slice(address, address + length);
    page.numberTaken(bytes(token, token_length), bytes(rest, rest_length), held_more !== 0);
  },

  quorvane_page_clear_picture__sig: 'v',
  quorvane_page_clear_picture: function () {
    if (Module.linePicture) Module.linePicture.clear();
  },

  // Standard output and the report both reach the terminal: the bytes of
  // one write go to it in one piece, as the program gathered them.
  fd_write__sig: 'iiiii',
  fd_write: function (fd, iov, iovcnt, pnum) {
    var total = 0;
    for (var i = 0; i < iovcnt; i++) total += HEAPU32[(iov >> 2) + 2 * i + 1];
    var bytes = new Uint8Array(total);
    var at = 0;
    for (var i = 0; i < iovcnt; i++) {
      var start = HEAPU32[(iov >> 2) + 2 * i];
      var length = HEAPU32[(iov >> 2) + 2 * i + 1];
      bytes.set(HEAPU8.subarray(start, start + length), at);
      at += length;
    }
    Module['quorvanePage'].write(bytes);
    HEAPU32[pnum >> 2] = total;
    return 0;
  },
});
