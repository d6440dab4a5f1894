#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (build/fuzz) and runs each in turn, on one
# core, for SECONDS (default 60) over its corpus; prints executions and coverage per target.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     targets: stored_project raw_image language_files
#                                                       school_description (default: all)
#
# New inputs go to build/fuzz/corpus-new/TARGET/ (the repository corpus is only read); a crash,
# hang or leak is kept in tests/fuzz/crashes/TARGET/ and the target is started again for the
# rest of its time. Each run adds a line to build/fuzz/history.tsv.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(stored_project raw_image language_files school_description)
jobs=${FUZZ_BUILD_JOBS:-2}

./scripts/install-deps.sh
# libFuzzer's runtime comes with clang's runtime libraries. The core needs a clang that has C++20
# aggregate deduction and parenthesised aggregate initialisation: clang 17 or later (Debian 12's
# default clang 14 has neither).
clang=clang++-19
missing=()
for p in clang-19 libclang-rt-19-dev python3; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build=build/fuzz
# -O1 keeps the program's own assertions and still runs fast enough to fuzz.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DCMAKE_CXX_COMPILER="$clang" -DJADVALON_FUZZ=ON -DJADVALON_BUILD_GUI=OFF >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
# The raw-image target also starts from the compiled examples with a generated timetable.
for t in "${targets[@]}"; do
  [ "$t" = raw_image ] && build_targets+=(jadvalon_school_data jadvalon-cli)
done
cmake --build "$build" --parallel "$jobs" --target "${build_targets[@]}"

# Whole images of the template and the examples (one with a timetable) as extra starting points
# of the raw-image target. They stay in the build folder: a megabyte each.
raw_seeds() {
  local out=$build/corpus-new/raw_image
  [ -n "$(ls -A "$out" 2>/dev/null)" ] && return 0
  mkdir -p "$out"
  "$build/bin/jadvalon-cli" generate "$build/bin/misollar/Qishloq_maktabi.nol" \
    -o "$build/generated.nol" --tiebreak first >/dev/null
  python3 - "$out" "$build/generated.nol" "$build"/bin/andaza/*.nol "$build"/bin/misollar/*.nol <<'EOF'
import os, sys, zlib
out = sys.argv[1]
for path in sys.argv[2:]:
    with open(path, 'rb') as f:
        image = zlib.decompress(f.read())
    with open(os.path.join(out, 'whole-' + os.path.basename(path) + '.raw'), 'wb') as f:
        f.write(image)
EOF
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# clang-19 comes without its own symbolizer; the default one reads its debug information.
[ -x /usr/bin/llvm-symbolizer ] && export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer
history=$build/history.tsv
[ -f "$history" ] || printf 'date\ttarget\tseconds\texecutions\tcov\tft\tcorpus\tcrashes\n' >"$history"
summary=()

for t in "${targets[@]}"; do
  corpus=tests/fuzz/corpus/$t
  scratch=$build/corpus-new/$t
  crashes=tests/fuzz/crashes/$t
  logs=$build/logs/$t
  mkdir -p "$scratch" "$crashes" "$logs"
  extra=()
  if [ "$t" = raw_image ]; then
    raw_seeds
    extra+=(-max_len=1004712)
  fi
  ls "$crashes" >"$logs/crashes-before.txt"

  start=$(date +%s)
  end=$((start + seconds))
  total_execs=0
  run=0
  last_log=""
  # One process at a time: libFuzzer stops at a finding, so the target starts again (with the
  # inputs it found so far) until its time is used up.
  while :; do
    now=$(date +%s)
    left=$((end - now))
    [ "$left" -le 0 ] && break
    run=$((run + 1))
    last_log=$logs/run-$(date +%Y%m%d-%H%M%S)-$run.log
    status=0
    "$build/bin/fuzz_$t" "$scratch" "$corpus" -max_total_time="$left" -timeout=30 \
      -rss_limit_mb=4096 -artifact_prefix="$crashes/" -print_final_stats=1 \
      "${extra[@]}" >"$last_log" 2>&1 || status=$?
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$last_log" | tail -1)
    total_execs=$((total_execs + ${execs:-0}))
    if [ "$status" -ne 0 ]; then
      echo "fuzz_$t stopped with status $status (log: $last_log):" >&2
      grep -m3 -E 'ERROR|SUMMARY|check failed|Test unit written' "$last_log" >&2 || true
      [ "$run" -ge 20 ] && break
    fi
  done
  cov_line=$(grep -E '^#[0-9]+.*cov: [0-9]+' "$last_log" | tail -1 || true)
  cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$cov_line")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$cov_line")
  corpus_files=$(($(ls "$scratch" | wc -l) + $(ls "$corpus" | wc -l)))
  new_crashes=$(comm -13 "$logs/crashes-before.txt" <(ls "$crashes") | wc -l)
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$(date +%F)" "$t" "$seconds" "$total_execs" \
    "${cov:-?}" "${ft:-?}" "$corpus_files" "$new_crashes" >>"$history"
  summary+=("$(printf '%-20s %8ss %12s execs  cov %6s  ft %7s  corpus %6s  new crashes %s' \
    "$t" "$seconds" "$total_execs" "${cov:-?}" "${ft:-?}" "$corpus_files" "$new_crashes")")
done

echo
printf '%s\n' "${summary[@]}"
echo "history: $history; crashes: tests/fuzz/crashes/"
