# The environment of GoogleTest's variables that scripts/test runs every test in; sourced by it,
# and by the structure check of this environment (tests/Install/CheckTestScriptEnvironment.cmake).

# Every test runs, whatever the caller's environment says: GoogleTest's variables there (a filter,
# shards, a flag file, disabled tests run or not) would narrow or change the run, and a run of
# fewer tests must not pass for the whole. Only the seed of the order below is the caller's.
for variable in $(compgen -e); do
  case "$variable" in
    GTEST_RANDOM_SEED) ;;
    GTEST_* | TESTBRIDGE_*)
      echo "scripts/test runs every test: ${variable} is left out of its environment"
      unset "$variable"
      ;;
  esac
done

# Every test program runs its tests in shuffled order, so that a test that leans on another's
# leftovers shows. The seed is printed; GTEST_RANDOM_SEED=<seed> scripts/test replays an order
# (every shard of a program takes the same seed, and GoogleTest shards before it shuffles).
export GTEST_SHUFFLE=1
export GTEST_RANDOM_SEED="${GTEST_RANDOM_SEED:-$((RANDOM % 99999 + 1))}"
