# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Sourced by the fuzz scripts: builds the fuzz targets and runs one of them.

# every reader of outside input with a target in fuzz/
fuzz_targets=(settings textfile wordlist newspage releaselist keyscript soundfile wavreader)
fuzz_build=build/fuzz

fuzz_build_targets() {
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"
}

# The dictionary of a target; the word lists are text files too.
fuzz_dict() {
    local name=$1
    [ "$name" = wordlist ] && name=textfile
    if [ -f "fuzz/dict/$name.dict" ]; then
        echo "-dict=fuzz/dict/$name.dict"
    fi
}

# fuzz_run NAME SECONDS NEW_CORPUS: replays the seed corpus, then fuzzes for SECONDS, keeping
# new inputs in NEW_CORPUS and any crash in $fuzz_build/crashes/NAME/. Fails on a crash.
fuzz_run() {
    local name=$1 seconds=$2 new=$3
    local crashes=$fuzz_build/crashes/$name
    mkdir -p "$new" "$crashes"
    local seed=()
    [ -n "${FUZZ_SEED:-}" ] && seed=(-seed="$FUZZ_SEED")
    # an input that takes 10 s is a hang; the leaks are left to the ASan test build
    if ! "$fuzz_build/fuzz/${name}_fuzzer" "$new" "fuzz/corpus/$name" $(fuzz_dict "$name") \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 \
        -print_final_stats=0 -artifact_prefix="$crashes/" "${seed[@]}" \
        >"$fuzz_build/$name.log" 2>&1; then
        tail -n 60 "$fuzz_build/$name.log"
        echo "FAILED $name: the input is in $crashes/, the whole output in $fuzz_build/$name.log;"
        echo "  replay it with $fuzz_build/fuzz/${name}_fuzzer $crashes/<file>"
        return 1
    fi
    echo "ok $name: $(grep -o 'Done [0-9]* runs' "$fuzz_build/$name.log" | tail -n 1)"
}
