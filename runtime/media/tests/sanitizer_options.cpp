// QtWebEngine frees some of its own objects through a base of another size (inside the library, not
// in our code), which the sanitizer build would report as a new/delete type mismatch. Every other
// check stays on; the sanitizer reads this only when it is linked in.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
