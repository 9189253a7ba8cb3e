// The page's standard descriptors are its terminal, a character device: the
// program asks so before it chooses how its report is written (flushed at
// every line, the longer backtrace). The page's program is linked without
// emscripten's file system, whose code is most of the script and which it
// never uses otherwise, so this answers the one question it asked of it.
mergeInto(LibraryManager.library, {
  __syscall_fstat64__sig: 'iii',
  __syscall_fstat64: function(fd, buf) {
    // EBADF, in the numbering the C library takes.
    if (fd < 0 || fd > 2) return -8;
    // st_mode, at its offset in the C library's struct stat: S_IFCHR, rw--w----.
    HEAP32[(buf + 12) >> 2] = 0x2000 | 0x190;
    return 0;
  },
});
