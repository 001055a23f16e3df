// A function to look up from outside: its address lies in this module.
extern "C" __attribute__((visibility("default"))) int appkit_test_bundle_anchor() { return 1; }
