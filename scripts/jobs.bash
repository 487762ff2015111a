# The number of parallel jobs of a script, sourced by it: QUORVEL_JOBS limits them (several builds
# sharing one machine), every core otherwise. A value that is not a count of jobs stops the script
# rather than run it with none.
jobs="${QUORVEL_JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "QUORVEL_JOBS is '${jobs}': give a number of parallel jobs, 1 or more." >&2
  exit 2
fi
