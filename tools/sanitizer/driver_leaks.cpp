// Linked into every program of a sanitized build: what the software GL driver and the D-Bus library, which SDL loads,
// never free is not reported.

extern "C" {

const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\n";
}
const char* __lsan_default_options() { return "print_suppressions=0"; }

/// Keeps every library loaded. Leaks are looked for at exit, when an unloaded driver would have no name to match.
int dlclose(void*) { return 0; }
}
