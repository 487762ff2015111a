# The steps of a full run (.ci/run, scripts/test), sourced by it: a red step does not keep the
# steps after it from running, and the run fails at its end, naming each red step.
#
#   step <name> <command> [<argument>...]
#       Runs the command (a function of the run's too) in a subshell that stops at its first
#       failing command; $step_status holds its exit status afterwards. Says how long it took.
#   end_steps
#       Returns when every step was green; otherwise names the red ones and exits with status 1.
#
# A run that a step starts (scripts/test, as a step of .ci/run) names its red steps within that
# step's name, and hands them to the run above it, which names them in the step's place.

steps_red=()
step_status=0

step() {
  local name="${QUORVEL_STEP:+${QUORVEL_STEP}: }$1" handed errexit="" started=$SECONDS
  shift
  echo "=== ${name}"
  handed="$(mktemp "${TMPDIR:-/tmp}/quorvel-red-steps-XXXXXX")"
  # Not in a condition: there, bash would not stop the subshell at a failing command.
  case "$-" in *e*) errexit=1 ;; esac
  set +e
  (
    set -e
    export QUORVEL_STEP="$name" QUORVEL_RED_STEPS="$handed"
    "$@"
  )
  step_status=$?
  if [ -n "$errexit" ]; then
    set -e
  fi
  local inner=()
  mapfile -t inner <"$handed"
  rm -f "$handed"
  if [ "$step_status" -eq 0 ]; then
    echo "=== ${name}: green in $((SECONDS - started)) s"
  else
    echo "=== ${name}: red (exit status ${step_status}) in $((SECONDS - started)) s"
    if [ "${#inner[@]}" -eq 0 ]; then
      inner=("$name")
    fi
    steps_red+=("${inner[@]}")
  fi
}

end_steps() {
  if [ "${#steps_red[@]}" -eq 0 ]; then
    return 0
  fi
  if [ -n "${QUORVEL_RED_STEPS:-}" ]; then
    printf '%s\n' "${steps_red[@]}" >>"$QUORVEL_RED_STEPS"
  fi
  echo "Red steps:"
  printf '  %s\n' "${steps_red[@]}"
  exit 1
}
