#!/bin/sh
# Checks that every match of one `futsal sim` batch prints the same line as that match played alone
# in a process of its own on the career as the matches before it left it.
#   scripts/batch-alike.sh [FUTSAL] [MATCHES] [SEED] [DIFFICULTY]
set -eu
futsal=${1:-build/futsal}
matches=${2:-200}
seed=${3:-1}
difficulty=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/batch" "$work/alone"
"$futsal" sim --matches "$matches" --seed "$seed" --difficulty "$difficulty" --json --data-dir "$work/batch" > "$work/batch.txt"
k=0
while [ "$k" -lt "$matches" ]; do
	"$futsal" sim --matches 1 --seed $((seed + k)) --difficulty "$difficulty" --json --data-dir "$work/alone" >> "$work/alone.txt"
	k=$((k + 1))
done
if cmp -s "$work/batch.txt" "$work/alone.txt"; then
	echo "batch-alike: all $matches matches of the batch play as they do alone"
else
	diff "$work/batch.txt" "$work/alone.txt" | head -4
	echo "batch-alike: a match of the batch differs from the same match alone" >&2
	exit 1
fi
