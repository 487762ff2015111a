// A shared library that is no kit bridge at all: it exports nothing the loader looks for.

extern "C" __attribute__((visibility("default"))) int quorvel_test_unrelated_function() {
    return 42;
}
