// The page's standard descriptors are its terminal, a character device: the
// program asks so before it chooses how its report is written (flushed at
// every line, the longer backtrace). The page's program is linked without
// emscripten's file system, whose code is most of the script and which it
// never uses otherwise, so this answers the one question it asked of it.
mergeInto(LibraryManager.library, {
  __syscall_fstat64__sig: 'iii',
  __syscall_fstat64: function(fd, buf) {
    if (fd < 0 || fd > 2) return -{{{ cDefine('EBADF') }}};
    // The C library's struct stat and its constants, as the link reads them
    // from its headers; the rest of the structure stays as the caller set it.
    // A terminal's mode: a character device, rw--w----.
    HEAP32[(buf + {{{ C_STRUCTS.stat.st_mode }}}) >> 2] = {{{ cDefine('S_IFCHR') }}} | 0o620;
    return 0;
  },
});
