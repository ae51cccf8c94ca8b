// Linked into every executable that starts the Java VM. The VM handles SIGSEGV itself (null checks,
// safepoints) and keeps its memory until the process ends: under AddressSanitizer those signals are
// left to it and leaks inside the VM only are suppressed. Options set in the environment still win.

extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1:detect_leaks=1";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0:suppressions=" HVR_JVM_LSAN_SUPPRESSIONS; }
