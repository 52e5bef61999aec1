// Read by the sanitizers' run times at start-up.
#define SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char*

// No file that the library reads justifies a larger allocation. The leak check's record of dynamic
// thread-local blocks comes out corrupt once the software GL driver has been loaded, and then the
// check itself crashes at exit. Without the record the blocks are still found, as heap reached from the
// thread's own tables.
SANITIZER_HOOK __asan_default_options() {
    return "max_allocation_size_mb=300:handle_abort=1:quarantine_size_mb=96:intercept_tls_get_addr=0";
}

SANITIZER_HOOK __ubsan_default_options() {
    return "print_stacktrace=1";
}

// What system libraries keep for the life of the process.
SANITIZER_HOOK __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL_mesa\n";
}

SANITIZER_HOOK __lsan_default_options() {
    return "print_suppressions=0";
}

// The software GL driver's own threads share its state in ways that the sanitizer cannot see.
SANITIZER_HOOK __tsan_default_suppressions() {
    return "called_from_lib:_dri.so\ncalled_from_lib:libLLVM\n";
}
